#include "small_file_system.h"

#include <sys/mount.h>

#include <fstream>
#include <iterator>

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

std::map<std::string, std::vector<std::uint8_t>> SmallFileSystem::Files() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : std::filesystem::directory_iterator(mount_)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

}  // namespace k26::test
