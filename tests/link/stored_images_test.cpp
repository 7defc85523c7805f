// The radio images kept as files in tests/images/, each a whole 16384-byte
// memory, and one battery that every file there goes through, in both
// languages of the interface: the read is total, read -> write -> read gives
// the same bytes from 0x0100 on, and the write changes nothing below 0x0100.
// A dump of a real radio dropped into the folder is checked the same way, and
// so are the images of the data sets with Windows-1252 and GBK texts.
//
// The images here were made by the program's own writer from the data sets
// below; each is checked to be still what the writer makes of its data set.
// K26_WRITE_IMAGES=1 writes them anew (after a deliberate change of a
// converter).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/data/new_data.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "image_test_fixture.h"
#include "link/image_control.h"
#include "link/memory_map.h"
#include "link/radio_image_conversion.h"
#include "support/image_data_sets.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;
using test::ImageTest;

const fs::path kImageFolder = fs::path(K26_SOURCE_DIR) / "tests" / "images";

// A data set with a channel of every signalling kind and every signalling
// table filled.
DataState EverySignallingKind() {
    DataState d = test::SampleDataSet();
    const DataState max = test::MaxLegalDataSet();
    d.Radio.Settings.Dtmf = max.Radio.Settings.Dtmf;
    d.Radio.Settings.TwoTone = max.Radio.Settings.TwoTone;
    d.Radio.Settings.FiveTone = max.Radio.Settings.FiveTone;
    const char* freqs[] = {"015000000", "015012500", "015025000", "015037500"};
    for (int kind = 0; kind < 4; ++kind) {
        ChannelRecord c = test::SampleChannel(100 + kind, freqs[kind]);
        c.SignalKind = static_cast<std::int16_t>(kind);
        c.DtmfCodeIndex = 15;
        c.TwoToneIndex = 31;
        c.FiveToneIndex = 99;
        c.DtmfPttIdMode = static_cast<std::int16_t>(kind);
        c.FiveTonePttIdMode = static_cast<std::int16_t>(3 - kind);
        c.PttIdDecode = 1;
        d.Channels[static_cast<std::size_t>(d.Radio.ChannelCount++)] = c;
    }
    return d;
}

DataState FreshRadio() {
    ResetDataState();
    NewData();
    return Data();
}

const std::map<std::string, std::function<DataState()>>& Generators() {
    static const std::map<std::string, std::function<DataState()>> generators = {
        {"fresh.img", FreshRadio},
        {"largest.img", test::MaxLegalDataSet},
        {"typical.img", test::SampleDataSet},
        {"signalling.img", EverySignallingKind},
    };
    return generators;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the writer makes of `data`, as a write would send it.
RadioImage Written(const DataState& data) {
    Data() = data;
    InitImage();
    Link().SetCommDataOk = true;
    EXPECT_TRUE(SetCommData());
    return WorkingImage();
}

std::vector<fs::path> StoredImages() {
    std::vector<fs::path> files;
    if (!fs::exists(kImageFolder)) return files;
    for (const auto& entry : fs::directory_iterator(kImageFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".img") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(ImageTest, StoredImagesAreWhatTheWriterMakesOfTheirDataSets) {
    const bool rewrite = std::getenv("K26_WRITE_IMAGES") != nullptr;
    for (const auto& [name, make] : Generators()) {
        SCOPED_TRACE(name);
        ResetDataState();
        ResetWorkingImage();
        const RadioImage image = Written(make());
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
        const fs::path path = kImageFolder / name;
        if (rewrite) {
            fs::create_directories(kImageFolder);
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(image.Bytes.data()), static_cast<std::streamsize>(image.Bytes.size()));
        }
        const std::vector<std::uint8_t> stored = ReadFile(path);
        ASSERT_EQ(stored.size(), kImageSize) << path;
        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), image.Bytes.begin())) << path;
    }
}

// An image for the battery: a file of tests/images, or what the writer made
// of a data set.
struct BatteryImage {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The stored images, and the images of the data sets whose texts hold
// Windows-1252 and GBK characters, each written in both languages of the
// interface: a text goes as its bytes, so both give the same image.
std::vector<BatteryImage> BatteryImages() {
    std::vector<BatteryImage> images;
    for (const fs::path& file : StoredImages()) images.push_back({file.filename().string(), ReadFile(file)});
    for (const bool gbk : {false, true}) {
        const std::string name = gbk ? "GBK texts" : "Windows-1252 texts";
        std::vector<std::uint8_t> english;
        for (const int language : {1, 2}) {
            SCOPED_TRACE(name + (language == 2 ? ", written in Chinese" : ", written in English"));
            ResetDataState();
            ResetWorkingImage();
            Program().UiLanguage = language;
            const RadioImage image = Written(test::CodePageTextDataSet(gbk));
            const std::vector<std::uint8_t> bytes(image.Bytes.begin(), image.Bytes.end());
            if (language == 1) english = bytes;
            else EXPECT_TRUE(bytes == english);
        }
        images.push_back({name, english});
    }
    return images;
}

TEST_F(ImageTest, EveryStoredImagePassesTheBatteryInBothLanguages) {
    const std::vector<fs::path> files = StoredImages();
    ASSERT_GE(files.size(), Generators().size());
    const std::vector<BatteryImage> images = BatteryImages();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    ASSERT_EQ(images.size(), files.size() + 2);
    for (const BatteryImage& source : images) {
        const std::vector<std::uint8_t>& stored = source.bytes;
        ASSERT_EQ(stored.size(), kImageSize) << source.name;
        // Read in one language and written in the other too: the language
        // of the interface changes no byte.
        for (const int readIn : {1, 2}) {
            for (const int writeIn : {1, 2}) {
                SCOPED_TRACE(source.name + ", read in " + (readIn == 2 ? "Chinese" : "English") + ", written in " +
                             (writeIn == 2 ? "Chinese" : "English"));
                // The read is total.
                ResetDataState();
                ui.messages.clear();
                Program().UiLanguage = readIn;
                std::copy(stored.begin(), stored.end(), WorkingImage().Bytes.begin());
                ASSERT_NO_THROW(GetCommData());
                ASSERT_NO_THROW(ImageConversions().GetEmbeddedInfo());
                EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
                const DataState firstRead = Data();

                // Written back, the same bytes from 0x0100 on; nothing below
                // it is the writer's (it leaves the preset there).
                Program().UiLanguage = writeIn;
                InitImage();
                const RadioImage preset = WorkingImage();
                Link().SetCommDataOk = true;
                ASSERT_TRUE(SetCommData());
                ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
                const RadioImage written = WorkingImage();
                for (std::size_t a = 0; a < 0x100; ++a)
                    ASSERT_EQ(written.Bytes[a], preset.Bytes[a]) << AreaAt(static_cast<std::uint16_t>(a)).Name << " at " << a;
                for (std::size_t a = 0x100; a < kImageSize; ++a)
                    ASSERT_EQ(written.Bytes[a], stored[a]) << AreaAt(static_cast<std::uint16_t>(a)).Name << " at " << a;

                // Read again: the same data as the first read.
                Program().UiLanguage = readIn;
                std::copy(stored.begin(), stored.begin() + 0x100, WorkingImage().Bytes.begin());
                ASSERT_NO_THROW(GetCommData());
                EXPECT_TRUE(Data().Radio == firstRead.Radio);
                EXPECT_TRUE(Data().Channels == firstRead.Channels);
            }
        }
    }
}

}  // namespace
}  // namespace k26
