// The print-selection dialog.
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "core/print/print_texts.h"
#include "platform/check_box.h"
#include "print/frm_print_list.h"
#include "print/print_report.h"
#include "print/qt_printer.h"
#include "print/report_sections.h"
#include "print_fixture.h"
#include "support/qt/waits.h"
#include "ui/common/editor_registry.h"

namespace k26::test {
namespace {

class FrmPrintListTest : public PrintTest {
protected:
    // Reads each box's Value in Check1 order, so the result compares element by element with a
    // vector such as std::vector<int>(10, 0) for the ten items.
    static std::vector<int> Ticks(const FrmPrintList& d) {
        std::vector<int> ticks;
        for (const CheckBox* box : d.Check1) ticks.push_back(box->Value());
        return ticks;
    }
    // Tells whether a job wrote the fixture's PDF at all; it stays absent after an empty selection
    // or a cancelled print dialog.
    bool PdfExists() const { return QFile::exists(QString::fromStdString(pdf_.string())); }
};

TEST_F(FrmPrintListTest, CaptionsInBothLanguages) {
    // One row per UI language: 1 gives the English captions and 2 the Chinese ones, as the
    // expected strings show.
    struct Case {
        int language;
        const char* selAll;
        const char* clrAll;
        const char* set;
        const char* ok;
        const char* cancel;
        const char* item0;
        const char* item9;
    };
    const Case cases[] = {
        {1, "Select &All", "&Clear All", "&Set", "&OK", "&Cancel", "Channel Infomation", "Emergency Alarm"},
        {2, "选择所有(&A)", "清除所有(&C)", "设置(&S)", "确定(&O)", "取消(&C)", "信道信息", "紧急报警"},
    };
    for (const Case& c : cases) {
        // The language is set before the dialog is constructed, so every caption is checked in
        // that language.
        UseLanguage(c.language);
        FrmPrintList d;
        EXPECT_EQ(d.windowTitle(), "Print List") << c.language;
        EXPECT_EQ(d.CommandSelAll->text(), QString::fromUtf8(c.selAll));
        EXPECT_EQ(d.CommandClrAll->text(), QString::fromUtf8(c.clrAll));
        EXPECT_EQ(d.CommandSet->text(), QString::fromUtf8(c.set));
        EXPECT_EQ(d.Command1->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(d.Command2->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(d.Check1[0]->text(), QString::fromUtf8(c.item0));
        EXPECT_EQ(d.Check1[9]->text(), QString::fromUtf8(c.item9));
        // Besides the two spot checks, every row of the item table must match the caption
        // PrintItemCaption gives it, indexed by row.Item.
        for (const PrintItemRow& row : PrintItemRows())
            EXPECT_EQ(d.Check1[row.Item]->text().toStdString(), PrintItemCaption(row)) << row.Item;
    }
}

// Each named item is captioned with its report part and prints that part's
// section.
TEST_F(FrmPrintListTest, EachNamedItemCaptionsAndPrintsItsPart) {
    UseLanguage(1);
    FrmPrintList d;
    struct Case {
        int item;
        std::string caption;
        PrintSection section;
    };
    // A null section for the VHF and radio items means they have no section of their own, which
    // agrees with the print test finding no such lines in the PDF.
    const Case cases[] = {
        {kPrintChannels, "Channel Infomation", &Prt_UHFChannel},
        {kPrintVhfChannels, InUiLanguage(PrintTexts().PrintTextVhfChannel), nullptr},
        {kPrintRadioChannels, InUiLanguage(PrintTexts().PrintTextRadioChannel), nullptr},
        {kPrintOptions, InUiLanguage(PrintTexts().PrintTextOption), &Prt_Option},
        {kPrintDtmf, InUiLanguage(PrintTexts().PrintTextDtmf), &Prt_DTMF},
        {kPrintTwoTone, InUiLanguage(PrintTexts().PrintText2Tone), &Prt_2Tone},
        {kPrintFiveTone, InUiLanguage(PrintTexts().PrintText5Tone), &Prt_5Tone},
        {kPrintCommBook, InUiLanguage(PrintTexts().PrintTextCommBook), &Prt_CommBook},
        {kPrintEmbedded, InUiLanguage(PrintTexts().PrintTextEmbedded), &Prt_EMG},
        {kPrintAlarm, "Emergency Alarm", &Prt_Alert},
    };
    // The table must hold exactly kPrintItemCount rows, so an item added without a row fails here.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kPrintItemCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Indexing by the item constant ties each check to the constant's value, not to the row's
        // place in the table.
        EXPECT_EQ(d.Check1[static_cast<std::size_t>(c.item)]->text().toStdString(), c.caption);
        EXPECT_EQ(PrintItemRows()[static_cast<std::size_t>(c.item)].Section, c.section);
    }
}

TEST_F(FrmPrintListTest, OpensWithNothingTickedItemsOneAndTwoHiddenNoDefaultButton) {
    FrmPrintList d;
    EXPECT_EQ(Ticks(d), std::vector<int>(10, 0));
    // Only indices 1 and 2 are hidden; every other item is shown.
    for (int i = 0; i < kPrintItemCount; ++i) EXPECT_EQ(d.Check1[i]->isHidden(), i == 1 || i == 2) << i;
    // With no default or auto-default button, pressing Enter activates no button.
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    // The visible items stand one under the other in the order 0, 3..9.
    const int order[] = {0, 3, 4, 5, 6, 7, 8, 9};
    // Comparing each entry with the one before it proves that y strictly increases through 0, 3, 4
    // and so on up to 9.
    for (std::size_t k = 1; k < std::size(order); ++k)
        EXPECT_LT(d.Check1[order[k - 1]]->y(), d.Check1[order[k]]->y()) << order[k];
    // Items 1 and 2 lie below the client area.
    EXPECT_GE(d.Check1[1]->y(), d.height());
}

TEST_F(FrmPrintListTest, SetHasTheFocusAndTheTabOrderFollowsTheDesign) {
    FrmPrintList d;
    // The dialog is shown and waited on until active, since the focus widget only means something
    // for an active window.
    d.show();
    ASSERT_TRUE(WaitUntilActive(d));
    EXPECT_EQ(QApplication::focusWidget(), d.CommandSet);
    const QWidget* expected[] = {d.Command2, d.Command1, d.CommandClrAll, d.CommandSelAll, d.Check1[4],
                                 d.Check1[3], d.Check1[5]};
    // Tab skips the hidden items 2 and 1, and item 0 comes before 5.
    QWidget* current = d.CommandSet;
    std::vector<const QWidget*> seen;
    // Eight steps from Set; the inner loop skips widgets that are hidden or take no focus, as a
    // Tab press would.
    for (int i = 0; i < 8; ++i) {
        current = current->nextInFocusChain();
        while (!current->isVisible() || current->focusPolicy() == Qt::NoFocus) current = current->nextInFocusChain();
        seen.push_back(current);
    }
    EXPECT_EQ(seen[0], expected[0]);
    EXPECT_EQ(seen[1], expected[1]);
    EXPECT_EQ(seen[2], expected[2]);
    EXPECT_EQ(seen[3], expected[3]);
    EXPECT_EQ(seen[4], expected[4]);
    EXPECT_EQ(seen[5], expected[5]);
    // Item 0 falls between items 3 and 5, so the order after the buttons is 4, 3, 0, 5.
    EXPECT_EQ(seen[6], d.Check1[0]);
    EXPECT_EQ(seen[7], expected[6]);
}

TEST_F(FrmPrintListTest, OkWithNothingTickedAsksForItemsAndPrintsNothing) {
    const std::pair<int, const char*> cases[] = {{1, "Please select printing items."}, {2, "请选择打印项目。"}};
    for (const auto& [language, message] : cases) {
        UseLanguage(language);
        // Cleared on each pass, so the message list holds only this language's warning.
        services_.messages.asked.clear();
        // Flags left by an earlier job; the checks below prove that the refused OK overwrote none
        // of them.
        PrintState().PrintItemFlags = {1, 0, 0, 1};
        FrmPrintList d;
        // The dialog opens with nothing ticked, so OK meets an empty selection.
        d.Command1->click();
        EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromUtf8(message)});
        EXPECT_EQ(services_.messages.asked[0].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(d.IsUnloaded());
        EXPECT_EQ(dialogs_.printShown, 0);
        EXPECT_EQ(PrintState().PrintItemFlags[0], 1);  // nothing stored
        EXPECT_EQ(PrintState().PrintItemFlags[3], 1);
        EXPECT_FALSE(PdfExists());
    }
}

TEST_F(FrmPrintListTest, SelectAllTicksEveryItemAndClearAllUnticksThemAll) {
    FrmPrintList d;
    // One item is ticked first, so Select All is shown working from a partial state; Clear All
    // then resets all ten.
    d.Check1[5]->SetValue(1);
    d.CommandSelAll->click();
    EXPECT_EQ(Ticks(d), std::vector<int>(10, 1));
    d.CommandClrAll->click();
    EXPECT_EQ(Ticks(d), std::vector<int>(10, 0));
}

TEST_F(FrmPrintListTest, OkStoresTheTicksPrintsAndCloses) {
    FrmPrintList d;
    d.CommandSelAll->click();
    d.Command1->click();
    EXPECT_EQ(dialogs_.printShown, 1);
    // PrintOk is -1 after a completed job and 0 after a cancelled print dialog, as the next test
    // shows.
    EXPECT_EQ(PrintState().PrintOk, -1);
    for (int i = 0; i < kPrintItemCount; ++i) EXPECT_EQ(PrintState().PrintItemFlags[i], 1) << i;
    EXPECT_TRUE(d.IsUnloaded());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The output is read back; the channel section's heading must appear on page 1.
    const PdfDocument doc = ReadPdf(pdf_);
    ASSERT_FALSE(doc.Pages.empty());
    EXPECT_NE(doc.FindLine(1, "Channel Information"), nullptr);
    // Items 1 and 2 print nothing of their own.
    EXPECT_EQ(doc.CountLines("VHF Channel"), 0);
    EXPECT_EQ(doc.CountLines("Radio Channel"), 0);
}

TEST_F(FrmPrintListTest, CancelledPrintDialogKeepsTheDialogOpenWithItsTicks) {
    // Answers queued for the two print dialogs: the first is cancelled, the second accepted.
    dialogs_.printAnswers = {false, true};
    FrmPrintList d;
    d.Check1[0]->SetValue(1);
    d.Command1->click();
    // The cancelled job leaves the dialog open with its tick, shows no message box and writes no
    // file.
    EXPECT_EQ(PrintState().PrintOk, 0);
    EXPECT_FALSE(d.IsUnloaded());
    EXPECT_EQ(d.Check1[0]->Value(), 1);
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_FALSE(PdfExists());
    // OK again starts a new job.
    d.Command1->click();
    EXPECT_EQ(PrintState().PrintOk, -1);
    EXPECT_TRUE(d.IsUnloaded());
    EXPECT_TRUE(PdfExists());
}

TEST_F(FrmPrintListTest, CancelClosesAndStoresNothing) {
    FrmPrintList d;
    d.CommandSelAll->click();
    d.Command2->click();
    EXPECT_TRUE(d.IsUnloaded());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // A value-initialised array is all zeros, so Cancel after Select All stored none of the ticks.
    EXPECT_EQ(PrintState().PrintItemFlags, (std::array<std::int16_t, kPrintItemCount>{}));
    EXPECT_EQ(dialogs_.printShown, 0);
}

// The set-up chosen stays on the program's one printer for the next print.
TEST_F(FrmPrintListTest, SetUpCarriesIntoThePrint) {
    // The queued set-up action picks Letter paper on the printer the set-up dialog receives.
    dialogs_.setupActions.push_back([](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::Letter)); });
    {
        // This dialog is destroyed at the end of the block, so the Letter size must outlive it to
        // reach the second dialog's print.
        FrmPrintList d;
        d.CommandSet->click();
        EXPECT_EQ(dialogs_.setupShown, 1);
        d.Command2->click();
    }
    FrmPrintList d;
    d.Check1[0]->SetValue(1);
    d.Command1->click();
    const PdfDocument doc = ReadPdf(pdf_);
    ASSERT_FALSE(doc.Pages.empty());
    // 612 by 792 points is Letter, portrait.
    EXPECT_NEAR(doc.Pages[0].Width, 612, 1);
    EXPECT_NEAR(doc.Pages[0].Height, 792, 1);
}

// File > Print through the opener: after a completed job the next opening
// starts with nothing ticked.
TEST_F(FrmPrintListTest, OpenerShowsTheDialogModallyAndEachOpeningStartsAfresh) {
    // Records item 0's tick as each modal opening first finds it.
    std::vector<int> ticksAtOpen;
    // The actions run in order, one per modal showing: the first ticks item 0 and prints, the
    // second records the tick and cancels.
    services_.modal.actions.push_back([&](QDialog& dialog) {
        auto& d = dynamic_cast<FrmPrintList&>(dialog);
        ticksAtOpen.push_back(d.Check1[0]->Value());
        d.Check1[0]->SetValue(1);
        d.Command1->click();
    });
    services_.modal.actions.push_back([&](QDialog& dialog) {
        auto& d = dynamic_cast<FrmPrintList&>(dialog);
        ticksAtOpen.push_back(d.Check1[0]->Value());
        d.Command2->click();
    });
    // Both openings go through the editor opener by name, not by constructing the dialog directly.
    OpenEditor("FrmPrintList");
    OpenEditor("FrmPrintList");
    EXPECT_EQ(services_.modal.shown, (QStringList{"FrmPrintList", "FrmPrintList"}));
    // Both values are zero, so the second opening did not inherit the tick the first one printed
    // with.
    EXPECT_EQ(ticksAtOpen, (std::vector<int>{0, 0}));
    // Zero means every dialog its action showed was closed again, by OK or by Cancel.
    EXPECT_EQ(services_.modal.leftOpen, 0);
    EXPECT_TRUE(PdfExists());
}

}  // namespace
}  // namespace k26::test
