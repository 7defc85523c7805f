#pragma once
// The services through which the windows reach modal things: message boxes,
// file dialogs, the modal show of a dialog, and the per-user settings store.
// Each has a real implementation over Qt (installed by default) and a
// scripted one for tests (tests/support/qt/scripted_services.h), so no test
// ever waits on a modal window. Install with the Set functions; nullptr puts
// the real one back; ResetServices() puts back all four.
#include <QString>
#include <optional>
#include <string_view>

#include "core/ui_services.h"

class QDialog;
class QWidget;

namespace k26 {

// Message boxes: title "K_26", plain text, buttons and icon as given; the
// first button is the default. Esc answers Cancel where there is a Cancel
// button and Ok in an Ok-only box; a Yes/No box cannot be escaped.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult Show(const QString& text, MsgButtons buttons, MsgIcon icon) = 0;
};

// What an open or save dialog shows. The filter is in Qt's form
// ("Data files (*.dat);;All files (*)"); see FileFilterFromPipes for the
// "description|pattern|..." form.
struct FileDialogRequest {
    QString Title;
    QString Filter;
    QString Folder;         // initial folder; empty = the current one
    QString FileName;       // initial file name; empty = none
    QString DefaultSuffix;  // added to a typed name without suffix, e.g. "dat"
};

// File dialogs; the result is the chosen path, nothing when cancelled. The
// open dialog takes existing files only; the save dialog asks before it lets
// an existing file be overwritten.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
};

// The modal show of a dialog: returns when the dialog has closed, with its
// result.
class ModalDialogService {
public:
    virtual ~ModalDialogService() = default;
    virtual int ShowModal(QDialog& dialog) = 0;
};

// The per-user settings store: text values by section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString GetSetting(const QString& section, const QString& key,
                               const QString& defaultValue = QString()) const = 0;
    virtual void SaveSetting(const QString& section, const QString& key, const QString& value) = 0;
};

MessageBoxService& MessageBoxes();
FileDialogService& FileDialogs();
ModalDialogService& ModalDialogs();
SettingsStore& UserSettings();

// Install a service (not owned); nullptr puts the real one back.
void SetMessageBoxes(MessageBoxService* service);
void SetFileDialogs(FileDialogService* service);
void SetModalDialogs(ModalDialogService* service);
void SetUserSettings(SettingsStore* store);
void ResetServices();

// Shortcuts through the installed message-box service.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None);
MsgResult MsgBoxUtf8(std::string_view text, MsgButtons buttons = MsgButtons::Ok,
                     MsgIcon icon = MsgIcon::None);

// "Data files (*.dat)|*.dat|All files (*.*)|*.*" in Qt's filter form
// "Data files (*.dat);;All files (*.*)". Patterns separated by ";" become
// space-separated; a description that already ends in its patterns in
// parentheses is kept as it is.
QString FileFilterFromPipes(const QString& pipes);

// The real services, for the program and for tests of the services.
class QtMessageBoxes : public MessageBoxService {
public:
    MsgResult Show(const QString& text, MsgButtons buttons, MsgIcon icon) override;
};

class QtFileDialogs : public FileDialogService {
public:
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
};

class QtModalDialogs : public ModalDialogService {
public:
    int ShowModal(QDialog& dialog) override;
};

// QSettings of application "K_26" (~/.config/K_26/K_26.conf), or of the
// INI file `path` when one is given.
class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(QString path = QString());
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const override;
    void SaveSetting(const QString& section, const QString& key, const QString& value) override;

private:
    QString path_;
};

// The message part of the window-less code's screen services, through the
// installed message-box service; the main window derives from it and adds the
// refreshes.
class PlatformUiServices : public UiServices {
public:
    MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon) override {
        return MsgBoxUtf8(text, buttons, icon);
    }
};

// The window modal things open over: the active modal dialog, else the
// active window (nullptr when there is none).
QWidget* ModalParent();

}  // namespace k26
