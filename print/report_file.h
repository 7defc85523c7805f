#pragma once
// A job printed to a file. Qt's engine tells of a failed write only by the
// broken file it leaves, and for a device or a pipe not even by that. So
// the engine writes into a temporary regular file, which is read back and
// checked, and only then goes into the file the user named (UserFile, which
// writes a device or a pipe as it is): an earlier file of that name stays as
// it was until then.
#include <QString>
#include <filesystem>
#include <optional>

#include "core/files/user_file.h"
#include "core/print/print_failure.h"

class QPrinter;

namespace k26 {

class ReportFile {
public:
    // Opens the printer's output file (see UserFile) and points the
    // printer at a temporary file in the system's temporary folder,
    // SystemTemporaryFolder() (the folder of a device is no place for one).
    // Throws PrintError when the output or the temporary file cannot be
    // opened.
    explicit ReportFile(QPrinter& printer);
    // The printer gets its output file name back (it must not be printing),
    // and the temporary file is removed. Unless committed, the output is
    // left as it was before the job.
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Once the engine has ended the document: checks that the temporary
    // file holds a whole PDF and puts it into the output. Throws
    // PrintError when it does not, or when that fails.
    void Commit();

    // Why the job failed when the engine, which writes only into the
    // temporary file, fails at any step: the temporary folder is full, or
    // else the engine left its file there incomplete.
    PrintFailure EngineFailure() const;

private:
    QPrinter& printer_;
    const QString outputName_;
    std::optional<UserFile> output_;
    std::filesystem::path folder_;
    std::filesystem::path temporary_;
};

}  // namespace k26
