#include "small_file_system.h"

#include <sys/mount.h>

#include "test_temp_dir.h"

namespace k26::test {

SmallFileSystem::SmallFileSystem(const std::string& size)
    : root_(MakeTestTempDir("k26_small_fs_")), mount_(root_ / "fs") {
    std::filesystem::create_directories(mount_);
    mounted_ = ::mount("tmpfs", mount_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) ::umount(mount_.c_str());
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

}  // namespace k26::test
