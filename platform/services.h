#pragma once
// The services through which the windows reach modal things: message boxes,
// file dialogs, the modal show of a dialog, and the per-user settings store.
// Each has a real implementation over Qt (installed by default) and a
// scripted one for tests (tests/support/qt/scripted_services.h), so no test
// ever waits on a modal window. Install with the Set functions; nullptr puts
// the real one back; ResetServices() puts back all four.
//
// Each service and its real implementation has a header of its own below
// this one; this header brings them all, with the window they open over.
#include <QString>
#include <string_view>
#include <utility>

#include "core/state/ui_services.h"
#include "platform/file_dialogs.h"
#include "platform/file_wait_notice.h"
#include "platform/message_box.h"
#include "platform/modal_parent.h"
#include "platform/modal_show.h"
#include "platform/settings_store.h"

class QDialog;

namespace k26 {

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

// Shows `dialog` modally through the installed modal-show service (the real
// one runs RunModal, tests script it); returns the dialog's result.
int ShowModal(QDialog& dialog);

// Builds a dialog of type D with `args`, shows it through ShowModal() and
// destroys it; returns the dialog's result.
template <class D, class... Args>
int OpenModal(Args&&... args) {
    D dialog(std::forward<Args>(args)...);
    return ShowModal(dialog);
}

// The message part of the window-less code's screen services, through the
// installed message-box service; the main window derives from it and adds the
// refreshes.
class PlatformUiServices : public UiServices {
public:
    MsgResult ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon) override {
        return MsgBoxUtf8(text, buttons, icon);
    }
    void WaitForFile(std::string_view file, bool waiting) override { FileWaitNotice(file, waiting); }
};

}  // namespace k26
