// A message whose text holds a run too wide for its box (a file name of
// many characters, with no blank or "/" in it) is broken at the box's edge
// instead of cut there, in both languages; the text copied from the box is
// the text itself. A box of rich text keeps its text as it is.
#include "platform/line_breaks.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/print/print_failure.h"
#include "core/print/print_texts.h"
#include "core/state/program_state.h"
#include "platform/message_box.h"
#include "support/qt/waits.h"

namespace k26 {
namespace {

// A path with one folder name of 175 characters.
const std::string kLongPath = "/home/tech/" + std::string(175, 'W') + "/report.pdf";

// A path with one folder name just narrower than the screen (67 characters
// of the test screen's 800 pixels): a box that let a run stand whole up to
// the screen's width would cut it at its edge.
std::string NearlyScreenWidePath() {
    const QFontMetrics metrics(QApplication::font());
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    int characters = 0;
    while (metrics.horizontalAdvance(QString(characters + 1, u'W')) < screen) ++characters;
    return "/home/tech/" + std::string(static_cast<std::size_t>(characters), 'W') + "/report.pdf";
}

QString Unbroken(QString text) { return text.remove(kLineBreakPlace); }

// The message of a job to `file` the full disk failed, in `language`.
QString FullDiskMessage(int language, const std::string& file) {
    Program().UiLanguage = language;
    PrintFailure failure;
    failure.Reason = PrintFailureReason::System;
    failure.File = file;
    failure.Error = ENOSPC;
    return QString::fromStdString(PrintFailureMessage(failure));
}

class LineBreaks : public ::testing::Test {
protected:
    LineBreaks() {
        ResetProgramState();
        InitPrintTexts();
    }
    ~LineBreaks() override { ResetProgramState(); }
    const QFontMetrics metrics_{QApplication::font()};
};

TEST_F(LineBreaks, ATextWhoseRunsFitIsLeftAsItIs) {
    for (const int language : {kUiLanguageEnglish, kUiLanguageChinese}) {
        const QString text = FullDiskMessage(language, "/home/tech/reports/report.pdf");
        EXPECT_EQ(WithLineBreakPlaces(text, metrics_, 400), text);
    }
    EXPECT_EQ(WithLineBreakPlaces(QString(), metrics_, 400), QString());
    EXPECT_EQ(WithLineBreakPlaces(QStringLiteral("Line 1\n<b>not bold</b>"), metrics_, 400),
              QStringLiteral("Line 1\n<b>not bold</b>"));
}

TEST_F(LineBreaks, AnOverWideRunBreaksAfterItsSlashesAndAnywhereInAnOverWidePart) {
    const int room = metrics_.horizontalAdvance(QString(40, u'W'));
    for (const int language : {kUiLanguageEnglish, kUiLanguageChinese}) {
        SCOPED_TRACE(language);
        const QString text = FullDiskMessage(language, kLongPath);
        const QString broken = WithLineBreakPlaces(text, metrics_, room);
        EXPECT_EQ(Unbroken(broken), text);
        // The short names whole, the long one broken anywhere.
        for (const char* name : {"home/", "tech/", "report.pdf"}) EXPECT_TRUE(broken.contains(QLatin1String(name)));
        EXPECT_TRUE(broken.contains(QStringLiteral("W\u200BW\u200BW")));
        // Every piece between two places fits the room.
        for (const QString& piece : broken.split(kLineBreakPlace))
            EXPECT_LE(metrics_.horizontalAdvance(piece.trimmed()), room) << piece.toStdString();
        // What stands before the path is left as it was.
        const QString before = text.left(text.indexOf(u'/'));
        EXPECT_TRUE(broken.startsWith(before));
        EXPECT_FALSE(before.contains(kLineBreakPlace));
    }
    // A character with its combining mark stays whole.
    const QString marked = QString(120, u'e').replace(60, 1, QStringLiteral("e\u0301"));
    const QString broken = WithLineBreakPlaces(marked, metrics_, room);
    EXPECT_TRUE(broken.contains(QStringLiteral("e\u0301\u200B")));
    EXPECT_EQ(Unbroken(broken), marked);
}

// The real box, driven from a timer inside its own modal loop: the
// program's own, and Qt's (as the print dialog shows one for a file that
// cannot be written) while the boxes shown have their long runs broken; a
// name far wider than the box, and one just narrower than the screen.
TEST_F(LineBreaks, TheBoxShowsALongFileNameWhollyWithinItsWidthAndCopiesItAsItIs) {
    struct Shown {
        const char* name;
        std::function<void(const QString&)> show;
    };
    const Shown boxes[] = {
        {"the program's box",
         [](const QString& text) { QtMessageBoxes().Show(text, MsgButtons::Ok, MsgIcon::Critical); }},
        {"Qt's own box",
         [](const QString& text) {
             const LongRunsBrokenInMessageBoxes broken;
             QMessageBox::warning(nullptr, QStringLiteral("Print"), text);
         }},
    };
    for (const std::string& path : {kLongPath, NearlyScreenWidePath()}) {
        for (const Shown& way : boxes) {
            for (const int language : {kUiLanguageEnglish, kUiLanguageChinese}) {
                SCOPED_TRACE(std::string(way.name) +
                             (language == kUiLanguageChinese ? ", in Chinese" : ", in English") + ", a path of " +
                             std::to_string(path.size()) + " characters");
                const QString text = FullDiskMessage(language, path);
                QString label;
                QRect textRect, labelRect, boxRect, screen;
                QString copied;
                test::ShowAndActWhenUp<QMessageBox>(
                    [&] { way.show(text); },
                    [&](QMessageBox& box) {
                        auto* shown = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                        if (shown) {
                            label = shown->text();
                            // The text as the label lays it out in its room.
                            const QRect room = shown->contentsRect();
                            textRect = shown->fontMetrics().boundingRect(
                                room, int(shown->alignment()) | Qt::TextWordWrap, shown->text());
                            textRect.moveTopLeft(room.topLeft());
                            labelRect = QRect(shown->mapTo(&box, room.topLeft()), room.size());
                        }
                        boxRect = box.rect();
                        screen = box.screen()->availableGeometry();
                        // The user selects the whole text and copies it.
                        QApplication::clipboard()->clear();
                        if (shown) {
                            shown->setSelection(0, static_cast<int>(shown->text().size()));
                            QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
                        }
                        copied = QApplication::clipboard()->text();
                        box.button(QMessageBox::Ok)->click();
                    });
                ASSERT_FALSE(label.isEmpty()) << "no label in the box";
                EXPECT_EQ(Unbroken(label), text);
                // Each line within the label's room, the room within the box, the
                // box within the screen.
                EXPECT_LE(textRect.width(), labelRect.width());
                EXPECT_LE(textRect.height(), labelRect.height());
                EXPECT_TRUE(boxRect.contains(labelRect)) << labelRect.right() << " beyond " << boxRect.right();
                EXPECT_LE(boxRect.width(), screen.width());
                EXPECT_EQ(copied, text);
            }
        }
    }
}

// A box of rich text or Markdown keeps its text as it is, however long a
// run of it: a place to break inside an href= or a src= would change where
// it leads. A box of plain text has its runs broken, also where its text
// looks like markup.
TEST_F(LineBreaks, OnlyABoxOfPlainTextHasItsLongRunsBroken) {
    const QString path = QString::fromStdString(kLongPath);
    const QString markup = QStringLiteral("<p>Printed to <a href=\"file://%1\">%1</a>.</p><img src=\"%1\">").arg(path);
    struct Case {
        const char* name;
        Qt::TextFormat format;
        QString text;
        bool broken;
    };
    const Case cases[] = {
        {"rich text", Qt::RichText, markup, false},
        {"rich text by the automatic format", Qt::AutoText, markup, false},
        {"Markdown", Qt::MarkdownText, QStringLiteral("Printed to [%1](file://%1).").arg(path), false},
        {"plain text that looks like markup", Qt::PlainText, markup, true},
        {"plain text by the automatic format", Qt::AutoText, QStringLiteral("Printed to %1.").arg(path), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        test::ShowAndActWhenUp<QMessageBox>(
            [&] {
                const LongRunsBrokenInMessageBoxes broken;
                QMessageBox box(QMessageBox::Information, QStringLiteral("Print"), QString(), QMessageBox::Ok);
                box.setTextFormat(c.format);
                box.setText(c.text);
                box.exec();
            },
            [&](QMessageBox& box) {
                shown = box.text();
                box.button(QMessageBox::Ok)->click();
            });
        ASSERT_FALSE(shown.isEmpty()) << "the box did not come up";
        if (c.broken) {
            EXPECT_TRUE(shown.contains(kLineBreakPlace)) << shown.toStdString();
            EXPECT_EQ(Unbroken(shown).toStdString(), c.text.toStdString());
        } else {
            EXPECT_EQ(shown.toStdString(), c.text.toStdString());
        }
    }
}

}  // namespace
}  // namespace k26
