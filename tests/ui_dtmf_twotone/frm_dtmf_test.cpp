/*
 * Tests the DTMF dialog against the DTMF record held by the fixture. They check its captions,
 * lists and layout, how each stored value is shown, and that Cancel or a hidden load leaves the
 * packed radio data byte for byte. They also check that OK writes back only what was edited or lay
 * outside a list, and that the editor registry opens the dialog modally. Each test sets the record
 * before it constructs the dialog, because the shown values are read when the dialog is built. A
 * language-parameterised suite checks the layout of this dialog and of its special-call dialog.
 */
#include "ui/dtmf_twotone/frm_dtmf.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/texts/fixed_text_fill.h"
#include "frm_dtmf_fixture.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/editor_registry.h"

namespace k26 {
namespace {

using namespace std::string_literals;

// Adds nothing to the fixture; it only gives the load tests their own suite name.
class FrmDtmfLoad : public test::DtmfDialogTest {};

TEST_F(FrmDtmfLoad, CaptionsListsAndLayout) {
    FrmDTMF f;
    EXPECT_EQ(f.windowTitle(), "DTMF");
    EXPECT_EQ(f.Frame1->title(), "Code Memory");
    EXPECT_EQ(f.Label2->text(), "Digits: 0-9 A-D * #");
    EXPECT_EQ(f.CommandSpecial->text(), "&Special Call...");
    EXPECT_EQ(f.CommandOK->text(), "&OK");
    EXPECT_EQ(f.Label1[0]->text(), "M1");
    EXPECT_EQ(f.Label1[15]->text(), "M16");
    EXPECT_EQ(f.Label1[kDtmfPttIdBotBox]->text(), "PTT-ID BOT");
    EXPECT_EQ(f.Label1[kDtmfPttIdEotBox]->text(), "PTT-ID EOT");
    EXPECT_EQ(f.Label1[kDtmfKillBox]->text(), "Remote Kill");
    EXPECT_EQ(f.Label1[kDtmfStunBox]->text(), "Remote Stun");
    EXPECT_EQ(f.Label3[FrmDTMF::kAniOn]->text(), "ANI");
    EXPECT_EQ(f.Label3[FrmDTMF::kOwnIdLabel]->text(), "Own ID");
    EXPECT_EQ(f.Label3[FrmDTMF::kPauseTime]->text(), "Pause Time");
    EXPECT_EQ(f.Check1->text(), "Side Tone");

    // Hidden, yet filled: the PTT-ID mode passes through its list.
    EXPECT_TRUE(f.Combo1[FrmDTMF::kPttIdMode]->isHidden());
    // The PTT-ID mode list and its label stay hidden, yet the list still selects an item from the
    // record: item 3 on default data.
    EXPECT_TRUE(f.Label3[FrmDTMF::kPttIdMode]->isHidden());
    EXPECT_EQ(f.Combo1[FrmDTMF::kPttIdMode]->ListIndex(), 3);
    EXPECT_TRUE(f.Combo1[FrmDTMF::kMemoryList]->isHidden());
    EXPECT_EQ(f.Combo1[FrmDTMF::kMemoryList]->ListCount(), 16);
    EXPECT_EQ(f.Combo1[FrmDTMF::kMemoryList]->ListIndex(), -1);
    // The slot named kUnusedList holds no control at all, so code that loops over Combo1 must skip
    // null entries.
    EXPECT_EQ(f.Combo1[FrmDTMF::kUnusedList], nullptr);

    // Every list label ends 100 twips left of the list column.
    const int column = GeometryTwips(f.Combo1[FrmDTMF::kAniOn]).Left;
    // Indices 0 and 3 are left out of this label check; the ANI list at kAniOn serves as the
    // column that the others are measured against.
    for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        const TwipsRect label = GeometryTwips(f.Label3[i]);
        // The right edge of each label is compared to the column less 100 twips, with 15 twips
        // allowed for rounding.
        EXPECT_NEAR(label.Left + label.Width, column - 100, 15) << i;
        // Each label starts at or right of the Code Memory frame's right edge, so no label
        // overlaps the frame.
        EXPECT_GE(label.Left, GeometryTwips(f.Frame1).Left + GeometryTwips(f.Frame1).Width) << i;
    }
    EXPECT_EQ(GeometryTwips(f.Text3).Left, column);
    const TwipsRect m1 = GeometryTwips(f.Label1[0]);
    EXPECT_NEAR(m1.Left + m1.Width, GeometryTwips(f.Text2[0]).Left - 100, 15);
    EXPECT_EQ(f.Text2[0]->parentWidget(), f.Frame1);
    EXPECT_EQ(f.CommandSpecial->parentWidget(), f.Frame1);

    EXPECT_EQ(f.CurDTMFEditID, 0);
    // Boxes from kDtmfKillBox on (kill and stun) take 14 digits and all earlier boxes take 24.
    // This relies on the kill and stun boxes being indexed after the memories and the PTT-ID
    // boxes.
    for (int i = 0; i < kDtmfCodeBoxCount; ++i) EXPECT_EQ(f.Text2[i]->MaxLength(), i >= kDtmfKillBox ? 14 : 24) << i;
    EXPECT_EQ(f.Text3->MaxLength(), 3);
}

// Worked mapping from stored values to shown text: SendTime 2 shows "100ms" and FirstDigitDelay 7
// shows "70". PreSendDelay 250 shows "2500", PostSendDelay 1 shows "10", ResetTime 15 shows "1.5"
// and PauseTime 75 shows "75". Separator 15 shows "#", group 13 shows "D", and a stored E and F
// show as * and #.
TEST_F(FrmDtmfLoad, ShowsTheRecord) {
    Dtmf().AniOn = 1;
    Dtmf().SendTime = 2;
    Dtmf().SeparatorChar = 15;
    Dtmf().GroupChar = 13;
    Dtmf().DecodeResponse = 2;
    Dtmf().FirstDigitDelay = 7;
    Dtmf().PreSendDelay = 250;
    Dtmf().ResetTime = 15;
    Dtmf().PostSendDelay = 1;
    Dtmf().PauseTime = 75;
    Dtmf().SideTone = 1;
    SetFixedText(Dtmf().OwnId, "321");
    SetFixedText(Dtmf().Codes[4].Code, "1E2F3");
    Dtmf().Codes[4].Length = 5;
    SetFixedText(Dtmf().StunCode.Code, "99887");
    // Length 3 limits what is shown: "99887" appears as "998".
    Dtmf().StunCode.Length = 3;
    FrmDTMF f;
    auto shown = [&](int list) { return f.Combo1[list]->Text(); };
    EXPECT_EQ(shown(FrmDTMF::kAniOn), "On");
    EXPECT_EQ(shown(FrmDTMF::kSendTime), "100ms");
    EXPECT_EQ(shown(FrmDTMF::kSeparator), "#");
    EXPECT_EQ(shown(FrmDTMF::kGroup), "D");
    EXPECT_EQ(shown(FrmDTMF::kDecodeResponse), "Transpond");
    EXPECT_EQ(shown(FrmDTMF::kFirstDigitDelay), "70");
    EXPECT_EQ(shown(FrmDTMF::kPreSendDelay), "2500");
    EXPECT_EQ(shown(FrmDTMF::kResetTime), "1.5");
    EXPECT_EQ(shown(FrmDTMF::kPostSendDelay), "10");
    EXPECT_EQ(shown(FrmDTMF::kPauseTime), "75");
    EXPECT_EQ(f.Check1->Value(), 1);
    EXPECT_EQ(f.Text3->Text(), "321");
    EXPECT_EQ(f.Text2[4]->Text(), "1*2#3");
    EXPECT_EQ(f.Text2[kDtmfStunBox]->Text(), "998");
    // A code that was never set shows as an empty box.
    EXPECT_EQ(f.Text2[0]->Text(), "");
}

// A record with every kind of value a load must not write back.
void PutOddRecord(DtmfSettings& d) {
    // AniOn 7 matches no list item, so OK stores 0 for it.
    d.AniOn = 7;
    // Matches no list item: the list shows nothing, and OK leaves the value as it was.
    d.SendTime = -2;
    d.SeparatorChar = 3;
    // Shows "Off". OK stores it back as 255, the same value that choosing "Off" writes.
    d.GroupChar = 255;
    d.FirstDigitDelay = 251;
    // Shows "10", so OK stores 1 (the shown value divided by ten), not 0.
    d.PreSendDelay = 0;
    // Out of range: OK stores 0.
    d.ResetTime = 400;
    d.PostSendDelay = -1;
    // Shows "Off", and OK stores 0.
    d.PauseTime = 80;
    d.SideTone = 2;
    // An own ID of "5" shows as "500", and OK stores "500".
    SetFixedText(d.OwnId, "5");
    // A negative length is kept as it is by OK.
    d.Codes[1].Length = -4;
    d.Codes[2].Code.fill('1');
    // A length of 30 is over the 24-digit limit, so 24 digits are shown and OK stores length 24.
    d.Codes[2].Length = 30;
    // A NUL at index 2 ends the shown code at "12"; OK stores "12" with length 2 and drops the
    // "45" that followed.
    std::copy_n("12\0" "45", 5, d.Codes[3].Code.begin());
    d.Codes[3].Length = 5;
}

// Data is compared packed, so any byte a load or a Cancel writes would show up here.
TEST_F(FrmDtmfLoad, CancelAndHiddenLoadsLeaveTheDataByteForByte) {
    PutOddRecord(Dtmf());
    Data().FeatureSwitches.DtmfOn = 0;  // a switch decides what is offered, not what is loaded
    const auto before = PackedRadio();
    {
        const auto hidden = LoadHidden<FrmDTMF>();  // as printing builds it
        EXPECT_TRUE(hidden->LoadedHidden());
        EXPECT_TRUE(hidden->isHidden());
        EXPECT_EQ(hidden->Combo1[FrmDTMF::kGroup]->Text(), "Off");
        EXPECT_EQ(hidden->Combo1[FrmDTMF::kPauseTime]->Text(), "Off");
        EXPECT_EQ(hidden->Combo1[FrmDTMF::kPreSendDelay]->Text(), "10");
        // SendTime -2 selects no list item (ListIndex -1), rather than falling back to a default
        // item.
        EXPECT_EQ(hidden->Combo1[FrmDTMF::kSendTime]->ListIndex(), -1);
        EXPECT_EQ(hidden->Combo1[FrmDTMF::kPttIdMode]->Text(), "BOT + EOT");
        EXPECT_EQ(hidden->Text3->Text(), "500");
        EXPECT_EQ(hidden->Text2[3]->Text(), "12");
        EXPECT_EQ(hidden->Label3[FrmDTMF::kGroup]->text(), "Group Code");
        // The data is checked while the hidden dialog still exists and again once it is destroyed,
        // so neither its load nor its teardown writes anything.
        EXPECT_EQ(PackedRadio(), before);
    }
    EXPECT_EQ(PackedRadio(), before);
    // A hidden load asks no question and opens no modal dialog.
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(services_.modal.shown.isEmpty());

    FrmDTMF f;
    // Cancel unloads the dialog with a Rejected result.
    f.CommandCancel->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(PackedRadio(), before);
}

TEST_F(FrmDtmfLoad, OkPutsRightOnlyWhatIsOutOfRange) {
    PutOddRecord(Dtmf());
    // The odd record is copied before the dialog opens; the lines below then set only the fields
    // that OK is expected to change.
    DtmfSettings expected = Dtmf();
    {
        FrmDTMF f;
        f.CommandOK->click();
        EXPECT_TRUE(f.IsUnloaded());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    expected.AniOn = 0;
    // SendTime -2 and PostSendDelay -1 showed nothing: kept.
    expected.SeparatorChar = 14;
    expected.FirstDigitDelay = 0;
    expected.PreSendDelay = 1;
    expected.ResetTime = 0;
    expected.PauseTime = 0;
    expected.SideTone = 0;
    SetFixedText(expected.OwnId, "500");
    // Code 1 (negative length) is kept; code 2 takes its 24 shown digits;
    // code 3 loses what followed its NUL.
    expected.Codes[2].Length = 24;
    SetFixedText(expected.Codes[3].Code, "12");
    expected.Codes[3].Length = 2;
    // The whole record is compared, so any field changed beyond the listed ones fails the test.
    EXPECT_EQ(Dtmf(), expected);
    EXPECT_EQ(Dtmf().GroupChar, 255);
    EXPECT_TRUE(services_.messages.asked.empty());
}

// A default record survives OK unchanged, so every default value lies inside its list.
TEST_F(FrmDtmfLoad, DefaultDataSurvivesOkByteForByte) {
    const auto before = PackedRadio();
    FrmDTMF f;
    f.CommandOK->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(PackedRadio(), before);
}

TEST_F(FrmDtmfLoad, FullCodesSurviveOkByteForByte) {
    const std::string digits = "0123456789ABCDEF01234567";
    for (std::size_t k = 0; k < Dtmf().Codes.size(); ++k) {
        // Each code is the digit string rotated left by k % 5. For k = 2 that gives
        // "23456789ABCDEF01234567" + "01".
        const std::string code = digits.substr(k % 5) + digits.substr(0, k % 5);
        std::copy(code.begin(), code.end(), Dtmf().Codes[k].Code.begin());
        Dtmf().Codes[k].Length = 24;
    }
    std::copy(digits.rbegin(), digits.rend(), Dtmf().PttIdBot.Code.begin());
    Dtmf().PttIdBot.Length = 24;
    std::copy(digits.begin(), digits.end(), Dtmf().PttIdEot.Code.begin());
    Dtmf().PttIdEot.Length = 24;
    std::copy_n("0123456789ABCD", 14, Dtmf().KillCode.Code.begin());
    Dtmf().KillCode.Length = 14;
    std::copy_n("EF0123456789AB", 14, Dtmf().StunCode.Code.begin());
    Dtmf().StunCode.Length = 14;
    const auto before = PackedRadio();
    FrmDTMF f;
    // Code 0 shows its E and F as * and #, and OK turns them back into E and F without changing a
    // byte.
    EXPECT_EQ(f.Text2[0]->Text(), "0123456789ABCD*#01234567");
    EXPECT_EQ(f.Text2[kDtmfStunBox]->Text(), "*#0123456789AB");
    f.CommandOK->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(PackedRadio(), before);
}

TEST_F(FrmDtmfLoad, ABlankRadioOpens) {
    // Every byte 0xFF, as a blank radio gives it.
    std::vector<std::uint8_t> ff(kRadioDataPackedSize, 0xFF);
    ByteReader rd(ff);
    ASSERT_TRUE(Unpack(rd, Data().Radio));
    const auto before = PackedRadio();
    FrmDTMF f;
    // The 0xFF separator shows "*", and the 0xFF own ID shows "000".
    EXPECT_EQ(f.Combo1[FrmDTMF::kSeparator]->Text(), "*");
    EXPECT_EQ(f.Text3->Text(), "000");
    f.CommandCancel->click();
    // Cancel keeps the 0xFF bytes; only OK replaces them.
    EXPECT_EQ(PackedRadio(), before);
    FrmDTMF g;
    g.CommandOK->click();
    EXPECT_TRUE(g.IsUnloaded());
    // OK stores the shown "*" as 14.
    EXPECT_EQ(Dtmf().SeparatorChar, 14);
}

TEST_F(FrmDtmfLoad, EditedControlsAreStored) {
    {
        FrmDTMF f;
        f.Combo1[FrmDTMF::kAniOn]->SetListIndex(1);
        f.Combo1[FrmDTMF::kGroup]->SetText("Off");
        f.Combo1[FrmDTMF::kPauseTime]->SetText("42");
        // "25.0" is stored in tenths as 250, and "30" as 3 on the next line.
        f.Combo1[FrmDTMF::kResetTime]->SetText("25.0");
        f.Combo1[FrmDTMF::kPreSendDelay]->SetText("30");
        // "Alert" stores 1; compare stored 2, which shows "Transpond".
        f.Combo1[FrmDTMF::kDecodeResponse]->SetText("Alert");
        f.Check1->SetValue(1);
        f.Text3->SetText("42");
        // "*1#" is stored as "E1F" with length 3 and a NUL after it.
        f.Text2[15]->SetText("*1#");
        f.Text2[kDtmfKillBox]->SetText("123");
        f.CommandOK->click();
        EXPECT_TRUE(f.IsUnloaded());
    }
    EXPECT_EQ(Dtmf().AniOn, 1);
    EXPECT_EQ(Dtmf().GroupChar, 255);
    EXPECT_EQ(Dtmf().PauseTime, 42);
    EXPECT_EQ(Dtmf().ResetTime, 250);
    EXPECT_EQ(Dtmf().PreSendDelay, 3);
    EXPECT_EQ(Dtmf().DecodeResponse, 1);
    EXPECT_EQ(Dtmf().SideTone, 1);
    EXPECT_EQ(std::string(Dtmf().OwnId.data(), 3), "420");  // OK completes the own ID being typed
    EXPECT_EQ(std::string(Dtmf().Codes[15].Code.data(), 4), "E1F\0"s);
    EXPECT_EQ(Dtmf().Codes[15].Length, 3);
    EXPECT_EQ(std::string(Dtmf().KillCode.Code.data(), 4), "123\0"s);
    EXPECT_EQ(Dtmf().KillCode.Length, 3);
}

// The queued modal action runs inside the show that OpenEditor makes. It sets ANI on and clicks
// OK, so the record change proves the dialog was shown and accepted.
TEST_F(FrmDtmfLoad, OpenerShowsTheDialogModally) {
    ASSERT_TRUE(FindEditor("FrmDTMF") && FindEditor("FrmDTMF")->Open);
    bool acted = false;
    services_.modal.actions.push_back([&](QDialog& d) {
        acted = true;
        auto* f = qobject_cast<FrmDTMF*>(&d);
        ASSERT_NE(f, nullptr);
        f->Combo1[FrmDTMF::kAniOn]->SetListIndex(1);
        f->CommandOK->click();
    });
    OpenEditor("FrmDTMF");
    EXPECT_TRUE(acted);
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmDTMF"});
    EXPECT_EQ(Dtmf().AniOn, 1);
}

}  // namespace
}  // namespace k26

namespace k26 {
namespace {

// Every shown control lies inside the window and beside, not over, the
// others that share its parent, in both languages.
void ExpectTidyLayout(const QWidget& form) {
    // The window's client area in its own coordinates; each widget's rectangle is mapped into it.
    const QRect client(QPoint(0, 0), form.size());
    QList<QWidget*> shown;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // Widgets that are hidden, or that sit inside a hidden parent, are not on screen and are
        // skipped.
        if (w->isHidden() || !w->parentWidget() || w->parentWidget()->isHidden()) continue;
        if (w->parentWidget() != &form && !qobject_cast<QGroupBox*>(w->parentWidget())) continue;  // inner parts
        shown << w;
        const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
        EXPECT_TRUE(client.contains(r)) << w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label narrower than its size hint would cut its text in this language.
            EXPECT_GE(label->width(), label->sizeHint().width()) << w->objectName().toStdString();
        }
    }
    for (QWidget* a : shown) {
        for (QWidget* b : shown) {
            // The pointer comparison visits each pair once and never a widget against itself. Only
            // siblings are compared, because geometry() is relative to the parent.
            if (a >= b || a->parentWidget() != b->parentWidget()) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " / " << b->objectName().toStdString();
        }
    }
}

// The parameter is the language number passed to UseLanguage.
class FrmDtmfLayout : public test::DtmfDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrmDtmfLayout, EveryLabelReadableAndInsideTheWindow) {
    UseLanguage(GetParam());
    FrmDTMF f;
    EXPECT_FALSE(f.Label3[FrmDTMF::kOwnIdLabel]->isHidden());
    EXPECT_FALSE(f.Label3[FrmDTMF::kOwnIdLabel]->text().isEmpty());
    ExpectTidyLayout(f);
    // The special-call dialog is built on the DTMF dialog and is checked in the same language.
    FrmDTMFSpecial s(f);
    ExpectTidyLayout(s);
}

// Runs the layout test for languages 1 and 2.
INSTANTIATE_TEST_SUITE_P(BothLanguages, FrmDtmfLayout, ::testing::Values(1, 2));

}  // namespace
}  // namespace k26
