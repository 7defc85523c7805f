// Data files and channel files: the save and open round trip, the channel
// file name rule, files that cannot be read or written, and random files.
#include "core/data/data_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "core/channels/channel_refit.h"
#include "core/channels/channel_table.h"
#include "core/data/data_modified.h"
#include "core/data/record_defaults.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

// Offset of RadioData.ChannelCount in a data file.
constexpr std::size_t kChannelCountOffset = 6872;

// A saved data set whose working copy then changes, so a test can see that
// a failed operation leaves both as they were.
void MakeEditedData() {
    SetAllDefaults(Data().Radio);
    SetWorkingChannels({TestChannel(1), TestChannel(5, "015000000"), TestChannel(203)});
    Program().CurrentFileName = "keep.dat";
    Program().IsUntitled = true;
    // The saved copy is the data as built; then the user edits a channel.
    Data().SavedRadioData = Data().Radio;
    Data().SavedChannels = Data().Channels;
    SetFixedText(Data().Channels[1].Name, "EDITED");
}

struct Snapshot {
    RadioData radio, saved;
    ChannelTable channels, savedChannels;
    std::string fileName;
    bool untitled;
    std::int16_t modelCode;

    static Snapshot Take() {
        return {Data().Radio,          Data().SavedRadioData,       Data().Channels,
                Data().SavedChannels,  Program().CurrentFileName,   Program().IsUntitled,
                Program().CurrentModelCode};
    }
    void ExpectUnchanged() const {
        EXPECT_TRUE(Data().Radio == radio);
        EXPECT_TRUE(Data().SavedRadioData == saved);
        EXPECT_TRUE(Data().Channels == channels);
        EXPECT_TRUE(Data().SavedChannels == savedChannels);
        EXPECT_EQ(Program().CurrentFileName, fileName);
        EXPECT_EQ(Program().IsUntitled, untitled);
        EXPECT_EQ(Program().CurrentModelCode, modelCode);
    }
};

Bytes DataFileBytes(int channelCount) {
    RadioData d{};
    SetAllDefaults(d);
    d.ChannelCount = static_cast<std::int16_t>(channelCount);
    return PackRadioData(d);
}

Bytes ChannelFileBytes(int records) {
    ByteWriter w;
    for (int i = 0; i < records; ++i) Pack(w, TestChannel(i + 1));
    return w.Take();
}

using DataFileTest = DataTest;

TEST_F(DataFileTest, SaveAndOpenRoundTrip) {
    MakeEditedData();
    Program().CurrentModelCode = 52;  // a model code a radio read brought
    const std::string path = dir.Path("a.dat");
    Program().CurrentFileName = path;
    ASSERT_TRUE(SaveDataFile());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadBytes(path).size(), 8667u);
    EXPECT_EQ(ReadBytes(dir.Path("a.fre")).size(), 324u);
    EXPECT_FALSE(IsDataModified());
    EXPECT_FALSE(Program().IsUntitled);

    const RadioData written = Data().Radio;
    const ChannelTable writtenChannels = Data().Channels;
    ResetAllState();
    Program().CurrentFileName = "elsewhere.dat";
    ASSERT_TRUE(OpenDataFile(path));
    EXPECT_EQ(Program().CurrentFileName, path);
    EXPECT_FALSE(Program().IsUntitled);
    EXPECT_EQ(Program().CurrentModelCode, 52);
    EXPECT_FALSE(IsDataModified());
    EXPECT_TRUE(Data().Radio == written);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Data().Channels[i] == writtenChannels[i]) << i;
    EXPECT_EQ(ui.showListCalls, 1);
    EXPECT_EQ(Program().BandInfoText, "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
}

TEST_F(DataFileTest, SavingOverALongerFileKeepsItsLengthAndTail) {
    MakeEditedData();
    const std::string path = dir.Path("long.dat");
    WriteBytes(path, Bytes(9100, 0xEE));
    WriteBytes(dir.Path("long.fre"), Bytes(1000, 0xEE));
    Program().CurrentFileName = path;
    ASSERT_TRUE(SaveDataFile());

    const Bytes onDisk = ReadBytes(path);
    ASSERT_EQ(onDisk.size(), 9100u);
    EXPECT_EQ(Bytes(onDisk.begin(), onDisk.begin() + 8667), PackRadioData(Data().SavedRadioData));
    EXPECT_EQ(onDisk[8667], 0xEE);
    EXPECT_EQ(ReadBytes(dir.Path("long.fre")).size(), 1000u);
    // The bytes behind the records are ignored when reading.
    ResetAllState();
    ASSERT_TRUE(OpenDataFile(path));
    EXPECT_EQ(WorkingIds(), (std::vector<int>{1, 5, 203}));
}

TEST_F(DataFileTest, NoChannelsGivesAnEmptyChannelFile) {
    SetAllDefaults(Data().Radio);
    Data().Radio.ChannelCount = 0;
    Program().CurrentFileName = dir.Path("none.dat");
    ASSERT_TRUE(SaveDataFile());
    EXPECT_EQ(ReadBytes(dir.Path("none.fre")).size(), 0u);
    ResetAllState();
    fs::remove(dir.Path("none.fre"));
    // No channel to read, so no channel file is needed.
    EXPECT_TRUE(OpenDataFile(dir.Path("none.dat")));
    EXPECT_EQ(Data().Radio.ChannelCount, 0);
}

TEST(ChannelFileName, WorksOnTheFileName) {
    const struct {
        const char* data;
        std::optional<std::string> channels;
    } cases[] = {
        {"/x/radio.dat", "/x/radio.fre"},
        {"/x/a.data", "/x/a.dfre"},  // any extension: the last three characters go
        {"/x/abc", "/x/fre"},
        {"radio.dat", "radio.fre"},
        {"/x/ab", std::nullopt},         // too short: nothing outside the folder
        {"/folder.long/ab", std::nullopt},
        {"ab", std::nullopt},
        {"/x/", std::nullopt},
        {"/x/radio.fre", std::nullopt},  // would be the data file itself
    };
    for (const auto& c : cases) EXPECT_EQ(ChannelFileName(c.data), c.channels) << c.data;
}

// Each file that cannot be opened: "file error.", then which file and what
// is wrong with it, in both languages; the data stays as it was.
TEST_F(DataFileTest, AFileThatCannotBeOpenedChangesNothing) {
    const struct {
        const char* name;
        const char* path;  // relative to the test folder
        std::function<void(const TempFolder&)> prepare;
        const char* file;  // the file the message names
        const char* english;  // the second line, %1 standing for that file's path
        const char* chinese;
    } cases[] = {
        {"missing data file", "missing.dat", [](const TempFolder&) {}, "missing.dat",
         "The data file is missing: %1", "数据文件不存在：%1"},
        {"a 100-byte data file", "short.dat",
         [](const TempFolder& t) { WriteBytes(t.Path("short.dat"), Bytes(100, 0)); }, "short.dat",
         "The data file is too short (100 bytes, 8667 needed): %1", "数据文件太短（100 字节，需要 8667 字节）：%1"},
        {"count 204", "c204.dat",
         [](const TempFolder& t) {
             WriteBytes(t.Path("c204.dat"), DataFileBytes(204));
             WriteBytes(t.Path("c204.fre"), ChannelFileBytes(204));
         },
         "c204.dat", "The data file names 204 channels, where 0 to 203 can be: %1",
         "数据文件中的信道数为 204，超出 0 至 203 的范围：%1"},
        {"count -1", "cm1.dat",
         [](const TempFolder& t) {
             WriteBytes(t.Path("cm1.dat"), DataFileBytes(-1));
             WriteBytes(t.Path("cm1.fre"), ChannelFileBytes(3));
         },
         "cm1.dat", "The data file names -1 channels, where 0 to 203 can be: %1",
         "数据文件中的信道数为 -1，超出 0 至 203 的范围：%1"},
        {"missing channel file", "nofre.dat",
         [](const TempFolder& t) { WriteBytes(t.Path("nofre.dat"), DataFileBytes(3)); }, "nofre.fre",
         "The channel file is missing: %1", "信道文件不存在：%1"},
        {"short channel file", "shortfre.dat",
         [](const TempFolder& t) {
             WriteBytes(t.Path("shortfre.dat"), DataFileBytes(3));
             Bytes two = ChannelFileBytes(3);
             two.resize(3 * 108 - 1);
             WriteBytes(t.Path("shortfre.fre"), two);
         },
         "shortfre.fre", "The channel file is too short (323 bytes, 324 needed): %1",
         "信道文件太短（323 字节，需要 324 字节）：%1"},
        {"a folder", "folder.dat", [](const TempFolder& t) { fs::create_directories(t.Path("folder.dat")); },
         "folder.dat", "The data file is not a regular file: %1", "数据文件不是普通文件：%1"},
        {"a folder for the channel file", "fdir.dat",
         [](const TempFolder& t) {
             WriteBytes(t.Path("fdir.dat"), DataFileBytes(2));
             fs::create_directories(t.Path("fdir.fre"));
         },
         "fdir.fre", "The channel file is not a regular file: %1", "信道文件不是普通文件：%1"},
        {"a name of two characters", "ab",
         [](const TempFolder& t) { WriteBytes(t.Path("ab"), DataFileBytes(0)); }, "ab",
         "The data file has a name that gives no channel file beside it: %1", "数据文件的文件名无法对应旁边的信道文件：%1"},
        {"a data file named like a channel file", "x.fre",
         [](const TempFolder& t) { WriteBytes(t.Path("x.fre"), DataFileBytes(0)); }, "x.fre",
         "The data file has a name that gives no channel file beside it: %1", "数据文件的文件名无法对应旁边的信道文件：%1"},
        // A link to itself: its status cannot be read (too many levels of links).
        {"a data file that links to itself", "loop.dat",
         [](const TempFolder& t) {
             if (!fs::is_symlink(t.Path("loop.dat"))) fs::create_symlink("loop.dat", t.Path("loop.dat"));
         },
         "loop.dat", "The data file cannot be read: %1", "数据文件无法读取：%1"},
        {"a %2 in the name stays", "a%2b.dat", [](const TempFolder&) {}, "a%2b.dat",
         "The data file is missing: %1", "数据文件不存在：%1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int language : {1, 2}) {
            ResetAllState();
            Program().UiLanguage = language;
            ui.messages.clear();
            ui.showListCalls = 0;
            MakeEditedData();
            c.prepare(dir);
            const Snapshot before = Snapshot::Take();
            EXPECT_FALSE(OpenDataFile(dir.Path(c.path)));
            std::string second = language == 1 ? c.english : c.chinese;
            second.replace(second.find("%1"), 2, dir.Path(c.file));
            const std::string first = language == 1 ? "file error." : "文件错误。";
            EXPECT_EQ(ui.texts(), std::vector<std::string>{first + "\n" + second}) << language;
            EXPECT_EQ(ui.showListCalls, 0);
            before.ExpectUnchanged();
            EXPECT_TRUE(IsDataModified());
        }
    }
}

TEST_F(DataFileTest, AFileThatCannotBeWrittenDoesNotCountAsSaved) {
    // Tests run as root, whom a read-only folder does not stop: each write
    // fails because a folder or a regular file stands where the path needs
    // the other.
    // The second line of the box: which file, and what is wrong.
    const struct {
        const char* name;
        const char* path;
        std::function<void(const TempFolder&)> prepare;
        const char* file;
        const char* says;
    } cases[] = {
        {"parent is a regular file", "plain/a.dat", [](const TempFolder& t) { WriteBytes(t.Path("plain"), Bytes(1, 0)); },
         "plain/a.fre", "The channel file could not be written (Not a directory): "},
        {"a folder where the data file goes", "d.dat",
         [](const TempFolder& t) { fs::create_directories(t.Path("d.dat")); }, "d.dat",
         "The data file is not a regular file: "},
        {"a folder where the channel file goes", "c.dat",
         [](const TempFolder& t) { fs::create_directories(t.Path("c.fre")); }, "c.fre",
         "The channel file is not a regular file: "},
        {"a name of two characters", "ab", [](const TempFolder&) {}, "ab",
         "The data file has a name that gives no channel file beside it: "},
        {"a data file named like its channel file", "x.fre", [](const TempFolder&) {}, "x.fre",
         "The data file has a name that gives no channel file beside it: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllState();
        ui.messages.clear();
        MakeEditedData();
        c.prepare(dir);
        Program().CurrentFileName = dir.Path(c.path);
        const Snapshot before = Snapshot::Take();
        EXPECT_FALSE(SaveDataFile());
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"file error.\n" + std::string(c.says) + dir.Path(c.file)});
        before.ExpectUnchanged();
        EXPECT_TRUE(IsDataModified());
    }
    // The message follows the UI language.
    ui.messages.clear();
    Program().UiLanguage = 2;
    EXPECT_FALSE(SaveDataFile());
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"文件错误。\n数据文件的文件名无法对应旁边的信道文件：" + dir.Path("x.fre")});
}

// Random data files with random channel files: each one opens or is
// refused as its sizes and count say, and whatever opened can be used.
TEST_F(DataFileTest, RandomFilesOpenOrAreRefused) {
    std::mt19937 rng(20240611);
    const std::string path = dir.Path("fuzz.dat");
    const std::string channelPath = dir.Path("fuzz.fre");
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        ResetAllState();
        Bytes data(std::uniform_int_distribution<std::size_t>(8600, 8800)(rng));
        for (auto& b : data) b = static_cast<std::uint8_t>(rng());
        int count = static_cast<std::int16_t>(rng());
        if (round % 2 == 0) count = std::uniform_int_distribution<int>(0, 203)(rng);
        if (data.size() >= kChannelCountOffset + 2) {
            data[kChannelCountOffset] = static_cast<std::uint8_t>(count & 0xFF);
            data[kChannelCountOffset + 1] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
        }
        const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) * 108 : 0;
        // Every third channel file misses or has a few bytes more.
        const long jitter = round % 3 == 0 ? std::uniform_int_distribution<long>(-60, 60)(rng) : 0;
        Bytes channels(static_cast<std::size_t>(std::max(0L, static_cast<long>(wanted) + jitter)));
        for (auto& b : channels) b = static_cast<std::uint8_t>(rng());
        WriteBytes(path, data);
        WriteBytes(channelPath, channels);

        const bool expected = data.size() >= 8667 && count >= 0 && count <= 203 &&
                              channels.size() >= wanted;
        ASSERT_EQ(OpenDataFile(path), expected);
        if (!expected) continue;
        EXPECT_FALSE(IsDataModified());
        // Everything that walks the opened data keeps inside it.
        FixChannelRefs();
        FixChannelSignallingRefs();
        FixAlertFiveToneRef();
        RefitChannelsToBand();
        PasteChannel(kChannelGrid, 17);
        Program().CurrentFileName = dir.Path("again.dat");
        EXPECT_TRUE(SaveDataFile());
        EXPECT_FALSE(IsDataModified());
    }
}

}  // namespace
}  // namespace k26::test
