#pragma once
// The places the file tests print to: the system's temporary folder moved
// to a folder of the test's own, a file system filled up, a folder locked.
#include <filesystem>
#include <optional>
#include <string>

namespace k26::test {

// The system's temporary folder (TMPDIR) is `folder` while this lives; the
// folder is made when missing.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const std::filesystem::path& folder);
    ~TemporaryFolderAt();
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    std::optional<std::string> previous_;
};

// Writes `file` until its file system takes no more bytes.
void FillUp(const std::filesystem::path& file);

// A folder that takes no new file, no rename and no removal while this
// lives (its immutable flag set, which holds for root too); the files in
// it still take writes. Locked() is false where the file system does not
// allow the flag.
class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool Locked() const { return locked_; }

private:
    std::filesystem::path folder_;
    bool locked_ = false;
};

}  // namespace k26::test
