// The channel editor's controls: their designer names and their places.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <string>
#include <vector>

#include "chedit_fixture.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"

namespace k26::test {
namespace {

using ChEditLayout = ChEditTest;

template <class W, std::size_t N>
std::vector<QWidget*> Widgets(const std::array<W*, N>& controls) {
    return std::vector<QWidget*>(controls.begin(), controls.end());
}

// Every element of each control array must be found by findChild under the name "<array>_<index>".
// For example, element 2 of Combo3 is found as "Combo3_2". Single controls are found under their
// bare names. findChild searches all descendants, so the boxes inside Frame1 are found as well.
TEST_F(ChEditLayout, EveryControlCarriesItsDesignerName) {
    auto d = Open(1);
    // Each entry pairs an array's designer name with its controls in array order, so position i in
    // the vector is element i of the array.
    const std::pair<const char*, std::vector<QWidget*>> arrays[] = {
        {"Label1", Widgets(d->Label1)}, {"Label2", Widgets(d->Label2)}, {"Text1", Widgets(d->Text1)},
        {"Combo1", Widgets(d->Combo1)}, {"Combo3", Widgets(d->Combo3)}, {"Combo4", Widgets(d->Combo4)},
        {"Check2", Widgets(d->Check2)}, {"Check4", Widgets(d->Check4)},
    };
    for (const auto& [array, controls] : arrays) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Builds the expected name from the array name and the index, e.g. "Text1" and 3 give
            // "Text1_3".
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i);
            // A name that matches no child gives a null pointer, which differs from the member and
            // fails with the name printed.
            EXPECT_EQ(d->findChild<QWidget*>(name), controls[i]) << name.toStdString();
        }
    }
    const std::pair<const char*, QWidget*> singles[] = {
        {"Label3", d->Label3}, {"Text2", d->Text2},   {"Combo2", d->Combo2},       {"Check1", d->Check1},
        {"Check3", d->Check3}, {"Check5", d->Check5}, {"Check6", d->Check6},       {"Check7", d->Check7},
        {"Frame1", d->Frame1}, {"CommandOK", d->CommandOK}, {"CommandCancel", d->CommandCancel},
    };
    for (const auto& [name, control] : singles) {
        EXPECT_EQ(d->findChild<QWidget*>(QLatin1String(name)), control) << name;
    }
    // The two boxes of the frame stand in it.
    for (CheckBox* box : d->Check4) EXPECT_EQ(box->parentWidget(), d->Frame1);
}

// Every control with a place of its own, in twips, as the load leaves it:
// the alternate tone and code lists lie on the first list of their column.
TEST_F(ChEditLayout, ControlsStandAtTheirPlaces) {
    // The editor for channel 1 is opened without any stored channel; placement is checked as the
    // load leaves it, before any rule hides or moves a control.
    auto d = Open(1);
    using F = FrmCHEdit;
    // Controls that are never shown must start at this top and go further down in steps of 400
    // twips, e.g. Combo1 kUnusedList14 at 6000 + 2000 = 8000. All of them lie below the client
    // height of 5490 checked at the end.
    constexpr int hidden = 6000;
    // Each want value is compared as Left, Top, Width, Height. The seventh name box, kNameBox + 6,
    // is expected 6 * 240 = 1440 twips right of the first, at 3600. The Rx and Tx lists of each
    // tone row share one rectangle, as do the three code lists.
    const std::pair<QWidget*, TwipsRect> places[] = {
        {d->Text1[F::kRxBox], {2160, 240, 1455, 270}},
        {d->Text1[F::kTxBox], {2160, 600, 1455, 270}},
        {d->Text1[F::kNameBox], {2160, 1080, 255, 270}},
        {d->Text1[F::kNameBox + 6], {2160 + 6 * 240, 1080, 255, 270}},
        {d->Combo1[F::kStepList], {2160, 1440, 1455, 345}},
        {d->Combo1[F::kBandwidthList], {2160, 1800, 1455, 345}},
        {d->Combo1[F::kPowerList], {2160, 2160, 1455, 345}},
        {d->Combo1[F::kRxToneTypeList], {2160, 2520, 1455, 345}},
        {d->Combo1[F::kTxToneTypeList], {2160, 2880, 1455, 345}},
        {d->Combo1[F::kKindList], {2160, 3240, 1455, 345}},
        {d->Combo1[F::kSquelchList], {2160, 3600, 2895, 345}},
        {d->Combo1[F::kDtmfPttIdList], {2160, 3960, 1935, 345}},
        {d->Combo1[F::kFiveTonePttIdList], {2160, 4320, 1935, 345}},
        {d->Combo1[F::kScramblerList], {2160, 4680, 1935, 345}},
        {d->Combo1[F::kBusyLockList], {2160, 5040, 1935, 345}},
        {d->Combo3[F::kRxCtcssList], {3600, 2520, 1095, 345}},
        {d->Combo3[F::kRxDcsList], {3600, 2520, 1095, 345}},
        {d->Combo3[F::kTxCtcssList], {3600, 2880, 1095, 345}},
        {d->Combo3[F::kTxDcsList], {3600, 2880, 1095, 345}},
        {d->Combo4[F::kDtmfCodeList], {3600, 3240, 1095, 345}},
        {d->Combo4[F::kTwoToneCodeList], {3600, 3240, 1095, 345}},
        {d->Combo4[F::kFiveToneCodeList], {3600, 3240, 1095, 345}},
        {d->Check1, {5040, 600, 2535, 255}},
        {d->Check5, {5040, 960, 2535, 255}},
        {d->Check6, {5040, 1320, 2535, 255}},
        {d->Frame1, {4920, 1560, 2175, 975}},
        {d->Check4[F::kReverseBox], {120, 240, 1935, 255}},
        {d->Check4[F::kTalkaroundBox], {120, 600, 1935, 255}},
        {d->Check2[F::kRxSide], {4800, 2580, 2775, 255}},
        {d->Check2[F::kTxSide], {4800, 2940, 2775, 255}},
        {d->CommandOK, {4560, 4680, 1095, 375}},
        {d->CommandCancel, {6000, 4680, 1095, 375}},
        // Never shown: below the visible area.
        {d->Text1[F::kOffsetBox], {2160, hidden, 1455, 270}},
        {d->Text1[F::kUnusedBox], {5040, hidden, 255, 270}},
        {d->Text2, {5040, hidden + 400, 1095, 270}},
        {d->Label3, {4000, hidden + 400, 900, 270}},
        {d->Combo2, {2160, hidden + 400, 1455, 345}},
        {d->Combo1[F::kUnusedList3], {2160, hidden + 800, 1455, 345}},
        {d->Combo1[F::kSquelchFullList], {2160, hidden + 1200, 2895, 345}},
        {d->Combo1[F::kExtraDisplayList], {2160, hidden + 1600, 1935, 345}},
        {d->Combo1[F::kUnusedList14], {2160, hidden + 2000, 1935, 345}},
        {d->Check3, {5040, hidden + 800, 1935, 255}},
        {d->Check7, {5040, hidden + 1200, 1935, 255}},
    };
    // One pixel either way: twips are rounded to whole pixels.
    const int pixel = 15;
    // Each control is traced by its object name. Its geometry is converted to twips and every edge
    // must lie within 15 twips of the wanted value. At 15 twips per pixel, this allows one pixel
    // of rounding either way.
    for (const auto& [control, want] : places) {
        SCOPED_TRACE(control->objectName().toStdString());
        const TwipsRect got = GeometryTwips(control);
        EXPECT_NEAR(got.Left, want.Left, pixel);
        EXPECT_NEAR(got.Top, want.Top, pixel);
        EXPECT_NEAR(got.Width, want.Width, pixel);
        EXPECT_NEAR(got.Height, want.Height, pixel);
    }
    // The dialog's own geometry gives the size of its client area.
    const TwipsRect client = GeometryTwips(d.get());
    EXPECT_NEAR(client.Width, 7695, pixel);
    EXPECT_NEAR(client.Height, 5490, pixel);
}

// The designer's tab order of the controls that take the focus.
const QStringList kTabOrder = {
    "Text1_0",  "Text1_2",  "Text1_3",  "Text1_4",  "Text1_5",  "Text1_6",  "Text1_7",  "Text1_8",
    "Combo1_0", "Combo1_1", "Combo1_2", "Combo1_5", "Combo3_0", "Combo3_2", "Check2_0", "Combo1_10",
    "Combo3_1", "Combo3_3", "Check2_1", "Combo1_4", "Combo4_0", "Combo4_1", "Combo4_2", "Combo1_9",
    "Combo1_7", "Combo1_8", "Combo1_6", "Check1",   "Check5",   "Check6",   "Check4_0", "Check4_1",
    "CommandOK", "CommandCancel", "Combo1_13", "Text1_10",
};

// The focus chain holds them in that order, whatever is shown; the
// controls never shown come after them.
TEST_F(ChEditLayout, TheFocusChainHoldsTheDesignersTabOrder) {
    // Collects the object names of every widget that takes tab focus, in focus-chain order. The
    // walk starts after the dialog and stops when it comes back to the dialog, or at a null link.
    auto d = Open(1);
    QStringList chain;
    for (QWidget* w = d->nextInFocusChain(); w && w != d.get(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    // Only names listed in kTabOrder are kept, so other tab-focus widgets in the chain do not
    // disturb the comparison. The kept names must equal kTabOrder exactly, in order.
    QStringList designed;
    for (const QString& name : chain)
        if (kTabOrder.contains(name)) designed << name;
    EXPECT_EQ(designed, kTabOrder);
    // Each never-shown control must come later in the chain than Text1_10, the last designed
    // entry. A name missing from the chain gives indexOf -1, which is not greater than any found
    // index, so a missing name fails too.
    for (const char* never : {"Text1_1", "Text1_9", "Text2", "Combo2", "Combo1_11", "Combo1_12", "Check3", "Check7"})
        EXPECT_GT(chain.indexOf(QLatin1String(never)), chain.indexOf("Text1_10")) << never;
}

// Tab from the Rx box visits the controls in that order, passing over
// those hidden or disabled, and comes round to the Rx box again.
TEST_F(ChEditLayout, TabGoesInTheDesignersOrderPastHiddenAndDisabledControls) {
    // The 2-tone and 5-tone switches stay on, so only the DTMF-related controls are affected by
    // this switch.
    SetSwitches(false, true, true);  // no DTMF PTT-ID list
    // Channel 1 stores Rx tone type 1, Tx tone type 2 and kind 3. The tab walk for it should skip
    // the six controls the test expects these settings to hide.
    ChannelRecord ch = StoredChannel(1, "014550000");
    ch.RxToneType = 1;
    ch.TxToneType = 2;
    ch.SignalKind = 3;
    Put(ch);
    // The test expects channel 2, with this stored Rx text, to open with only its Rx box and the
    // two buttons in the tab walk.
    Put(StoredChannel(2, "FFFFFFFFF"));
    const struct {
        int id;
        QStringList visited;
    } cases[] = {
        {1, [] {
             // The expected walk is kTabOrder with the hidden controls removed, order kept. These
             // are the Rx list and side box not used by Rx type 1, the Tx list not used by Tx type
             // 2, the code lists other than kind 3's, and Combo1_7.
             QStringList shown = kTabOrder;
             for (const char* hidden : {"Combo3_2", "Check2_0", "Combo3_1", "Combo4_0", "Combo4_1", "Combo1_7"})
                 shown.removeOne(QLatin1String(hidden));
             return shown;
         }()},
        // An empty channel takes input in its Rx box alone.
        {2, {"Text1_0", "CommandOK", "CommandCancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new, shown and active editor is opened for each case, so focus and visibility do not
        // carry over from the previous case.
        auto d = Open(c.id);
        ShowActive(*d);
        d->Text1[FrmCHEdit::kRxBox]->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // The walk is capped at 60 presses, which ends the loop if the focus never returns to the
        // Rx box; kTabOrder has 36 names. The n > 0 test is needed because the walk starts on the
        // Rx box itself.
        for (int n = 0; n < 60; ++n) {
            QWidget* focus = QApplication::focusWidget();
            // A null focus widget means no widget of the application holds the focus; the case
            // stops there.
            ASSERT_NE(focus, nullptr);
            if (n > 0 && focus == d->Text1[FrmCHEdit::kRxBox]) break;
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(visited, c.visited);
    }
}

}  // namespace
}  // namespace k26::test
