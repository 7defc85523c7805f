#pragma once
// The file commands of the main window as window-less steps over the
// platform services (message boxes, file dialogs), so that New, Open and the
// radio read share one "save first?" rule.
//
// A save that does not complete (Save As cancelled, the overwrite question
// refused, a write error) stops the command that asked for it: the user who
// answered Yes to "save first?" never loses the modified data to a New, an
// Open or a read.
#include <QString>
#include <string>

namespace k26 {

// The file dialog's own memory: the name it returned or was given last.
QString& DialogFileName();

// Save: through Save As while the data has no file, else after the
// overwrite question. True when the data was written.
bool SaveCommand(const QString& filter);
// Save As: the save dialog from the current file name; a name without an
// extension gets ".dat". A failed write keeps the file name (and caption)
// it had. True when the data was written.
bool SaveAsCommand(const QString& filter);
// When the data is modified: `question` (Yes, No, Cancel). True when the
// caller may go on: nothing to save, No, or Yes with the save completed.
bool SaveFirstIfModified(const std::string& question, const QString& filter);
// New: save first?, then "All data will be cleared." (not while Init runs),
// then a new data set.
void NewCommand(const QString& filter);
// Init: New without the clear question, keeping the template's channels.
void InitCommand(const QString& filter);
// Open: save first?, the open dialog, the load. A file that fails to load
// leaves the data as it was.
void OpenCommand(const QString& filter);
// Exit (File > Exit and the close box): New's save-first question. True
// when the program may end: nothing to save, No, or Yes with the save
// completed; Cancel or a save that did not complete keeps it running.
bool ExitCommand(const QString& filter);

// The data-file filter ("Data File (*.dat)|*.dat") in the file dialogs'
// form.
QString DialogFilter(const QString& pipes);

}  // namespace k26
