#include "print/report_file.h"

#include <stdlib.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <cerrno>
#include <string>
#include <system_error>

#include "core/state/ui_services.h"
#include "core/helpers/path_helpers.h"
#include "print/pdf_file_check.h"
#include "print/printer_object.h"

namespace k26 {
namespace {

std::filesystem::path LocalPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// A job to `output` that failed in the temporary folder `folder`: for the
// system's `error`, or (0) as the printer left its file there.
PrintFailure TemporaryFailure(const QString& output, const std::filesystem::path& folder, int error) {
    PrintFailure failure;
    failure.File = output.toStdString();
    failure.Folder = QFile::decodeName(folder.c_str()).toStdString();
    failure.Reason = error != 0 ? PrintFailureReason::TemporaryFolder : PrintFailureReason::TemporaryIncomplete;
    failure.Error = error;
    return failure;
}

// No room left to the user in the file system of `folder`.
bool FolderIsFull(const std::filesystem::path& folder) {
    struct statvfs room {};
    return ::statvfs(folder.c_str(), &room) == 0 && room.f_bavail == 0;
}

// The failure of the report's file, thrown as the job's.
[[noreturn]] void Rethrown(const FileWriteError& error) { throw PrintError(error.what(), PrintFailureOf(error.Failure())); }

}  // namespace

ReportFile::ReportFile(QPrinter& printer)
    : printer_(printer),
      outputName_(printer.outputFileName()),
      folder_(SystemTemporaryFolder()) {
    UserFileOptions options;
    options.WritesDevices = true;
    options.Waiting = [file = outputName_.toStdString()](bool waiting) { Ui().WaitForFile(file, waiting); };
    try {
        output_.emplace(LocalPath(outputName_), std::move(options));
    } catch (const FileWriteError& error) {
        Rethrown(error);
    }
    // The temporary file keeps the output's suffix, so that the printer's
    // output format, which a ".pdf" name sets, stays as the user chose it.
    const std::string suffix = LocalPath(outputName_).extension().string();
    // A folder that is missing or no folder fails here, by its own name.
    std::string name = (folder_ / ("k26-report-XXXXXX" + suffix)).string();
    const int temporary = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (temporary < 0) {
        throw PrintError("no temporary file for the report", TemporaryFailure(outputName_, folder_, errno));
    }
    ::close(temporary);
    temporary_ = name;
    printer_.setOutputFileName(QFile::decodeName(temporary_.c_str()));
}

ReportFile::~ReportFile() {
    printer_.setOutputFileName(outputName_);
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
}

PrintFailure ReportFile::EngineFailure() const {
    // The engine tells nothing of why; a full folder is the likely cause,
    // and is said when it is so.
    return TemporaryFailure(outputName_, folder_, FolderIsFull(folder_) ? ENOSPC : 0);
}

void ReportFile::Commit() {
    if (!PdfFileIsWhole(temporary_)) throw PrintError("the printer did not write the whole report", EngineFailure());
    FileContent content;
    content.From = temporary_;
    try {
        output_->Commit(content);
    } catch (const FileWriteError& error) {
        Rethrown(error);
    }
}

}  // namespace k26
