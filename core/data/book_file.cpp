#include "core/data/book_file.h"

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
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return UnpackCommBook(bytes);
}

bool WriteBookFile(const std::string& path, const CommBook& book) {
    if (fs::path(path).filename().empty()) return false;
    // The status is that of the file a link points to. A path whose kind
    // cannot be told (a link that loops) is left alone.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::status_known(status)) return false;
    if (fs::exists(status)) {
        // A folder, a device or a pipe is no book file; a file marked
        // read-only is not replaced, whoever runs the program.
        if (!fs::is_regular_file(status) || !AnyoneMayWrite(status.permissions())) return false;
        std::fstream probe(path, std::ios::in | std::ios::out | std::ios::binary);
        if (!probe.is_open()) return false;
    }
    return ReplaceFiles({{path, PackCommBook(book)}});
}

bool ImportBookFile(const std::string& path, CommBook& book) {
    const std::optional<CommBook> read = ReadBookFile(path);
    if (!read) {
        ShowFileError();
        return false;
    }
    book = *read;
    return true;
}

bool ExportBookFile(const std::string& path, const CommBook& book) {
    if (!WriteBookFile(path, book)) {
        ShowFileError();
        return false;
    }
    return true;
}

}  // namespace k26
