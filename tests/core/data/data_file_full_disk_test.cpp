// Saving onto a file system that is too small: a failed save leaves the
// previous data file and channel file exactly as they were and creates
// nothing. The file systems are real, small tmpfs mounts.
#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/data/record_defaults.h"
#include "support/small_file_system.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

void MakeChannels(int count) {
    SetAllDefaults(Data().Radio);
    std::vector<ChannelRecord> channels;
    for (int id = 1; id <= count; ++id) channels.push_back(TestChannel(id));
    SetWorkingChannels(channels);
}

// Saves `count` channels to `path`; the result of the save.
bool SaveChannelsAs(int count, const std::string& path) {
    MakeChannels(count);
    Program().CurrentFileName = path;
    return SaveDataFile();
}

using FullDiskTest = DataTest;

TEST_F(FullDiskTest, AFailedSaveLeavesTheOldPairAndCreatesNothing) {
    // The old pair of 6 channels takes four of the file system's pages; a
    // data set of 100 channels then needs three pages for the data file and
    // three for the channel file beside the old pair.
    const struct {
        const char* size;
        const char* target;  // the name saved to; old.dat holds the old pair
        bool fits;
        const char* full;  // the file the box names
    } cases[] = {
        {"16k", "old.dat", false, "The channel file"},  // not even the new channel file fits
        {"32k", "old.dat", false, "The data file"},     // the channel file fits, the data file does not
        {"16k", "new.dat", false, "The channel file"},  // Save As under a new name
        {"32k", "new.dat", false, "The data file"},
        {"64k", "old.dat", true, ""},  // room enough: the save goes through
        {"64k", "new.dat", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.target);
        SmallFileSystem small(c.size);
        if (!small.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
        ResetAllState();
        ui.messages.clear();
        ASSERT_TRUE(SaveChannelsAs(6, small.Path("old.dat")));
        const auto before = small.Files();
        ASSERT_EQ(before.size(), 2u);

        // The user works on a data set of 100 channels and saves it.
        const bool saved = SaveChannelsAs(100, small.Path(c.target));
        ASSERT_EQ(saved, c.fits);
        if (c.fits) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_FALSE(IsDataModified());
            EXPECT_EQ(ReadBytes(small.Path(c.target)), PackRadioData(Data().SavedRadioData));
            std::string channelFile = small.Path(c.target);
            channelFile.replace(channelFile.size() - 3, 3, "fre");
            EXPECT_EQ(ReadBytes(channelFile).size(), 100u * 108u);
            EXPECT_EQ(small.Files().size(), std::string(c.target) == "old.dat" ? 2u : 4u);
            continue;
        }
        std::string file = small.Path(c.target);
        if (std::string(c.full) == "The channel file") file.replace(file.size() - 3, 3, "fre");
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"file error.\n" + std::string(c.full) +
                                                       " could not be written (No space left on device): " + file});
        EXPECT_TRUE(IsDataModified());
        EXPECT_TRUE(small.Files() == before) << "the old pair changed";
        // The old pair still opens with its own 6 channels.
        ASSERT_TRUE(OpenDataFile(small.Path("old.dat")));
        EXPECT_EQ(Data().Radio.ChannelCount, 6);
    }
}

TEST_F(FullDiskTest, AChannelFileThatIsAFolderLeavesNoDataFileBehind) {
    TempFolder dir2;
    fs::create_directories(dir2.Path("c.fre"));
    ui.messages.clear();
    EXPECT_FALSE(SaveChannelsAs(3, dir2.Path("c.dat")));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"file error.\nThe channel file is not a regular file: " + dir2.Path("c.fre")});
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir2.Path(""))) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"c.fre"});
}

}  // namespace
}  // namespace k26::test
