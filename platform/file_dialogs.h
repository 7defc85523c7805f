#pragma once
// The open and save dialog service and its real implementation over
// QFileDialog.
#include <QString>
#include <optional>

namespace k26 {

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

// The real one, for the program and for tests of the services.
class QtFileDialogs : public FileDialogService {
public:
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
};

// "Data files (*.dat)|*.dat|All files (*.*)|*.*" in Qt's filter form
// "Data files (*.dat);;All files (*.*)". Patterns separated by ";" become
// space-separated; a description that already ends in its patterns in
// parentheses is kept as it is.
QString FileFilterFromPipes(const QString& pipes);

}  // namespace k26
