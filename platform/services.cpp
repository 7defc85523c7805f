/*
 * Holds one optional installed pointer per service and hands out, in turn, a silent variant during
 * a hidden load, the installed service, or the real Qt one, each built on first use.
 */
#include "platform/services.h"

#include <QDialog>

#include "platform/hidden_load.h"

namespace k26 {

namespace {

// Not owned; nullptr means the real implementation is used.
MessageBoxService* installedMessages = nullptr;
FileDialogService* installedFiles = nullptr;
ModalDialogService* installedModal = nullptr;
SettingsStore* installedSettings = nullptr;

// What a hidden load gets instead: nothing is asked, nothing is shown.
class SilentMessageBoxes final : public MessageBoxService {
public:
    // Text and icon are ignored; the answer depends only on the buttons offered.
    MsgResult Show(const QString&, MsgButtons buttons, MsgIcon) override { return SilentAnswer(buttons); }
};

class CancelledFileDialogs final : public FileDialogService {
public:
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
};

class UnseenModalDialogs final : public ModalDialogService {
public:
    int ShowModal(QDialog& dialog) override {
        // The result is stored on the dialog too, so code reading dialog.result() afterwards sees
        // the same Rejected as the return value.
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
};

}  // namespace

MessageBoxService& MessageBoxes() {
    static QtMessageBoxes real;
    static SilentMessageBoxes silent;
    // A hidden load takes precedence even over an installed service, so no scripted or real box is
    // asked during one.
    if (InHiddenLoad()) return silent;
    return installedMessages ? *installedMessages : real;
}

FileDialogService& FileDialogs() {
    static QtFileDialogs real;
    static CancelledFileDialogs cancelled;
    if (InHiddenLoad()) return cancelled;
    return installedFiles ? *installedFiles : real;
}

ModalDialogService& ModalDialogs() {
    static QtModalDialogs real;
    static UnseenModalDialogs unseen;
    if (InHiddenLoad()) return unseen;
    return installedModal ? *installedModal : real;
}

// Settings have no hidden-load variant: reads and writes still reach the installed or real store.
SettingsStore& UserSettings() {
    static QtSettingsStore real;
    return installedSettings ? *installedSettings : real;
}

void SetMessageBoxes(MessageBoxService* service) { installedMessages = service; }
void SetFileDialogs(FileDialogService* service) { installedFiles = service; }
void SetModalDialogs(ModalDialogService* service) { installedModal = service; }
void SetUserSettings(SettingsStore* store) { installedSettings = store; }

void ResetServices() {
    installedMessages = nullptr;
    installedFiles = nullptr;
    installedModal = nullptr;
    installedSettings = nullptr;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon) {
    return MessageBoxes().Show(text, buttons, icon);
}

MsgResult MsgBoxUtf8(std::string_view text, MsgButtons buttons, MsgIcon icon) {
    // The length is passed explicitly because a string_view need not end in a null character.
    return MsgBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), buttons, icon);
}

int ShowModal(QDialog& dialog) { return ModalDialogs().ShowModal(dialog); }

}  // namespace k26
