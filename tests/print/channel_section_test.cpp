// The page frame and the channel section, printed to PDF through the real
// printer object and read back.
#include <QFile>
#include <QPrinter>

#include "core/print/print_texts.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "print/print_report.h"
#include "print/qt_printer.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class ChannelSectionTest : public PrintTest {
protected:
    // The block headings of the document, page by page.
    static std::vector<std::vector<std::string>> BlockHeadings(const PdfDocument& doc) {
        std::vector<std::vector<std::string>> pages;
        for (const PdfPage& page : doc.Pages) {
            pages.emplace_back();
            for (const PdfLine& line : page.Lines) {
                const std::string text = line.Text();
                // A prefix match on "Channel " picks block headings such as "Channel 4" or
                // "Channel VFO". The section heading shares that prefix, so it is left out by
                // name.
                if (text.rfind("Channel ", 0) == 0 && text != "Channel Information") pages.back().push_back(text);
            }
        }
        return pages;
    }

    static ChannelRecord& LastChannel() {
        // The record in the highest filled slot. The tests call this right after PutChannel to
        // change that channel, so ChannelCount must be at least one.
        return Data().Channels[static_cast<std::size_t>(Data().Radio.ChannelCount - 1)];
    }
};

// Positions of the frame's texts as fractions of the printable width.
TEST_F(ChannelSectionTest, PageHeaderHeadingAndFooterStandAtTheirPlaces) {
    // The space in this path splits it into words, so the value check below looks for
    // "/home/tech/radio" alone.
    Program().CurrentFileName = "/home/tech/radio one.dat";
    const PdfDocument doc = PrintItems({0});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const PdfLine* title = doc.FindLine(1, "K_26 Radio Programming Information");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(MidPercent(*title), 50, 1);
    // The date line follows the title and its empty line, at three quarters.
    const PdfLine& date = doc.Pages[0].Lines[1];
    EXPECT_NEAR(XPercent(date.Words.front()), 75, 0.5);
    struct Row {
        const char* label;
        const char* value;
    };
    // Each value is looked up by its first word, since words part at spaces; "Rx(136" is the first
    // word of the frequency range.
    const Row rows[] = {{"Model Type", "NV-3700"}, {"Frequency", "Rx(136"}, {"File Name", "/home/tech/radio"}};
    for (const Row& r : rows) {
        const PdfLine* line = doc.FindLine(1, r.label);
        ASSERT_NE(line, nullptr) << r.label;
        EXPECT_NEAR(XPercent(line->Words.front()), 8, 0.5) << r.label;
        const auto value = std::find_if(line->Words.begin(), line->Words.end(),
                                        [&r](const PdfWord& w) { return w.Text == r.value; });
        ASSERT_NE(value, line->Words.end()) << r.label;
        EXPECT_NEAR(XPercent(*value), 25, 0.5) << r.label;
    }
    const PdfLine* heading = doc.FindLine(1, "Channel Information");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(XPercent(heading->Words.front()), 5, 0.5);
    // Y grows down the page, so these checks fix the order from the top: title, date, file row,
    // heading.
    EXPECT_LT(title->Y, date.Y);
    EXPECT_LT(doc.FindLine(1, "File Name")->Y, heading->Y);
    // The footer is the page's last line, centred like the title.
    const PdfLine& footer = doc.Pages[0].Lines.back();
    EXPECT_EQ(footer.Text(), "- 1 -");
    EXPECT_NEAR(MidPercent(footer), 50, 1);
    ExpectAllTextOnPage(doc);
}

TEST_F(ChannelSectionTest, BlockRowsStandAtTheirFractions) {
    const PdfDocument doc = PrintItems({0});
    const PdfLine* rx = doc.FindLine(1, "RX Freq");
    ASSERT_NE(rx, nullptr);
    // "RX Freq 155.00000 MHz Offset None 0.00000 MHz": items at 10, 30, 55, 75.
    ASSERT_GE(rx->Words.size(), 8u);
    // Each pair is a word index and its percent: word 0 is "RX", word 2 the frequency, word 4
    // "Offset" and word 5 its direction.
    const std::pair<std::size_t, double> places[] = {{0, 10}, {2, 30}, {4, 55}, {5, 75}};
    for (const auto& [word, percent] : places) EXPECT_NEAR(XPercent(rx->Words[word]), percent, 0.5) << word;
    const PdfLine* skip = doc.FindLine(1, "Scan Skip");
    ASSERT_NE(skip, nullptr);
    // "Scan Skip" is two words, so its value is word 2, standing at the same 30 as the frequency.
    ASSERT_EQ(skip->Words.size(), 3u);
    EXPECT_NEAR(XPercent(skip->Words[2]), 30, 0.5);
    const PdfLine* block = doc.FindLine(1, "Channel VFO");
    ASSERT_NE(block, nullptr);
    EXPECT_NEAR(XPercent(block->Words.front()), 5, 0.5);
}

TEST_F(ChannelSectionTest, NoChannelPrintsOnePageWithHeaderHeadingAndFooter) {
    Data().Radio.ChannelCount = 0;
    const PdfDocument doc = PrintItems({0});
    ASSERT_EQ(doc.Pages.size(), 1u);
    // PrintOk is -1 when a job runs through, even with no channels. A cancelled or failed job
    // leaves it at 0.
    EXPECT_EQ(PrintState().PrintOk, -1);
    EXPECT_NE(doc.FindLine(1, "K_26 Radio Programming Information"), nullptr);
    EXPECT_NE(doc.FindLine(1, "Channel Information"), nullptr);
    EXPECT_TRUE(BlockHeadings(doc)[0].empty());
    EXPECT_EQ(doc.Pages[0].Lines.back().Text(), "- 1 -");
}

// A heading shows the ID less one, and IDs 201 and 203 are named PA and VFO. Blocks go by
// ascending ID, so slots holding 203, 5 and 201 print 4, PA and VFO.
TEST_F(ChannelSectionTest, BlocksFollowTheIdsNotTheSlots) {
    Data().Radio.ChannelCount = 0;
    PutChannel(203);
    PutChannel(5);
    PutChannel(201);
    const PdfDocument doc = PrintItems({0});
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_EQ(BlockHeadings(doc)[0], (std::vector<std::string>{"Channel 4", "Channel PA", "Channel VFO"}));
}

// A full table on both papers: every channel once, in ascending order, at
// most five blocks a page, the same number on every full page, nothing below
// the footer line, every page numbered, no empty last page.
TEST_F(ChannelSectionTest, FullTableBreaksPagesAboveTheFooterOnA4LetterAndA5) {
    // Each paper gets a fresh full table, and SCOPED_TRACE names the paper in any failure.
    for (const auto paper : {QPageSize::A4, QPageSize::Letter, QPageSize::A5}) {
        SCOPED_TRACE(QPageSize(paper).name().toStdString());
        FillAllChannels();
        const PdfDocument doc = PrintItems({0}, paper);
        ASSERT_FALSE(doc.Pages.empty());
        const auto pages = BlockHeadings(doc);
        std::vector<std::string> all;
        for (const auto& page : pages) all.insert(all.end(), page.begin(), page.end());
        std::vector<std::string> expected;
        for (int n = 0; n < 200; ++n) expected.push_back("Channel " + std::to_string(n));
        for (const char* s : {"Channel PA", "Channel PB", "Channel VFO"}) expected.push_back(s);
        EXPECT_EQ(all, expected);
        // The first page sets the block count for a page; every page but the last must match it.
        const std::size_t perPage = pages.front().size();
        EXPECT_GE(perPage, paper == QPageSize::A5 ? 2u : 4u);
        EXPECT_LE(perPage, 5u);
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) EXPECT_EQ(pages[p].size(), perPage) << "page " << p + 1;
        // The page count is 203 blocks divided by the count per page, rounded up: five a page
        // gives 41 pages, the last with three blocks.
        EXPECT_EQ(doc.Pages.size(), (203 + perPage - 1) / perPage);
        for (std::size_t p = 0; p < doc.Pages.size(); ++p) {
            EXPECT_NE(doc.FindLine(static_cast<int>(p + 1), "K_26 Radio"), nullptr) << p + 1;
            EXPECT_NE(doc.FindLine(static_cast<int>(p + 1), "Channel Information"), nullptr) << p + 1;
        }
        ExpectAllTextOnPage(doc);
    }
}

TEST_F(ChannelSectionTest, ValueTexts) {
    Data().Radio.ChannelCount = 0;
    // A nine-digit frequency prints as four digits of MHz and five decimals, without leading
    // zeros: "014550000" prints as 145.50000, and the offset "000060000" as 0.60000.
    PutChannel(1, "014550000");
    ChannelRecord& ch = LastChannel();
    for (std::size_t i = 0; i < 9; ++i) ch.TxOffset[i] = "000060000"[i];
    // The expected lines below give the text each of these codes prints as, for example shift
    // direction 1 as "-" and DCS 19 inverted as "D023I".
    ch.ShiftDir = 1;
    ch.RxToneType = 1;
    ch.RxCtcss = 51;
    ch.TxToneType = 2;
    ch.TxDcs = 19;
    ch.TxDcsInvert = 1;
    ch.SignalKind = 1;
    ch.DtmfCodeIndex = 0;
    ch.Bandwidth = 2;
    ch.Step = 12;
    ch.Reverse = 1;
    ch.Name = {'R', 'e', 'p', 'e', 'a', 't', '\0'};
    const PdfDocument doc = PrintItems({0});
    const std::vector<std::string> lines = doc.LineTexts(1);
    const std::vector<std::string> wanted = {
        "Channel 0",
        "RX Freq 145.50000 MHz Offset - 0.60000 MHz",
        "Name Repeat Step 12",
        "Bandwidth 12.5KHz Power High",
        "CTCSS/DCS Decode 62.5 CTCSS/DCS Encode D023I",
        "Signalling DTMF M1 Squelch Mode Carrier",
        "Reverse ON Talkaround OFF",
    };
    for (const std::string& w : wanted)
        EXPECT_NE(std::find(lines.begin(), lines.end(), w), lines.end()) << "missing line: " << w;
}

// A value the on/off texts have no text for prints its number, and the
// report goes on to its end.
TEST_F(ChannelSectionTest, OnOffValueWithoutTextPrintsItsNumber) {
    Data().Radio.ChannelCount = 0;
    PutChannel(1);
    // TX Inhibit 2 has no on/off text and prints "2". Compander -1 prints nothing after its label,
    // as the expected line shows.
    LastChannel().TxInhibit = 2;
    LastChannel().Compander = -1;
    PutChannel(2);
    const PdfDocument doc = PrintItems({0});
    EXPECT_EQ(PrintState().PrintOk, -1);
    // No message is asked and the second channel still prints, so the job did not stop at the odd
    // values.
    EXPECT_TRUE(services_.messages.asked.empty());
    const std::vector<std::string> lines = doc.LineTexts(1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TX Inhibit 2 Compander"), lines.end());
    EXPECT_EQ(BlockHeadings(doc)[0], (std::vector<std::string>{"Channel 0", "Channel 1"}));
}

// Language 2 translates the title, the labels and the on/off values; the model name prints
// unchanged.
TEST_F(ChannelSectionTest, ChineseReport) {
    UseLanguage(2);
    InitPrintTexts();
    const PdfDocument doc = PrintItems({0});
    ASSERT_EQ(doc.Pages.size(), 1u);
    const std::vector<std::string> lines = doc.LineTexts(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "K_26 对讲机编程信息");
    for (const char* w : {"机型类型 NV-3700", "信道信息", "信道 VFO"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), w), lines.end()) << w;
    EXPECT_NE(doc.FindLine(1, "文件名"), nullptr);
    EXPECT_NE(doc.FindLine(1, "禁止发射 关"), nullptr);
}

TEST_F(ChannelSectionTest, CancelledPrintDialogPrintsAndSaysNothing) {
    // The print dialog answers no, so nothing is written, no message shows and PrintOk stays 0.
    dialogs_.printAnswers = {false};
    PrintItems({0});
    EXPECT_EQ(PrintState().PrintOk, 0);
    EXPECT_EQ(dialogs_.printShown, 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf_.string())));
    EXPECT_TRUE(services_.messages.asked.empty());
}

TEST_F(ChannelSectionTest, PrinterThatCannotStartFailsTheJobWithAMessage) {
    // This path lies inside a folder that does not exist, so the printer cannot start. The message
    // names the path and gives the system's error text.
    dialogs_.pdfPath = configDir_ / "no such folder" / "report.pdf";
    PrintItems({0});
    EXPECT_EQ(PrintState().PrintOk, 0);
    EXPECT_EQ(services_.messages.texts(),
              QStringList{QString::fromStdString("The report could not be printed to " + dialogs_.pdfPath.string() +
                                                 ": No such file or directory.")});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dialogs_.pdfPath.string())));
}

}  // namespace
}  // namespace k26::test
