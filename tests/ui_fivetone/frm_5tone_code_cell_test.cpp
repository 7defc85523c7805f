// A code longer than the code column is read from its first digit, and the
// whole code shows as a tool tip over its cell; in both languages' fonts.
#include "frm_5tone_fixture.h"
#include "support/qt/tool_tips.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

using test::MakeEntry;
using test::Stored5Tone;

class FiveToneCodeCell : public test::FiveToneTest {
protected:
    void TearDown() override { test::CloseToolTips(); }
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
        EXPECT_EQ(test::ToolTipOver(*g, 1, Frm5Tone::kColCode).toStdString(), longest);
        // A code that fits needs no tip; the head stays centred, the other
        // columns too.
        EXPECT_EQ(test::ToolTipOver(*g, 2, Frm5Tone::kColCode), QString());
        EXPECT_EQ(g->EffectiveAlignment(0, Frm5Tone::kColCode), Qt::AlignCenter);
        EXPECT_EQ(g->EffectiveAlignment(1, Frm5Tone::kColStandard), Qt::AlignCenter);
    }
}

}  // namespace
}  // namespace k26
