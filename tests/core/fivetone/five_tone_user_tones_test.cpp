/*
 * Checks how text typed into a user tone box is first brought into range by UserToneRangeText and
 * then converted by UserToneTenths into stored tenths of a hertz, rounding half to even on the
 * decimal digits. It also checks that any stored value shown by UserToneText converts back to
 * itself.
 */
#include "core/fivetone/five_tone_user_tones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/fivetone/five_tone_standards.h"

namespace k26 {
namespace {

// Typed text -> the box's text once the focus leaves -> the stored value.
TEST(UserTones, TypedTextToBoxTextToStoredValue) {
    // Text that is empty, unreadable or too low becomes 288.5, and text that is too high becomes
    // 3106.0; 288.4 rises and 3106.01 falls. Text already in range is kept verbatim, spaces and
    // extra zeros included, and only the stored value is rounded, so 1000.04 stores 10000.
    const struct {
        const char* typed;
        const char* box;
        int stored;
    } cases[] = {
        {"288.4", "288.5", 2885},  {"3106.1", "3106.0", 31060}, {"288.5", "288.5", 2885},
        {"3106", "3106", 31060},   {"1000.04", "1000.04", 10000}, {"", "288.5", 2885},
        {".", "288.5", 2885},      {"1..2", "288.5", 2885},      {"1000", "1000", 10000},
        {"288.45", "288.5", 2885}, {"3106.00", "3106.00", 31060}, {"3106.01", "3106.0", 31060},
        {"-500", "288.5", 2885},   {"999999", "3106.0", 31060},   {"1000.05", "1000.05", 10000},
        {"1000.15", "1000.15", 10002}, {"1000.150001", "1000.150001", 10002}, {"1000.149", "1000.149", 10001},
        {"2400.0", "2400.0", 24000}, {" 930", " 930", 9300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string box = UserToneRangeText(c.typed);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(UserToneTenths(box), std::optional<int>(c.stored));
    }
}

TEST(UserTones, TenthsRoundHalfToEvenOnTheDecimalDigits) {
    // Exactly half a tenth goes to the even tenth, 288.45 to 2884 and 0.15 to 2, but any later
    // nonzero digit breaks the tie upward. Values past the int16 range, exponents, empty text and
    // non-numeric text give nullopt.
    const struct {
        const char* text;
        std::optional<int> tenths;
    } cases[] = {
        {"288.45", 2884}, {"288.55", 2886}, {"288.450000000000001", 2885}, {"0.05", 0}, {"0.15", 2},
        {"-0.15", -2},    {".0", 0},        {"3276.7", 32767},             {"3276.8", std::nullopt},
        {"-3276.8", -32768}, {"abc", std::nullopt}, {"", std::nullopt},    {"1e3", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(UserToneTenths(c.text), c.tenths) << c.text;
}

// A box that is never visited holds the shown stored value, which converts
// back to exactly that value, whatever it is.
TEST(UserTones, ShownValuesStoreBackUnchanged) {
    // The stride of 7 from -32768 misses both 0 and 32767, so the two lines below check them
    // separately.
    for (int v = -32768; v <= 32767; v += 7) EXPECT_EQ(UserToneTenths(UserToneText(v)), std::optional<int>(v)) << v;
    EXPECT_EQ(UserToneTenths(UserToneText(0)), std::optional<int>(0));
    EXPECT_EQ(UserToneTenths(UserToneText(32767)), std::optional<int>(32767));
}

}  // namespace
}  // namespace k26
