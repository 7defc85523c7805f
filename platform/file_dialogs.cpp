// The real open and save dialogs over QFileDialog.
#include <QDir>
#include <QFileDialog>

#include "platform/services.h"

namespace k26 {

namespace {

std::optional<QString> RunFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(ModalParent(), request.Title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Asking before an existing file is overwritten is QFileDialog's default
    // in save mode; the option is left on.
    if (!request.Filter.isEmpty()) dialog.setNameFilters(request.Filter.split(QStringLiteral(";;")));
    if (!request.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.Folder.isEmpty() && QDir(request.Folder).exists()) dialog.setDirectory(request.Folder);
    if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front();
}

}  // namespace

std::optional<QString> QtFileDialogs::OpenFile(const FileDialogRequest& request) {
    return RunFileDialog(request, false);
}

std::optional<QString> QtFileDialogs::SaveFile(const FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

}  // namespace k26
