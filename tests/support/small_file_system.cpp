#include "small_file_system.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "private_mounts.h"
#include "run_program.h"
#include "test_temp_dir.h"

namespace k26::test {

namespace {

// A path as mountinfo writes it: blanks, tabs, newlines and backslashes as
// a backslash and three octal digits.
std::string Unescaped(const std::string& field) {
    std::string path;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            path += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            path += field[i];
        }
    }
    return path;
}

// What is mounted on `folder` as this process sees it: "/dev/loop3" or
// "tmpfs"; empty when nothing is.
std::string MountedOn(const std::filesystem::path& folder) {
    // The kernel names the folder without links, "." or "..".
    std::error_code ec;
    const std::string wanted = std::filesystem::canonical(folder, ec).string();
    if (ec) return {};
    // A line of mountinfo: id, parent, device, root, mount point, options,
    // optional fields up to "-", then the type and the source.
    std::ifstream info("/proc/self/mountinfo");
    std::string source;
    for (std::string line; std::getline(info, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point, field;
        fields >> id >> parent >> device >> root >> point;
        if (Unescaped(point) != wanted) continue;
        while (fields >> field && field != "-") {
        }
        std::string type;
        fields >> type >> source;  // the last mount on the folder is the one seen
    }
    return source;
}

// Whether the loop device `device` ("/dev/loop3") detaches by itself once
// its file system is unmounted, however the process that mounted it ended.
bool DetachesByItself(const std::string& device) {
    const std::string name = std::filesystem::path(device).filename().string();
    std::ifstream flag("/sys/block/" + name + "/loop/autoclear");
    int set = 0;
    return flag >> set && set == 1;
}

}  // namespace

SmallFileSystem::SmallFileSystem(const std::string& size, SmallFileSystemKind kind)
    : root_(MakeTestTempDir("k26_small_fs_")), mount_(root_ / "fs") {
    std::filesystem::create_directories(mount_);
    // Mounted only where the mount goes with the process.
    if (KeepMountsToThisProcess()) return;
    if (kind == SmallFileSystemKind::Tmpfs) {
        mounted_ = ::mount("tmpfs", mount_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
        return;
    }
    // A btrfs writes a file's new bytes beside its old ones. The ext4 has
    // block numbers in place of extents, so that its files take no
    // reservation; no journal and no room kept for root, so that every
    // block is the files'.
    // The image in memory: a disk filled and emptied for every case would
    // otherwise write its bytes out to the machine's disk.
    const std::filesystem::path imageRoom = root_ / "image";
    std::filesystem::create_directories(imageRoom);
    if (::mount("tmpfs", imageRoom.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0700") != 0) return;
    imageRoom_ = imageRoom;
    const std::string image = (imageRoom / "image").string();
    const bool copyOnWrite = kind == SmallFileSystemKind::CopyOnWrite;
    const std::vector<std::string> format =
        copyOnWrite ? std::vector<std::string>{"-q", image}
                    : std::vector<std::string>{"-q", "-F", "-O", "^extent,^flex_bg,^has_journal,^64bit,^resize_inode",
                                               "-b", "1024", "-m", "0", "-N", "64", image};
    // mount sets the loop device to detach by itself.
    mounted_ = RunProgram("truncate", {"-s", size, image}) &&
               RunProgram(copyOnWrite ? "mkfs.btrfs" : "mkfs.ext4", format) &&
               RunProgram("mount", {"-o", "loop", image, mount_.string()});
    if (!mounted_) return;
    const std::string device = MountedOn(mount_);
    if (DetachesByItself(device)) return;
    // One that stays would outlive a killed test: the machine has a handful.
    ADD_FAILURE() << "the loop device " << device << " of " << image << " does not detach by itself";
    Unmount();
}

SmallFileSystem::~SmallFileSystem() {
    Unmount();
    // Once the loop device has let the image go.
    if (!imageRoom_.empty()) ::umount2(imageRoom_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void SmallFileSystem::Unmount() {
    if (!mounted_) return;
    mounted_ = false;
    if (::umount(mount_.c_str()) == 0) return;
    const int error = errno;
    ADD_FAILURE() << "could not unmount " << mount_ << ": " << std::strerror(error);
    // Off its folder at least; the file system goes once nothing holds it.
    ::umount2(mount_.c_str(), MNT_DETACH);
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
