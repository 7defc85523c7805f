#include "print/report_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QPrinter>
#include <array>
#include <cerrno>
#include <string>

#include "print/pdf_file_check.h"
#include "print/printer_object.h"

namespace k26 {
namespace {

std::filesystem::path LocalPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// SIGPIPE held back while it lives, so that a write into a pipe whose reader
// has gone fails with EPIPE instead of ending the program; a SIGPIPE raised
// meanwhile is taken from the thread before the mask is restored.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

private:
    sigset_t pipe_;
    sigset_t previous_;
    bool wasPending_ = false;
};

// Every byte of `bytes` into `fd`; false at the first write that fails.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Every byte of the file `from` into `fd`.
bool CopyInto(int fd, const std::filesystem::path& from) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const PipeSignalHeld held;
    std::array<char, 65536> buffer;
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(got))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    return ok;
}

}  // namespace

ReportFile::ReportFile(QPrinter& printer)
    : printer_(printer), outputName_(printer.outputFileName()), output_(LocalPath(outputName_)) {
    // Not blocking in the open: a pipe without a reader fails at once
    // rather than wait for one; the writes then block as usual.
    do {
        fd_ = ::open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw PrintError("the output file could not be opened");
    struct stat status {};
    regular_ = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        Discard();
        throw PrintError("the output file could not be set up");
    }
    // The temporary file keeps the output's suffix, so that the printer's
    // output format, which a ".pdf" name sets, stays as the user chose it.
    const std::string suffix = output_.extension().string();
    std::error_code ec;
    std::string name = (std::filesystem::temp_directory_path(ec) / ("k26-report-XXXXXX" + suffix)).string();
    const int temporary = ec ? -1 : ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (temporary < 0) {
        Discard();
        throw PrintError("no temporary file for the report");
    }
    ::close(temporary);
    temporary_ = name;
    printer_.setOutputFileName(QFile::decodeName(temporary_.c_str()));
}

ReportFile::~ReportFile() {
    if (!temporary_.empty()) printer_.setOutputFileName(outputName_);
    if (!committed_) Discard();
}

void ReportFile::Commit() {
    if (!PdfFileIsWhole(temporary_)) throw PrintError("the printer did not write the whole report");
    if (!CopyInto(fd_, temporary_)) throw PrintError("the report could not be written to its file");
    // Errors of writing a regular file back may only show here.
    const bool synced = !regular_ || ::fsync(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || !synced) throw PrintError("the report's file could not be closed");
    committed_ = true;
    RemoveTemporary();
}

void ReportFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    if (regular_) std::filesystem::remove(output_, ec);
    RemoveTemporary();
}

void ReportFile::RemoveTemporary() {
    std::error_code ec;
    if (!temporary_.empty()) std::filesystem::remove(temporary_, ec);
}

}  // namespace k26
