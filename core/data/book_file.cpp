/*
 * Reads and writes the communication-book file as one packed CommBook record. Reading checks for a
 * regular file and unpacks exactly kCommBookPackedSize bytes from its start. Writing first fills
 * in the error as a book-file NotWritten failure, so each refusal sets only its reason, and then
 * gives the packed book to ReplaceFiles. Import and Export add the message box.
 */
#include "core/data/book_file.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/data/data_file_error.h"
#include "core/data/data_file_replace.h"
#include "core/records/record_codec.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

bool AnyoneMayWrite(fs::perms p) {
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}

}  // namespace

std::optional<CommBook> ReadBookFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes(kCommBookPackedSize);
    // A file shorter than the record fails this read, so it gives nothing.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return UnpackCommBook(bytes);
}

bool WriteBookFile(const std::string& path, const CommBook& book, DataFileError* why) {
    DataFileError local;
    DataFileError& error = why ? *why : local;
    error = DataFileError{};
    error.Subject = FileSubject::BookFile;
    error.Path = path;
    error.Problem = DataFileProblem::NotWritten;
    error.Write.File = path;
    // A path ending in a slash has an empty file name and names no file.
    if (fs::path(path).filename().empty()) {
        error.Write.Reason = FileFailureReason::NotRegular;
        return false;
    }
    // A file marked read-only is not replaced, whoever runs the program.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file is not regular, so it skips this check and is created.
    if (fs::is_regular_file(status) && !AnyoneMayWrite(status.permissions())) {
        error.Write.Error = EACCES;
        return false;
    }
    const std::optional<ReplaceFailure> failed =
        ReplaceFiles({{path, PackCommBook(book)}});
    if (!failed) return true;
    error.Write = failed->Failure;
    return false;
}

bool ImportBookFile(const std::string& path, CommBook& book) {
    const std::optional<CommBook> read = ReadBookFile(path);
    if (!read) {
        // No reason is passed, so the box says only "file error."
        ShowFileError();
        return false;
    }
    book = *read;
    return true;
}

bool ExportBookFile(const std::string& path, const CommBook& book) {
    DataFileError why;
    if (!WriteBookFile(path, book, &why)) {
        ShowFileError(why);
        return false;
    }
    return true;
}

}  // namespace k26
