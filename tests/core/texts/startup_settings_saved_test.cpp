// Saving the startup settings (mysetup.ini) by the tables of saving a
// user's file (SavedFileTest); and the settings file of the user's own
// config folder, which is replaced in one step: a new inode of the same
// mode, every other byte as it was.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "core/state/config_files.h"
#include "core/texts/private_profile.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"

namespace k26::test {

INSTANTIATE_TEST_SUITE_P(StartupSettings, SavedFileTest, ::testing::Values(Saved::StartupSettings), SavedName);

namespace {

using StartupSettingsSaved = SaveTest;

TEST_F(StartupSettingsSaved, TheUsersOwnSettingsFileIsReplacedInOneStepWithItsMode) {
    const std::string file = StartupSettingsFile();
    std::ofstream(file, std::ios::binary) << "; the user's own\n[Setup]\nLanguage=1\n[Other]\nx=y\n";
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    const FileLook before = Look(file);
    ASSERT_TRUE(WritePrivateProfileString(file, "Setup", "Language", "2"));
    const FileLook now = Look(file);
    EXPECT_NE(now.Inode, before.Inode) << "written over in place, not replaced in one step";
    EXPECT_EQ(now.Mode, 0600u);
    EXPECT_EQ(now.Owner, before.Owner);
    EXPECT_EQ(now.Group, before.Group);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_EQ(bytes.str(), "; the user's own\n[Setup]\nLanguage=2\n[Other]\nx=y\n");
    EXPECT_EQ(HiddenFilesIn(configDir_), std::vector<std::string>{});
}

}  // namespace
}  // namespace k26::test
