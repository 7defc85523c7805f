// Two jobs writing one file of two links over in place at once. A job
// locks the file while it writes it: a job that finds another writing it
// waits and then writes its whole report; where the other keeps the file
// locked past the wait, the job fails, says so in either language, and
// leaves the other's file whole. Two jobs started together, their writes
// slowed, leave one whole report, never a mixture of both.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/print/print_failure.h"
#include "file_entries.h"
#include "output_places.h"
#include "core/files/user_file_testing.h"
#include "print/printer_object.h"
#include "print_fixture.h"
#include "support/process_threads.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Jobs in child processes of their own, started together; what each job
// returned is kept in a file of `results`. The process must have a single
// thread, as a fork of it then holds no lock another thread took.
class ForkedJobs {
public:
    explicit ForkedJobs(fs::path results) : results_(std::move(results)) {
        fs::create_directories(results_);
        if (::pipe2(start_, O_CLOEXEC) != 0) start_[0] = start_[1] = -1;
    }
    ~ForkedJobs() {
        Start();
        for (const pid_t child : children_) {
            if (child <= 0) continue;
            ::kill(child, SIGKILL);
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    ForkedJobs(const ForkedJobs&) = delete;
    ForkedJobs& operator=(const ForkedJobs&) = delete;

    // A child that runs `job` once the jobs are started.
    void Add(const std::function<std::string()>& job) {
        const fs::path result = results_ / std::to_string(children_.size());
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start_[1]);
            char go;
            while (::read(start_[0], &go, 1) < 0 && errno == EINTR) {
            }
            std::string returned;
            try {
                returned = job();
            } catch (const std::exception& e) {
                returned = std::string("!the job threw: ") + e.what();
            }
            WriteBytes(result, returned);
            ::_exit(0);
        }
        children_.push_back(child);
    }
    void Start() {
        for (int& end : start_) {
            if (end >= 0) ::close(end);
            end = -1;
        }
    }
    // What each job returned, in order; "!" and why where a child did not
    // end by returning within `deadline` (it is killed then).
    std::vector<std::string> Wait(std::chrono::seconds deadline) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        std::vector<std::string> returned;
        for (pid_t& child : children_) {
            int status = 0;
            pid_t ended = 0;
            while (child > 0 && (ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
                   std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(10ms);
            }
            const fs::path result = results_ / std::to_string(returned.size());
            if (child <= 0) {
                returned.push_back("!no child process");
            } else if (ended != child) {
                returned.push_back("!the job did not end within " + std::to_string(deadline.count()) + " s");
            } else {
                child = 0;
                returned.push_back(fs::exists(result) ? ReadBytes(result) : "!the job ended without a result");
            }
        }
        return returned;
    }

private:
    fs::path results_;
    int start_[2] = {-1, -1};
    std::vector<pid_t> children_;
};

// Another job over `file`: locks it, says so into `locked`, writes `bytes`
// over it in pieces spread over `writing`, and keeps it locked until
// `release` ends (-1: no longer).
std::string WriteLocked(const fs::path& file, const std::string& bytes, int locked, std::chrono::milliseconds writing,
                        int release) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return "!the other job could not lock the file";
    const bool said = ::write(locked, "L", 1) == 1;
    ::close(locked);
    constexpr std::size_t kPieces = 10;
    const std::size_t piece = bytes.size() / kPieces + 1;
    bool wrote = said;
    for (std::size_t at = 0; wrote && at < bytes.size(); at += piece) {
        const std::size_t count = std::min(piece, bytes.size() - at);
        wrote = ::pwrite(fd, bytes.data() + at, count, static_cast<off_t>(at)) == static_cast<ssize_t>(count);
        std::this_thread::sleep_for(writing / kPieces);
    }
    wrote = wrote && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    for (ssize_t got = 1; release >= 0 && got != 0;) {
        char none;
        got = ::read(release, &none, 1);
        if (got < 0 && errno != EINTR) break;
    }
    ::close(fd);
    return wrote ? "written" : "!the other job could not write the file";
}

// Waits until the other job says it holds the lock.
bool Locked(int locked) {
    pollfd in{locked, POLLIN, 0};
    char said = 0;
    return ::poll(&in, 1, 30000) == 1 && ::read(locked, &said, 1) == 1 && said == 'L';
}

class InPlaceLockTest : public PrintTest {
protected:
    InPlaceLockTest() {
        fs::create_directories(folder_);
        // Two reports of other lengths, each written in more than one piece.
        FillAllChannels();
        PrintItems(kAllItems);
        first_ = ReadBytes(pdf_);
        fs::copy_file(pdf_, firstFile_);
        PrintItems({kPrintChannels, kPrintDtmf, kPrintCommBook});
        second_ = ReadBytes(pdf_);
        fs::copy_file(pdf_, secondFile_);
    }

    void PlaceEarlier() const {
        fs::remove(name_);
        fs::remove(link_);
        WriteBytes(name_, std::string(5000, 'e'));
        fs::create_hard_link(name_, link_);
    }

    // What the box said of `name_` in the current language when the other
    // job kept it locked.
    std::string LockedMessage() const {
        return FailedToPrintTo(name_, InLanguage("another job is writing this file and keeps it locked",
                                                 "另一个作业正在写入该文件并将其锁定"));
    }

    const fs::path folder_ = configDir_ / "shared";
    const fs::path name_ = folder_ / "report.pdf";
    const fs::path link_ = folder_ / "second.pdf";
    const fs::path firstFile_ = configDir_ / "first.pdf";
    const fs::path secondFile_ = configDir_ / "second.pdf";
    std::string first_;
    std::string second_;
};

TEST_F(InPlaceLockTest, AJobWaitsForAnotherWritingTheFileAndThenWritesItsWholeReport) {
    ASSERT_EQ(ThreadsOfThisProcess(), 1u) << "a fork of this process could hang";
    ASSERT_GT(first_.size(), 65536u);
    PlaceEarlier();
    int locked[2];
    ASSERT_EQ(::pipe2(locked, O_CLOEXEC), 0);
    ForkedJobs jobs(configDir_ / "results");
    jobs.Add([&] {
        ::close(locked[0]);
        return WriteLocked(name_, second_, locked[1], 600ms, -1);
    });
    ::close(locked[1]);
    jobs.Start();
    ASSERT_TRUE(Locked(locked[0])) << "the other job did not lock the file";
    ::close(locked[0]);

    // While the other job writes its report piece by piece.
    WriteReportInto(name_, firstFile_);
    EXPECT_EQ(jobs.Wait(60s), std::vector<std::string>{"written"});
    const std::string now = ReadBytes(name_);
    EXPECT_TRUE(now == first_) << "the file holds " << now.size() << " bytes, not the report of " << first_.size();
    EXPECT_TRUE(ReadBytes(link_) == now);
}

// A shorter wait for the job than the program's, for the time of the
// tests that fail it; the program's again afterwards.
class ShortLockWait {
public:
    explicit ShortLockWait(std::chrono::milliseconds wait) : before_(SetLockWait(wait)) {}
    ~ShortLockWait() { SetLockWait(before_); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

private:
    std::chrono::milliseconds before_;
};

TEST_F(InPlaceLockTest, AJobFailsAndSaysSoWhereAnotherKeepsTheFileLocked) {
    ASSERT_EQ(ThreadsOfThisProcess(), 1u) << "a fork of this process could hang";
    // The other job keeps the file locked until told to let it go.
    const ShortLockWait shortWait(300ms);
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language == 2 ? "in Chinese" : "in English");
        UseLanguage(language);
        PlaceEarlier();
        int locked[2];
        int release[2];
        ASSERT_EQ(::pipe2(locked, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(release, O_CLOEXEC), 0);
        ForkedJobs jobs(configDir_ / ("results" + std::to_string(language)));
        jobs.Add([&] {
            ::close(locked[0]);
            ::close(release[1]);
            return WriteLocked(name_, second_, locked[1], 100ms, release[0]);
        });
        ::close(locked[1]);
        ::close(release[0]);
        jobs.Start();
        ASSERT_TRUE(Locked(locked[0])) << "the other job did not lock the file";
        ::close(locked[0]);

        PrintReportTo(name_, kAllItems);
        ::close(release[1]);
        ExpectFailureReported(name_, InLanguage("another job is writing this file and keeps it locked",
                                                "另一个作业正在写入该文件并将其锁定"));
        EXPECT_EQ(jobs.Wait(60s), std::vector<std::string>{"written"});
        EXPECT_TRUE(ReadBytes(name_) == second_) << "the other job's report is not whole";
        EXPECT_TRUE(ReadBytes(link_) == second_);
    }
}

TEST_F(InPlaceLockTest, TwoJobsStartedTogetherLeaveOneWholeReport) {
    ASSERT_EQ(ThreadsOfThisProcess(), 1u) << "a fork of this process could hang";
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlaceEarlier();
        ForkedJobs jobs(configDir_ / ("results" + std::to_string(round)));
        for (const fs::path* report : {&firstFile_, &secondFile_}) {
            jobs.Add([&, report] {
                // A slow disk: every write of the file takes a while.
                SetFileStepHook([](const FileStepAt& at) {
                    if (at.Step == FileStep::Write) std::this_thread::sleep_for(30ms);
                    return 0;
                });
                try {
                    WriteReportInto(name_, *report);
                    return std::string("printed");
                } catch (const PrintError& e) {
                    return PrintFailureMessage(e.Failure());
                }
            });
        }
        jobs.Start();
        const std::vector<std::string> said = jobs.Wait(60s);
        ASSERT_EQ(said.size(), 2u);
        for (const std::string& one : said) {
            EXPECT_TRUE(one == "printed" || one == LockedMessage()) << one;
        }
        const std::string now = ReadBytes(name_);
        EXPECT_TRUE((now == first_ && said[0] == "printed") || (now == second_ && said[1] == "printed"))
            << "the file holds " << now.size() << " bytes, neither report of a job that printed (" << first_.size()
            << " and " << second_.size() << " bytes)";
        EXPECT_TRUE(ReadBytes(link_) == now);
    }
}

}  // namespace
}  // namespace k26::test
