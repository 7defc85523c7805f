/*
 * Implements the scripted services. Each fake records what it was asked, then takes the next
 * answer or action from the front of its deque, and falls back to a default when the script runs
 * out. ScriptedServices installs its four members through the platform setters on construction and
 * calls ResetServices on destruction, so the members stay installed only while it lives.
 */
#include "support/qt/scripted_services.h"

#include <QPointer>
#include <gtest/gtest.h>

#include "platform/dialog.h"

namespace k26::test {

namespace {

// For example, YesNo with Cancel as the answer gives false. The final return is reached only for a
// value outside the listed cases.
bool Offers(MsgButtons buttons, MsgResult answer) {
    switch (buttons) {
        case MsgButtons::Ok: return answer == MsgResult::Ok;
        case MsgButtons::OkCancel: return answer == MsgResult::Ok || answer == MsgResult::Cancel;
        case MsgButtons::YesNo: return answer == MsgResult::Yes || answer == MsgResult::No;
        case MsgButtons::YesNoCancel:
            return answer == MsgResult::Yes || answer == MsgResult::No || answer == MsgResult::Cancel;
        case MsgButtons::RetryCancel: return answer == MsgResult::Retry || answer == MsgResult::Cancel;
    }
    return false;
}

MsgResult FirstButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgResult::Yes;
        case MsgButtons::RetryCancel: return MsgResult::Retry;
        // Ok and OkCancel both start with Ok.
        default: return MsgResult::Ok;
    }
}

}  // namespace

MsgResult ScriptedMessageBoxes::Show(const QString& text, MsgButtons buttons, MsgIcon icon) {
    asked.push_back({text, buttons, icon});
    // An empty script is not a failure; the first button answers.
    if (answers.empty()) return FirstButton(buttons);
    const MsgResult answer = answers.front();
    answers.pop_front();
    // An answer the box does not offer is still returned after the failure is recorded.
    if (!Offers(buttons, answer))
        ADD_FAILURE() << "scripted answer not offered by the message box \"" << text.toStdString() << "\"";
    return answer;
}

QStringList ScriptedMessageBoxes::texts() const {
    QStringList out;
    for (const AskedMessage& m : asked) out.append(m.text);
    return out;
}

std::optional<QString> ScriptedFileDialogs::OpenFile(const FileDialogRequest& request) {
    return Next(false, request);
}

std::optional<QString> ScriptedFileDialogs::SaveFile(const FileDialogRequest& request) {
    return Next(true, request);
}

std::optional<QString> ScriptedFileDialogs::Next(bool save, const FileDialogRequest& request) {
    asked.push_back({save, request});
    if (answers.empty()) return std::nullopt;
    // Tells a scripted cancel, a std::nullopt entry, apart from a path before the entry is popped.
    // Both a cancel and an empty script give nothing.
    const bool cancelled = !answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled) return std::nullopt;
    return path;
}

int ScriptedModalDialogs::ShowModal(QDialog& dialog) {
    // Recorded before the unload check, so `shown` also lists dialogs that unloaded themselves.
    shown.append(dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                               : dialog.objectName());
    // As the real show: a dialog that unloaded itself while loading is not shown.
    if (auto* own = qobject_cast<Dialog*>(&dialog); own && own->IsUnloaded()) return dialog.result();
    if (actions.empty()) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.metaObject()->className();
        // The result is set so that a caller reading dialog.result() sees the rejection too.
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    Action action = std::move(actions.front());
    actions.pop_front();
    // Becomes null if the action deletes the dialog; the code then returns Rejected without
    // touching the dialog.
    QPointer<QDialog> guard(&dialog);
    // Preset so that an action that neither accepts nor rejects gives Rejected.
    dialog.setResult(QDialog::Rejected);
    if (showWhileActing) {
        dialog.show();
        dialog.activateWindow();
    }
    action(dialog);
    if (!guard) return QDialog::Rejected;
    // A dialog the action left visible is counted and then hidden, so it does not stay on screen.
    if (dialog.isVisible()) {
        ++leftOpen;
        dialog.hide();
    }
    return dialog.result();
}

QString MemorySettings::GetSetting(const QString& section, const QString& key,
                                   const QString& defaultValue) const {
    // The parts are joined with '/', so section "a/b" with key "c" and section "a" with key "b/c"
    // share one entry.
    const auto it = values.find(section + QLatin1Char('/') + key);
    return it == values.end() ? defaultValue : it->second;
}

void MemorySettings::SaveSetting(const QString& section, const QString& key, const QString& value) {
    values[section + QLatin1Char('/') + key] = value;
}

ScriptedServices::ScriptedServices() {
    SetMessageBoxes(&messages);
    SetFileDialogs(&files);
    SetModalDialogs(&modal);
    SetUserSettings(&settings);
}

ScriptedServices::~ScriptedServices() { ResetServices(); }

}  // namespace k26::test
