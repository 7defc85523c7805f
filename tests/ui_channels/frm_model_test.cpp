/*
 * Drives the band-limits dialog, both on its own and through the main window's menu. Loading shows
 * the single model and the stored Rx and Tx limits. The limit boxes accept only digits and a
 * point. Cancel and Escape leave the band, the channels and the working band unchanged. OK fits
 * the four limits to a band, stores them, and makes the working band and the band info text
 * follow. Opened from the menu, a queued scripted action fills the modal dialog and presses its
 * button; the channels are then refitted into the new band and the grid and caption refreshed, and
 * after Cancel nothing is refitted.
 */
#include "ui/channels/frm_model.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/frequency/frequency.h"
#include "core/texts/fixed_text.h"
#include "frm_model_scan_fixture.h"
#include "platform/flex_grid.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "support/qt/waits.h"
#include "ui/main/frm_main.h"

namespace k26 {
namespace {

class BandDialog : public test::BandScanFixture {
protected:
    // The four limit boxes are Rx low, Rx high, Tx low and Tx high, in that order.
    static void Type(FrmModel& f, const QStringList& texts) {
        for (int i = 0; i < 4; ++i) f.Text1[i]->SetText(texts[i]);
    }
    static QStringList Boxes(const FrmModel& f) {
        QStringList texts;
        for (const TextBox* box : f.Text1) texts << box->Text();
        return texts;
    }
    // The slot's Rx as shown text; an empty channel gives "".
    static std::string Rx(int slot) { return FreqDataToText(TrimAtNull(Data().Channels[slot].RxFreq)); }
};

TEST_F(BandDialog, LoadShowsTheModelAndTheStoredLimits) {
    // Limits are in the order Rx low, Rx high, Tx low, Tx high.
    Data().Radio.Band = BandLimits{140.5, 150, 136, 174.25};
    FrmModel f;
    EXPECT_EQ(f.objectName(), "FrmModel");
    EXPECT_EQ(f.windowTitle(), "Band Limits");
    EXPECT_EQ(f.Label1[0]->text(), "Model");
    EXPECT_EQ(f.CommandOK->text(), "&OK");
    EXPECT_EQ(f.CommandCancel->text(), "&Cancel");
    // The model label ends 50 twips left of its list.
    EXPECT_NEAR(GeometryTwips(f.Label1[0]).Left + GeometryTwips(f.Label1[0]).Width,
                GeometryTwips(f.Combo1[0]).Left - 50, 15);

    // Only one model is offered, and its list is disabled; the second list and its label are
    // hidden.
    EXPECT_EQ(f.Combo1[0]->Items(), QStringList{"K-26"});
    EXPECT_EQ(f.Combo1[0]->ListIndex(), 0);
    EXPECT_FALSE(f.Combo1[0]->isEnabled());
    EXPECT_TRUE(f.Combo1[1]->isHidden());
    EXPECT_TRUE(f.Label1[1]->isHidden());

    EXPECT_EQ(Boxes(f), (QStringList{"140.50000", "150.00000", "136.00000", "174.25000"}));
    QStringList rowTexts;
    for (const QLabel* l : f.Label2) rowTexts << l->text();
    EXPECT_EQ(rowTexts, (QStringList{"RX(", "-", "Mhz)", "TX(", "-", "Mhz)"}));
    EXPECT_FALSE(f.Text2->isEnabled());
    const QStringList bands = f.Text2->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(bands.size(), 5);
    EXPECT_EQ(bands[2], QString::fromUtf8("RX:216－280\tTX:220－260"));
}

TEST_F(BandDialog, LimitBoxesTakeDigitsAndPointOnly) {
    FrmModel f;
    f.show();
    ASSERT_TRUE(test::WaitUntilActive(f));
    f.Text1[0]->setFocus(Qt::OtherFocusReason);
    f.Text1[0]->SetText("");
    // Letters, the minus sign, the space and the comma are dropped, so "1a4-5. 5,x" leaves
    // "145.5".
    QTest::keyClicks(f.Text1[0], "1a4-5. 5,x");
    EXPECT_EQ(f.Text1[0]->Text(), "145.5");
    // Enter moves on to the next limit box; nothing is stored by it.
    QTest::keyClick(f.Text1[0], Qt::Key_Return);
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    EXPECT_TRUE(f.Text1[1]->hasSelectedText());  // the whole text, selected on focus
    EXPECT_EQ(f.Text1[1]->selectedText(), f.Text1[1]->Text());
    // The band in the data is not touched by typing or by Enter.
    EXPECT_EQ(Data().Radio.Band, BandLimits{});
}

TEST_F(BandDialog, CancelChangesNeitherBandNorChannels) {
    SetChannels({UsedChannel(1, "016000000"), UsedChannel(203, "014500000")});
    const ChannelTable before = Data().Channels;
    const BandLimits band = Data().Radio.Band;
    // Escape and Cancel must both leave without storing.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Esc" : "Cancel");
        FrmModel f;
        Type(f, {"140", "150", "140", "150"});
        if (byEscape) {
            f.show();
            QTest::keyClick(&f, Qt::Key_Escape);
        } else {
            f.CommandCancel->click();
        }
        EXPECT_TRUE(f.IsUnloaded());
        EXPECT_EQ(Data().Radio.Band, band);
        EXPECT_EQ(Data().Channels, before);
        EXPECT_EQ(WorkingBand(), band);
        // Neither way of leaving asks any question.
        EXPECT_TRUE(services_.messages.asked.empty());
    }
}

TEST_F(BandDialog, OkStoresTheFittedLimitsAndTheWorkingBandFollows) {
    FrmModel f;
    Type(f, {"170", "500", "", "abc"});
    f.CommandOK->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Band 1 (two Rx values in it); 500 is held at 174, the reversed pair is
    // put in order, the empty and unreadable Tx boxes take the band's ends.
    EXPECT_EQ(Boxes(f), (QStringList{"170.00000", "174.00000", "136.00000", "174.00000"}));
    EXPECT_EQ(Data().Radio.Band, (BandLimits{170, 174, 136, 174}));
    EXPECT_EQ(WorkingBand(), Data().Radio.Band);
    // The info text is built from the stored limits.
    EXPECT_EQ(Program().BandInfoText, "Rx(170 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_TRUE(services_.messages.asked.empty());
}

TEST_F(BandDialog, OkFromTheMenuRefitsTheChannelsAndTheGridShowsThem) {
    SetChannels({UsedChannel(1, "016000000"), UsedChannel(2, "014500000"), EmptyChannelRecord(3)});
    FrmMain w;
    ASSERT_EQ(w.MSFlexGrid1->TextMatrix(1, 1), "160.00000");

    // The action runs when the dialog is shown modally, standing in for the user.
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = dynamic_cast<FrmModel&>(d);
        Type(f, {"140", "150", "136", "174"});
        f.CommandOK->click();
    });
    w.EditorItem("FrmModel")->trigger();
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmModel"});

    EXPECT_EQ(Data().Radio.Band, (BandLimits{140, 150, 136, 174}));
    // 160 is above the new Rx high limit of 150, so it moves to 150.
    EXPECT_EQ(Rx(0), "150.00000");  // moved into the narrowed band
    EXPECT_EQ(Rx(1), "145.00000");  // already inside: unchanged
    EXPECT_EQ(Rx(2), "");           // an empty channel stays empty
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 1), "150.00000");
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(2, 1), "145.00000");
    EXPECT_TRUE(w.windowTitle().contains("Rx(140 - 150 MHz) Tx(136 - 174 MHz)")) << w.windowTitle().toStdString();
}

TEST_F(BandDialog, CancelFromTheMenuLeavesTheGridAsItWas) {
    SetChannels({UsedChannel(1, "016000000")});
    FrmMain w;
    const QString caption = w.windowTitle();
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = dynamic_cast<FrmModel&>(d);
        Type(f, {"140", "150", "140", "150"});
        f.CommandCancel->click();
    });
    w.EditorItem("FrmModel")->trigger();
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmModel"});
    EXPECT_EQ(Rx(0), "160.00000");
    EXPECT_EQ(w.MSFlexGrid1->TextMatrix(1, 1), "160.00000");
    EXPECT_EQ(w.windowTitle(), caption);
}

}  // namespace
}  // namespace k26
