#pragma once
// A real, small file system mounted on a fresh folder for the life of the
// object, for tests of what happens when a disk fills: a tmpfs, an ext4 on
// a loop device whose files cannot have room reserved for them (made
// without extents), as some file systems are, or a btrfs on a loop device,
// which writes a file's new bytes beside its old ones. Mounting needs root
// (and mkfs.ext4 or mkfs.btrfs, the kernel's file system and loop
// devices); a test skips when Mounted() is false.
// The mounts are the test process's own (private_mounts.h): they go with it,
// however it ends, and so do the loop devices. An unmount that fails fails
// the test.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace k26::test {

enum class SmallFileSystemKind { Tmpfs, WithoutReservation, CopyOnWrite };

class SmallFileSystem {
public:
    // `size` as mount takes it: "8k", "64k"; for the ext4 at least "1m", for
    // the btrfs at least "128m".
    explicit SmallFileSystem(const std::string& size, SmallFileSystemKind kind = SmallFileSystemKind::Tmpfs);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // A file in the mounted folder.
    std::string Path(const std::string& name) const { return (mount_ / name).string(); }
    const std::filesystem::path& Folder() const { return mount_; }
    // Every file in the mounted folder by name, with its bytes (hidden ones
    // included).
    std::map<std::string, std::vector<std::uint8_t>> Files() const;

private:
    void Unmount();

    std::filesystem::path root_;
    std::filesystem::path mount_;
    // A loop device's: the memory-backed folder of its image.
    std::filesystem::path imageRoom_;
    bool mounted_ = false;
};

}  // namespace k26::test
