// Printing to a file while the system's temporary folder, where the report
// is written first, is full, too small for the report, missing or no
// folder: the message names the file, why, and the temporary folder by the
// name the system was told, whichever step of the job met it; nothing is
// left behind.
#include <filesystem>
#include <optional>
#include <string>

#include "core/data/new_data.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "file_entries.h"
#include "output_places.h"
#include "print_fixture.h"
#include "support/image_data_sets.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

class TemporaryFolderPrintTest : public PrintTest {
protected:
    // The job failed for `why`, and left no file.
    void ExpectReportedWithoutFile(const std::string& why) {
        ExpectFailureReported(pdf_, why);
        EXPECT_FALSE(fs::exists(pdf_)) << "a file was left";
    }
};

TEST_F(TemporaryFolderPrintTest, AFullOrSmallTemporaryFolderIsNamedHoweverLongTheReport) {
    if (!SmallFileSystem("8k").Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    // The whole report over the widest data set runs to some 60 pages: the
    // engine meets the full disk as it begins a page, long before the
    // document ends; over the new data set (8 pages) only once it has
    // ended, as its file is checked.
    {
        const TemporaryFolderAt roomy(configDir_ / "tmp");
        Data() = MaxLegalDataSet();
        PrintReportTo(pdf_, kAllItems);
        ASSERT_EQ(PrintState().PrintOk, -1);
        ASSERT_GE(ReadPdfInfo(pdf_).Pages, 40);
        fs::remove(pdf_);
    }
    struct Job {
        const char* size;
        bool filled;  // else room for the first pages only
        bool widestData;
    };
    const Job jobs[] = {
        {"64k", true, false},
        {"64k", true, true},
        {"128k", false, true},
    };
    for (const Job& job : jobs) {
        for (const int language : {kUiLanguageEnglish, kUiLanguageChinese}) {
            SCOPED_TRACE(std::string(job.size) + (job.filled ? " full" : " empty") +
                         (job.widestData ? ", widest data" : ", new data") + ", language " +
                         std::to_string(language));
            SmallFileSystem temporary(job.size);
            if (!temporary.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
            if (job.filled) FillUp(temporary.Folder() / "filler");
            const auto before = temporary.Files();
            UseLanguage(language);
            if (job.widestData) {
                Data() = MaxLegalDataSet();
            } else {
                NewData();
            }
            fs::remove(pdf_);
            {
                const TemporaryFolderAt full(temporary.Folder());
                PrintReportTo(pdf_, kAllItems);
            }
            ExpectReportedWithoutFile(NoSpaceInTemporaryFolder(temporary.Folder()));
            EXPECT_EQ(temporary.Files(), before) << "the temporary file stayed";
        }
    }
}

// TMPDIR names a folder that is not there, a link to none or a file: the
// folder is named as TMPDIR has it. Unset or empty, the system's default is
// used.
TEST_F(TemporaryFolderPrintTest, TheTemporaryFolderIsTheOneTheSystemWasTold) {
    const fs::path file = configDir_ / "a file";
    WriteBytes(file, "not a folder");
    const fs::path link = configDir_ / "tmp link";
    fs::create_symlink(configDir_ / "gone", link);
    struct Case {
        std::optional<std::string> tmpdir;
        const char* english;  // why it failed; printed for none
        const char* chinese;
    };
    const Case cases[] = {
        {(configDir_ / "no such folder").string(), "No such file or directory", "没有那个文件或目录"},
        {link.string(), "No such file or directory", "没有那个文件或目录"},
        {file.string(), "Not a directory", "不是目录"},
        {std::nullopt, nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        for (const int language : {kUiLanguageEnglish, kUiLanguageChinese}) {
            SCOPED_TRACE("TMPDIR " + c.tmpdir.value_or("not set") + ", language " + std::to_string(language));
            UseLanguage(language);
            fs::remove(pdf_);
            {
                const TemporaryFolderNamed named(c.tmpdir);
                PrintReportTo(pdf_, {kPrintDtmf});
            }
            if (!c.english) {
                EXPECT_EQ(PrintState().PrintOk, -1);
                EXPECT_TRUE(services_.messages.asked.empty());
                EXPECT_TRUE(ReadPdfInfo(pdf_).Readable);
                continue;
            }
            ExpectReportedWithoutFile(InTemporaryFolder(InLanguage(c.english, c.chinese), *c.tmpdir));
        }
    }
    EXPECT_EQ(ReadBytes(file), "not a folder");
}

}  // namespace
}  // namespace k26::test
