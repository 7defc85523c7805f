// What the embedded-information dialog shows, without a window: captions by
// language, the hidden band list, and each box's text from the information.
#include "core/settings/frm_emg_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "core/state/program_state.h"
#include "core/texts/fixed_text_fill.h"
#include "support/core_test_fixture.h"

namespace k26 {
namespace {

using namespace std::string_view_literals;
using namespace std::string_literals;

TEST(FrmEmgTexts, CaptionsFollowTheLanguage) {
    // English for 1 only; every other value, 0 and unknown ones included,
    // gives the Chinese captions.
    for (int language : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(language);
        const bool english = language == 1;
        EXPECT_EQ(EmgCaptionText(kEmgForm, language), english ? "Embedded Message"sv : "嵌入信息"sv);
        EXPECT_EQ(EmgCaptionText(kEmgFrame1, language), english ? "Dealer Information"sv : "经销商信息"sv);
        EXPECT_EQ(EmgCaptionText(kEmgLabel2, language), english ? "Area Code"sv : "销售区号"sv);
        EXPECT_EQ(EmgCaptionText(kEmgLabel1 + 4, language), english ? "Producted Date"sv : "出厂日期"sv);
        EXPECT_EQ(EmgCaptionText(kEmgLabel1 + 13, language), english ? "Seller"sv : "经手人"sv);
        // The reason's second label line exists in English only.
        EXPECT_EQ(EmgCaptionText(kEmgLabel1 + 7, language).empty(), !english);
        std::set<std::string_view> seen;
        for (int c = 0; c < kEmgCaptionCount; ++c) {
            if (c == kEmgLabel1 + 7 && !english) continue;
            const std::string_view text = EmgCaptionText(c, language);
            EXPECT_FALSE(text.empty()) << c;
            EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
        }
    }
    EXPECT_TRUE(EmgCaptionText(kEmgCaptionCount, 1).empty());
    EXPECT_TRUE(EmgCaptionText(-1, 2).empty());
}

TEST(FrmEmgTexts, TheBandListRepeatsItsSharedEntries) {
    const std::pair<int, int> same[] = {{7, 3}, {13, 12}, {19, 16}, {20, 16}, {21, 16}, {22, 16}, {23, 16}};
    for (const auto& [a, b] : same) EXPECT_EQ(EmgBandText(a), EmgBandText(b)) << a;
    std::set<std::string_view> distinct;
    for (int i = 0; i < kEmgBandCount; ++i) {
        const std::string_view t = EmgBandText(i);
        EXPECT_TRUE(t.starts_with("Rx(") && t.ends_with(" MHz)")) << t;
        distinct.insert(t);
    }
    EXPECT_EQ(distinct.size(), 32u - std::size(same));
    EXPECT_EQ(EmgBandText(0), "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)");
    EXPECT_EQ(EmgBandText(31), "Rx(400 - 429.9950 MHz) Tx(400 - 429.9950 MHz)");
    EXPECT_TRUE(EmgBandText(32).empty());
    EXPECT_TRUE(EmgBandText(-1).empty());
}

// The bytes, then blanks to the end of the field (no NUL of its own).
template <std::size_t N>
void SetRaw(FixedText<N>& field, std::string_view bytes) {
    FillBlanks(field);
    for (std::size_t i = 0; i < N && i < bytes.size(); ++i) field[i] = bytes[i];
}

TEST(FrmEmgTexts, EveryBoxButTheVersionShowsItsFieldUpToTheNul) {
    EmbeddedInfo info{};
    // Each field holds its text, a NUL, something after it and blanks.
    SetFixedText(info.SerialNumber, std::string_view("SN 12\0junk", 10));
    SetRaw(info.ProductionDate, "2024-01-02");
    SetFixedText(info.MaintenanceDate, std::string_view("\0later", 6));
    SetRaw(info.MaintenanceReason, std::string_view("fell into water  \0  x", 21));
    info.Version = " V1.00 \0x "s;
    info.AreaCode = std::string("0595\0 7  ", 9);
    SetFixedText(info.ManufactureCode, "07-1-E-1");
    SetFixedText(info.UserCode, "001A");
    FillBlanks(info.DealerCode);
    SetFixedText(info.StockDate, std::string_view("A \0B", 4));
    SetFixedText(info.SellDate, "x");
    SetFixedText(info.Seller, "  ");
    const struct {
        int box;
        std::string_view shown;
    } cases[] = {
        {kEmgAreaCode, "0595"},          {kEmgSerialNumber, "SN 12"},
        {kEmgProductionDate, "2024-01-02"}, {kEmgMaintenanceDate, ""},
        {kEmgMaintenanceReason, "fell into water  "}, {kEmgVersion, " V1.00 \0x "sv},
        {kEmgManufactureCode, "07-1-E-1"}, {kEmgUserCode, "001A"},
        {kEmgDealerCode, ""},            {kEmgStockDate, "A "},
        {kEmgSellDate, "x"},             {kEmgSeller, "  "},  // blanks before the NUL stay
    };
    std::set<int> boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(EmgBoxText(info, c.box), c.shown);
        boxes.insert(c.box);
    }
    EXPECT_EQ(boxes.size(), static_cast<std::size_t>(kEmgBoxCount));
    EXPECT_EQ(EmgBoxText(info, kEmgBoxCount), "");
}

class FrmEmgTextsLanguage : public test::CoreTest {};

TEST_F(FrmEmgTextsLanguage, FieldBytesAreShownInTheCodePageOfTheLanguage) {
    EmbeddedInfo info{};
    SetFixedText(info.Seller, "\xD5\xC5\xC8\xFD");  // GBK bytes
    Program().UiLanguage = 2;
    EXPECT_EQ(EmgBoxText(info, kEmgSeller), "张三");
    Program().UiLanguage = 1;
    EXPECT_EQ(EmgBoxText(info, kEmgSeller), "ÕÅÈý");
}

TEST(FrmEmgTexts, EachBoxHasItsLabel) {
    std::set<int> labels;
    for (int box = 0; box < kEmgBoxCount; ++box) labels.insert(EmgLabelOfBox(box));
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(kEmgBoxCount));
    // Label1(1) is the radio type's, 1(2) the hidden band list's, 1(7) the
    // reason's second line: no box has them.
    for (int n : {1, 2, 7}) EXPECT_EQ(labels.count(n), 0u) << n;
    EXPECT_EQ(EmgLabelOfBox(kEmgAreaCode), -1);
    EXPECT_EQ(EmgLabelOfBox(kEmgManufactureCode), 0);
    EXPECT_EQ(EmgLabelOfBox(kEmgMaintenanceReason), 6);
    EXPECT_EQ(EmgLabelOfBox(kEmgVersion), 8);
}

}  // namespace
}  // namespace k26
