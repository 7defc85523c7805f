/*
 * Tests the DTMF special-call builder, which FrmDTMF's Special button opens modally through the
 * fixture's modal service. The builder always loads ANI with called ID "000". A scripted action
 * records that load, picks the kind, types the called ID and clicks OK or Cancel. OK writes the
 * built code into the last focused code box of the owner, and the data changes only when the
 * owner's OK is clicked.
 */
#include "ui/dtmf_twotone/frm_dtmf_special.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/texts/fixed_text_fill.h"
#include "frm_dtmf_fixture.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/dtmf_twotone/frm_dtmf.h"

namespace k26 {
namespace {

class FrmDtmfSpecialTest : public test::DtmfDialogTest {
protected:
    // The builder as the user runs it: pick the kind, type the party code,
    // press OK (or Cancel).
    void Script(int kind, const QString& party, bool ok = true) {
        // Copies kind, party and ok into the action, which runs later when the builder is shown.
        services_.modal.actions.push_back([=, this](QDialog& d) {
            auto* s = qobject_cast<FrmDTMFSpecial*>(&d);
            ASSERT_NE(s, nullptr);
            loadedKind_ = s->Combo1[0]->ListIndex();
            loadedParty_ = s->Text1->Text();
            s->Combo1[0]->SetListIndex(kind);
            s->Text1->SetText(party);
            (ok ? s->CommandOK : s->CommandCancel)->click();
        });
    }
    // -2 is not a list index, so an action that never ran leaves a visible mismatch.
    int loadedKind_ = -2;
    QString loadedParty_;
};

TEST_F(FrmDtmfSpecialTest, LoadsFreshWithAniSelected) {
    FrmDTMF owner;
    FrmDTMFSpecial s(owner);
    EXPECT_EQ(s.windowTitle(), "DTMF Special Call");
    EXPECT_EQ(s.Combo1[0]->Items(), (QStringList{"ANI", "PTTID"}));
    EXPECT_EQ(s.Combo1[0]->ListIndex(), FrmDTMFSpecial::kAni);
    EXPECT_FALSE(s.Frame1->isHidden());
    EXPECT_EQ(s.Text1->Text(), "000");
    EXPECT_EQ(s.Label1->text(), "Type");
    EXPECT_EQ(s.Label2->text(), "Called ID");
    EXPECT_EQ(s.CommandCancel->text(), "&Cancel");
    const TwipsRect l1 = GeometryTwips(s.Label1);
    // Each label ends 100 twips left of its control, within 15 twips.
    EXPECT_NEAR(l1.Left + l1.Width, GeometryTwips(s.Combo1[0]).Left - 100, 15);
    const TwipsRect l2 = GeometryTwips(s.Label2);
    EXPECT_NEAR(l2.Left + l2.Width, GeometryTwips(s.Text1).Left - 100, 15);
    EXPECT_GE(l1.Left, 0);
    EXPECT_GE(l2.Left, 0);

    // Picking PTTID hides Frame1 and picking ANI shows it again, so the called-ID part belongs to
    // ANI only.
    s.Combo1[0]->SetListIndex(FrmDTMFSpecial::kPttId);
    EXPECT_TRUE(s.Frame1->isHidden());
    s.Combo1[0]->SetListIndex(FrmDTMFSpecial::kAni);
    EXPECT_FALSE(s.Frame1->isHidden());
}

// Separator codes as the rows use them: 10 "A", 11 "B", 13 "D", 14 "*", 15 "#".
struct BuildCase {
    const char* what;
    int separator;  // stored separator character
    const char* ownId;
    int box;  // the box focused last, -1 none
    int kind;
    const char* party;
    const char* written;
};

TEST_F(FrmDtmfSpecialTest, WritesTheBuiltCodeIntoTheLastFocusedBox) {
    // ANI pads the party to three digits, then adds the separator and the own ID ("12" becomes
    // "120#456"). PTT-ID ignores the party and writes the separator and the own ID ("A007").
    const BuildCase cases[] = {
        {"ANI, party padded", 15, "456", 5, FrmDTMFSpecial::kAni, "12", "120#456"},
        {"PTT-ID", 10, "007", 16, FrmDTMFSpecial::kPttId, "999", "A007"},
        {"no box focused: M1", 14, "123", -1, FrmDTMFSpecial::kAni, "9", "900*123"},
        {"PTT-ID end box", 13, "555", 17, FrmDTMFSpecial::kPttId, "", "D555"},
        {"empty party code", 11, "321", 15, FrmDTMFSpecial::kAni, "", "000B321"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.what);
        Dtmf().SeparatorChar = static_cast<std::int16_t>(c.separator);
        SetFixedText(Dtmf().OwnId, c.ownId);
        const auto before = PackedRadio();
        FrmDTMF f;
        ShowActive(f);
        // With no box focused, the code goes to box 0.
        const int target = c.box < 0 ? 0 : c.box;
        // Filled first, so that the check shows the built code replaced the old text.
        f.Text2[target]->SetText("whatever it held 0123");
        if (c.box >= 0) f.Text2[c.box]->setFocus();
        Script(c.kind, c.party);
        f.CommandSpecial->click();
        // Every opening loads afresh, whatever the previous case picked.
        EXPECT_EQ(loadedKind_, FrmDTMFSpecial::kAni);
        EXPECT_EQ(loadedParty_, "000");
        EXPECT_EQ(f.Text2[target]->Text(), c.written);
        EXPECT_EQ(PackedRadio(), before);  // only the dialog's OK stores
        f.CommandOK->click();
        EXPECT_EQ(DtmfCodeShown(DtmfCodeOfBox(Dtmf(), target)->Code, DtmfCodeOfBox(Dtmf(), target)->Length),
                  c.written);
    }
    // One modal show for each of the five cases.
    EXPECT_EQ(services_.modal.shown.size(), 5);
}

TEST_F(FrmDtmfSpecialTest, UsesTheOwnIdBeingTyped) {
    SetFixedText(Dtmf().OwnId, "456");
    FrmDTMF f;
    ShowActive(f);
    f.Text2[2]->setFocus();
    // The own ID is retyped as "8" and the focus stays in its box. The builder pads it to "800"
    // and writes to box 2, the last code box focused.
    f.Text3->setFocus();
    f.Text3->SetText("");
    QTest::keyClicks(f.Text3, "8");
    Script(FrmDTMFSpecial::kPttId, "");
    f.CommandSpecial_Click();  // even without a focus move first
    EXPECT_EQ(f.Text2[2]->Text(), "*800");
}

// For the kill and stun boxes the button opens no builder and writes nowhere.
TEST_F(FrmDtmfSpecialTest, DoesNothingFromTheKillOrStunBox) {
    for (int box : {kDtmfKillBox, kDtmfStunBox}) {
        FrmDTMF f;
        ShowActive(f);
        f.Text2[box]->SetText("12");
        f.Text2[box]->setFocus();
        f.CommandSpecial->click();
        EXPECT_TRUE(services_.modal.shown.isEmpty());
        EXPECT_EQ(f.Text2[box]->Text(), "12");
        EXPECT_EQ(f.Text2[0]->Text(), "");
    }
}

TEST_F(FrmDtmfSpecialTest, CancelWritesNothing) {
    FrmDTMF f;
    f.Text2[0]->SetText("55");
    Script(FrmDTMFSpecial::kAni, "123", false);
    f.CommandSpecial->click();
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmDTMFSpecial"});
    EXPECT_EQ(f.Text2[0]->Text(), "55");
}

// Only digits are kept, up to three ("1a*2#34" gives "123"). On leaving the box a short code is
// padded with zeros ("4" gives "400").
TEST_F(FrmDtmfSpecialTest, PartyCodeTakesDigitsAndIsPaddedWhenLeft) {
    FrmDTMF owner;
    FrmDTMFSpecial s(owner);
    ShowActive(s);
    s.Text1->setFocus();
    EXPECT_EQ(s.Text1->selectedText(), "000");
    QTest::keyClicks(s.Text1, "1a*2#34");
    EXPECT_EQ(s.Text1->Text(), "123");
    s.Text1->SetText("");
    QTest::keyClicks(s.Text1, "4");
    QTest::keyClick(s.Text1, Qt::Key_Return);
    EXPECT_FALSE(s.Text1->hasFocus());
    EXPECT_EQ(s.Text1->Text(), "400");
}

}  // namespace
}  // namespace k26
