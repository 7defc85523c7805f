/*
 * Reads a file's bytes and permission bits and sums up each entry of a folder as a short text, so
 * that comparing two maps shows any file added, changed or relinked. UmaskSet swaps the process
 * umask for as long as it lives.
 */
#include "file_entries.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace k26::test {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

unsigned Mode(const fs::path& file) {
    struct stat status {};
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type.
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ostringstream seen;
        // Links are tested first, because is_directory follows a link and would report a link to a
        // folder as a folder.
        if (e.is_symlink()) {
            seen << "link to " << fs::read_symlink(e.path()).string();
        } else if (e.is_directory()) {
            seen << "folder of mode " << std::oct << Mode(e.path());
        } else {
            const std::string bytes = ReadBytes(e.path());
            seen << "mode " << std::oct << Mode(e.path()) << std::dec << ", " << bytes.size() << " bytes, digest "
                 << std::hash<std::string>{}(bytes);
        }
        entries[e.path().filename().string()] = seen.str();
    }
    return entries;
}

// umask returns the mask it replaces; the destructor puts that mask back.
UmaskSet::UmaskSet(mode_t mask) : previous_(::umask(mask)) {}
UmaskSet::~UmaskSet() { ::umask(previous_); }

}  // namespace k26::test
