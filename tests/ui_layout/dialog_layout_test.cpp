// Every dialog in both languages, in the fonts of the language files, as a
// 96 DPI screen shows it: every caption and list item fits its control,
// every control lies inside the dialog uncovered by labels, and the dialog
// with its window frame fits a 1024 x 768 screen.
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <ostream>

#include "core/state/data_state.h"
#include "dialog_catalogue.h"
#include "layout_check.h"
#include "platform/twips.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// The smallest screen the dialogs are laid out for, less a task bar, and
// the window frame a desktop adds around a dialog's client area (borders
// and title bar of the common desktops at 96 DPI).
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kTaskBarHeight = 40;
constexpr int kFrameWidth = 2 * 8;
constexpr int kFrameHeight = 31 + 8;

struct Language {
    int id;
    const char* name;
    const char* family;  // text 20 of its language file
};
constexpr Language kLanguages[] = {{1, "English", "DejaVu Sans"}, {2, "Chinese", "WenQuanYi Micro Hei"}};
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

class DialogLayout : public test::UiTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        UseLanguage(GetParam().id);
        UseLanguageFont();
        ASSERT_EQ(LogicalDpiX(), 96.0) << "the layout is measured at 96 DPI";
    }

    // Builds each case, shows it as the user would see it (the offscreen
    // screen shows nothing) and hands it to `check`.
    template <class Check>
    void ForEachDialog(Check check) {
        const std::vector<test::DialogCase> cases = test::EveryDialogCase();
        ASSERT_FALSE(cases.empty());
        for (const test::DialogCase& c : cases) {
            SCOPED_TRACE(c.name + " / " + GetParam().name);
            ResetDataState();
            const EditorWindow built = c.build();
            QDialog& dialog = *built.Dialog;
            dialog.show();
            if (c.shown) c.shown(dialog);
            check(dialog);
            dialog.hide();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogLayout, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

TEST_P(DialogLayout, ShowsTheFontOfTheLanguageFileNotAFallback) {
    ForEachDialog([](QDialog& dialog) {
        const QFontInfo font(dialog.font());
        EXPECT_EQ(font.family().toStdString(), GetParam().family);
        EXPECT_EQ(font.pointSize(), 9);
        EXPECT_TRUE(font.exactMatch());
    });
}

TEST_P(DialogLayout, EveryCaptionAndListItemFitsItsControl) {
    ForEachDialog([](QDialog& dialog) {
        const QStringList misfits = test::TextMisfits(&dialog);
        EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
    });
}

TEST_P(DialogLayout, EveryControlLiesInsideItsDialogAndNoLabelCoversAControl) {
    ForEachDialog([](QDialog& dialog) {
        const QStringList faults = test::PlacementFaults(&dialog);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    });
}

TEST_P(DialogLayout, EveryDialogWithItsFrameFitsA1024x768Screen) {
    ForEachDialog([](QDialog& dialog) {
        const QSize size = dialog.size();
        EXPECT_LE(size.width() + kFrameWidth, kScreenWidth) << size.width() << " px wide";
        EXPECT_LE(size.height() + kFrameHeight, kScreenHeight - kTaskBarHeight) << size.height() << " px high";
        // A fixed size: the user cannot shrink it over its buttons.
        EXPECT_EQ(dialog.minimumSize(), size);
        EXPECT_EQ(dialog.maximumSize(), size);
    });
}

}  // namespace
}  // namespace k26
