// What the 5-tone dialog keeps and stores of its texts and of the values its
// lists and check box cannot show.
#include <QPushButton>
#include <functional>
#include <string>

#include "core/texts/lang_text.h"
#include "frm_5tone_fixture.h"
#include "platform/check_box.h"
#include "support/fake_ui.h"

namespace k26 {
namespace {

using namespace std::string_literals;
using test::MakeEntry;
using test::MakeInfoCode;
using test::Stored5Tone;

class FiveToneTexts : public test::FiveToneTest {
protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        SetSelfId("12345");
    }
    // OK; the dialog must accept it.
    static void Ok(Frm5Tone& f) {
        test::FakeUi ui;
        f.CommandOK->click();
        ASSERT_TRUE(f.IsUnloaded());
    }
};

// A character typed at the end of a stored name, in the code list (Text6)
// or in an information code (Text7): the name keeps its bytes and takes the
// character in the code page of the interface, within its 7 bytes.
TEST_F(FiveToneTexts, AnEditedNameKeepsWhatItHeld) {
    enum Box { kGridName, kInfoName };
    const struct {
        const char* what;
        Box box;
        int language;
        std::string stored;  // the name's text
        const char* typed;
        std::string bytes;   // the field afterwards
    } cases[] = {
        {"code list, Windows-1252", kGridName, 1, "Caf\xE9", "1", "Caf\xE9" "1\0 "s},
        {"code list, GBK in Chinese", kGridName, 2, "\xD5\xC5\xC8\xFD", "1", "\xD5\xC5\xC8\xFD" "1\0 "s},
        {"code list, GBK in English", kGridName, 1, "\xD5\xC5\xC8\xFD", "1", "\xD5\xC5\xC8\xFD" "1\0 "s},
        {"code list, Windows-1252 in Chinese", kGridName, 2, "Caf\xE9", "1", "Caf\xE9" "1\0 "s},
        {"code list, a full name takes nothing more", kGridName, 1, "ABCDEF\xE9", "1", "ABCDEF\xE9"s},
        {"information code, Windows-1252", kInfoName, 1, "Caf\xE9", "1", "Caf\xE9" "1\0 "s},
        {"information code, GBK in Chinese", kInfoName, 2, "\xD5\xC5\xC8\xFD", "1", "\xD5\xC5\xC8\xFD" "1\0 "s},
        {"information code, GBK in English", kInfoName, 1, "\xD5\xC5\xC8\xFD\xCD\xF5", "12",
         "\xD5\xC5\xC8\xFD\xCD\xF5" "1"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseLanguage(c.language);
        Stored5Tone().Entries[1] = MakeEntry("12", 2, 0, 0, 70, c.stored);
        Stored5Tone().InfoCodes[1] = MakeInfoCode(1, "77", 0, c.stored);
        auto f = OpenShown();
        TextBox* box = c.box == kGridName ? f->Text6 : f->Text7;
        if (c.box == kGridName) ClickCell(*f, 1, Frm5Tone::kColName);
        ASSERT_FALSE(box->isHidden());
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        Ok(*f);
        const FixedText<7>& name =
            c.box == kGridName ? Stored5Tone().Entries[1].Name : Stored5Tone().InfoCodes[1].Name;
        EXPECT_EQ(std::string(name.data(), 7), c.bytes);
    }
}

// A name as a radio read gives it, a character without bytes in the code
// page before a blank and its NUL (0x81 in Windows-1252, a lone lead byte
// in GBK): OK keeps its bytes however the row was left, and a character
// typed into it keeps the bytes of the others.
TEST_F(FiveToneTexts, OkKeepsTheBytesOfANameNobodyEdited) {
    enum Touch { kNothing, kNameCellLeft, kToneLengthEdited, kNameTyped };
    const struct {
        const char* what;
        int language;
        std::string name;  // 7 bytes
        Touch touch;
        std::string bytes;
    } cases[] = {
        {"English, OK alone", 1, "A\x81 \0   "s, kNothing, "A\x81 \0   "s},
        {"Chinese, OK alone", 2, "A\xF9 \0   "s, kNothing, "A\xF9 \0   "s},
        {"English, the name cell opened and left", 1, "A\x81 \0   "s, kNameCellLeft, "A\x81 \0   "s},
        {"Chinese, the name cell opened and left", 2, "A\xF9 \0   "s, kNameCellLeft, "A\xF9 \0   "s},
        {"English, the row's tone length edited", 1, "A\x81 \0   "s, kToneLengthEdited, "A\x81 \0   "s},
        {"Chinese, the row's tone length edited", 2, "A\xF9 \0   "s, kToneLengthEdited, "A\xF9 \0   "s},
        {"English, a letter typed at the end", 1, "A\x81 \0   "s, kNameTyped, "A\x81 x\0  "s},
        {"Chinese, a letter typed at the end", 2, "A\xF9 \0   "s, kNameTyped, "A\xF9 x\0  "s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseLanguage(c.language);
        Stored5Tone().Entries[1] = MakeEntry("12", 2, 0, 0, 70);
        std::copy_n(c.name.begin(), 7, Stored5Tone().Entries[1].Name.begin());
        auto f = OpenShown();
        EXPECT_EQ(Cell(*f, 1, Frm5Tone::kColName), QStringLiteral("A\uFFFD "));
        switch (c.touch) {
            case kNothing: break;
            case kNameCellLeft:
                ClickCell(*f, 1, Frm5Tone::kColName);
                ASSERT_FALSE(f->Text6->isHidden());
                ClickCell(*f, 2, Frm5Tone::kColCode);
                break;
            case kToneLengthEdited:
                ClickCell(*f, 1, Frm5Tone::kColToneLength);
                ASSERT_FALSE(f->Combo3->isHidden());
                f->Combo3->SetListIndex(3);
                break;
            case kNameTyped:
                ClickCell(*f, 1, Frm5Tone::kColName);
                ASSERT_FALSE(f->Text6->isHidden());
                QTest::keyClick(f->Text6, Qt::Key_End);
                QTest::keyClicks(f->Text6, "x");
                break;
        }
        Ok(*f);
        EXPECT_EQ(std::string(Stored5Tone().Entries[1].Name.data(), 7), c.bytes);
        if (c.touch == kToneLengthEdited) {
            EXPECT_EQ(Stored5Tone().Entries[1].ToneLength, 60);
        }
    }
}

// OK without an edit keeps the Self ID's bytes; its length counts
// characters.
TEST_F(FiveToneTexts, OkKeepsTheSelfIdAndCountsItsCharacters) {
    const struct {
        const char* what;
        int language;
        std::string stored;  // 5 characters in that language's code page
        int storedLength;
    } cases[] = {
        {"digits", 1, "67890", 5},
        {"a Windows-1252 letter", 1, "1234\xE9", 5},
        {"a GBK character read in English", 1, "123\xD6\xD0", 5},
        {"a lone lead byte in Chinese", 2, "1234\x81", 5},
        {"a stored length that was wrong", 1, "67890", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseLanguage(c.language);
        SetFixedText(Stored5Tone().SelfId, c.stored);
        Stored5Tone().SelfIdLength = static_cast<std::uint8_t>(c.storedLength);
        const FixedText<6> before = Stored5Tone().SelfId;
        Frm5Tone f;
        Ok(f);
        EXPECT_EQ(Stored5Tone().SelfId, before);
        EXPECT_EQ(Stored5Tone().SelfIdLength, 5);
    }
}

// A side tone the check box cannot show is kept by OK.
TEST_F(FiveToneTexts, OkKeepsASideToneTheBoxCannotShow) {
    for (int stored : {-32768, -2, -1, 0, 1, 2, 3, 255}) {
        SCOPED_TRACE(stored);
        Stored5Tone().SideTone = static_cast<std::int16_t>(stored);
        Frm5Tone f;
        Ok(f);
        EXPECT_EQ(Stored5Tone().SideTone, stored);
    }
}

// A greyed side-tone box (a stored 2) goes round ticked, unticked and
// greyed again as it is clicked; OK stores what it shows.
TEST_F(FiveToneTexts, TheSideToneStoresWhatItsBoxShowsAfterClicks) {
    const struct {
        int clicks;
        Qt::CheckState shown;
        int stored;
    } cases[] = {
        {1, Qt::Checked, 1},
        {2, Qt::Unchecked, 0},
        {3, Qt::PartiallyChecked, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        Stored5Tone().SideTone = 2;
        Frm5Tone f;
        ASSERT_EQ(f.Check1->checkState(), Qt::PartiallyChecked);
        for (int i = 0; i < c.clicks; ++i) f.Check1->click();
        EXPECT_EQ(f.Check1->checkState(), c.shown);
        Ok(f);
        EXPECT_EQ(Stored5Tone().SideTone, c.stored);
    }
}

// A timing value, pause code or decode time that its list has no item for
// shows item 0, and OK stores item 0's value; the pause time follows the
// pause code shown.
TEST_F(FiveToneTexts, ListsWithoutTheStoredValueShowAndStoreItemZero) {
    const struct {
        const char* what;
        std::function<void()> store;
        int list;
        QString shown;
        std::function<int()> after;
        int stored;
    } cases[] = {
        {"pause code 14 shows off", [] { Stored5Tone().PauseCode = 14; }, Frm5Tone::kPauseCode,
         QString::fromStdString(GetLangText(1755)), [] { return int(Stored5Tone().PauseCode); }, 0},
        {"decode time 250 shows 0", [] { Data().Radio.FiveToneDecodeTime = 250; }, Frm5Tone::kDecodeTime, "0",
         [] { return int(Data().Radio.FiveToneDecodeTime); }, 0},
        {"a Time60081 of 0 shows 10", [] { Stored5Tone().Time60081 = 0; }, Frm5Tone::kTime60081, "10",
         [] { return int(Stored5Tone().Time60081); }, 1},
        {"a Time60307 of 251 shows 0.0", [] { Stored5Tone().Time60307 = 251; }, Frm5Tone::kTime60307, "0.0",
         [] { return int(Stored5Tone().Time60307); }, 0},
        {"a Time60308 of 0 shows 10", [] { Stored5Tone().Time60308 = 0; }, Frm5Tone::kTime60308, "10",
         [] { return int(Stored5Tone().Time60308); }, 1},
        {"a Time60309 of 76 shows off", [] { Stored5Tone().Time60309 = 76; }, Frm5Tone::kTime60309,
         QString::fromStdString(GetLangText(1755)), [] { return int(Stored5Tone().Time60309); }, 0},
        {"a first-digit delay of 300 shows 10", [] { Stored5Tone().FirstDigitDelay = 300; },
         Frm5Tone::kFirstDigitDelay, "10", [] { return int(Stored5Tone().FirstDigitDelay); }, 1},
        {"a pause time of -1 shows 0", [] { Stored5Tone().PauseTime = -1; }, Frm5Tone::kPauseTime, "0",
         [] { return int(Stored5Tone().PauseTime); }, 0},
        {"a first-code delay of 251 shows 0", [] { Stored5Tone().FirstCodeDelay = 251; }, Frm5Tone::kFirstCodeDelay,
         "0", [] { return int(Stored5Tone().FirstCodeDelay); }, 0},
    };
    const FiveToneSettings fresh = Stored5Tone();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stored5Tone() = fresh;
        Data().Radio.FiveToneDecodeTime = 2;
        Stored5Tone().PauseCode = 12;  // "C": the pause time is enabled
        c.store();
        Frm5Tone f;
        EXPECT_EQ(f.Combo1[c.list]->ListIndex(), 0);
        EXPECT_EQ(f.Combo1[c.list]->Text(), c.shown);
        EXPECT_EQ(f.Combo1[Frm5Tone::kPauseTime]->isEnabled(), f.Combo1[Frm5Tone::kPauseCode]->ListIndex() != 0);
        Ok(f);
        EXPECT_EQ(c.after(), c.stored);
    }
}

}  // namespace
}  // namespace k26
