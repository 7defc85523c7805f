// Telling a whole PDF from one whose end was not written: a report printed
// to PDF, then cut and damaged in the ways a full disk or a broken write
// leaves it.
#include <fstream>
#include <iterator>

#include "print/pdf_file_check.h"
#include "print/print_report.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

class PdfFileCheckTest : public PrintTest {
protected:
    std::string PrintedBytes() {
        PrintItems({4, 7});
        std::ifstream in(pdf_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Whole(const std::string& bytes) {
        const auto file = configDir_ / "check.pdf";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return PdfFileIsWhole(file);
    }
    // The bytes with the number after "startxref" replaced.
    static std::string WithStartXref(std::string bytes, const std::string& offset) {
        const std::size_t at = bytes.rfind("startxref") + 9;
        const std::size_t digits = bytes.find_first_of("0123456789", at);
        const std::size_t end = bytes.find_first_not_of("0123456789", digits);
        return bytes.replace(digits, end - digits, offset);
    }
};

TEST_F(PdfFileCheckTest, AWholeReportPassesAndADamagedOneDoesNot) {
    const std::string pdf = PrintedBytes();
    ASSERT_GT(pdf.size(), 9000u);
    ASSERT_TRUE(ReadPdfInfo(pdf_).Readable);
    const std::size_t eof = pdf.rfind("%%EOF");
    ASSERT_NE(eof, std::string::npos);
    struct Case {
        const char* what;
        std::string bytes;
        bool whole;
    };
    const Case cases[] = {
        {"as printed", pdf, true},
        {"ending right after %%EOF", pdf.substr(0, eof + 5), true},
        {"with blank lines after %%EOF", pdf + "\r\n \n", true},
        {"cut at 8192 bytes", pdf.substr(0, 8192), false},
        {"cut in half", pdf.substr(0, pdf.size() / 2), false},
        {"without its last F", pdf.substr(0, eof + 4), false},
        {"cut before startxref", pdf.substr(0, pdf.rfind("startxref")), false},
        {"with bytes after %%EOF", pdf + "garbage", false},
        // Blanks after the end, more than the last kilobyte and across
        // several steps of reading back, still leave a whole file.
        {"with 2000 blanks after %%EOF", pdf + std::string(2000, ' '), true},
        {"with 10000 line ends after %%EOF", pdf + std::string(5000, '\r') + std::string(5000, '\n'), true},
        {"with bytes and then 5000 blanks after %%EOF", pdf + "garbage" + std::string(5000, ' '), false},
        {"cut in half, then 5000 blanks", pdf.substr(0, pdf.size() / 2) + std::string(5000, ' '), false},
        {"blanks alone", std::string(5000, ' '), false},
        {"empty", "", false},
        {"not a PDF", "%!PS" + pdf.substr(4), false},
        {"with the table past its end", WithStartXref(pdf, std::to_string(pdf.size() + 10)), false},
        {"with the table offset inside the table", WithStartXref(pdf, std::to_string(pdf.rfind("startxref") - 40)),
         false},
        {"with the table offset at the trailer", WithStartXref(pdf, std::to_string(pdf.rfind("trailer"))), false},
        {"with the table offset at an object", WithStartXref(pdf, std::to_string(pdf.find("\n1 0 obj") + 1)), true},
        {"without a table offset", WithStartXref(pdf, ""), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Whole(c.bytes), c.whole) << c.what;
    EXPECT_FALSE(PdfFileIsWhole(configDir_ / "missing.pdf"));
    EXPECT_FALSE(PdfFileIsWhole(configDir_));
}

}  // namespace
}  // namespace k26::test
