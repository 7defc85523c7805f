/*
 * Helpers for the print tests that write report files. WriteReportInto puts an existing report
 * file at a name the way a job to a file does: it goes through UserFile with devices allowed, and
 * a FileWriteError becomes a PrintError. The two temporary-folder classes point TMPDIR elsewhere
 * for their lifetime. FillUp appends to a file until its file system takes no more bytes.
 * FillUpOneOf fills either the caller's disk or a fresh 64k small file system.
 */
#include "output_places.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/files/user_file.h"
#include "core/print/print_failure.h"
#include "print/printer_object.h"

namespace k26::test {
namespace {


// `folder`, made when missing.
std::string Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace

// The report is committed from its file rather than from memory. The write failure is mapped
// through PrintFailureOf, so callers can compare it with the message a failed print gives.
void WriteReportInto(const std::filesystem::path& name, const std::filesystem::path& report) {
    try {
        UserFileOptions options;
        options.WritesDevices = true;
        UserFile output(name, options);
        FileContent content;
        content.From = report;
        output.Commit(content);
    } catch (const FileWriteError& e) {
        throw PrintError(e.what(), PrintFailureOf(e.Failure()));
    }
}

TemporaryFolderNamed::TemporaryFolderNamed(const std::optional<std::string>& value)
    : variable_({{"TMPDIR", value}}) {}

TemporaryFolderAt::TemporaryFolderAt(const std::filesystem::path& folder)
    : named_(Made(folder)) {}

void FillUp(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> bytes(std::size_t{1} << 20);
    // Large pieces first, then whole blocks, then what fits of a byte.
    for (std::size_t size : {bytes.size(), std::size_t{4096}, std::size_t{1}}) {
        for (;;) {
            const ssize_t written = ::write(fd, bytes.data(), size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
        }
    }
    ::close(fd);
}

void FillUpOneOf(bool diskFull, const std::filesystem::path& diskFolder, std::optional<SmallFileSystem>& temporary) {
    if (diskFull) {
        FillUp(diskFolder / "filler");
    } else {
        // The small file system lives in the caller's optional, so it stays mounted and full after
        // this returns.
        temporary.emplace("64k");
        FillUp(temporary->Folder() / "filler");
    }
}


}  // namespace k26::test
