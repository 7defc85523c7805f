#pragma once
// What the file tests look at: a file's bytes and mode, and every entry of
// a folder, so that a file left beside a report or a changed link shows.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>

namespace k26::test {

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// The permission bits of `file`, links followed; 0 when it cannot be seen.
unsigned Mode(const std::filesystem::path& file);

// Every entry of `folder` by name: a link by its text, a folder by its
// mode, a file by its mode, size and a digest of its bytes, so that a
// difference reads short.
std::map<std::string, std::string> Entries(const std::filesystem::path& folder);

// The umask while it lives.
class UmaskSet {
public:
    explicit UmaskSet(mode_t mask);
    ~UmaskSet();
    UmaskSet(const UmaskSet&) = delete;
    UmaskSet& operator=(const UmaskSet&) = delete;

private:
    mode_t previous_;
};

}  // namespace k26::test
