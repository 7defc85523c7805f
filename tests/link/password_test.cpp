// The programming-password step: the comparison and the dialog's answers
// during a transfer (the trace: link_trace_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "link/link_state.h"
#include "link/password_step.h"
#include "support/link_rig.h"

namespace k26::test {
namespace {

// The given bytes fill the front of a zero-initialised PasswordBytes; positions not listed stay 0.
PasswordBytes Bytes(std::initializer_list<std::uint8_t> b) {
    PasswordBytes out{};
    std::copy(b.begin(), b.end(), out.begin());
    return out;
}

// The table shows the rules. A first byte of 0xFF or 0x00 means no password, and anything typed
// matches. 0xFF or 0x00 ends the password, and later bytes are ignored. Trailing blanks are
// dropped on both sides, but leading blanks count and case matters. For example,
// {'1','2','3',0xFF} matches "123 ".
TEST(PasswordMatch, ComparesTheTrimmedEntryWithTheRadiosPassword) {
    struct Case {
        const char* what;
        PasswordBytes radio;
        const char* entered;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"no password (FF)", Bytes({0xFF, 0xFF, 0xFF, 0xFF}), "", true},
        {"no password (FF), anything typed", Bytes({0xFF, 'A', 'B', 'C'}), "XYZ", true},
        {"no password (00)", Bytes({0x00, 0x00, 0x00, 0x00}), "XYZ", true},
        {"two characters", Bytes({'A', 'b', 0xFF, 0xFF}), "Ab", true},
        {"two characters, other case", Bytes({'A', 'b', 0xFF, 0xFF}), "AB", false},
        {"two characters, one typed", Bytes({'A', 'b', 0xFF, 0xFF}), "A", false},
        {"two characters, three typed", Bytes({'A', 'b', 0xFF, 0xFF}), "Abc", false},
        {"two characters, nothing typed", Bytes({'A', 'b', 0xFF, 0xFF}), "", false},
        {"bytes after the pad ignored", Bytes({'A', 0x00, 'C', 'D'}), "A", true},
        {"bytes after the pad are not part of it", Bytes({'A', 0x00, 'C', 'D'}), "ACD", false},
        {"three characters, typed with a trailing blank", Bytes({'1', '2', '3', 0xFF}), "123 ", true},
        {"a radio password ending in a blank", Bytes({'A', 'B', ' ', 0xFF}), "AB", true},
        {"a radio password ending in a blank, typed so", Bytes({'A', 'B', ' ', 0xFF}), "AB ", true},
        {"a leading blank counts", Bytes({' ', 'A', 0xFF, 0xFF}), "A", false},
        {"four characters", Bytes({'W', 'X', 'Y', 'Z'}), "WXYZ", true},
        {"four characters, five typed", Bytes({'W', 'X', 'Y', 'Z'}), "WXYZA", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PasswordMatchesBytes(c.radio, c.entered), c.matches) << c.what;
}

TEST(PasswordMatch, TheEntryIsStoredTrimmedAndCutAtANul) {
    ResetLinkState();
    // The entry is cut at its first NUL and then trimmed of trailing blanks. So "ab \0 " becomes
    // "ab " and then "ab", while " a" keeps its leading blank.
    for (const auto& [typed, stored] : std::vector<std::pair<std::string, std::string>>{
             {"ab  ", "ab"}, {std::string("ab\0cd", 5), "ab"}, {std::string("ab \0 ", 5), "ab"}, {" a", " a"}, {"", ""}}) {
        StoreEnteredPassword(typed);
        EXPECT_EQ(Link().EnteredPassword, stored);
    }
    // The link state is reset before and after, so the stored entry does not leak into other
    // tests.
    ResetLinkState();
}

// ---- during a transfer --------------------------------------------------------

class PasswordStep : public ::testing::Test {
protected:
    // Dialogs counts how many password dialogs the screen was asked to show.
    std::size_t Dialogs() const { return static_cast<std::size_t>(rig.ui.Count(InteractionKind::Password)); }
    LinkRig rig;
};

TEST_F(PasswordStep, ARadioWithoutPasswordAsksNothing) {
    // An entry is stored beforehand, yet a radio without a password still shows no dialog.
    StoreEnteredPassword("QQ");
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
}

TEST_F(PasswordStep, CancelEndsTheTransferWithItsFailureText) {
    rig.radio.SetPassword("AB");
    // A nullopt answer cancels the dialog.
    rig.ui.passwordAnswers = {std::nullopt};
    ASSERT_TRUE(rig.StartWrite());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::WriteFailed});
    // The transfer stops right after the password-block request. Cancel leaves PasswordDialogOk at
    // 0 and the stored entry empty.
    EXPECT_EQ(rig.FrameNames(), (std::vector<std::string>{"PROGRAM", "02", "R 0040"}));
    EXPECT_EQ(Link().PasswordDialogOk, 0);
    EXPECT_EQ(Link().EnteredPassword, "");
}

TEST_F(PasswordStep, AWrongEntryEndsTheTransferWithoutAskingAgain) {
    rig.radio.SetPassword("AB");
    // Only the first answer is used; the right second answer is never requested.
    rig.ui.passwordAnswers = {std::string("ab"), std::string("AB")};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadFailed});
    EXPECT_EQ(rig.FrameNames(), (std::vector<std::string>{"PROGRAM", "02", "R 0040"}));
    // After the failed password step, getCommDataCalls stays at 0.
    EXPECT_EQ(rig.conversion.getCommDataCalls, 0);
}

TEST_F(PasswordStep, ARightEntryRestartsAndLaterTransfersPassWithoutTheDialog) {
    rig.radio.SetPassword("123");
    // The trailing blank is accepted and dropped, so the entry is stored as "123" and
    // PasswordDialogOk is set to -1.
    rig.ui.passwordAnswers = {std::string("123 ")};
    ASSERT_TRUE(rig.StartRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(Link().PasswordDialogOk, -1);
    EXPECT_EQ(Link().EnteredPassword, "123");
    const auto names = rig.FrameNames();
    ASSERT_GE(names.size(), 9u);
    // After the match, the link sends END and starts again with PROGRAM, 02 and R 0040 before the
    // ordinary blocks.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9),
              (std::vector<std::string>{"PROGRAM", "02", "R 0040", "END", "PROGRAM", "02", "R 0040", "R 0010", "R 0020"}));
    EXPECT_EQ(rig.ui.Messages(), std::vector<LinkMessage>{LinkMessage::ReadDone});
    // The block at 0x0040 is read as an ordinary block too, password and all.
    for (int a = 0x10; a < 0x4000; ++a) ASSERT_EQ(WorkingImage()[a], rig.radio.Memory()[a]) << a;

    // The log is cleared and an information read follows. The dialog count stays at 1, so no new
    // password dialog appears.
    rig.radio.ClearLog();
    ASSERT_TRUE(rig.StartInfoRead());
    ASSERT_TRUE(rig.Run());
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(rig.ui.Count(InteractionKind::EmbeddedInfo), 1);
}

}  // namespace
}  // namespace k26::test
