// Saving the feature switches (Setting.ini, a record of 10 bytes whose
// longer file keeps its tail) by the tables of saving a user's file
// (SavedFileTest); and the switches file of the user's own config folder:
// replaced in one step (a new inode of the same mode) where it has one
// name, written over in place where it has two, its tail kept either way.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/state/config_files.h"
#include "core/state/feature_switches.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"

namespace k26::test {

INSTANTIATE_TEST_SUITE_P(FeatureSwitches, SavedFileTest, ::testing::Values(Saved::FeatureSwitches), SavedName);

namespace {

using FeatureSwitchesSaved = SaveTest;

TEST_F(FeatureSwitchesSaved, TheUsersOwnSwitchesFileKeepsItsModeAndTail) {
    const std::string file = FeatureSwitchesFile();
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "with a second name: in place" : "one name: replaced");
        std::filesystem::remove(file);
        std::filesystem::remove(file + ".second");
        std::ofstream(file, std::ios::binary) << std::string(10, '\0') << "the tail";
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        if (secondName) std::filesystem::create_hard_link(file, file + ".second");
        const FileLook before = Look(file);
        ASSERT_TRUE(WriteFeatureSwitchesFile(file, FeatureSwitches{1, 0, 1, 0, 1}));
        const FileLook now = Look(file);
        EXPECT_EQ(now.Inode == before.Inode, secondName);
        EXPECT_EQ(now.Mode, 0640u);
        EXPECT_EQ(now.Links, before.Links);
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        EXPECT_EQ(bytes.str(), std::string("\1\0\0\0\1\0\0\0\1\0the tail", 18));
        EXPECT_EQ(ReadFeatureSwitchesFile(file), (FeatureSwitches{1, 0, 1, 0, 1}));
        EXPECT_EQ(HiddenFilesIn(configDir_), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace k26::test
