// A code longer than the code column is read from its first digit, and the
// whole code shows as a tool tip over its cell; in both languages' fonts.
#include <QHelpEvent>
#include <QToolTip>

#include "frm_5tone_fixture.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

using test::MakeEntry;
using test::Stored5Tone;

class FiveToneCodeCell : public test::FiveToneTest {
protected:
    void TearDown() override { CloseTip(); }

    // Closes the tip at once (hideText() lets it fade out first).
    static void CloseTip() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel")) w->close();
    }
    static QString TipOver(const Frm5Tone& f, int row, int col) {
        CloseTip();
        const FlexGrid* g = f.MSHFlexGrid1;
        QWidget* viewport = g->ViewportOf(row, col);
        const QPoint at = CellCenter(g, row, col);
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(FiveToneCodeCell, ALongCodeReadsFromItsFirstDigitAndShowsWholeAsATip) {
    // 40 of the widest digits, none repeated next to itself.
    std::string longest;
    for (int i = 0; i < 20; ++i) longest += "DC";
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        UseLanguageFont();
        Stored5Tone().Entries[1] = MakeEntry(longest, 40);
        Stored5Tone().Entries[2] = MakeEntry("12345", 5);
        const auto f = OpenShown();
        const FlexGrid* g = f->MSHFlexGrid1;
        ASSERT_EQ(Cell(*f, 1, Frm5Tone::kColCode).toStdString(), longest);
        // The column is too narrow for 40 digits: they start at its left edge.
        EXPECT_TRUE(g->IsCellTextCut(1, Frm5Tone::kColCode));
        EXPECT_EQ(g->EffectiveAlignment(1, Frm5Tone::kColCode) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(g->EffectiveAlignment(2, Frm5Tone::kColCode) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(TipOver(*f, 1, Frm5Tone::kColCode).toStdString(), longest);
        // A code that fits needs no tip; the head stays centred, the other
        // columns too.
        EXPECT_EQ(TipOver(*f, 2, Frm5Tone::kColCode), QString());
        EXPECT_EQ(g->EffectiveAlignment(0, Frm5Tone::kColCode), Qt::AlignCenter);
        EXPECT_EQ(g->EffectiveAlignment(1, Frm5Tone::kColStandard), Qt::AlignCenter);
    }
}

}  // namespace
}  // namespace k26
