/*
 * Tests the programmable-key rules: which function a slot shows for a stored code under a given
 * option value, and how the emergency function is cleared from short-press keys. It also checks
 * the order of slots in the grid's rows and the texts read from the language file.
 */
#include "core/settings/key_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state/program_state.h"
#include "core/texts/lang_text.h"

namespace k26 {
namespace {

TEST(KeyFunctions, ShownAndStoredFunctionOfASlot) {
    struct Case {
        int slot, code, opt1716, shown;
    };
    // A code the slot may not hold shows 0, and KeyFunctionAllowed is true exactly where the shown
    // value equals the code. For example, 10 in slots 3 and 4 shows 0 with option 0 but 10 with
    // option 1, while 21, 255 and -1 show 0.
    const Case cases[] = {
        {0, 0, 0, 0},    {0, 20, 0, 20},  {0, 21, 1, 0},   {14, 255, 1, 0}, {3, 10, 0, 0},
        {4, 10, 0, 0},   {5, 10, 0, 10},  {8, 10, 0, 10},  {12, 10, 0, 10}, {3, 10, 1, 10},
        {1, 10, 2, 10},  {1, 9, 0, 9},    {1, 11, 0, 11},  {2, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " code " << c.code << " opt " << c.opt1716);
        EXPECT_EQ(ShownKeyFunction(c.slot, c.code, c.opt1716), c.shown);
        EXPECT_EQ(KeyFunctionAllowed(c.slot, c.code, c.opt1716), c.shown == c.code);
    }
}

TEST(KeyFunctions, CommittingTheOptionsClearsEmergencyOnShortPressKeysOnly) {
    KeyFunctions keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kEmergencyKeyFunction;
    keys[1] = 3;
    KeyFunctions kept = keys;
    // Option 1 keeps every key. Option 0 turns emergency into 0 in slots 0 to 4, but keeps slot
    // 1's other function and leaves slots 5 and up alone.
    ClearShortPressEmergency(kept, 1);
    EXPECT_EQ(kept, keys);

    ClearShortPressEmergency(keys, 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int expected = i == 1 ? 3 : i < 5 ? 0 : kEmergencyKeyFunction;
        EXPECT_EQ(keys[i], expected) << i;
    }
}

TEST(KeyFunctions, RowsHoldEverySlotOnceInGroupsOfFive) {
    std::array<int, kKeyFunctionCount> seen{};
    for (int slot : kKeyRowOrder) ++seen[static_cast<std::size_t>(slot)];
    for (int n : seen) EXPECT_EQ(n, 1);
    for (std::size_t row = 0; row < kKeyRowOrder.size(); ++row) {
        // P4, P5, P1, P2, P3 in each group.
        const int group = static_cast<int>(row / 5);
        // Row 0 holds slot 3, row 2 holds slot 0, and row 5 holds slot 8.
        const int key = std::array<int, 5>{3, 4, 0, 1, 2}[row % 5];
        EXPECT_EQ(kKeyRowOrder[row], group * 5 + key) << row;
    }
}

TEST(KeyFunctions, TextsComeFromTheLanguageFile) {
    // The program state is reset before and after the test, so the language file set here reaches
    // no other test.
    ResetProgramState();
    Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
    Program().LanguageFilePath = "language/english.ini";
    const ListItems items = KeyFunctionItems();
    ASSERT_EQ(items.size(), static_cast<std::size_t>(kKeyFunctionCodeCount));
    for (int k = 0; k < kKeyFunctionCodeCount; ++k) EXPECT_EQ(items[static_cast<std::size_t>(k)], GetLangText(6050 + k));
    EXPECT_EQ(items[kEmergencyKeyFunction], "Emergency");
    EXPECT_EQ(KeyLabelText(0), "P1 Short Press");
    EXPECT_EQ(KeyLabelText(14), "FUNC + P5");
    ResetProgramState();
}

}  // namespace
}  // namespace k26
