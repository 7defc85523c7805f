#pragma once
// A folder made immutable or append-only for a test, root's folders too.
#include <filesystem>
#include <string>

namespace k26::test {

// A folder locked while this lives, for root too: immutable, it takes no
// new file, no rename and no removal; append-only, it takes new files but
// no rename and no removal. The files in it still take writes. Locked() is
// false where the flag could not be set, and WhyNotLocked() says why: the
// file system does not have it, or the process may not set it.
enum class FolderLock { Immutable, AppendOnly };
class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& folder, FolderLock lock = FolderLock::Immutable);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool Locked() const { return error_ == 0; }
    std::string WhyNotLocked() const;

private:
    std::filesystem::path folder_;
    FolderLock lock_;
    int error_;  // errno of setting the flag; 0 when set
};

}  // namespace k26::test
