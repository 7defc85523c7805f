/*
 * Builds, once per process, the named data sets that dialog tests open editors on; each entry's
 * load writes one data set into Data(). Template entries start from NewData, then may fill the
 * working image with 0xFF and convert it, unpack an all-0xFF record, or read a stored image file.
 * All of these except the first then get a five-digit own ID. The prepared sets from
 * image_data_sets replace only Radio and Channels. Stored images are found by scanning
 * tests/images for .img files.
 */
#include "dialog_data_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data/new_data.h"
#include "core/records/byte_codec.h"
#include "core/records/record_codec.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "link/radio_image.h"
#include "link/radio_image_conversion.h"
#include "support/image_data_sets.h"

namespace k26::test {

namespace {

// Only Radio and Channels are replaced. The rest of Data(), such as the feature switches, keeps
// what it had.
void UseDataSet(const DataState& d) {
    Data().Radio = d.Radio;
    Data().Channels = d.Channels;
}

// An own ID of five digits, so that the 5-tone dialog takes OK.
void GiveFiveDigitOwnId() {
    FiveToneSettings& f = Data().Radio.Settings.FiveTone;
    // An ID already five bytes long before its NUL is kept, so a set's own five-digit ID survives.
    if (TrimAtNull(f.SelfId).size() == 5) return;
    f.SelfId = Text<6>("12345");
    f.SelfIdLength = 5;
}

// A radio image read in: its bytes into the working image, then the read's
// conversion into the data.
void LoadImage(const std::filesystem::path& file) {
    // Starts from the template, so the data the read's conversion does not cover comes from File
    // New.
    LoadTemplateDataSet();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file of the wrong size fails the test and returns from LoadImage before anything is
    // copied, leaving the template data.
    ASSERT_EQ(bytes.size(), WorkingImage().Bytes.size()) << file;
    std::copy(bytes.begin(), bytes.end(), WorkingImage().Bytes.begin());
    GetCommData();
}

std::vector<std::filesystem::path> StoredImages() {
    const std::filesystem::path folder = std::filesystem::path(K26_SOURCE_DIR) / "tests" / "images";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".img") files.push_back(entry.path());
    // directory_iterator gives no fixed order; sorting keeps the list the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void LoadTemplateDataSet() {
    // Set before NewData, so File New runs with the built program's bin folder.
    Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
    NewData();
}

const std::vector<DialogDataSet>& DialogDataSets() {
    // A static local, so the list and the directory scan are built on the first call only.
    static const std::vector<DialogDataSet> sets = [] {
        std::vector<DialogDataSet> v = {
            {"new data set from the template, no own ID", [] { LoadTemplateDataSet(); }},
            {"new data set from the template",
             [] {
                 LoadTemplateDataSet();
                 GiveFiveDigitOwnId();
             }},
            {"read from a blank radio",
             [] {
                 LoadTemplateDataSet();
                 WorkingImage().Bytes.fill(0xFF);
                 GetCommData();
                 GiveFiveDigitOwnId();
             }},
            {"record of 0xFF bytes",
             [] {
                 LoadTemplateDataSet();
                 // One packed radio record's worth of 0xFF bytes. If Unpack fails, the ASSERT
                 // returns from the lambda before the own ID is given.
                 const std::vector<std::uint8_t> ff(kRadioDataPackedSize, 0xFF);
                 ByteReader rd(ff);
                 ASSERT_TRUE(Unpack(rd, Data().Radio));
                 GiveFiveDigitOwnId();
             }},
            {"largest legal configuration", [] { UseDataSet(MaxLegalDataSet()); }},
            {"every signalling kind, codes filled", [] { UseDataSet(FullSignallingDataSet()); }},
            {"Windows-1252 texts", [] { UseDataSet(CodePageTextDataSet(false)); }, true},
            {"GBK texts", [] { UseDataSet(CodePageTextDataSet(true)); }, true},
        };
        for (const std::filesystem::path& file : StoredImages()) {
            // `file` is captured by value because the closure runs long after this loop has ended.
            v.push_back({"image " + file.filename().string(), [file] {
                             LoadImage(file);
                             GiveFiveDigitOwnId();
                         }});
        }
        return v;
    }();
    return sets;
}

}  // namespace k26::test
