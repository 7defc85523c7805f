// The code column shows the widest code whole, in its cell and in the cell's
// editor, in both languages' fonts, and the description box that gives it
// the room still shows every line whole. Where no room is enough (a larger
// font), a code is read from its first digit, ends in "…" and shows whole
// as a tool tip over its cell.
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <string>

#include "frm_5tone_fixture.h"
#include "platform/twips.h"
#include "support/qt/tool_tips.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

using test::MakeEntry;
using test::Stored5Tone;

constexpr int kCol = Frm5Tone::kColCode;
const char kHexDigits[] = "0123456789ABCDEF";

// A code of 40 of one digit: row k + 1 holds digit k.
std::string CodeOfDigit(int k) { return std::string(40, kHexDigits[k]); }

// A style whose line-edit frame widens with the field: a pixel on either
// side, and one more for every 128 pixels of its width, as a frame drawn to
// scale. A field's room is not its size less a frame of one width.
class FrameToScaleStyle : public QProxyStyle {
public:
    FrameToScaleStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    static int FrameAt(int width) { return 1 + width / 128; }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type != CT_LineEdit) return QProxyStyle::sizeFromContents(type, option, size, widget);
        int width = size.width();
        while (width - 2 * FrameAt(width) < size.width()) ++width;
        return {width, size.height() + 4};
    }
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element != SE_LineEditContents) return QProxyStyle::subElementRect(element, option, widget);
        const int frame = FrameAt(option->rect.width());
        return option->rect.adjusted(frame, 2, -frame, -2);
    }
};

class FiveToneCodeCell : public test::FiveToneTest {
protected:
    FiveToneCodeCell() : style_(QApplication::style()->name()) {}
    void TearDown() override {
        test::CloseToolTips();
        qApp->setStyleSheet(QString());
        if (QApplication::style()->name() != style_) QApplication::setStyle(style_);
    }

    // The language and its font, bigger by `extraPoints`.
    static void UseLanguageWithFont(int language, int extraPoints = 0) {
        UseLanguage(language);
        UseLanguageFont();
        QFont font = QApplication::font();
        font.setPointSize(font.pointSize() + extraPoints);
        QApplication::setFont(font);
    }
    static void StoreWidestCodes() {
        for (int k = 0; k < 16; ++k) Stored5Tone().Entries[k + 1] = MakeEntry(CodeOfDigit(k), 40);
    }
    // User-defined tones of the most characters, "-3276.8" Hz.
    static void StoreWidestUserTones() { Stored5Tone().UserToneTable.fill(-32768); }
    // Pixels of `text` in the grid's font, as it draws it.
    static qreal TextWidth(const FlexGrid& g, const QString& text) {
        return QFontMetricsF(g.Table()->font(), g.Table()).horizontalAdvance(text);
    }
    // The room a cell of the code column gives its text: the cell less the
    // margins the item view draws its text in.
    static int CellRoom(const FlexGrid& g, int row) {
        const QWidget* view = g.Table();
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return g.CellRect(row, kCol).width() - 2 * margin;
    }
    // Every line of every standard's description fits the box: it never
    // needs its horizontal scroll bar. The standards of the list, then the
    // two that only a description shows: EIA, and the user-defined one
    // (any other name).
    static void ExpectEveryDescriptionWhole(Frm5Tone& f) {
        const auto expectWhole = [&f](const std::string& standard) {
            QApplication::processEvents();
            EXPECT_EQ(f.Text1->horizontalScrollBar()->maximum(), 0) << standard;
            // Its widest line within the box's room.
            const QFontMetricsF fm(f.Text1->font(), f.Text1);
            qreal widest = 0;
            for (const QString& line : f.Text1->toPlainText().split(QLatin1Char('\n')))
                widest = std::max(widest, fm.horizontalAdvance(line));
            const qreal room = f.Text1->viewport()->width() - 2 * f.Text1->document()->documentMargin();
            EXPECT_LE(widest, room) << standard;
        };
        ListBox* standards = f.Combo1[Frm5Tone::kStandard];
        for (int i = 0; i < standards->count(); ++i) {
            standards->SetListIndex(i);
            expectWhole(standards->currentText().toStdString());
        }
        f.Show5ToneStandard(QStringLiteral("EIA"));
        expectWhole("EIA");
        f.Show5ToneStandard(QString());
        expectWhole("user-defined");
    }
    // In both languages' fonts: every code of 40 digits shows whole in its
    // cell, the editor over the widest shows it without scrolling (its cursor
    // moves from the first digit to behind the last by the code's whole
    // width), and the description box that gave the room still shows each
    // standard whole; the dialog keeps its size.
    void ExpectTheWidestCodeWhole() {
        for (int language : {1, 2}) {
            SCOPED_TRACE(language);
            UseLanguageWithFont(language);
            StoreWidestCodes();
            StoreWidestUserTones();
            const auto f = OpenShown();
            const FlexGrid* g = f->MSHFlexGrid1;
            int widest = 1;
            for (int k = 0; k < 16; ++k) {
                const QString code = QString::fromStdString(CodeOfDigit(k));
                ASSERT_EQ(Cell(*f, k + 1, kCol), code);
                EXPECT_FALSE(g->IsCellTextCut(k + 1, kCol)) << code.toStdString();
                EXPECT_LE(std::ceil(TextWidth(*g, code)), CellRoom(*g, k + 1)) << code.toStdString();
                if (TextWidth(*g, code) > TextWidth(*g, Cell(*f, widest, kCol))) widest = k + 1;
            }
            ClickCell(*f, widest, kCol);
            ASSERT_TRUE(f->Text3->isVisible());
            ASSERT_EQ(f->Text3->text(), Cell(*f, widest, kCol));
            const auto cursorX = [&f](int position) {
                f->Text3->setCursorPosition(position);
                f->Text3->repaint();  // the line edit scrolls to its cursor as it paints
                return f->Text3->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
            };
            const int last = cursorX(40);
            const int first = cursorX(0);
            const QFontMetricsF fm(f->Text3->font(), f->Text3);
            EXPECT_GE(last - first, std::floor(fm.horizontalAdvance(f->Text3->text())));
            ExpectEveryDescriptionWhole(*f);
            EXPECT_EQ(f->width(), TwipsToPixelsX(Frm5Tone::Table().Form.Width));
            EXPECT_LE(f->Text1->geometry().right(), f->width());
            EXPECT_LE(g->geometry().right(), f->Text1->x());
        }
    }

    // The application's style when the test began.
    const QString style_;
};

TEST_F(FiveToneCodeCell, TheWidestCodeShowsWholeInItsCellAndItsEditorInBothLanguages) { ExpectTheWidestCodeWhole(); }

// Styles that draw the editor's frame wider than a cell's margins, by one
// width or to scale: the editor's room is what the style makes of it at the
// code's width.
TEST_F(FiveToneCodeCell, AnEditorWithAWiderFrameStillShowsTheWidestCodeWhole) {
    for (const bool toScale : {false, true}) {
        SCOPED_TRACE(toScale ? "a frame to scale" : "a frame of 4 pixels");
        if (toScale) {
            qApp->setStyleSheet(QString());
            QApplication::setStyle(new FrameToScaleStyle);
        } else {
            qApp->setStyleSheet(QStringLiteral("QLineEdit { border: 4px solid gray; }"));
        }
        ExpectTheWidestCodeWhole();
    }
}

TEST_F(FiveToneCodeCell, WhereNoRoomIsEnoughACodeEndsInAnEllipsisAndShowsWholeAsATip) {
    // 40 of the widest digits, none repeated next to itself.
    std::string longest;
    for (int i = 0; i < 20; ++i) longest += "DC";
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        // The language's font at 14 points, not 9: no room of the dialog
        // holds 40 digits.
        UseLanguageWithFont(language, 5);
        Stored5Tone().Entries[1] = MakeEntry(longest, 40);
        Stored5Tone().Entries[2] = MakeEntry("12345", 5);
        StoreWidestUserTones();
        const auto f = OpenShown();
        const FlexGrid* g = f->MSHFlexGrid1;
        ASSERT_EQ(Cell(*f, 1, kCol).toStdString(), longest);
        // Cut, marked as cut and read from its first digit.
        EXPECT_TRUE(g->IsCellTextCut(1, kCol));
        EXPECT_TRUE(g->ColElidesCutText(kCol));
        EXPECT_EQ(g->EffectiveAlignment(1, kCol) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(g->EffectiveAlignment(2, kCol) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_EQ(test::ToolTipOver(*g, 1, kCol).toStdString(), longest);
        // A code that fits needs no tip; the head stays centred, the other
        // columns too.
        EXPECT_EQ(test::ToolTipOver(*g, 2, kCol), QString());
        EXPECT_EQ(g->EffectiveAlignment(0, kCol), Qt::AlignCenter);
        EXPECT_EQ(g->EffectiveAlignment(1, Frm5Tone::kColStandard), Qt::AlignCenter);
        // The column took no more than the description box could give.
        ExpectEveryDescriptionWhole(*f);
    }
}

}  // namespace
}  // namespace k26
