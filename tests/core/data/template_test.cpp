// A new data set from the model template: which template is read, what it
// brings, and what happens when none can be read.
#include <gtest/gtest.h>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/data/new_data.h"
#include "core/data/record_defaults.h"
#include "core/frequency/band_text.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

// Copies every char of a fixed-width text field into a string, padding included, so the stored
// frequency text can be compared whole.
std::string Text(const auto& field) { return std::string(field.begin(), field.end()); }

// Sets up data that differs from a fresh data set wherever NewData must either keep it or reset
// it, so each test can tell which one happened.
class TemplateTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The folder keeps its trailing "/", so the templates are looked for in the temporary
        // folder's Init/ subfolder, which starts empty.
        Program().ProgramFolder = dir.Folder();
        fs::create_directories(dir.Path("Init"));
        // The data before the new data set: its own band, and what a new
        // data set keeps.
        Data().Radio.Band = {140, 150, 140, 150};
        // Built after the 140–150 band is set, so the band text already describes the old band
        // before NewData replaces it.
        BuildBandText();
        // ExpectNewAndUnmodified checks these afterwards: the clipboard's id 42 must survive,
        // while the grid flags, RadioKilled, IsUntitled and the file name must be reset.
        Data().ChannelClipboard = TestChannel(42);
        Program().GridCopyFlags = {true, true, true};
        Program().RadioKilled = -1;
        Program().IsUntitled = false;
        Program().CurrentFileName = "old.dat";
    }
    // A template in Init/: band, a marker setting and the given channels.
    // `storedCount` (0 to 0xFFFF), when given, replaces the stored count.
    void WriteTemplate(const std::string& name, BandLimits band, std::vector<ChannelRecord> channels,
                       int storedCount = -1) {
        RadioData d{};
        SetAllDefaults(d);
        // Model code 3 differs from the current code 7, so a data set that took the file's code
        // would fail ExpectNewAndUnmodified.
        d.ModelCode = 3;
        d.Band = band;
        d.Settings.Options.Opt1715 = 1;  // marks data that came from the template
        d.ChannelCount = static_cast<std::int16_t>(channels.size());
        const std::string path = dir.Path("Init/" + name + ".dat");
        ASSERT_TRUE(WriteDataFiles(path, d, channels));
        // Writes the count into the two bytes at 6872, low byte first. For example, 204 gives 0xCC
        // then 0x00, and 0xFFFF gives 0xFF then 0xFF, which the case names read as -1.
        if (storedCount >= 0) {
            Bytes bytes = ReadBytes(path);
            bytes[6872] = static_cast<std::uint8_t>(storedCount & 0xFF);
            bytes[6873] = static_cast<std::uint8_t>(storedCount >> 8);
            WriteBytes(path, bytes);
        }
    }

    // Ten channels at the default 145 MHz. With the VFO, channel 203 at 150 MHz goes into slot 4,
    // giving ids 1, 2, 3, 4, 203, 5, …, 10.
    static std::vector<ChannelRecord> TenAndVfo(bool withVfo) {
        std::vector<ChannelRecord> c;
        for (int id = 1; id <= 10; ++id) c.push_back(TestChannel(id));
        if (withVfo) c.insert(c.begin() + 4, TestChannel(203, "015000000"));
        return c;
    }

    void ExpectNewAndUnmodified() {
        EXPECT_FALSE(IsDataModified());
        EXPECT_TRUE(Program().IsUntitled);
        EXPECT_EQ(Program().CurrentFileName, "new.dat");
        EXPECT_EQ(Program().CommBookFileName, "new.cb");
        EXPECT_EQ(Program().RadioKilled, 0);
        EXPECT_EQ(Program().GridCopyFlags, (std::array<bool, 3>{false, false, false}));
        EXPECT_EQ(Data().ChannelClipboard.Id, 42);  // the clipboard survives
        EXPECT_EQ(Data().Radio.ModelCode, 7);       // the current model code, not the file's
        EXPECT_TRUE(ui.messages.empty());
    }
};

TEST_F(TemplateTest, ProductTemplateKeepsOnlyItsVfo) {
    // K-26 is the product template here. Only channel 203 is kept, at the template's own
    // frequency, and the band and band text come from the file.
    WriteTemplate("K-26", {136, 174, 136, 174}, TenAndVfo(true));
    NewData();
    EXPECT_EQ(WorkingIds(), std::vector<int>{203});
    EXPECT_EQ(Text(Data().Channels[0].RxFreq), "015000000");
    EXPECT_EQ(Data().Radio.Settings.Options.Opt1715, 1);
    EXPECT_TRUE(Data().Radio.Band == (BandLimits{136, 174, 136, 174}));
    EXPECT_EQ(Program().BandInfoText, "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    ExpectNewAndUnmodified();
}

TEST_F(TemplateTest, FactoryAndInitFlagsKeepEveryTemplateChannel) {
    WriteTemplate("K-26", {136, 174, 136, 174}, TenAndVfo(true));
    const std::vector<int> all = {1, 2, 3, 4, 203, 5, 6, 7, 8, 9, 10};
    // Either flag keeps all eleven channels in file order. FactoryFresFlag is cleared again before
    // the second run, so that run tests InitModeFlag alone.
    Program().FactoryFresFlag = 1;
    NewData();
    EXPECT_EQ(WorkingIds(), all);
    ExpectNewAndUnmodified();

    Program().FactoryFresFlag = 0;
    Program().InitModeFlag = -1;
    NewData();
    EXPECT_EQ(WorkingIds(), all);
    ExpectNewAndUnmodified();
}

TEST_F(TemplateTest, ProductTemplateWithoutVfoGivesNoChannel) {
    // Without channel 203, nothing at all is kept: the count is 0, yet the marker setting still
    // comes from the template.
    WriteTemplate("K-26", {136, 174, 136, 174}, TenAndVfo(false));
    NewData();
    EXPECT_EQ(Data().Radio.ChannelCount, 0);
    EXPECT_EQ(Data().Radio.Settings.Options.Opt1715, 1);
    ExpectNewAndUnmodified();
}

TEST_F(TemplateTest, GeneralTemplateGivesAFreshVfoInItsBand) {
    // The VFO does not keep the template's 150 MHz. It is made afresh at 435 MHz, the centre of
    // 400–470, with ScanSkip set to 1.
    WriteTemplate("NV-3700", {400, 470, 400, 470}, TenAndVfo(true));
    NewData();
    EXPECT_EQ(WorkingIds(), std::vector<int>{203});
    EXPECT_EQ(Text(Data().Channels[0].RxFreq), "043500000");
    EXPECT_EQ(Data().Channels[0].ScanSkip, 1);
    EXPECT_EQ(Data().Radio.Settings.Options.Opt1715, 1);
    EXPECT_EQ(Program().BandInfoText, "Rx(400 - 470 MHz) Tx(400 - 470 MHz)");
    ExpectNewAndUnmodified();

    // Another radio model has no product template of its own.
    WriteTemplate("K-26", {136, 174, 136, 174}, TenAndVfo(true));
    // With this model name, the K-26 file is not read, so the VFO still comes from the general
    // template.
    Program().RadioModelName = "NV-9999";
    NewData();
    EXPECT_EQ(Text(Data().Channels[0].RxFreq), "043500000");
}

TEST_F(TemplateTest, NoTemplateLeavesTheDefaults) {
    NewData();
    EXPECT_EQ(WorkingIds(), std::vector<int>{203});
    // The band of the data before stays, and the VFO lies at its centre.
    EXPECT_TRUE(Data().Radio.Band == (BandLimits{140, 150, 140, 150}));
    // With no template, the old band stays and the VFO sits at its centre: (140 + 150) / 2 = 145
    // MHz.
    EXPECT_EQ(Text(Data().Channels[0].RxFreq), "014500000");
    EXPECT_EQ(Data().Radio.Settings.Options.Opt1715, 0);
    EXPECT_EQ(Data().Radio.Settings.Scan.LookBackTimeA, 5);
    ExpectNewAndUnmodified();
    // Templates are only read: nothing was created in their folder.
    EXPECT_TRUE(fs::is_empty(dir.Path("Init")));
}

TEST_F(TemplateTest, AnUnreadableTemplateLeavesTheDefaults) {
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"product template with count 204",
         [this] { WriteTemplate("K-26", {400, 470, 400, 470}, TenAndVfo(true), 204); }},
        {"product template with count -1",
         [this] { WriteTemplate("K-26", {400, 470, 400, 470}, TenAndVfo(true), 0xFFFF); }},
        {"product template without its channel file",
         [this] {
             WriteTemplate("K-26", {400, 470, 400, 470}, TenAndVfo(true));
             fs::remove(dir.Path("Init/K-26.fre"));
         }},
        {"general template too short",
         [this] { WriteBytes(dir.Path("Init/NV-3700.dat"), Bytes(100, 1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty Init/, so no file from an earlier case is still there to
        // be read.
        fs::remove_all(dir.Path("Init"));
        fs::create_directories(dir.Path("Init"));
        c.prepare();
        NewData();
        EXPECT_EQ(WorkingIds(), std::vector<int>{203});
        EXPECT_TRUE(Data().Radio.Band == (BandLimits{140, 150, 140, 150}));
        EXPECT_EQ(Data().Radio.Settings.Options.Opt1715, 0);
        ExpectNewAndUnmodified();
    }
}

TEST_F(TemplateTest, TheGeneratedTemplateLoads) {
    // The template the build writes next to the program.
    Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
    ASSERT_TRUE(fs::is_regular_file(Program().ProgramFolder + "Init/K-26.dat"));
    EXPECT_EQ(fs::file_size(Program().ProgramFolder + "Init/K-26.dat"), 8667u);
    EXPECT_EQ(fs::file_size(Program().ProgramFolder + "Init/K-26.fre"), 108u);
    NewData();
    EXPECT_EQ(WorkingIds(), std::vector<int>{203});
    EXPECT_EQ(Text(Data().Channels[0].RxFreq), "015500000");
    EXPECT_TRUE(Data().Radio.Band == BandLimits{});
    // SetAllDefaults is applied to a copy of the loaded data, so the equality shows that the
    // shipped template's settings are exactly the defaults.
    RadioData defaults = Data().Radio;
    SetAllDefaults(defaults);
    EXPECT_TRUE(defaults.Settings == Data().Radio.Settings);
    ExpectNewAndUnmodified();
}

}  // namespace
}  // namespace k26::test
