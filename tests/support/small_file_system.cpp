#include "small_file_system.h"

#include <sys/mount.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "test_temp_dir.h"

namespace k26::test {

namespace {

// Runs `command` with its output dropped; whether it succeeded.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

}  // namespace

SmallFileSystem::SmallFileSystem(const std::string& size, SmallFileSystemKind kind)
    : root_(MakeTestTempDir("k26_small_fs_")), mount_(root_ / "fs") {
    std::filesystem::create_directories(mount_);
    if (kind == SmallFileSystemKind::Tmpfs) {
        mounted_ = ::mount("tmpfs", mount_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
        return;
    }
    if (kind == SmallFileSystemKind::CopyOnWrite) {
        const std::filesystem::path image = root_ / "image";
        mounted_ = Run("truncate -s " + size + " '" + image.string() + "'") &&
                   Run("mkfs.btrfs -q '" + image.string() + "'") &&
                   Run("mount -o loop '" + image.string() + "' '" + mount_.string() + "'");
        return;
    }
    // Block numbers in place of extents: such a file takes no reservation.
    // No journal and no room kept for root, so that every block is the
    // files'; the loop device goes with the unmount.
    const std::filesystem::path image = root_ / "image";
    mounted_ = Run("truncate -s " + size + " '" + image.string() + "'") &&
               Run("mkfs.ext4 -q -F -O ^extent,^flex_bg,^has_journal,^64bit,^resize_inode -b 1024 -m 0 -N 64 '" +
                   image.string() + "'") &&
               Run("mount -o loop '" + image.string() + "' '" + mount_.string() + "'");
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) ::umount(mount_.c_str());
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::map<std::string, std::vector<std::uint8_t>> SmallFileSystem::Files() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : std::filesystem::directory_iterator(mount_)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

}  // namespace k26::test
