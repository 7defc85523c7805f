// The dialogs show the font of the language file (texts 20 and 21), which
// their layout is measured in, from the main window's load on and after a
// language switch; not a font the system happens to fall back to.
#include <QFontInfo>
#include <QPushButton>

#include "ui/main/frm_main.h"
#include "ui/main/frm_password.h"
#include "ui_fixture.h"

namespace k26 {
namespace {

using LanguageFont = test::UiFixture;

std::string FamilyOf(const QWidget& w) { return QFontInfo(w.font()).family().toStdString(); }

TEST_F(LanguageFont, TheMainWindowGivesEveryDialogTheFontOfItsLanguage) {
    UseLanguage(2);
    FrmMain window;
    {
        FrmPassWord dialog;
        EXPECT_EQ(FamilyOf(dialog), "WenQuanYi Micro Hei");
        EXPECT_EQ(QFontInfo(dialog.font()).pointSize(), 9);
        EXPECT_EQ(FamilyOf(*dialog.CommandOK), "WenQuanYi Micro Hei");
    }
    UseLanguage(1);
    window.Form_ReLoad();
    FrmPassWord dialog;
    EXPECT_EQ(FamilyOf(dialog), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(dialog.font()).pointSize(), 9);
}

}  // namespace
}  // namespace k26
