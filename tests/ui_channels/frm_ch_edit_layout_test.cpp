// The channel editor's controls: their designer names and their places.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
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

TEST_F(ChEditLayout, EveryControlCarriesItsDesignerName) {
    auto d = Open(1);
    const std::pair<const char*, std::vector<QWidget*>> arrays[] = {
        {"Label1", Widgets(d->Label1)}, {"Label2", Widgets(d->Label2)}, {"Text1", Widgets(d->Text1)},
        {"Combo1", Widgets(d->Combo1)}, {"Combo3", Widgets(d->Combo3)}, {"Combo4", Widgets(d->Combo4)},
        {"Check2", Widgets(d->Check2)}, {"Check4", Widgets(d->Check4)},
    };
    for (const auto& [array, controls] : arrays) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i);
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
    auto d = Open(1);
    using F = FrmCHEdit;
    constexpr int hidden = 6000;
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
    for (const auto& [control, want] : places) {
        SCOPED_TRACE(control->objectName().toStdString());
        const TwipsRect got = GeometryTwips(control);
        EXPECT_NEAR(got.Left, want.Left, pixel);
        EXPECT_NEAR(got.Top, want.Top, pixel);
        EXPECT_NEAR(got.Width, want.Width, pixel);
        EXPECT_NEAR(got.Height, want.Height, pixel);
    }
    const TwipsRect client = GeometryTwips(d.get());
    EXPECT_NEAR(client.Width, 7695, pixel);
    EXPECT_NEAR(client.Height, 5490, pixel);
}

}  // namespace
}  // namespace k26::test
