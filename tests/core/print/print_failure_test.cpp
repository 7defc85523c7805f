#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/print/print_failure.h"
#include "core/print/print_texts.h"
#include "core/state/program_state.h"

namespace k26 {
namespace {

class PrintFailureTest : public ::testing::Test {
protected:
    PrintFailureTest() {
        ResetProgramState();
        InitPrintTexts();
    }
    ~PrintFailureTest() override { ResetProgramState(); }
};

PrintFailure Failure(PrintFailureReason reason, int error = 0, const char* folder = "") {
    PrintFailure f;
    f.Reason = reason;
    f.File = "/home/tech/100%2 report.pdf";
    f.Error = error;
    f.Folder = folder;
    return f;
}

// The same failure after the file was written over in part.
PrintFailure InPart(PrintFailure f) {
    f.HoldsPartOfReport = true;
    return f;
}

TEST_F(PrintFailureTest, TheMessageNamesTheFileAndWhyInBothLanguages) {
    struct Case {
        PrintFailure failure;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {Failure(PrintFailureReason::System, ENOSPC),
         "The report could not be printed to /home/tech/100%2 report.pdf: No space left on device.",
         "报表未能打印到 /home/tech/100%2 report.pdf：设备上没有空间。"},
        {Failure(PrintFailureReason::System, EACCES),
         "The report could not be printed to /home/tech/100%2 report.pdf: Permission denied.",
         "报表未能打印到 /home/tech/100%2 report.pdf：权限不够。"},
        // An error without a Chinese text is told as the system tells it.
        {Failure(PrintFailureReason::System, ENOTCONN),
         "The report could not be printed to /home/tech/100%2 report.pdf: Transport endpoint is not connected.",
         "报表未能打印到 /home/tech/100%2 report.pdf：Transport endpoint is not connected。"},
        {Failure(PrintFailureReason::TemporaryFolder, ENOSPC, "/tmp"),
         "The report could not be printed to /home/tech/100%2 report.pdf: No space left on device (in the "
         "temporary folder /tmp).",
         "报表未能打印到 /home/tech/100%2 report.pdf：设备上没有空间（临时文件夹 /tmp）。"},
        {Failure(PrintFailureReason::TemporaryIncomplete, 0, "/tmp"),
         "The report could not be printed to /home/tech/100%2 report.pdf: the printer did not write the whole "
         "report into the temporary folder /tmp.",
         "报表未能打印到 /home/tech/100%2 report.pdf：打印机未能将整个报表写入临时文件夹 /tmp。"},
        {Failure(PrintFailureReason::NotReadBackWhole),
         "The report could not be printed to /home/tech/100%2 report.pdf: the written file does not read back "
         "whole.",
         "报表未能打印到 /home/tech/100%2 report.pdf：写入的文件读回时不完整。"},
        {Failure(PrintFailureReason::RoomNotReserved),
         "The report could not be printed to /home/tech/100%2 report.pdf: its file system can neither reserve the "
         "room for the report nor tell how much room is free.",
         "报表未能打印到 /home/tech/100%2 report.pdf：其文件系统既不能预留报表所需的空间，也不能告知剩余空间。"},
        {Failure(PrintFailureReason::FileLocked),
         "The report could not be printed to /home/tech/100%2 report.pdf: another job is writing this file and "
         "keeps it locked.",
         "报表未能打印到 /home/tech/100%2 report.pdf：另一个作业正在写入该文件并将其锁定。"},
        // A file written over in part says so after why.
        {InPart(Failure(PrintFailureReason::System, EIO)),
         "The report could not be printed to /home/tech/100%2 report.pdf: Input/output error. The file now holds "
         "only part of the report; what it held before is lost.",
         "报表未能打印到 /home/tech/100%2 report.pdf：输入/输出错误。该文件现在只含报表的一部分，其原有内容已丢失。"},
        {InPart(Failure(PrintFailureReason::NotReadBackWhole)),
         "The report could not be printed to /home/tech/100%2 report.pdf: the written file does not read back "
         "whole. The file now holds only part of the report; what it held before is lost.",
         "报表未能打印到 /home/tech/100%2 report.pdf：写入的文件读回时不完整。该文件现在只含报表的一部分，其原有内容已丢失。"},
        // Not a job to a file, or nothing known of why.
        {Failure(PrintFailureReason::None), "The report could not be printed.", "报表未能打印。"},
        {PrintFailure{}, "The report could not be printed.", "报表未能打印。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        Program().UiLanguage = 1;
        EXPECT_EQ(PrintFailureMessage(c.failure), c.english);
        Program().UiLanguage = 2;
        EXPECT_EQ(PrintFailureMessage(c.failure), c.chinese);
    }
}

}  // namespace
}  // namespace k26
