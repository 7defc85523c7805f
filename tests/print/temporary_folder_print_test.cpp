// Printing to a file while the system's temporary folder, where the report
// is written first, is full, too small for the report, missing or no
// folder: the message names the file, why, and the temporary folder by the
// name the system was told, whichever step of the job met it; nothing is
// left behind. The temporary folder is TMPDIR's, else /tmp.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/data/new_data.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "file_entries.h"
#include "output_places.h"
#include "print_fixture.h"
#include "support/environment_variables.h"
#include "support/image_data_sets.h"
#include "support/private_mounts.h"
#include "support/small_file_system.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// The names made in `folder` (made or renamed into it) from now on, those
// gone again by the time they are asked for among them.
class NamesMade {
public:
    explicit NamesMade(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0) << "no inotify";
        EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0) << "cannot watch " << folder;
    }
    ~NamesMade() { ::close(fd_); }
    NamesMade(const NamesMade&) = delete;
    NamesMade& operator=(const NamesMade&) = delete;

    // Every name made so far.
    const std::vector<std::string>& Names() {
        alignas(inotify_event) char events[16384];
        for (ssize_t length; (length = ::read(fd_, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                EXPECT_FALSE(event->mask & IN_Q_OVERFLOW) << "names were lost";
                if (event->len > 0) names_.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names_;
    }

private:
    int fd_;
    std::vector<std::string> names_;
};

// The working folder is `folder` while this lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~WorkingFolder() {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path previous_;
};

// A new folder that takes no file while this lives: of mode 0555, and for
// root, whom no mode stops, mounted read-only over itself (in the test
// process's own mount namespace).
class FolderTakingNoFile {
public:
    explicit FolderTakingNoFile(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder);
        fs::permissions(folder, static_cast<fs::perms>(0555));
        if (::geteuid() != 0 || KeepMountsToThisProcess()) return;
        mounted_ = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_) ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    }
    ~FolderTakingNoFile() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
        fs::permissions(folder_, fs::perms::owner_all);
    }
    FolderTakingNoFile(const FolderTakingNoFile&) = delete;
    FolderTakingNoFile& operator=(const FolderTakingNoFile&) = delete;

    const fs::path& Folder() const { return folder_; }
    // Whether a file cannot be made in it.
    bool TakesNoFile() const {
        const fs::path probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

class TemporaryFolderPrintTest : public PrintTest {
protected:
    // The job failed for `why`, and left no file.
    void ExpectReportedWithoutFile(const std::string& why) {
        ExpectFailureReported(pdf_, why);
        EXPECT_FALSE(fs::exists(pdf_)) << "a file was left";
    }

    // A job to `output_` printed, and made its one temporary file among
    // `names`.
    void ExpectPrintedThrough(const std::vector<std::string>& names) {
        EXPECT_EQ(PrintState().PrintOk, -1);
        EXPECT_TRUE(services_.messages.asked.empty());
        EXPECT_TRUE(ReadPdfInfo(output_).Readable);
        const std::string suffix = output_.extension().string();
        EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                [&](const std::string& name) {
                                    return name.size() > suffix.size() &&
                                           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
                                }),
                  1)
            << "the temporary file was not made there";
    }

    // The report's file, of a name whose suffix, which the temporary file
    // takes, is this process's own: its temporary file is told from other
    // processes' in a shared temporary folder.
    const fs::path output_ = configDir_ / ("report.k26test" + std::to_string(::getpid()));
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

// An empty TMPDIR counts as none, as an unset one: the temporary file goes
// into /tmp, not into the working folder by a relative name, and the job
// run from a working folder that takes no file prints.
TEST_F(TemporaryFolderPrintTest, AnEmptyTmpdirMeansTmpNotTheWorkingFolder) {
    const FolderTakingNoFile working(configDir_ / "working");
    if (!working.TakesNoFile())
        GTEST_SKIP() << "a folder that takes no file of root's is a read-only mount, and this process can make none";
    for (const std::optional<std::string>& tmpdir : {std::optional<std::string>(""), std::optional<std::string>()}) {
        SCOPED_TRACE("TMPDIR " + tmpdir.value_or("not set"));
        const TemporaryFolderNamed named(tmpdir);
        const WorkingFolder in(working.Folder());
        NamesMade inTmp("/tmp");
        PrintReportTo(output_, {kPrintDtmf});
        ExpectPrintedThrough(inTmp.Names());
        EXPECT_TRUE(Entries(working.Folder()).empty()) << "something was made in the working folder";
    }
}

// Only TMPDIR names the temporary folder: not TMP, TEMP or TEMPDIR, which
// the standard library and other programs read, whether they name a folder
// that is there (nothing is made in it) or one that is not.
TEST_F(TemporaryFolderPrintTest, OnlyTmpdirNamesTheTemporaryFolder) {
    const fs::path own = configDir_ / "own tmp";
    const fs::path other = configDir_ / "other tmp";
    fs::create_directories(own);
    fs::create_directories(other);
    struct Case {
        const char* name;
        std::optional<std::string> tmpdir;
        fs::path folder;  // where the temporary file goes
        fs::path others;  // TMP, TEMP and TEMPDIR
    };
    const Case cases[] = {
        {"TMPDIR unset", std::nullopt, "/tmp", other},
        {"TMPDIR unset, the others a folder that is not there", std::nullopt, "/tmp", configDir_ / "no such folder"},
        {"TMPDIR set", own.string(), own, other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string others = c.others.string();
        const EnvironmentVariables set({{"TMPDIR", c.tmpdir}, {"TMP", others}, {"TEMP", others}, {"TEMPDIR", others}});
        NamesMade inFolder(c.folder);
        NamesMade inOther(other);
        PrintReportTo(output_, {kPrintDtmf});
        ExpectPrintedThrough(inFolder.Names());
        EXPECT_TRUE(inOther.Names().empty()) << "a file was made where TMP names";
        EXPECT_TRUE(Entries(other).empty());
    }
}

}  // namespace
}  // namespace k26::test
