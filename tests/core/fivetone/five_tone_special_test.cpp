/*
 * Checks that BuildSpecialCall turns a request into a tone code, a kind and a display text, or
 * into a failure. It covers the entry target 0 and the box targets 1 and 2. It also checks that
 * StoreSpecialCallEntry writes only the code and its length into a five-tone entry, and that
 * MessageHex spells each character as two hex digits.
 */
#include "core/fivetone/five_tone_special.h"

#include <gtest/gtest.h>

#include <string>

#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

// The first label becomes the Kind of a data message, and the second comes before the message in
// Display, as in "12345 text:AB".
const SpecialCallLabels kLabels{"Msg", "text:"};

TEST(SpecialCall, BuildsByTargetAndType) {
    using T = SpecialCallType;
    // The expected codes follow a few rules. Separator 11 adds B and separator 10 adds A. Target 0
    // ends with the literal SelfID, while targets 1 and 2 append the self-ID digits. A digit equal
    // to the character just before it is written E, so 11111 becomes 1E1E1, and 10001 after the E1
    // prefix becomes E0E01.
    const struct {
        const char* what;
        SpecialCallRequest request;
        SpecialCallFailure failure;
        const char* code;
        const char* kind;
        const char* display;
    } cases[] = {
        {"entry ANI with separator", {0, T::Ani, "12345", 11, "", "67890"}, SpecialCallFailure::None, "12345BSelfID",
         "ANI", "12345B"},
        {"entry ANI", {0, T::Ani, "11111", 0, "", "67890"}, SpecialCallFailure::None, "1E1E1SelfID", "ANI", "11111"},
        {"entry PTT-ID", {0, T::PttId, "", 0, "", "67890"}, SpecialCallFailure::None, "E6SelfID", "PTTID", ""},
        {"entry data message", {0, T::DataMessage, "10001", 0, "AB", "67890"}, SpecialCallFailure::None,
         "E1E0E01E4142", "Msg", "10001 text:AB"},
        {"entry data message, empty", {0, T::DataMessage, "12345", 0, "", "67890"}, SpecialCallFailure::None,
         "E1E2345E", "Msg", "12345 text:"},
        {"entry data message of 16 characters", {0, T::DataMessage, "12345", 0, "ABCDEFGHIJKLMNOP", "67890"},
         SpecialCallFailure::None, "E1E2345E4142434445464748494A4B4C4D4E4F50", "Msg", "12345 text:ABCDEFGHIJKLMNOP"},
        {"box ANI", {1, T::Ani, "12345", 0, "", "67890"}, SpecialCallFailure::None, "1234567890", "ANI", "12345"},
        {"box ANI with separator", {2, T::Ani, "12345", 10, "", "11111"}, SpecialCallFailure::None, "12345A1E1E1",
         "ANI", "12345A"},
        {"box PTT-ID", {2, T::PttId, "", 0, "", "11111"}, SpecialCallFailure::None, "E61E1E1", "PTTID", ""},
        {"box data message within 24", {1, T::DataMessage, "12345", 0, "ABCDEFGH", "67890"},
         SpecialCallFailure::None, "E1E2345E4142434445464748", "Msg", "12345 text:ABCDEFGH"},
        {"box data message over 24", {1, T::DataMessage, "12345", 0, "ABCDEFGHI", "67890"},
         SpecialCallFailure::TooLong, "", "", ""},
        {"ID of 4 characters", {0, T::Ani, "1234", 11, "", "67890"}, SpecialCallFailure::IdLength, "", "", ""},
        {"data message ID of 4 characters", {1, T::DataMessage, "1234", 0, "A", "67890"},
         SpecialCallFailure::IdLength, "", "", ""},
        {"PTT-ID needs no ID", {1, T::PttId, "1", 0, "", "67890"}, SpecialCallFailure::None, "E6E7890", "PTTID", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SpecialCallResult r = BuildSpecialCall(c.request, kLabels);
        // The box data message prefix E1E2345E has 8 characters, so eight message characters add
        // 16 hex digits for 24 in all; a ninth would make 26, hence TooLong.
        EXPECT_EQ(r.Failure, c.failure);
        EXPECT_EQ(r.Code, c.code);
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.Display, c.display);
        // Target 0 is held to kEntryCodeMax and every box target to kPttIdCodeMax; a failed row
        // has an empty code, which passes this check trivially.
        EXPECT_LE(r.Code.size(), c.request.Target == 0 ? kEntryCodeMax : kPttIdCodeMax);
    }
}

// Only Code, Length and EmptyFlag may change; the Standard, ToneLength and Name set beforehand
// must survive the store.
TEST(SpecialCall, StoresIntoTheEntryOnly) {
    FiveToneEntry e;
    e.EmptyFlag = 1;
    e.Standard = 6;
    e.ToneLength = 100;
    SetFixedText(e.Name, "BASE");
    const SpecialCallResult r = BuildSpecialCall({0, SpecialCallType::DataMessage, "12345", 0, "ABCDEFGHIJKLMNOP", "1"},
                                                 kLabels);
    StoreSpecialCallEntry(e, r);
    EXPECT_EQ(TrimAtNull(e.Code), r.Code);
    // The code is E1E2345E plus 32 hex digits for the 16 message characters: 8 + 32 = 40.
    EXPECT_EQ(e.Length, 40);
    // Storing clears EmptyFlag, which was set to 1 above.
    EXPECT_EQ(e.EmptyFlag, 0);
    EXPECT_EQ(e.Standard, 6);
    EXPECT_EQ(e.ToneLength, 100);
    EXPECT_EQ(TrimAtNull(e.Name), "BASE");
}

TEST(SpecialCall, MessageHex) {
    // '0', 'A' and 'Z' give their ASCII codes 30, 41 and 5A in upper-case hex, and an empty text
    // gives an empty result.
    EXPECT_EQ(MessageHex("0AZ"), "30415A");
    EXPECT_EQ(MessageHex(""), "");
}

}  // namespace
}  // namespace k26
