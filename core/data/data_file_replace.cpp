#include "core/data/data_file_replace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

namespace k26 {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The bytes of `path` after its first `offset` bytes; empty when the file
// is missing or no longer. Nothing when it exists but cannot be read.
std::optional<std::vector<std::uint8_t>> TailAfter(const fs::path& path, std::size_t offset) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::vector<std::uint8_t>{};
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size <= offset) return std::vector<std::uint8_t>{};
    std::ifstream in(path, std::ios::binary);
    if (!in.seekg(static_cast<std::streamoff>(offset))) return std::nullopt;
    std::vector<std::uint8_t> tail(static_cast<std::size_t>(size - offset));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) {
        return std::nullopt;
    }
    return tail;
}

constexpr int kNameAttempts = 16;

// A hidden name beside `target`, most likely unused.
fs::path NameBeside(const fs::path& target) {
    static std::mt19937_64 rng{std::random_device{}()};
    return target.parent_path() / ("." + target.filename().string() + ".k26-" + std::to_string(rng()));
}

// A new file beside `target` that no other file had the name of.
std::optional<fs::path> CreateBeside(const fs::path& target, FilePtr& file) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path candidate = NameBeside(target);
        // "x": fail rather than open a file that already exists.
        file.reset(std::fopen(candidate.c_str(), "wbx"));
        if (file) return candidate;
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return std::nullopt;  // the folder refuses new files
    }
    return std::nullopt;
}

// A second name beside `target` for the file it names.
std::optional<fs::path> LinkBeside(const fs::path& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path candidate = NameBeside(target);
        std::error_code ec;
        fs::create_hard_link(target, candidate, ec);
        if (!ec) return candidate;
        if (!fs::exists(candidate, ec)) return std::nullopt;  // no links on this file system
    }
    return std::nullopt;
}

bool WriteBytes(std::FILE* f, const std::vector<std::uint8_t>& bytes) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// Removes what a failed replacement made.
void RemoveAll(const std::vector<fs::path>& paths) {
    std::error_code ec;
    for (const fs::path& p : paths) fs::remove(p, ec);
}

// A target that is a symbolic link is replaced where the link points, so the
// link stays.
fs::path ResolvedTarget(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) return resolved;
    }
    return fs::path(path);
}

}  // namespace

bool ReplaceFiles(const std::vector<FileReplacement>& files) {
    std::vector<fs::path> targets;
    for (const FileReplacement& r : files) {
        fs::path target = ResolvedTarget(r.Path);
        std::error_code ec;
        const fs::file_status status = fs::status(target, ec);
        // A folder, a device or a pipe is never replaced.
        if (fs::exists(status) && !fs::is_regular_file(status)) return false;
        targets.push_back(std::move(target));
    }

    std::vector<fs::path> written;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::optional<std::vector<std::uint8_t>> tail = TailAfter(targets[i], files[i].Records.size());
        if (!tail) {
            RemoveAll(written);
            return false;
        }
        FilePtr file;
        const std::optional<fs::path> temp = CreateBeside(targets[i], file);
        if (!temp) {
            RemoveAll(written);
            return false;
        }
        written.push_back(*temp);
        // A full disk shows in a short write, in the flush or in the close.
        bool ok = WriteBytes(file.get(), files[i].Records) && WriteBytes(file.get(), *tail) &&
                  std::fflush(file.get()) == 0;
        ok = std::fclose(file.release()) == 0 && ok;
        if (!ok) {
            RemoveAll(written);
            return false;
        }
        // The new file keeps the old one's permissions.
        std::error_code ec;
        const fs::file_status old = fs::status(targets[i], ec);
        if (!ec && fs::exists(old)) fs::permissions(*temp, old.permissions(), ec);
    }

    // Keep a second name of every old file that a later failed rename would
    // have to put back.
    std::vector<bool> existed(files.size(), false);
    std::vector<std::optional<fs::path>> backups(files.size());
    std::vector<fs::path> made = written;
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        std::error_code ec;
        existed[i] = fs::exists(targets[i], ec);
        if (!existed[i]) continue;
        backups[i] = LinkBeside(targets[i]);
        if (backups[i]) made.push_back(*backups[i]);
    }

    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        fs::rename(written[i], targets[i], ec);
        if (!ec) continue;
        // Put back what was already replaced: the old file by its second
        // name, and a file that did not exist before is removed again.
        for (std::size_t j = 0; j < i; ++j) {
            std::error_code back;
            if (backups[j]) {
                fs::rename(*backups[j], targets[j], back);
            } else if (!existed[j]) {
                fs::remove(targets[j], back);
            }
        }
        RemoveAll(made);
        return false;
    }
    for (const std::optional<fs::path>& b : backups) {
        std::error_code ec;
        if (b) fs::remove(*b, ec);
    }
    return true;
}

}  // namespace k26
