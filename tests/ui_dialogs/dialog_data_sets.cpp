#include "dialog_data_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data/new_data.h"
#include "core/dtmf_twotone/two_tone_tones.h"
#include "core/records/byte_codec.h"
#include "core/records/record_codec.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "link/radio_image.h"
#include "link/radio_image_conversion.h"
#include "support/five_tone_records.h"
#include "support/image_data_sets.h"

namespace k26::test {

namespace {

void UseDataSet(const DataState& d) {
    Data().Radio = d.Radio;
    Data().Channels = d.Channels;
}

template <typename Code, std::size_t N>
void SetCode(Code& code, const std::string& digits) {
    code.Code = Text<N>(digits);
    code.Length = static_cast<decltype(code.Length)>(digits.size());
}

// `n` characters of `alphabet`, starting at `from` and wrapping round.
std::string Cycle(const std::string& alphabet, std::size_t from, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += alphabet[(from + i) % alphabet.size()];
    return s;
}

// An own ID of five digits, so that the 5-tone dialog takes OK.
void GiveFiveDigitOwnId() {
    FiveToneSettings& f = Data().Radio.Settings.FiveTone;
    if (TrimAtNull(f.SelfId).size() == 5) return;
    f.SelfId = Text<6>("12345");
    f.SelfIdLength = 5;
}

// A radio image read in: its bytes into the working image, then the read's
// conversion into the data.
void LoadImage(const std::filesystem::path& file) {
    LoadTemplateDataSet();
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), WorkingImage().Bytes.size()) << file;
    std::copy(bytes.begin(), bytes.end(), WorkingImage().Bytes.begin());
    GetCommData();
}

std::vector<std::filesystem::path> StoredImages() {
    const std::filesystem::path folder = std::filesystem::path(K26_SOURCE_DIR) / "tests" / "images";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".img") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A code-list entry holding `code` at its length.
FiveToneEntry Entry(const std::string& code, int standard, int tone, const std::string& name) {
    return MakeEntry(code, static_cast<int>(code.size()), 0, standard, tone, name);
}

}  // namespace

void LoadTemplateDataSet() {
    Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
    NewData();
}

DataState FullSignallingDataSet() {
    DataState d = SampleDataSet();
    RadioData& r = d.Radio;

    // Channels 1 to 12: no signalling, DTMF, 2-tone and 5-tone in turn, each
    // on a code that exists.
    r.ChannelCount = 0;
    for (int id = 1; id <= 12; ++id) {
        ChannelRecord c = SampleChannel(id, "014" + std::to_string(100000 + id * 12500).substr(0, 6));
        c.SignalKind = static_cast<std::int16_t>(id % 4);
        c.DtmfCodeIndex = static_cast<std::int16_t>(id % 16);
        c.TwoToneIndex = static_cast<std::int16_t>(id % 32);
        c.FiveToneIndex = static_cast<std::int16_t>(id * 7 % 100);
        c.DtmfPttIdMode = static_cast<std::int16_t>(id % 4);
        c.FiveTonePttIdMode = static_cast<std::int16_t>((id + 1) % 4);
        d.Channels[static_cast<std::size_t>(r.ChannelCount++)] = c;
    }
    // The alarm's emergency channel.
    d.Channels[static_cast<std::size_t>(r.ChannelCount++)] = SampleChannel(200, "017399375");

    // DTMF: every code at its window, every DTMF character.
    const std::string dtmf = "0123456789ABCDEF";
    DtmfSettings& dt = r.Settings.Dtmf;
    for (std::size_t k = 0; k < dt.Codes.size(); ++k) SetCode<DtmfCode, 24>(dt.Codes[k], Cycle(dtmf, k, 24));
    SetCode<DtmfCode, 24>(dt.PttIdBot, Cycle(dtmf, 3, 24));
    SetCode<DtmfCode, 24>(dt.PttIdEot, Cycle(dtmf, 9, 24));
    SetCode<DtmfShortCode, 14>(dt.KillCode, Cycle(dtmf, 1, 14));
    SetCode<DtmfShortCode, 14>(dt.StunCode, Cycle(dtmf, 2, 14));

    // 2-tone: every entry holds a code that follows its tones.
    TwoToneSettings& tt = r.Settings.TwoTone;
    for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) tt.Entries[k].EmptyFlag = 0;

    // 5-tone: every kind of code-list entry in its stored form, the rest
    // ordinary codes of every length; all eight information codes.
    FiveToneSettings& ft = r.Settings.FiveTone;
    const FiveToneEntry kinds[] = {
        Entry("12E", 6, 100, "ORD"),           Entry("E1E2345E48454C4C4F", 1, 40, "MSG"),
        Entry("12345A67890", 2, 70, "ANI"),    Entry("1234567890", 3, 70, "ANI2"),
        Entry("E6E7890", 4, 50, "PTT"),        Entry("E2345", 5, 30, "SP"),
        Entry(Cycle("0123456789ABCD", 0, 40), 13, 90, "FULL"),
    };
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) {
        const std::size_t kind = static_cast<std::size_t>(k - 1);
        if (kind < std::size(kinds)) {
            ft.Entries[k] = kinds[kind];
        } else {
            const std::string digits = Cycle("1234567890", static_cast<std::size_t>(k), 1 + k % 40);
            ft.Entries[k] = Entry(digits, k % 14, 30 + 10 * (k % 8), "N" + std::to_string(k));
        }
    }
    ft.PttIdBot = Entry("E6E7890", 2, 50, "");
    ft.PttIdEot = Entry(Cycle("1234567890", 3, 24), 2, 40, "");
    return d;
}

DataState CodePageTextDataSet(bool gbk) {
    DataState d = FullSignallingDataSet();
    RadioData& r = d.Radio;
    // Texts of one character up to the field's seven bytes. In the other
    // language's code page some of their bytes show as characters of
    // another script, some (0x81 and 0x8D in Windows-1252, a lone GBK lead
    // byte) as nothing the code page defines, two of them side by side.
    const std::vector<std::string> western = {
        "Caf\xE9", "M\xDCLLER", "Gr\xF6\xDF" "e", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "\xD1", "\x80 5", "Ol\xE9!", "S\xE3o",
    };
    const std::vector<std::string> chinese = {
        "\xD5\xC5\xC8\xFD",         "\xC0\xEE\xCB\xC4", "\xD6\xD0\xCE\xC4\xD6\xD0" "A", "A\xD6\xD0",
        "\xCD\xF5",                 "\x81\x40" "B",     "\xBB\xB6\xD3\xAD",               "\xC9\xCF\xBA\xA3" "1",
        "\x81\x8D" "B",
    };
    const std::vector<std::string>& texts = gbk ? chinese : western;
    const auto text = [&texts](std::size_t i) { return texts[i % texts.size()]; };

    for (std::size_t s = 0; s < static_cast<std::size_t>(r.ChannelCount); ++s) d.Channels[s].Name = Text<7>(text(s));
    TwoToneSettings& tt = r.Settings.TwoTone;
    for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k) {
        tt.Entries[k].EmptyFlag = 0;
        tt.Entries[k].Name = Text<7>(text(static_cast<std::size_t>(k)));
    }
    FiveToneSettings& ft = r.Settings.FiveTone;
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) ft.Entries[k].Name = Text<7>(text(static_cast<std::size_t>(k)));
    for (int j = 1; j <= static_cast<int>(kFiveToneInfoCodeCount); ++j) ft.InfoCodes[j].Name = Text<7>(text(static_cast<std::size_t>(j)));
    r.Settings.Options.PowerOnMessage =
        Text<7>(gbk ? "\xBB\xB6\xD3\xAD\xC4\xFA" : "Gr\xFC\xDF" "e!");
    for (std::size_t i = 0; i < kCommBookSize; ++i) {
        r.CommBook[i].CallId = Text<5>(std::to_string(100 + i));
        r.CommBook[i].Name = Text<7>(text(i));
    }
    return d;
}

const std::vector<DialogDataSet>& DialogDataSets() {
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
