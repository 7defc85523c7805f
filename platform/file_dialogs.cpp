/*
 * Runs Qt's file dialog for open and save requests, and converts the pipe-separated filter form
 * into Qt's. Both entry points share RunFileDialog, which differs only in accept mode and file
 * mode. An empty filter, suffix, folder or file name leaves the dialog's own default. A cancelled
 * dialog or an empty selection gives no value; otherwise the result is the first selected path.
 */
#include "platform/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "platform/modal_parent.h"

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
    // A folder that does not exist is ignored, so the dialog opens where it would by default.
    if (!request.Folder.isEmpty() && QDir(request.Folder).exists()) dialog.setDirectory(request.Folder);
    if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // Only the first path is returned; in ExistingFile and AnyFile modes the dialog selects a
    // single file.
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

QString FileFilterFromPipes(const QString& pipes) {
    const QStringList parts = pipes.split(QLatin1Char('|'));
    QStringList filters;
    // Entries come in description/pattern pairs. A trailing description with no patterns is
    // dropped, so "A|*.a|B" gives just "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        // "*.txt;*.log" becomes "*.txt *.log", the space-separated form Qt reads between the
        // parentheses.
        const QString joined = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the entry.
        if (description.endsWith(QLatin1Char(')')) &&
            description.contains(QLatin1Char('(') + joined + QLatin1Char(')')))
            filters.append(description);
        else
            filters.append(description + QStringLiteral(" (") + joined + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace k26
