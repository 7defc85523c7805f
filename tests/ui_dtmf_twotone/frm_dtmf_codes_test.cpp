// The code boxes of the DTMF dialog: rewrites, the kill/stun check, input.
#include <QLabel>
#include <QPushButton>

#include "core/texts/fixed_text_fill.h"
#include "frm_dtmf_fixture.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "ui/dtmf_twotone/frm_dtmf.h"

namespace k26 {
namespace {

class FrmDtmfCodes : public test::DtmfDialogTest {
protected:
    // Own ID 456, separator "*" (14).
    void SetUp() override {
        DtmfDialogTest::SetUp();
        SetFixedText(Dtmf().OwnId, "456");
        Dtmf().SeparatorChar = 14;
    }
    // Puts the texts into boxes 0.. and the kill and stun boxes.
    static void Fill(FrmDTMF& f, const QStringList& texts, const QString& kill, const QString& stun) {
        for (qsizetype i = 0; i < texts.size(); ++i) f.Text2[static_cast<std::size_t>(i)]->SetText(texts[i]);
        f.Text2[kDtmfKillBox]->SetText(kill);
        f.Text2[kDtmfStunBox]->SetText(stun);
    }
    static QStringList Boxes(const FrmDTMF& f, int count) {
        QStringList out;
        for (int i = 0; i < count; ++i) out << f.Text2[static_cast<std::size_t>(i)]->Text();
        return out;
    }
    // OK refused for a kill code equal to the stun code: the one message
    // says so, the dialog stays open on the kill box and nothing is stored.
    void ExpectKillEqualToStunRefused(const FrmDTMF& f, const std::vector<std::uint8_t>& before) {
        ASSERT_EQ(services_.messages.asked.size(), 1u);
        EXPECT_EQ(services_.messages.asked[0].text, "The kill code and the stun code must not be the same.");
        EXPECT_EQ(services_.messages.asked[0].buttons, MsgButtons::Ok);
        EXPECT_FALSE(f.IsUnloaded());
        EXPECT_TRUE(f.Text2[kDtmfKillBox]->hasFocus());
        EXPECT_EQ(PackedRadio(), before);
    }
};

// A code of either shape that ends in the own ID takes the separator chosen
// in place of whatever is no digit there.
TEST_F(FrmDtmfCodes, SeparatorChangeRewritesOurShapesOnly) {
    FrmDTMF f;
    // Box 16 and 17 (PTT-ID) follow as well; kill and stun never do.
    const QStringList before{"123*456", "*456", "1234567", "12*4567", "123*111", "123A456", "A456", "", "987*456",
                             "12A*456", "1B3C456"};
    Fill(f, before, "123*456", "*456");
    f.Text2[kDtmfPttIdBotBox]->SetText("*456");
    f.Text2[kDtmfPttIdEotBox]->SetText("000*456");

    f.Combo1[FrmDTMF::kSeparator]->SetText("#");
    EXPECT_EQ(Boxes(f, 11), (QStringList{"123#456", "#456", "1234567", "12*4567", "123*111", "123#456", "#456", "",
                                         "987#456", "12A*456", "1B3C456"}));
    EXPECT_EQ(f.Text2[kDtmfPttIdBotBox]->Text(), "#456");
    EXPECT_EQ(f.Text2[kDtmfPttIdEotBox]->Text(), "000#456");
    EXPECT_EQ(f.Text2[kDtmfKillBox]->Text(), "123*456");
    EXPECT_EQ(f.Text2[kDtmfStunBox]->Text(), "*456");

    // Picking the separator shown again changes nothing.
    f.Combo1[FrmDTMF::kSeparator]->SetText("#");
    EXPECT_EQ(Boxes(f, 2), (QStringList{"123#456", "#456"}));
    // And back: the codes follow again.
    f.Combo1[FrmDTMF::kSeparator]->SetText("A");
    EXPECT_EQ(Boxes(f, 9),
              (QStringList{"123A456", "A456", "1234567", "12*4567", "123*111", "123A456", "A456", "", "987A456"}));
    // Picking the separator shown again puts it in place of any other.
    f.Text2[0]->SetText("123D456");
    f.Combo1[FrmDTMF::kSeparator]->SetText("A");
    EXPECT_EQ(f.Text2[0]->Text(), "123A456");
    // Nothing reached the data.
    EXPECT_EQ(Dtmf().SeparatorChar, 14);
}

TEST_F(FrmDtmfCodes, OwnIdChangeRewritesCodesCarryingThePreviousId) {
    Dtmf().SeparatorChar = 15;  // "#"
    FrmDTMF f;
    ShowActive(f);
    Fill(f, {"123#456", "#456", "123#111", "#111", "123*456", "1234567", "12#4567"}, "123#456", "#456");
    f.Text3->setFocus();
    ASSERT_TRUE(f.Text3->hasFocus());
    EXPECT_EQ(f.Text3->selectedText(), "456");  // the whole text, selected on focus
    QTest::keyClicks(f.Text3, "789");
    EXPECT_EQ(f.Text3->Text(), "789");
    // Nothing follows while the ID is being typed.
    EXPECT_EQ(f.Text2[0]->Text(), "123#456");
    f.Text2[10]->setFocus();
    EXPECT_EQ(Boxes(f, 7), (QStringList{"123#789", "#789", "123#111", "#111", "123*456", "1234567", "12#4567"}));
    EXPECT_EQ(f.Text2[kDtmfKillBox]->Text(), "123#456");
    EXPECT_EQ(f.Text2[kDtmfStunBox]->Text(), "#456");

    // Leaving the box without a change rewrites nothing: a code that was
    // typed with the ID in it since stays as typed.
    f.Text2[2]->SetText("555#456");
    f.Text3->setFocus();
    f.Text2[10]->setFocus();
    EXPECT_EQ(f.Text2[2]->Text(), "555#456");
    EXPECT_EQ(std::string(Dtmf().OwnId.data(), 3), "456");
}

TEST_F(FrmDtmfCodes, OwnIdIsPaddedWhenTheFocusLeaves) {
    struct Case {
        const char* typed;
        const char* after;
    };
    const Case cases[] = {{"", "000"}, {"7", "700"}, {"12", "120"}, {"345", "345"}};
    FrmDTMF f;
    ShowActive(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.Text3->setFocus();
        f.Text3->SetText("");
        QTest::keyClicks(f.Text3, c.typed);
        QTest::keyClick(f.Text3, Qt::Key_Return);  // Enter moves on
        EXPECT_FALSE(f.Text3->hasFocus());
        EXPECT_EQ(f.Text3->Text(), c.after);
    }
}

TEST_F(FrmDtmfCodes, OkWithTheFocusStillInTheOwnIdBoxStoresThePaddedId) {
    FrmDTMF f;
    ShowActive(f);
    f.Text2[0]->SetText("321*456");
    f.Text3->setFocus();
    f.Text3->SetText("");
    QTest::keyClicks(f.Text3, "7");
    f.CommandOK_Click();  // as the keyboard's access key would: no focus move first
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(std::string(Dtmf().OwnId.data(), 3), "700");
    EXPECT_EQ(std::string(Dtmf().Codes[0].Code.data(), 7), "321E700");
}

TEST_F(FrmDtmfCodes, KillEqualToStunIsRefused) {
    struct Case {
        const char* kill;
        const char* stun;
        bool refused;
    };
    const Case cases[] = {
        {"1234", "1234", true}, {"*#A", "*#A", true}, {"", "", false}, {"", "1234", false},
        {"123", "1234", false},  // a leading part of the stun code
        {"1234", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kill) + "/" + c.stun);
        DefaultDtmfSettings(Dtmf());
        const auto before = PackedRadio();
        services_.messages.asked.clear();
        FrmDTMF f;
        ShowActive(f);
        f.Text2[3]->setFocus();
        f.Text2[kDtmfKillBox]->SetText(c.kill);
        f.Text2[kDtmfStunBox]->SetText(c.stun);
        f.CommandOK->click();
        if (c.refused) {
            ExpectKillEqualToStunRefused(f, before);
        } else {
            EXPECT_TRUE(services_.messages.asked.empty());
            EXPECT_TRUE(f.IsUnloaded());
            EXPECT_EQ(Dtmf().KillCode.Length, static_cast<int>(std::strlen(c.kill)));
            EXPECT_EQ(Dtmf().StunCode.Length, static_cast<int>(std::strlen(c.stun)));
        }
    }
}

// The check compares what OK would store: a stored kill code that the
// store's filter turns into the stun code is refused too.
TEST_F(FrmDtmfCodes, KillEqualToStunIsComparedAsStored) {
    struct Case {
        std::string kill;  // the stored kill code (its Length characters)
        std::string stun;
        bool refused;
    };
    const Case cases[] = {
        {"1 2", "12", true},  {"1G2", "12", true}, {"a1", "A1", true},  {"12", "1 2", true},
        {"1 2", "123", false}, {"a1", "A2", false}, {"12", "12", true}, {" ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kill + "/" + c.stun);
        DefaultDtmfSettings(Dtmf());
        SetFixedText(Dtmf().KillCode.Code, c.kill);
        Dtmf().KillCode.Length = static_cast<std::int16_t>(c.kill.size());
        SetFixedText(Dtmf().StunCode.Code, c.stun);
        Dtmf().StunCode.Length = static_cast<std::int16_t>(c.stun.size());
        const auto before = PackedRadio();
        services_.messages.asked.clear();
        FrmDTMF f;
        ShowActive(f);
        f.Text2[3]->setFocus();
        f.CommandOK->click();
        EXPECT_EQ(f.IsUnloaded(), !c.refused);
        EXPECT_EQ(services_.messages.asked.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            ExpectKillEqualToStunRefused(f, before);
            f.CommandCancel->click();
        }
    }
}

TEST_F(FrmDtmfCodes, BoxesTakeDtmfCharactersOnlyOnEveryInputPath) {
    FrmDTMF f;
    ShowActive(f);
    TextBox* box = f.Text2[0];
    box->setFocus();
    QTest::keyClicks(box, "1a*#xe9 D-f");
    EXPECT_EQ(box->Text(), "1A*#9D");
    box->insert(QString::fromLatin1("2\0" "3z\xE9", 5));  // as a paste or a drop brings text
    EXPECT_EQ(box->Text(), "1A*#9D23");
    box->SetText("");
    QTest::keyClicks(box, QString(30, '5'));
    EXPECT_EQ(box->Text(), QString(24, '5'));
    f.Text2[kDtmfKillBox]->SetText("");
    f.Text2[kDtmfKillBox]->insert(QString(20, '6'));
    EXPECT_EQ(f.Text2[kDtmfKillBox]->Text(), QString(14, '6'));
    f.Text3->SetText("");
    f.Text3->insert("1a*2#3 4");
    EXPECT_EQ(f.Text3->Text(), "123");
    // The clipboard keys do nothing.
    box->SetText("12");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "12");
}

TEST_F(FrmDtmfCodes, FocusNotesTheBoxAndEnterMovesOn) {
    FrmDTMF f;
    ShowActive(f);
    EXPECT_EQ(f.CurDTMFEditID, 0);
    f.Text2[7]->SetText("1234");
    f.Text2[7]->setFocus();
    EXPECT_EQ(f.CurDTMFEditID, 7);
    EXPECT_EQ(f.Text2[7]->selectedText(), "1234");
    QTest::keyClick(f.Text2[7], Qt::Key_Return);
    EXPECT_TRUE(f.Text2[8]->hasFocus());
    EXPECT_EQ(f.CurDTMFEditID, 8);
    f.Text2[kDtmfStunBox]->setFocus();
    EXPECT_EQ(f.CurDTMFEditID, kDtmfStunBox);
    // Enter on a list moves on too, and presses no button.
    f.Combo1[FrmDTMF::kGroup]->setFocus();
    QTest::keyClick(f.Combo1[FrmDTMF::kGroup], Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[FrmDTMF::kDecodeResponse]->hasFocus());
    // No button takes Enter: the focus moves on from each of them.
    f.CommandSpecial->setFocus();
    QTest::keyClick(f.CommandSpecial, Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[FrmDTMF::kAniOn]->hasFocus());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    f.CommandOK->setFocus();
    QTest::keyClick(f.CommandOK, Qt::Key_Return);
    EXPECT_TRUE(f.CommandCancel->hasFocus());
    QTest::keyClick(f.CommandCancel, Qt::Key_Return);
    EXPECT_FALSE(f.IsUnloaded());
}

TEST_F(FrmDtmfCodes, TabOrder) {
    FrmDTMF f;
    QList<QWidget*> expected;
    for (int k = 0; k < 16; ++k) expected << f.Text2[k];
    expected << f.CommandSpecial << f.Combo1[1] << f.Combo1[2] << f.Text3;
    for (int i = 5; i <= 12; ++i) expected << f.Combo1[i];
    expected << f.Check1 << f.Text2[16] << f.Text2[17] << f.Text2[18] << f.Text2[19] << f.CommandOK
             << f.CommandCancel;
    // The controls Tab reaches, in order, from the first code box on.
    QList<QWidget*> reached;
    QWidget* w = expected.front();
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden() && w->isEnabled() && w->window() == &f) reached << w;
        w = w->nextInFocusChain();
    } while (w != expected.front() && reached.size() < 100);
    EXPECT_EQ(reached, expected);
}

}  // namespace
}  // namespace k26
