// Loading, OK and Cancel of the 5-tone settings dialog: what reaches the
// working data and what does not.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGroupBox>

#include "core/texts/lang_text.h"
#include "frm_5tone_fixture.h"
#include "platform/check_box.h"
#include "platform/dialog.h"
#include "support/fake_ui.h"
#include "ui/common/editor_registry.h"

namespace k26 {
namespace {

using test::Edit5Tone;
using test::MakeEntry;
using test::MakeInfoCode;
using test::Packed;
using test::Stored5Tone;

// Adds nothing to the fixture. Each test starts from the fixture's new data set with 5-tone
// switched on, and a test may replace it with the template data set.
class FiveToneData : public test::FiveToneTest {};

TEST_F(FiveToneData, DefaultDataOpensAndCancelsWithoutAChange) {
    NewDataFromTemplate();
    // Packed serialises the whole radio record, so comparing bytes catches a change in any field,
    // not only the 5-tone ones.
    const auto before = Packed(Data().Radio);
    {
        // The inner scope destroys the dialog before the final comparison, so anything written
        // while it closes or is destroyed shows up there.
        Frm5Tone f;
        // The template data set carries no own ID, so the own-ID box opens empty.
        EXPECT_TRUE(f.Text2->Text().isEmpty());
        f.CommandCancel->click();
        EXPECT_TRUE(f.IsUnloaded());
    }
    // Cancel leaves every byte as it was and, as the next check shows, puts up no question.
    EXPECT_EQ(Packed(Data().Radio), before);
    EXPECT_TRUE(services_.messages.asked.empty());
}

// With no own ID, OK shows the single message "900C", keeps the dialog open and writes nothing to
// the working data.
TEST_F(FiveToneData, DefaultDataWithoutOwnIdRefusesOk) {
    NewDataFromTemplate();
    const auto before = Packed(Data().Radio);
    Frm5Tone f;
    f.CommandOK->click();
    // Comparing against a one-element list also proves that exactly one message was shown.
    EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromStdString(GetMsgText("900C"))});
    EXPECT_FALSE(f.IsUnloaded());
    EXPECT_EQ(Packed(Data().Radio), before);
}

TEST_F(FiveToneData, DefaultDataWithOwnIdOkChangesNothing) {
    NewDataFromTemplate();
    SetSelfId("12345");
    const auto before = Packed(Data().Radio);
    // FakeUi counts calls into the main window. It is created before the dialog, so it is still
    // alive when OK makes its call.
    test::FakeUi ui;
    Frm5Tone f;
    f.CommandOK->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Packed(Data().Radio), before);
    // Even an OK that changes no value redraws the main grid exactly once.
    EXPECT_EQ(ui.showListCalls, 1) << "the channel references were fixed and the grid redrawn";
    EXPECT_TRUE(services_.messages.asked.empty());
}

TEST_F(FiveToneData, ADataSetReadFromABlankRadioOpens) {
    // kPackedSize gives the record's packed byte count, so every settings field is unpacked from
    // 0xFF, as it would be when read from a blank radio.
    std::vector<std::uint8_t> ff(kPackedSize<SettingsRecord>, 0xFF);
    ByteReader r(ff);
    Unpack(r, Data().Radio.Settings);
    // The decode time is part of RadioData, not of Settings, so it has to be set on its own.
    Data().Radio.FiveToneDecodeTime = 0xFF;
    const auto before = Packed(Data().Radio);
    {
        Frm5Tone f;
        // A stored standard with no list item shows no selection (-1) rather than a substitute
        // item.
        EXPECT_EQ(f.Combo1[Frm5Tone::kStandard]->ListIndex(), -1);
        // A decode time the list has no item for shows item 0.
        EXPECT_EQ(f.Combo1[Frm5Tone::kDecodeTime]->ListIndex(), 0);
        f.CommandCancel->click();
    }
    // Opening shows the out-of-range values without writing any correction back to the working
    // data.
    EXPECT_EQ(Packed(Data().Radio), before);
}

// The decode time is the one field stored into the working data directly:
// an own ID accepted in its box stores it, and Cancel does not take it back.
TEST_F(FiveToneData, DecodeTimeStaysAfterCancel) {
    SetSelfId("12345");
    // Snapshot taken before the dialog opens. Only the decode time is expected to differ from it.
    RadioData expected = Data().Radio;
    expected.FiveToneDecodeTime = 37;
    Frm5Tone f;
    // The decode-time list index equals the stored value here: index 37 stores 37.
    f.Combo1[Frm5Tone::kDecodeTime]->SetListIndex(37);
    // The tone length goes only to the edit copy, so Cancel drops it, as the final comparison
    // shows.
    f.Combo1[Frm5Tone::kToneLength]->SetText("90");
    f.Text2->SetText("54321");
    // Called directly, as the box losing focus would call it. Accepting the own ID is the step
    // that stores the decode time.
    f.Text2_LostFocus();
    f.CommandCancel->click();
    // The own ID 54321 and the tone length 90 are both gone; the decode time 37 remains.
    EXPECT_EQ(Packed(Data().Radio), Packed(expected));
}

TEST_F(FiveToneData, ARefusedOkHasStoredTheDecodeTimeAlready) {
    SetSelfId("12345");
    // InfoCodes is indexed from 1 here; slot 1 is the first code the dialog checks.
    Stored5Tone().InfoCodes[1] = MakeInfoCode(3, "999", 2);  // kill without wake-up
    Frm5Tone f;
    f.Combo1[Frm5Tone::kDecodeTime]->SetListIndex(5);
    f.Combo1[Frm5Tone::kToneLength]->SetText("90");
    // The information-code check refuses OK, but only after the decode time has been written.
    f.CommandOK->click();
    EXPECT_FALSE(f.IsUnloaded());
    EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromStdString(GetOptionText(60300))});
    EXPECT_EQ(Data().Radio.FiveToneDecodeTime, 5);
    // The stored tone length keeps the new data set's 70, while the edit copy still holds the 90
    // that was picked.
    EXPECT_EQ(Stored5Tone().ToneLength, 70) << "nothing else before an accepted OK";
    EXPECT_EQ(Edit5Tone().ToneLength, 90);
}

TEST_F(FiveToneData, OkChecksTheInformationCodes) {
    const struct {
        const char* what;
        std::vector<FiveToneCode> codes;
        QStringList messages;
    } cases[] = {
        {"stun without wake-up", {MakeInfoCode(4, "1")}, {QString::fromStdString(GetOptionText(60300))}},
        {"kill and function 0 both empty",
         {MakeInfoCode(3, ""), MakeInfoCode(0, ""), MakeInfoCode(5, "2")},
         {QString::fromStdString(GetOptionText(60301))}},
        {"both", {MakeInfoCode(3, "1"), MakeInfoCode(0, "1")},
         {QString::fromStdString(GetOptionText(60300)), QString::fromStdString(GetOptionText(60301))}},
        {"kill with wake-up", {MakeInfoCode(3, "1"), MakeInfoCode(5, "2")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds the data set, so codes from one case cannot carry into the next.
        NewData();
        SetSelfId("12345");
        // Slots 1 to 8 get function 1 with codes 101 to 108; for example, slot 3 gets "103". This
        // way only the case's own codes can trip a check.
        for (int i = 1; i <= 8; ++i) Stored5Tone().InfoCodes[i] = MakeInfoCode(1, std::to_string(100 + i));
        // The case's codes overwrite from slot 1 upward: codes[0] goes to slot 1 and codes[2] to
        // slot 3.
        for (std::size_t i = 0; i < c.codes.size(); ++i) Stored5Tone().InfoCodes[static_cast<int>(i) + 1] = c.codes[i];
        // Drops the messages of earlier cases. The dialog is built inside the loop, so each case
        // also gets a fresh one.
        services_.messages.asked.clear();
        Frm5Tone f;
        f.CommandOK->click();
        // The messages are compared in order, so "both" also fixes that 60300 is shown before
        // 60301.
        EXPECT_EQ(services_.messages.texts(), c.messages);
        // The dialog unloads exactly when no message was shown.
        EXPECT_EQ(f.IsUnloaded(), c.messages.isEmpty());
    }
}

// An own ID of four digits is refused with exactly one message, like an empty one.
TEST_F(FiveToneData, OwnIdOfFourDigitsRefusesOk) {
    SetSelfId("1234");
    const auto before = Packed(Data().Radio);
    Frm5Tone f;
    f.CommandOK->click();
    EXPECT_FALSE(f.IsUnloaded());
    EXPECT_EQ(services_.messages.asked.size(), 1u);
    EXPECT_EQ(Packed(Data().Radio), before) << "nothing stored, not even the decode time";
}

// A data set holding values the lists do not offer, values the show
// corrects, and every kind of code-list entry. OK without an edit keeps
// every value but the named normalisations, which are listed here.
TEST_F(FiveToneData, OkWithoutAnEditKeepsEveryValueButTheNormalisations) {
    // Here f names the stored settings; the dialog in this test is dlg.
    FiveToneSettings& f = Stored5Tone();
    SetSelfId("67890");
    f.Standard = 14;          // no item: kept
    f.DecodeResponse = 3;     // no item: kept
    f.ToneLength = 25;        // corrected to 70
    f.Time60081 = 0;          // no item: item 0, 1
    f.Time60307 = 251;        // no item: item 0, 0
    f.Time60308 = 255;
    f.Time60309 = 3;          // corrected to 0
    f.FirstDigitDelay = 300;  // no item: item 0, 1
    f.PauseTime = 12;
    f.PauseCode = 14;         // no item: item 0, off
    f.FirstCodeDelay = 251;   // no item: item 0, 0
    f.SideTone = 2;           // greyed: kept
    f.FiveToneSeparator = 12;
    f.Reserved0 = 9;
    f.UserToneTable[3] = -5;
    Data().Radio.FiveToneDecodeTime = 250;  // no item: item 0, 0
    f.PttIdBot = MakeEntry("E6E7890", 7, 0, 14, 35);  // standard 14 and tone length 35: kept
    f.PttIdEot = MakeEntry("1E3", 5, 0, 16, 120);     // length 5 shows 1E3EE; standard 16 -> 0, tone 120 -> 70
    f.InfoCodes[1] = MakeInfoCode(9, "12", 1, "ODD");    // function without item: kept
    f.InfoCodes[2] = MakeInfoCode(1, "34", 2, "RESP");   // response function 1 lacks: kept
    f.InfoCodes[3] = MakeInfoCode(0, "56", 0, "HIDDEN");  // a name the box does not show: kept
    f.Entries[1] = MakeEntry("12", 3, 0, 6, 100, "ORD");       // length from the code: 2
    f.Entries[2] = MakeEntry("E1E2345E48454C4C4F", 18, 0, 1, 40, "MSG");
    f.Entries[3] = MakeEntry("12345A67890", 11, 0, 2, 70, "ANI");
    f.Entries[4] = MakeEntry("E6E7890", 7, 0, 3, 50, "PTT");
    f.Entries[5] = MakeEntry("123", 3, 0, 14, 35, "STD14");   // standard 14 -> 0
    f.Entries[6] = MakeEntry("77", 45, 0, 16, 120, "BAD");    // length 45 -> 0, then from the code; 16 -> 0; 120 -> 70
    f.Entries[7] = MakeEntry("", 0, 1, 5, 40, "EMPTY");        // empty: standard 0, tone 70, name emptied
    f.Entries[8] = MakeEntry("12345SelfID", 11, 0, 0, 70, "TOK");  // the token takes the own ID
    f.Entries[9] = MakeEntry("1122", 4, 0, 0, 70);             // stored form: 1E2E
    // Slots 10 to 100 each hold a plain one-digit code named "N10" to "N100", so every row of the
    // list carries an entry.
    for (int k = 10; k <= 100; ++k) f.Entries[k] = MakeEntry("9", 1, 0, 0, 70, "N" + std::to_string(k));

    // The expected data starts as a full copy of the prepared data, and only the normalisations
    // listed below are applied to it.
    RadioData expected = Data().Radio;
    FiveToneSettings& e = expected.Settings.FiveTone;
    e.ToneLength = 70;
    e.Time60309 = 0;
    e.Time60081 = 1;
    e.Time60307 = 0;
    e.FirstDigitDelay = 1;
    e.PauseCode = 0;
    e.FirstCodeDelay = 0;
    // The stored 250 has no item, so the list shows item 0 and OK stores 0.
    expected.FiveToneDecodeTime = 0;
    e.PttIdEot.Standard = 0;
    e.PttIdEot.ToneLength = 70;
    // A stored length of 5 pads the code "1E3" to "1E3EE".
    SetFixedText(e.PttIdEot.Code, "1E3EE");
    e.Entries[1].Length = 2;
    e.Entries[5].Standard = 0;
    e.Entries[6].Length = 2;
    e.Entries[6].Standard = 0;
    e.Entries[6].ToneLength = 70;
    e.Entries[7].Standard = 0;
    e.Entries[7].ToneLength = 70;
    SetFixedText(e.Entries[7].Name, "");
    // The SelfID token is replaced by the own ID: "12345" followed by "67890" gives "1234567890",
    // with a length of 10.
    SetFixedText(e.Entries[8].Code, "1234567890");
    e.Entries[8].Length = 10;
    // A digit equal to the one before it is stored as E, so "1122" becomes "1E2E".
    SetFixedText(e.Entries[9].Code, "1E2E");

    {
        test::FakeUi ui;
        Frm5Tone dlg;
        dlg.CommandOK->click();
        // ASSERT, because the comparisons below only make sense after an accepted OK.
        ASSERT_TRUE(dlg.IsUnloaded());
    }
    // The part-by-part comparisons come before the byte comparison, so a failure names the part
    // that differs.
    EXPECT_EQ(Data().Radio.Settings.FiveTone.Entries, e.Entries);
    EXPECT_EQ(Data().Radio.Settings.FiveTone.PttIdBot, e.PttIdBot);
    EXPECT_EQ(Data().Radio.Settings.FiveTone.PttIdEot, e.PttIdEot);
    EXPECT_EQ(Data().Radio.Settings.FiveTone.InfoCodes, e.InfoCodes);
    EXPECT_EQ(Packed(Data().Radio), Packed(expected));
}

TEST_F(FiveToneData, SaveShowSaveLeavesTheCodeListAsItWas) {
    SetSelfId("67890");
    FiveToneSettings& f = Stored5Tone();
    // Eleven kinds of entry, covering an empty entry, repeat-coded codes, ANI codes, the SelfID
    // token and lengths or standards out of range.
    const FiveToneEntry kinds[] = {
        MakeEntry("", 0, 1),          MakeEntry("12E", 3, 0, 6, 100, "A"), MakeEntry("E1E2345E48454C4C4F", 18),
        MakeEntry("12345A67890", 11), MakeEntry("1234567890", 10),         MakeEntry("E6E7890", 7, 0, 2, 40),
        MakeEntry("12345SelfID", 11), MakeEntry("E2345", 5),               MakeEntry("5", 1, 0, 13, 35),
        MakeEntry("77", 45, 0, 16, 120), MakeEntry("123", 3, 0, 14),
    };
    // The kinds cycle through the 100 slots: slot k gets kinds[(k - 1) % 11], so slot 12 gets
    // kinds[0] again.
    for (int k = 1; k <= 100; ++k) f.Entries[k] = kinds[(k - 1) % std::size(kinds)];
    Frm5Tone dlg;
    // Save5ToneData writes the dialog's list into the edit copy. Showing that result and saving it
    // again must give the same entries, so the show step adds no change of its own.
    dlg.Save5ToneData();
    const auto once = Edit5Tone().Entries;
    dlg.Show5ToneData();
    dlg.Save5ToneData();
    EXPECT_EQ(Edit5Tone().Entries, once);
}

TEST_F(FiveToneData, ShowCorrectionsStayInTheEditCopyUntilOk) {
    SetSelfId("12345");
    Stored5Tone().ToneLength = 25;
    Stored5Tone().Time60309 = 3;
    Frm5Tone f;
    // At open, the too-short tone length 25 is shown as 70 and the Time60309 value 3 as item 0.
    EXPECT_EQ(f.Combo1[Frm5Tone::kToneLength]->Text(), "70");
    EXPECT_EQ(f.Combo1[Frm5Tone::kTime60309]->ListIndex(), 0);
    // The show writes its corrections into the edit copy at once, while the stored data keeps 25
    // until OK.
    EXPECT_EQ(Edit5Tone().ToneLength, 70);
    EXPECT_EQ(Stored5Tone().ToneLength, 25);
    f.CommandOK->click();
    EXPECT_EQ(Stored5Tone().ToneLength, 70);
    EXPECT_EQ(Stored5Tone().Time60309, 0);
}

TEST_F(FiveToneData, ListsShowTheStoredValues) {
    SetSelfId("12345");
    FiveToneSettings& s = Stored5Tone();
    s.Standard = 6;  // CCIR1: its default 100 must not win over the stored 40
    s.ToneLength = 40;
    s.DecodeResponse = 2;
    s.Time60081 = 3;
    s.Time60307 = 15;
    // Time60308 shows ten times the stored value: 255 shows "2550".
    s.Time60308 = 255;
    s.Time60309 = 9;
    s.FirstDigitDelay = 1;
    s.PauseTime = 4;
    s.PauseCode = 12;
    s.FirstCodeDelay = 7;
    s.SideTone = 1;
    // The decode time likewise shows 200 as "2000".
    Data().Radio.FiveToneDecodeTime = 200;
    Frm5Tone f;
    const struct {
        int list;
        const char* text;
    } cases[] = {
        {Frm5Tone::kStandard, "CCIR1"}, {Frm5Tone::kToneLength, "40"},   {Frm5Tone::kTime60081, "30"},
        {Frm5Tone::kTime60307, "1.5"},  {Frm5Tone::kTime60308, "2550"}, {Frm5Tone::kTime60309, "9"},
        {Frm5Tone::kFirstDigitDelay, "10"}, {Frm5Tone::kPauseTime, "40"}, {Frm5Tone::kPauseCode, "C"},
        {Frm5Tone::kDecodeTime, "2000"}, {Frm5Tone::kFirstCodeDelay, "70"},
    };
    // The list index is streamed into the message so a failure names the list.
    for (const auto& c : cases) EXPECT_EQ(f.Combo1[c.list]->Text(), c.text) << c.list;
    EXPECT_EQ(f.Combo1[Frm5Tone::kDecodeResponse]->ListIndex(), 2);
    // The stored SideTone 1 ticks the box.
    EXPECT_EQ(f.Check1->Value(), 1);
    // The pause time is enabled only while the pause code is an item other than 0; picking item 0
    // greys it.
    EXPECT_TRUE(f.Combo1[Frm5Tone::kPauseTime]->isEnabled());
    f.Combo1[Frm5Tone::kPauseCode]->SetListIndex(0);
    EXPECT_FALSE(f.Combo1[Frm5Tone::kPauseTime]->isEnabled());
    EXPECT_TRUE(f.Combo1[Frm5Tone::kFirstCodeDelay]->isHidden());
    EXPECT_TRUE(f.Command4->isHidden());
}

TEST_F(FiveToneData, OkStoresEveryControl) {
    SetSelfId("12345");
    test::FakeUi ui;
    Frm5Tone f;
    // Picking EEA also replaces the tone length with EEA's default, which is 40 as checked below.
    f.Combo1[Frm5Tone::kStandard]->SetText("EEA");
    f.Combo1[Frm5Tone::kDecodeResponse]->SetListIndex(1);
    // The text is stored scaled: "2550" stores 255, "25.0" stores 250, "100" for the first-digit
    // delay stores 10, and "F" for the pause code stores 15.
    f.Combo1[Frm5Tone::kTime60081]->SetText("2550");
    f.Combo1[Frm5Tone::kTime60307]->SetText("25.0");
    f.Combo1[Frm5Tone::kTime60308]->SetText("10");
    f.Combo1[Frm5Tone::kTime60309]->SetText("75");
    f.Combo1[Frm5Tone::kFirstDigitDelay]->SetText("100");
    f.Combo1[Frm5Tone::kPauseCode]->SetText("F");
    f.Combo1[Frm5Tone::kPauseTime]->SetText("2550");
    // The decode-time text "10" stores 1.
    f.Combo1[Frm5Tone::kDecodeTime]->SetText("10");
    f.Check1->SetValue(1);
    // The PTT-ID begin code "11223" is stored repeat-coded as "1E2E3", with a length of 5.
    f.Text4[0]->SetText("11223");
    // Index 0 of Combo4 and Combo5 belongs to the PTT-ID begin code and index 1 to the end code.
    // CCIR1 stores 6 and MODAT stores 12.
    f.Combo4[0]->SetText("CCIR1");
    f.Combo5[0]->SetText("60");
    f.Combo4[1]->SetText("MODAT");
    f.CommandOK->click();
    ASSERT_TRUE(f.IsUnloaded());
    const FiveToneSettings& s = Stored5Tone();
    EXPECT_EQ(s.Standard, 9);
    EXPECT_EQ(s.ToneLength, 40) << "EEA's default";
    EXPECT_EQ(s.DecodeResponse, 1);
    EXPECT_EQ(s.Time60081, 255);
    EXPECT_EQ(s.Time60307, 250);
    EXPECT_EQ(s.Time60308, 1);
    EXPECT_EQ(s.Time60309, 75);
    EXPECT_EQ(s.FirstDigitDelay, 10);
    EXPECT_EQ(s.PauseCode, 15);
    EXPECT_EQ(s.PauseTime, 255);
    EXPECT_EQ(Data().Radio.FiveToneDecodeTime, 1);
    EXPECT_EQ(s.SideTone, 1);
    EXPECT_EQ(TrimAtNull(s.PttIdBot.Code), "1E2E3");
    EXPECT_EQ(s.PttIdBot.Length, 5);
    EXPECT_EQ(s.PttIdBot.Standard, 6);
    EXPECT_EQ(s.PttIdBot.ToneLength, 60) << "its own list, not the settings' tone length";
    EXPECT_EQ(s.PttIdEot.Standard, 12);
    EXPECT_EQ(s.PttIdEot.ToneLength, 40);
}

TEST_F(FiveToneData, PttIdBoxesShowAndStoreTheStoredForm) {
    SetSelfId("12345");
    Stored5Tone().PttIdBot = MakeEntry("1E3", 5);
    // A stored length of 2 cuts "1E3" to "1E" in the box, while a length of 5 pads it to "1E3EE".
    Stored5Tone().PttIdEot = MakeEntry("1E3", 2);
    Frm5Tone f;
    EXPECT_EQ(f.Text4[0]->Text(), "1E3EE");
    EXPECT_EQ(f.Text4[1]->Text(), "1E");
    f.Text4[1]->SetText("5553");
    // Leaving the box repeat-codes the typed text: "5553" becomes "5E53".
    f.Text4_LostFocus(1);
    EXPECT_EQ(f.Text4[1]->Text(), "5E53");
}

TEST_F(FiveToneData, DescriptionFollowsTheStandardPickedLast) {
    SetSelfId("12345");
    Stored5Tone().Standard = 6;
    Stored5Tone().PttIdBot.Standard = 2;
    Stored5Tone().PttIdEot.Standard = 12;
    Frm5Tone f;
    // The description's first line, up to the first CRLF, names the standard whose table is shown.
    const auto firstLine = [&] {
        const std::string& d = f.DescriptionText();
        return d.substr(0, d.find("\r\n"));
    };
    EXPECT_EQ(firstLine(), "MODAT") << "the PTT-ID end code's standard is selected last";
    // The description box shows 21 lines.
    EXPECT_EQ(f.Text1->toPlainText().split('\n').size(), 21);
    // Picking a standard in the main list makes the description follow that list.
    f.Combo1[Frm5Tone::kStandard]->SetText("ZVEI3");
    EXPECT_EQ(firstLine(), "ZVEI3");
    EXPECT_NE(f.DescriptionText().find("\r\nB \r\n"), std::string::npos);
    // The PTT-ID begin code's standard list moves the description as well.
    f.Combo4[0]->SetText("DZVEI");
    EXPECT_EQ(firstLine(), "DZVEI");
    // The user-defined table is read from the edit copy when the box is built.
    Edit5Tone().UserToneTable[0] = 12345;
    // ListIndex -1 shows the user-defined table; the stored 12345 appears as "1234.5" against tone
    // digit 0.
    f.Combo1[Frm5Tone::kStandard]->SetListIndex(-1);
    EXPECT_NE(f.DescriptionText().find("\r\n0 1234.5\r\n"), std::string::npos);
}

TEST_F(FiveToneData, LoadsHiddenForPrinting) {
    SetSelfId("67890");
    Stored5Tone().Entries[3] = MakeEntry("12345A67890", 11);
    Stored5Tone().InfoCodes[1] = MakeInfoCode(2, "777", 0, "ALL");
    const auto before = Packed(Data().Radio);
    // LoadHidden builds the dialog without showing it, so it can be read for printing.
    auto f = LoadHidden<Frm5Tone>();
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(GetOptionText(60052)));
    EXPECT_EQ(f->Text2->Text(), "67890");
    // The new data set's Time60081 shows as "200".
    EXPECT_EQ(f->Combo1[Frm5Tone::kTime60081]->Text(), "200");
    EXPECT_EQ(f->MSHFlexGrid1->TextMatrix(0, 2), QString::fromStdString(GetOptionText(60079)));
    // Row 100 of the list is labelled 99, one less than its row.
    EXPECT_EQ(f->MSHFlexGrid1->TextMatrix(100, 0), "99");
    EXPECT_EQ(f->MSHFlexGrid1->TextMatrix(3, 1), "ANI");
    // The information-code boxes show code 1 when the dialog opens.
    EXPECT_EQ(f->Text5->Text(), "777");
    EXPECT_EQ(f->Text7->Text(), "ALL");
    EXPECT_FALSE(f->DescriptionText().empty());
    EXPECT_TRUE(services_.messages.asked.empty());
    // Loading for printing shows no message and opens no modal dialog.
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    // Destroying the hidden dialog writes nothing back to the working data.
    f.reset();
    EXPECT_EQ(Packed(Data().Radio), before);
}

TEST_F(FiveToneData, TheOpenerShowsTheDialogModally) {
    SetSelfId("12345");
    test::FakeUi ui;
    // The registry entry must exist and carry an Open function before OpenEditor can use it.
    ASSERT_TRUE(FindEditor("Frm5Tone") && FindEditor("Frm5Tone")->Open);
    // Each modal show runs the next queued action on the dialog instead of waiting for a user.
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = dynamic_cast<Frm5Tone&>(d);
        f.Combo1[Frm5Tone::kStandard]->SetText("NATEL");
        f.CommandOK->click();
    });
    OpenEditor("Frm5Tone");
    // NATEL stores standard 11.
    EXPECT_EQ(Stored5Tone().Standard, 11);
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = dynamic_cast<Frm5Tone&>(d);
        f.Combo1[Frm5Tone::kStandard]->SetText("CCITT");
        f.CommandCancel->click();
    });
    OpenEditor("Frm5Tone");
    // Both openings went through the modal service under the dialog's name.
    EXPECT_EQ(services_.modal.shown, (QStringList{"Frm5Tone", "Frm5Tone"}));
    // The second opening picked CCITT and then cancelled, so the earlier 11 stays.
    EXPECT_EQ(Stored5Tone().Standard, 11);
}

}  // namespace
}  // namespace k26
