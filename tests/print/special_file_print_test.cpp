// Printing to a file name that is not a regular file: a device, a named
// pipe, a pipe through /proc. A job whose output refuses a write, or whose
// pipe has lost its reader, is reported with the one failure message (no
// signal ends the program, nothing waits for a reader); one whose output
// takes every byte is printed, and the bytes make a whole PDF.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "core/print/print_texts.h"
#include "core/texts/message_tables.h"
#include "print/pdf_file_check.h"
#include "print/print_report.h"
#include "output_places.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

bool SignalPipeHeldOrPending() {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&mask, SIGPIPE) == 1 || sigismember(&pending, SIGPIPE) == 1;
}

// Reads the read end `fd` of a pipe on a thread of its own: at most `limit`
// bytes (then it closes the end, as a reader that has had enough), or all
// of it up to the end.
class PipeReader {
public:
    PipeReader(int fd, std::size_t limit) : thread_([this, fd, limit] { Read(fd, limit); }) {}
    ~PipeReader() { Join(); }
    // The bytes read, once the reader has ended.
    const std::string& Bytes() {
        Join();
        return bytes_;
    }

private:
    void Read(int fd, std::size_t limit) {
        const int flags = fcntl(fd, F_GETFL);
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        char buffer[4096];
        while (bytes_.size() < limit) {
            const ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit - bytes_.size()));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            bytes_.append(buffer, static_cast<std::size_t>(got));
        }
        close(fd);
    }
    void Join() {
        if (thread_.joinable()) thread_.join();
    }
    std::string bytes_;
    std::thread thread_;
};

// Opens `fifo` for reading once `deadline` has passed without Done(): a
// print that waits for a reader then goes on instead of waiting for ever.
class FifoRescue {
public:
    FifoRescue(const fs::path& fifo, std::chrono::seconds deadline)
        : thread_([this, fifo, deadline] {
              std::unique_lock lock(mutex_);
              if (done_.wait_for(lock, deadline, [this] { return finished_; })) return;
              lock.unlock();
              rescued_ = true;
              PipeReader drain(open(fifo.c_str(), O_RDONLY), SIZE_MAX);
          }) {}
    ~FifoRescue() { Done(); }
    void Done() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    bool Rescued() const { return rescued_; }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};

// SIGPIPE at its default, which ends the process, while it lives. (Qt's
// QProcess, which the tests run pdftotext with, and the CUPS library, when
// the print system first sets itself up, set it to be ignored for the whole
// process; the program cannot count on either.)
class DefaultPipeSignal {
public:
    DefaultPipeSignal() {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(SIGPIPE, &action, &previous_);
    }
    ~DefaultPipeSignal() { sigaction(SIGPIPE, &previous_, nullptr); }

private:
    struct sigaction previous_ {};
};

class SpecialFilePrintTest : public PrintTest {
    fs::path tmp_ = configDir_ / "tmp";
    TemporaryFolderAt ownTmp_{tmp_};

protected:
    // A temporary folder of the test's own, which every job leaves empty;
    // and a first job, so that the print system has set itself up before
    // the jobs to the files run with SIGPIPE at its default.
    SpecialFilePrintTest() { PrintItems({kPrintDtmf}); }
    bool TemporaryFolderEmpty() const { return fs::is_empty(tmp_); }

    // A whole report to `file`.
    void PrintTo(const fs::path& file) {
        const DefaultPipeSignal asInTheProgram;
        PrintReportTo(file, kAllItems);
    }
    // The job was reported as failed for `why`, no signal left behind.
    void ExpectReported(const fs::path& file, const std::string& why) {
        ExpectFailureReported(file, why);
        EXPECT_FALSE(SignalPipeHeldOrPending());
        EXPECT_TRUE(TemporaryFolderEmpty());
    }
    void ExpectPrinted() {
        EXPECT_EQ(PrintState().PrintOk, -1);
        EXPECT_TRUE(services_.messages.asked.empty());
        EXPECT_TRUE(TemporaryFolderEmpty());
    }
    // A pipe whose buffer holds a page of bytes, so that a report does not
    // fit into it; the path that opens its write end again.
    static fs::path SmallPipe(int ends[2]) {
        if (pipe(ends) != 0) ADD_FAILURE() << "no pipe";
        fcntl(ends[1], F_SETPIPE_SZ, 4096);
        return "/proc/self/fd/" + std::to_string(ends[1]);
    }
};

TEST_F(SpecialFilePrintTest, ADeviceThatRefusesWritesIsReportedAndOneThatTakesThemIsPrinted) {
    struct Case {
        const char* name;
        unsigned minor;  // of the memory devices: 7 full, 3 null
        bool printed;
    };
    for (const Case c : {Case{"full", 7, false}, Case{"null", 3, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path node = configDir_ / c.name;
        if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, c.minor)) != 0) GTEST_SKIP() << "making a device node needs root";
        const int probe = open(node.c_str(), O_WRONLY);
        if (probe < 0) GTEST_SKIP() << "the test folder does not allow device nodes";
        close(probe);
        for (int language : {1, 2}) {
            UseLanguage(language);
            PrintTo(node);
            if (c.printed) {
                ExpectPrinted();
            } else {
                ExpectReported(node, NoSpace());
            }
            // The node is left as it was.
            EXPECT_TRUE(fs::is_character_file(node));
        }
    }
}

TEST_F(SpecialFilePrintTest, APipeWhoseReaderHasGoneIsReported) {
    // Gone before the job: the first write fails.
    int ends[2];
    fs::path pipePath = SmallPipe(ends);
    close(ends[0]);
    PrintTo(pipePath);
    ExpectReported(pipePath, "Broken pipe");
    close(ends[1]);

    // Gone in the middle: the reader takes a few bytes and closes its end.
    pipePath = SmallPipe(ends);
    {
        PipeReader reader(ends[0], 100);
        PrintTo(pipePath);
        close(ends[1]);
        EXPECT_EQ(reader.Bytes().substr(0, 5), "%PDF-");
    }
    ExpectReported(pipePath, "Broken pipe");

    // A named pipe nobody reads: the job does not wait for a reader.
    const fs::path fifo = configDir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FifoRescue rescue(fifo, std::chrono::seconds(120));
    PrintTo(fifo);
    rescue.Done();
    EXPECT_FALSE(rescue.Rescued()) << "the job waited for a reader";
    ExpectReported(fifo, "No such device or address");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(SpecialFilePrintTest, APipeThatIsReadToTheEndGetsTheWholeReport) {
    int ends[2];
    const fs::path pipePath = SmallPipe(ends);
    const fs::path fifo = configDir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& path : {pipePath, fifo}) {
        SCOPED_TRACE(path.string());
        // A write end of the test's own stays open until the job has ended,
        // so that the reader waits for the job's bytes and then sees the end.
        const int readEnd = path == fifo ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : ends[0];
        ASSERT_GE(readEnd, 0);
        const int writeEnd = path == fifo ? open(fifo.c_str(), O_WRONLY | O_NONBLOCK) : ends[1];
        ASSERT_GE(writeEnd, 0);
        PipeReader reader(readEnd, SIZE_MAX);
        PrintTo(path);
        close(writeEnd);
        ExpectPrinted();
        const fs::path copy = configDir_ / "read.pdf";
        std::ofstream(copy, std::ios::binary) << reader.Bytes();
        EXPECT_TRUE(PdfFileIsWhole(copy));
        const PdfDocument doc = ReadPdf(copy);
        EXPECT_GE(doc.Pages.size(), 8u);
        EXPECT_NE(doc.FindLine(1, InUiLanguage(PrintTexts().PrintTextTitle)), nullptr);
    }
}

}  // namespace
}  // namespace k26::test
