#pragma once
// Scripted stand-ins for the platform services, so that widget tests never
// wait on a modal window. A ScriptedServices object installs all four for
// its lifetime:
//
//   k26::test::ScriptedServices services;
//   services.messages.answers.push_back(k26::MsgResult::No);
//   services.modal.actions.push_back([](QDialog& d) { ...; d.accept(); });
//   ... code under test ...
//   EXPECT_EQ(services.messages.texts(), QStringList{"..."});
#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace k26::test {

struct AskedMessage {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
};

// Answers from `answers` in order; with none left, the box's first button
// (Ok, or Yes, or Retry). An answer the box does not offer fails the test.
class ScriptedMessageBoxes : public MessageBoxService {
public:
    MsgResult Show(const QString& text, MsgButtons buttons, MsgIcon icon) override;
    QStringList texts() const;

    std::deque<MsgResult> answers;
    std::vector<AskedMessage> asked;
};

struct AskedFile {
    bool save;
    FileDialogRequest request;
};

// Answers from `answers` in order (std::nullopt = the user cancelled); with
// none left the dialog counts as cancelled.
class ScriptedFileDialogs : public FileDialogService {
public:
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;

    std::deque<std::optional<QString>> answers;
    std::vector<AskedFile> asked;

private:
    std::optional<QString> Next(bool save, const FileDialogRequest& request);
};

// A modal show runs the next action on the dialog, shown (not modally, so
// nothing waits) while the action runs, then hides it and returns its result.
// The action plays the user: fills controls, presses OK or Cancel. A show
// with no action left fails the test and rejects the dialog unseen.
class ScriptedModalDialogs : public ModalDialogService {
public:
    using Action = std::function<void(QDialog&)>;
    int ShowModal(QDialog& dialog) override;

    std::deque<Action> actions;
    bool showWhileActing = true;
    // The dialogs shown, in order: their object names ("FrmCHEdit"), else
    // their class names.
    QStringList shown;
    // Shows whose action left the dialog open (the fake closed it).
    int leftOpen = 0;
};

// The settings store as an in-memory map, keyed "section/key".
class MemorySettings : public SettingsStore {
public:
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const override;
    void SaveSetting(const QString& section, const QString& key, const QString& value) override;

    std::map<QString, QString> values;
};

// Installs the four fakes; the real services come back when it goes.
class ScriptedServices {
public:
    ScriptedServices();
    ~ScriptedServices();
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    ScriptedMessageBoxes messages;
    ScriptedFileDialogs files;
    ScriptedModalDialogs modal;
    MemorySettings settings;
};

}  // namespace k26::test
