/*
 * Checks the feature switches file: five values written as ten little-endian bytes and read back,
 * a longer file's bytes past the tenth kept, and a path that cannot be written giving false on
 * write and default switches on read. Each test gets its own folder under the system temporary
 * folder, named in SetUp but made only when a test or the write call needs it, and removed in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "core/helpers/path_helpers.h"
#include "core/state/feature_switches.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

class SettingFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random_device draws make up the name, so concurrent runs are unlikely to share a
        // folder; the folder itself is not created here.
        dir_ = SystemTemporaryFolder() / ("k26_setting_" + std::to_string(rd()) + std::to_string(rd()));
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::vector<unsigned char> Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

TEST_F(SettingFile, WritesTenLittleEndianBytesAndReadsThemBack) {
    const fs::path file = dir_ / "sub" / "Setting.ini";  // folder created on demand
    const FeatureSwitches f{1, 0, 1, 0, 1};
    ASSERT_TRUE(WriteFeatureSwitchesFile(file.string(), f));
    EXPECT_EQ(Bytes(file), (std::vector<unsigned char>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(ReadFeatureSwitchesFile(file.string()), f);

    // -2 is stored as its two's complement FE FF, 256 as 00 01 and 0x7FFF as FF 7F, low byte first
    // each time.
    const FeatureSwitches odd{-2, 256, 0, 1, 0x7FFF};
    ASSERT_TRUE(WriteFeatureSwitchesFile(file.string(), odd));
    EXPECT_EQ(Bytes(file), (std::vector<unsigned char>{0xFE, 0xFF, 0, 1, 0, 0, 1, 0, 0xFF, 0x7F}));
    EXPECT_EQ(ReadFeatureSwitchesFile(file.string()), odd);
}

TEST_F(SettingFile, ALongerFileKeepsItsTail) {
    fs::create_directories(dir_);
    const fs::path file = dir_ / "Setting.ini";
    // Of these 14 bytes only the first ten are written over; the last four 'x' stay.
    std::ofstream(file, std::ios::binary) << std::string(14, 'x');
    ASSERT_TRUE(WriteFeatureSwitchesFile(file.string(), FeatureSwitches{0, 1, 0, 0, 1}));
    EXPECT_EQ(Bytes(file), (std::vector<unsigned char>{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 'x', 'x', 'x', 'x'}));
}

TEST_F(SettingFile, AnUnwritablePathFailsQuietly) {
    fs::create_directories(dir_ / "Setting.ini");  // a folder where the file should be
    EXPECT_FALSE(WriteFeatureSwitchesFile((dir_ / "Setting.ini").string(), FeatureSwitches{1, 1, 1, 1, 1}));
    EXPECT_EQ(ReadFeatureSwitchesFile((dir_ / "Setting.ini").string()), FeatureSwitches{});
}

}  // namespace
}  // namespace k26
