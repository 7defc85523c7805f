// Values wider than their room, printed to PDF and read back: 40-character
// 5-tone codes of every DTMF character, a blank radio's embedded
// information (every byte 0xFF) and the widest legal data set. No printed
// word overlaps another or leaves the paper, on A4, Letter and landscape,
// in both languages; the rows keep their places.
#include <QPrinter>
#include <algorithm>
#include <cstring>

#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "link/image_control.h"
#include "link/radio_image.h"
#include "link/radio_image_conversion.h"
#include "print/print_report.h"
#include "print/qt_printer.h"
#include "print_fixture.h"
#include "support/image_data_sets.h"

namespace k26::test {
namespace {

constexpr const char* kDtmfCharacters = "0123456789ABCD*#";

struct Paper {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    const char* name;
};
constexpr Paper kPapers[] = {{QPageSize::A4, QPageLayout::Portrait, "A4"},
                             {QPageSize::Letter, QPageLayout::Portrait, "Letter"},
                             {QPageSize::A4, QPageLayout::Landscape, "A4 landscape"}};

class WideValuesTest : public PrintTest {
protected:
    // The report of `items` in each language on each paper, checked.
    template <typename Check>
    void PrintEverywhere(const std::vector<int>& items, Check check) {
        for (int language : {1, 2}) {
            for (const Paper& paper : kPapers) {
                SCOPED_TRACE(std::string(language == 1 ? "English, " : "Chinese, ") + paper.name);
                UseLanguage(language);
                ProgramPrinter().setPageOrientation(paper.orientation);
                const PdfDocument doc = PrintItems(items, paper.size);
                ASSERT_EQ(PrintState().PrintOk, -1);
                ASSERT_FALSE(doc.Pages.empty());
                ExpectNoTextOverlapsOrLeavesThePaper(doc);
                ExpectAllTextOnPage(doc);
                check(doc);
            }
        }
    }

    // Code-list entries 1.. holding 40 of each DTMF character, then one of
    // them all in turn; wide names and the longest standard name.
    static std::vector<std::string> UseWideFiveToneCodes() {
        FiveToneSettings& f = Data().Radio.Settings.FiveTone;
        std::vector<std::string> codes;
        for (const char* c = kDtmfCharacters; *c; ++c) codes.emplace_back(40, *c);
        std::string mixed;
        while (mixed.size() < 40) mixed += kDtmfCharacters;
        codes.push_back(mixed.substr(0, 40));
        for (std::size_t k = 0; k < codes.size(); ++k) {
            FiveToneEntry& e = f.Entries[k + 1];
            e.EmptyFlag = 0;
            std::memcpy(e.Code.data(), codes[k].data(), 40);
            e.Length = 40;
            e.Standard = 10;  // EURO SIGNAL
            e.ToneLength = 100;
            std::memcpy(e.Name.data(), "WWWWWWW", 7);
        }
        return codes;
    }

    // The working data and embedded information of a radio that was never
    // programmed.
    static void ReadBlankRadio() {
        InitImage();
        std::fill(WorkingImage().Bytes.begin() + 0x10, WorkingImage().Bytes.end(), 0xFF);
        GetCommData();
        ImageConversions().GetEmbeddedInfo();
    }
};

TEST_F(WideValuesTest, FortyCharacterFiveToneCodesOfEveryDtmfCharacter) {
    const std::vector<std::string> codes = UseWideFiveToneCodes();
    PrintEverywhere({6}, [&codes](const PdfDocument& doc) {
        for (std::size_t k = 0; k < codes.size(); ++k) {
            // Each code is one word, at its place, whole.
            const PdfLine* row = nullptr;
            for (int p = 1; p <= static_cast<int>(doc.Pages.size()) && !row; ++p)
                row = doc.FindLine(p, std::to_string(k) + " " + codes[k] + " ");
            ASSERT_NE(row, nullptr) << codes[k];
            ASSERT_EQ(row->Words.size(), 6u) << row->Text();  // EURO SIGNAL is two words
            EXPECT_NEAR(XPercent(row->Words[1]), 15, 0.5);
            EXPECT_NEAR(XPercent(row->Words[2]), 55, 0.5);
            EXPECT_NEAR(XPercent(row->Words[5]), 92, 0.5);
            EXPECT_EQ(row->Words[5].Text, "WWWWWWW");
        }
    });
}

TEST_F(WideValuesTest, BlankRadioEmbeddedInformationStaysOnThePaper) {
    ReadBlankRadio();
    ASSERT_EQ(static_cast<unsigned char>(Data().Embedded.MaintenanceReason[95]), 0xFF);
    PrintEverywhere({8}, [](const PdfDocument& doc) {
        ASSERT_EQ(doc.Pages.size(), 1u);
        // The 96-byte reason: as much of it as fits at 6 points, in one word
        // at 35 %, cut with "…" when the rest does not fit.
        const PdfLine* reason = nullptr;
        for (const PdfLine& line : doc.Pages[0].Lines)
            for (const PdfWord& w : line.Words)
                if (w.Text.size() > 60) reason = &line;
        ASSERT_NE(reason, nullptr);
        const PdfWord& value = reason->Words.back();
        EXPECT_NEAR(XPercent(value), 35, 0.5);
        const std::string mark = "\u2026";
        if (value.Text.ends_with(mark)) {
            EXPECT_GT(value.Text.size(), 40u) << "cut at 6 points only";
        } else {
            EXPECT_EQ(value.Text.size(), 96u * 2) << "96 ÿ";
        }
    });
}

TEST_F(WideValuesTest, WholeReportsOfABlankRadioAndOfTheWidestLegalData) {
    ReadBlankRadio();
    PrintEverywhere(kAllItems, [](const PdfDocument&) {});
    Data() = MaxLegalDataSet();
    UseWideFiveToneCodes();
    for (CommBookEntry& e : Data().Radio.CommBook) std::memcpy(e.Name.data(), "WWWWWWW", 7);
    PrintEverywhere(kAllItems, [](const PdfDocument&) {});
}

}  // namespace
}  // namespace k26::test
