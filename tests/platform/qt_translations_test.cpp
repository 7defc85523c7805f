// Qt's own texts follow the language of the user interface: the standard
// buttons of a message box and the file dialog's labels.
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/qt/ui_test_fixture.h"

namespace k26 {
namespace {

QStringList ButtonTexts() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    QStringList texts;
    for (const QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
        texts << box.button(b)->text().remove(QLatin1Char('&'));
    return texts;
}

bool HasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
    return false;
}

using QtTranslations = test::UiTest;

TEST_F(QtTranslations, StandardButtonsAndFileDialogsFollowTheLanguage) {
    UseQtTranslations(1);
    const QStringList english = ButtonTexts();
    EXPECT_EQ(english, (QStringList{"OK", "Cancel", "Yes", "No"}));

    // Switched to Chinese and back, twice: no catalog stays behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(UseQtTranslations(2));
        const QStringList chinese = ButtonTexts();
        for (const QString& t : chinese) EXPECT_TRUE(HasChinese(t)) << t.toStdString();
        EXPECT_TRUE(HasChinese(QCoreApplication::translate("QFileDialog", "Look in:")));
        EXPECT_TRUE(HasChinese(QCoreApplication::translate("QFileDialog", "File &name:")));

        EXPECT_TRUE(UseQtTranslations(1));
        EXPECT_EQ(ButtonTexts(), english);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    }
}

}  // namespace
}  // namespace k26
