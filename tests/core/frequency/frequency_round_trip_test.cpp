#include "core/frequency/frequency.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "support/fake_ui.h"

namespace k26 {
namespace {

// Every "000.00000" text from 000.00000 to 999.99999 goes to the stored form
// and back unchanged. The 10^8 values are split into shards of 100 MHz that
// the test runner can run side by side. The sanitizer build, which is there
// to catch memory faults and runs some twenty times slower, walks the first
// 5 MHz of each shard only; the plain build walks every value.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kMhzPerShard = 5;
#else
constexpr int kMhzPerShard = 100;
#endif

class FrequencyRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(FrequencyRoundTrip, EveryFiveDecimalTextSurvivesTheStoredForm) {
    test::FakeUi ui;
    const int firstMhz = GetParam() * 100;
    // The text and its expected stored form, advanced digit by digit in place
    // so that the loop allocates nothing (results fit the small-string buffer).
    char text[] = "000.00000";
    char stored[] = "000000000";
    for (int i = 0, m = firstMhz; i < 3; ++i, m /= 10) {
        text[2 - i] = static_cast<char>('0' + m % 10);
        stored[3 - i] = text[2 - i];
    }
    int failures = 0;
    for (int mhz = firstMhz; mhz < firstMhz + kMhzPerShard; ++mhz) {
        for (int unit = 0; unit < 100000; ++unit) {
            const std::string_view t(text, 9);
            const std::string data = FreqTextToData(t);
            const std::string back = FreqDataToText(data);
            if (data != std::string_view(stored, 9) || back != t) {
                ADD_FAILURE() << t << " -> " << data << " -> " << back;
                if (++failures == 5) return;
            }
            // Next decimal value: carry through the five decimals.
            for (int d = 8; d >= 4; --d) {
                if (++text[d] <= '9') {
                    stored[d] = text[d];
                    break;
                }
                text[d] = stored[d] = '0';
            }
        }
        for (int d = 2; d >= 0; --d) {
            if (++text[d] <= '9') {
                stored[d + 1] = text[d];
                break;
            }
            text[d] = stored[d + 1] = '0';
        }
    }
    EXPECT_TRUE(ui.messages.empty());
    // The walk ended on the first value of the next shard: nothing skipped.
    char next[16];
    std::snprintf(next, sizeof next, "%03d.00000", (firstMhz + kMhzPerShard) % 1000);
    EXPECT_EQ(std::string_view(text, 9), next);
}

INSTANTIATE_TEST_SUITE_P(HundredMhzShards, FrequencyRoundTrip, ::testing::Range(0, 10));

}  // namespace
}  // namespace k26
