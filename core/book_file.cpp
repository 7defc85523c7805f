#include "core/book_file.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/message_tables.h"
#include "core/record_codec.h"
#include "core/ui_services.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The whole file; nothing when it cannot be opened or read to its end.
std::optional<Bytes> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool AnyoneMayWrite(fs::perms p) {
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) != fs::perms::none;
}

// A name beside `target` that no file has yet.
fs::path TemporaryNameBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return target.parent_path() /
           ("." + target.filename().string() + ".tmp" + std::to_string(stamp) + "-" + std::to_string(++counter));
}

// Writes `bytes` to a new file at `path` (which must not exist yet).
bool WriteNewFile(const fs::path& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    return written && flushed && closed;
}

void ShowFileError() {
    Ui().ShowMessage(InUiLanguage(MessageTable().MsgFileError), MsgButtons::Ok, MsgIcon::None);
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
    std::error_code ec;
    fs::path target(path);
    if (target.filename().empty()) return false;
    // A link is followed: the file it points to gets the new content and the
    // link stays.
    if (fs::is_symlink(target, ec)) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return false;
    }
    Bytes content = PackCommBook(book);
    const fs::file_status status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists) {
        // A folder, a device or a pipe is no book file; a file marked
        // read-only is not replaced, whoever runs the program.
        if (!fs::is_regular_file(status) || !AnyoneMayWrite(status.permissions())) return false;
        {
            std::fstream probe(target, std::ios::in | std::ios::out | std::ios::binary);
            if (!probe.is_open()) return false;
        }
        const std::optional<Bytes> old = ReadWhole(target);
        if (!old) return false;
        if (old->size() > content.size()) {
            content.insert(content.end(), old->begin() + static_cast<std::ptrdiff_t>(content.size()), old->end());
        }
    }
    const fs::path temporary = TemporaryNameBeside(target);
    if (!WriteNewFile(temporary, content)) {
        fs::remove(temporary, ec);
        return false;
    }
    if (exists) fs::permissions(temporary, status.permissions(), fs::perm_options::replace, ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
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
