#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <cerrno>
#include <map>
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

// Whether `text` holds a Chinese character (U+4E00 to U+9FFF: its UTF-8
// begins with a byte from E4 to E9).
bool HasChineseCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xE4 && byte <= 0xE9;
    });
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
        {Failure(PrintFailureReason::System, EINTR),
         "The report could not be printed to /home/tech/100%2 report.pdf: Interrupted system call.",
         "报表未能打印到 /home/tech/100%2 report.pdf：被中断的系统调用。"},
        // An error no file gives has no Chinese text: told as the system
        // tells it.
        {Failure(PrintFailureReason::System, EDOM),
         "The report could not be printed to /home/tech/100%2 report.pdf: Numerical argument out of domain.",
         "报表未能打印到 /home/tech/100%2 report.pdf：Numerical argument out of domain。"},
        {Failure(PrintFailureReason::TemporaryFolder, ENOENT, "/home/tech/no tmp"),
         "The report could not be printed to /home/tech/100%2 report.pdf: No such file or directory (in the "
         "temporary folder /home/tech/no tmp).",
         "报表未能打印到 /home/tech/100%2 report.pdf：没有那个文件或目录（临时文件夹 /home/tech/no tmp）。"},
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
        Program().UiLanguage = kUiLanguageEnglish;
        EXPECT_EQ(PrintFailureMessage(c.failure), c.english);
        Program().UiLanguage = kUiLanguageChinese;
        EXPECT_EQ(PrintFailureMessage(c.failure), c.chinese);
    }
}

// The errors a job to a file, a device or a pipe meets, each told in its
// own words in both languages: two texts swapped fail here.
TEST_F(PrintFailureTest, EachErrorAJobMeetsIsToldInItsOwnWords) {
    struct Case {
        int error;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {ENOSPC, "No space left on device", "设备上没有空间"},
        {EDQUOT, "Disk quota exceeded", "超出磁盘配额"},
        {EACCES, "Permission denied", "权限不够"},
        {EPERM, "Operation not permitted", "不允许的操作"},
        {EROFS, "Read-only file system", "只读文件系统"},
        {EIO, "Input/output error", "输入/输出错误"},
        {ENXIO, "No such device or address", "没有那个设备或地址"},
        {ENODEV, "No such device", "没有那个设备"},
        {EPIPE, "Broken pipe", "断开的管道"},
        {ENOENT, "No such file or directory", "没有那个文件或目录"},
        {ENOTDIR, "Not a directory", "不是目录"},
        {EISDIR, "Is a directory", "是一个目录"},
        {EINTR, "Interrupted system call", "被中断的系统调用"},
        // A damaged file system, one over the network, an encrypted folder.
        {EUCLEAN, "Structure needs cleaning", "结构需要清理"},
        {EHOSTDOWN, "Host is down", "主机关闭"},
        {EHOSTUNREACH, "No route to host", "没有到主机的路由"},
        {ENETDOWN, "Network is down", "网络已关闭"},
        {ENETUNREACH, "Network is unreachable", "网络不可达"},
        {EKEYEXPIRED, "Key has expired", "密钥已过期"},
        {EKEYREVOKED, "Key has been revoked", "密钥已被吊销"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        Program().UiLanguage = kUiLanguageEnglish;
        EXPECT_EQ(PrintFailureMessage(Failure(PrintFailureReason::System, c.error)),
                  std::string("The report could not be printed to /home/tech/100%2 report.pdf: ") + c.english + ".");
        Program().UiLanguage = kUiLanguageChinese;
        EXPECT_EQ(PrintFailureMessage(Failure(PrintFailureReason::System, c.error)),
                  std::string("报表未能打印到 /home/tech/100%2 report.pdf：") + c.chinese + "。");
    }
}

// Every error the calls of a job to a file can give for a reason outside
// the program (opening the file, the device or the pipe, writing, reserving
// room, cutting, syncing, renaming, closing; making the temporary file) has
// a Chinese text of its own, so that no English stands in the Chinese
// sentence.
TEST_F(PrintFailureTest, EveryErrorAJobToAFileMeetsHasAChineseText) {
    const int errors[] = {
        // Room and the file system.
        ENOSPC, EDQUOT, EFBIG, EROFS, EIO, EXDEV, EOPNOTSUPP, ENOTSUP, EOVERFLOW, ESTALE, EUCLEAN,
        // The key of an encrypted folder.
        ENOKEY, EKEYEXPIRED, EKEYREVOKED,
        // Rights.
        EACCES, EPERM,
        // Names.
        ENOENT, ENOTDIR, EISDIR, EEXIST, ELOOP, ENAMETOOLONG, ETXTBSY,
        // Devices and pipes.
        ENXIO, ENODEV, ENOMEDIUM, EBUSY, EPIPE, EAGAIN, EWOULDBLOCK,
        // A file system over the network.
        ENOTCONN, ECONNRESET, ECONNABORTED, ETIMEDOUT, EREMOTEIO, EHOSTDOWN, EHOSTUNREACH, ENETDOWN, ENETUNREACH,
        // The system itself.
        EINTR, ENOMEM, EMFILE, ENFILE, EINVAL,
    };
    const std::string file = "/home/tech/100%2 report.pdf";
    const std::string before = "报表未能打印到 " + file + "：";
    std::map<std::string, int> seen;
    for (const int error : errors) {
        SCOPED_TRACE(::strerrordesc_np(error));
        Program().UiLanguage = kUiLanguageEnglish;
        const std::string english = PrintFailureMessage(Failure(PrintFailureReason::System, error));
        EXPECT_EQ(english, "The report could not be printed to " + file + ": " + ::strerrordesc_np(error) + ".");
        Program().UiLanguage = kUiLanguageChinese;
        const std::string chinese = PrintFailureMessage(Failure(PrintFailureReason::System, error));
        ASSERT_EQ(chinese.rfind(before, 0), 0u) << chinese;
        ASSERT_GE(chinese.size(), before.size() + 3);
        const std::string why = chinese.substr(before.size(), chinese.size() - before.size() - 3);
        EXPECT_EQ(chinese.substr(chinese.size() - 3), "。");
        // Chinese, not the system's English.
        EXPECT_NE(why, ::strerrordesc_np(error));
        EXPECT_TRUE(HasChineseCharacter(why)) << why;
        // One text an error, its other names aside.
        const auto [at, fresh] = seen.emplace(why, error);
        EXPECT_TRUE(fresh || at->second == error) << why << " stands for two errors";
        // In the temporary folder's sentence too.
        EXPECT_EQ(PrintFailureMessage(Failure(PrintFailureReason::TemporaryFolder, error, "/tmp")),
                  before + why + "（临时文件夹 /tmp）。");
    }
}

}  // namespace
}  // namespace k26
