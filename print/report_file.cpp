#include "print/report_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <string>
#include <system_error>

#include "print/pdf_file_check.h"
#include "print/printer_object.h"

namespace k26 {
namespace {

std::filesystem::path LocalPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

}  // namespace

ReportFile::ReportFile(QPrinter& printer)
    : printer_(printer), outputName_(printer.outputFileName()), output_(LocalPath(outputName_)) {
    // The temporary file keeps the output's suffix, so that the printer's
    // output format, which a ".pdf" name sets, stays as the user chose it.
    const std::string suffix = LocalPath(outputName_).extension().string();
    std::error_code ec;
    std::string name = (std::filesystem::temp_directory_path(ec) / ("k26-report-XXXXXX" + suffix)).string();
    const int temporary = ec ? -1 : ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (temporary < 0) throw PrintError("no temporary file for the report");
    ::close(temporary);
    temporary_ = name;
    printer_.setOutputFileName(QFile::decodeName(temporary_.c_str()));
}

ReportFile::~ReportFile() {
    printer_.setOutputFileName(outputName_);
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
}

void ReportFile::Commit() {
    if (!PdfFileIsWhole(temporary_)) throw PrintError("the printer did not write the whole report");
    output_.Commit(temporary_);
}

}  // namespace k26
