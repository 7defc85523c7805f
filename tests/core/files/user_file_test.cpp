// The one writer of user files on the disk of the tests' temporary folder:
// which way it takes over what a name stands for and what stays of the
// earlier file (its inode, links, mode, attributes, the bytes after the
// content), the order of its steps (a new file synced and read back before
// it takes its name, the folder synced after), what a failing step leaves,
// the earlier file put back for a pair whose second file failed, and its
// lock, held from before the first step to the end and taken by both ways.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/files/fresh_file.h"
#include "core/files/user_file.h"
#include "core/files/user_file_testing.h"
#include "support/process_threads.h"
#include "support/test_temp_dir.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Way = UserFile::Way;

// Reads the whole file as bytes; a name that cannot be opened reads as the empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes or empties `file` and puts `bytes` in it, with no translation of line ends.
void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Follows a symbolic link. Gives 0 where nothing is at the name, so a `before` taken of an empty
// name is 0.
ino_t Inode(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Only the permission bits, with set-id and sticky (07777), not the type bits. Gives 0 where stat
// fails.
unsigned ModeOf(const fs::path& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777u : 0;
}

// Every name in `folder`, hidden ones too, in sorted order. Tests compare it whole to see that
// nothing was left beside the target.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The span points into `bytes` and does not own it, so the string must outlive the content and the
// commit that uses it.
FileContent Content(const std::string& bytes, bool keepsTail = false) {
    FileContent content;
    content.Bytes = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    content.KeepsTail = keepsTail;
    return content;
}

// Whether another open of `file` would find it locked.
bool LockedByAnother(const fs::path& file) {
    // A fresh open makes a new open file description, and flock locks belong to descriptions. So
    // this probe conflicts with a lock held through any other description, this process's own
    // writer too. A name that cannot be opened counts as not locked.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes the probe return at once. EWOULDBLOCK tells a held lock from other failures. A
    // lock the probe does get ends at the close below.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// The hook while this lives, and none afterwards.
class HookSet {
public:
    // Only one hook is set at a time, so the object is neither copied nor assigned; a copy's
    // destructor would clear the hook early.
    explicit HookSet(FileStepHook hook) { SetFileStepHook(std::move(hook)); }
    ~HookSet() { SetFileStepHook({}); }
    HookSet(const HookSet&) = delete;
    HookSet& operator=(const HookSet&) = delete;
};

class UserFileTest : public ::testing::Test {
protected:
    // Clears the hook too, so no hook outlives its test. The error_code form keeps a failed remove
    // from throwing out of a destructor.
    ~UserFileTest() override {
        SetFileStepHook({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Writes `bytes` into `name`; the way the writer took.
    static Way Commit(const fs::path& name, const std::string& bytes, bool keepsTail = false,
                      UserFileOptions options = {}) {
        // The way taken is read only after Commit, once the writer has chosen it.
        UserFile file(name, std::move(options));
        file.Commit(Content(bytes, keepsTail));
        return file.TakenWay();
    }

    // The failure of writing `bytes` into `name`; a failure of reason
    // System and error 0 where it did not fail.
    static FileFailure Failure(const fs::path& name, const std::string& bytes, UserFileOptions options = {}) {
        // Only FileWriteError is caught; any other exception still fails the test.
        try {
            Commit(name, bytes, false, std::move(options));
        } catch (const FileWriteError& e) {
            return e.Failure();
        }
        return {};
    }

    // A fresh folder for each test. `name_` and `second_` are built from it, so `dir_` must stay
    // declared before them.
    const fs::path dir_ = MakeTestTempDir("k26_files_");
    const fs::path name_ = dir_ / "file.dat";
    const fs::path second_ = dir_ / "second.dat";
};

TEST_F(UserFileTest, TheWayTakenAndWhatStaysOfTheEarlierFile) {
    const std::string earlier(5000, 'e');
    const std::string now = "the new content";
    // With its tail kept, the name ends with the earlier bytes past the content's length. For
    // example, 15 bytes of `now` over 5000 of `earlier` leave 15 new bytes and then 4985 'e'. An
    // earlier file shorter than the content leaves nothing after it.
    struct Case {
        const char* name;
        std::function<void(const fs::path& name)> place;
        bool keepsTail;
        Way way;
        // The content the name holds after.
        std::string after;
    } cases[] = {
        {"a name nothing has", [](const fs::path&) {}, false, Way::NewFile, now},
        {"the user's own plain file", [&](const fs::path& n) { Write(n, earlier); }, false, Way::Replace, now},
        {"the user's own plain file, its tail kept", [&](const fs::path& n) { Write(n, earlier); }, true,
         Way::Replace, now + earlier.substr(now.size())},
        {"a file of two links", [&](const fs::path& n) {
             // A second hard link gives the inode two links; the case expects that to be written
             // over in place.
             Write(n, earlier);
             fs::create_hard_link(n, n.parent_path() / "second.dat");
         },
         false, Way::InPlace, now},
        {"a file of two links, its tail kept", [&](const fs::path& n) {
             // Same two-link placing, here with the tail kept.
             Write(n, earlier);
             fs::create_hard_link(n, n.parent_path() / "second.dat");
         },
         true, Way::InPlace, now + earlier.substr(now.size())},
        {"an earlier file shorter than the content, its tail kept", [](const fs::path& n) { Write(n, "ab"); }, true,
         Way::Replace, now},
    };
    // A fixed umask makes a new file's mode predictable (0644 below). The earlier mask is put back
    // after the loop.
    const mode_t mask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(name_);
        fs::remove(second_);
        c.place(name_);
        // 0640 differs from the 0644 a new file gets, so a mode kept from the earlier file can be
        // told apart.
        if (fs::exists(name_)) fs::permissions(name_, fs::perms(0640), fs::perm_options::replace);
        // 0 for the new-name case, where nothing was placed.
        const ino_t before = Inode(name_);
        EXPECT_EQ(Commit(name_, now, c.keepsTail), c.way);
        EXPECT_EQ(Read(name_), c.after);
        // A replaced file keeps the earlier file's 0640 as well, not only one written in place.
        EXPECT_EQ(ModeOf(name_), c.way == Way::NewFile ? 0644u : 0640u);
        if (c.way == Way::InPlace) {
            EXPECT_EQ(Inode(name_), before) << "written over, the file is still the earlier one";
            // Both links are the same inode, so the other name must show the same bytes.
            EXPECT_EQ(Read(second_), c.after) << "the second link holds another file";
        }
        if (c.way == Way::Replace) {
            // Replaced means a different inode now holds the name.
            EXPECT_NE(Inode(name_), before);
        }
        std::set<std::string> expected = {"file.dat"};
        // `second.dat` is expected only where the case made it.
        if (fs::exists(second_)) expected.insert("second.dat");
        EXPECT_EQ(Names(dir_), expected) << "a file was left beside the target";
    }
    ::umask(mask);
}

// Each round starts from no target and no link.
TEST_F(UserFileTest, ALinkStaysALinkAndItsTargetIsWritten) {
    const fs::path target = dir_ / "target.dat";
    const fs::path link = dir_ / "link.dat";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "a dangling link" : "a link to a file");
        fs::remove(target);
        fs::remove(link);
        if (!dangling) Write(target, "earlier");
        // A relative target resolves in the link's folder, so the link points at `target` here.
        fs::create_symlink("target.dat", link);
        // A dangling link makes its target as a new file; a link to a file replaces the target.
        // Either way the link itself stays (checked next).
        EXPECT_EQ(Commit(link, "new"), dangling ? Way::NewFile : Way::Replace);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Read(target), "new");
    }
}

TEST_F(UserFileTest, AFileWithAnAttributeOfItsOwnIsWrittenInPlaceAndKeepsIt) {
    Write(name_, "earlier");
    // Where the folder's file system refuses user attributes, the test is skipped rather than
    // failed.
    if (::setxattr(name_.c_str(), "user.k26", "mine", 4, 0) != 0) {
        GTEST_SKIP() << "the file system of " << dir_ << " keeps no user attributes";
    }
    const ino_t before = Inode(name_);
    // The attribute alone makes it written in place, even with one link.
    EXPECT_EQ(Commit(name_, "new"), Way::InPlace);
    EXPECT_EQ(Inode(name_), before);
    char value[8] = {};
    // 4 is the byte count of "mine". `value` has room for its terminating zero, so the string
    // compare below works.
    EXPECT_EQ(::getxattr(name_.c_str(), "user.k26", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "mine");
}

TEST_F(UserFileTest, ANewFileIsSyncedAndReadBackBeforeItTakesItsNameAndTheFolderAfter) {
    // 200000 bytes give the four Write steps each case expects.
    const std::string content(200000, 'c');
    struct Case {
        const char* name;
        std::function<void()> place;
        // In place there is a Reserve before the writes and a Truncate after them, and neither
        // Link, Rename nor SyncFolder.
        std::vector<FileStep> steps;
    } cases[] = {
        {"a new name", [] {},
         {FileStep::Write, FileStep::Write, FileStep::Write, FileStep::Write, FileStep::Sync, FileStep::ReadBack,
          FileStep::Link, FileStep::SyncFolder}},
        {"over an earlier file", [&] { Write(name_, "earlier"); },
         {FileStep::Write, FileStep::Write, FileStep::Write, FileStep::Write, FileStep::Sync, FileStep::ReadBack,
          FileStep::Link, FileStep::Rename, FileStep::SyncFolder}},
        {"in place", [&] {
             Write(name_, "earlier");
             fs::create_hard_link(name_, second_);
         },
         {FileStep::Reserve, FileStep::Write, FileStep::Write, FileStep::Write, FileStep::Write, FileStep::Truncate,
          FileStep::Sync, FileStep::ReadBack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(name_);
        fs::remove(second_);
        c.place();
        std::vector<FileStep> steps;
        // Returning 0 fails no step. Each step must report the target name, even those done on an
        // unnamed or hidden new file.
        const HookSet hook([&](const FileStepAt& at) {
            steps.push_back(at.Step);
            EXPECT_EQ(at.File, name_);
            return 0;
        });
        Commit(name_, content);
        // Where no unnamed file can be made, a hidden name is renamed: a
        // Link the more or the less is the only difference.
        std::vector<FileStep> seen = steps;
        std::vector<FileStep> expected = c.steps;
        // std::erase removes every Link entry, not just the first.
        std::erase(seen, FileStep::Link);
        std::erase(expected, FileStep::Link);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(Read(name_), content);
    }
}

// 140000 bytes over 150000 leave 10000 earlier bytes to cut, so the Truncate step is taken.
TEST_F(UserFileTest, AFailingStepInPlaceLeavesTheEarlierFileOrSaysItHoldsPart) {
    const std::string earlier(150000, 'e');
    const std::string content(140000, 'n');
    // Without KeepsEarlierBytes, only a failure before the first byte is written keeps the earlier
    // file. With it, the earlier bytes are put back and HoldsPart stays false.
    struct Case {
        const char* name;
        FileStep step;
        int nth;  // the step's how-manyth time fails
        int error;
        bool keepsEarlier;
        FileFailureReason reason;
        bool holdsPart;
    } cases[] = {
        {"no room reserved, as a full quota", FileStep::Reserve, 1, EDQUOT, false, FileFailureReason::System, false},
        {"the first write", FileStep::Write, 1, EIO, false, FileFailureReason::System, false},
        {"a later write", FileStep::Write, 2, EIO, false, FileFailureReason::System, true},
        {"a later write, the earlier bytes kept", FileStep::Write, 2, EIO, true, FileFailureReason::System, false},
        {"the cut to the new length", FileStep::Truncate, 1, EIO, false, FileFailureReason::System, true},
        {"the sync", FileStep::Sync, 1, EIO, false, FileFailureReason::System, true},
        {"the sync, the earlier bytes kept", FileStep::Sync, 1, EIO, true, FileFailureReason::System, false},
        {"the read-back", FileStep::ReadBack, 1, EIO, false, FileFailureReason::NotReadBackWhole, true},
        {"the read-back, the earlier bytes kept", FileStep::ReadBack, 1, EIO, true,
         FileFailureReason::NotReadBackWhole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(name_);
        fs::remove(second_);
        Write(name_, earlier);
        fs::create_hard_link(name_, second_);
        // Counts only calls of the failing step, as `++seen` runs only after the step matches.
        int seen = 0;
        bool wrote = false;
        const HookSet hook([&](const FileStepAt& at) {
            if (at.Step == FileStep::Write) wrote = true;
            // `nth` 2 lets the first Write through and fails the second, so some new bytes are
            // already in the file.
            return at.Step == c.step && ++seen == c.nth ? c.error : 0;
        });
        UserFileOptions options;
        options.KeepsEarlierBytes = c.keepsEarlier;
        // Both links stay, so the writer works in place.
        const FileFailure failure = Failure(name_, content, options);
        EXPECT_EQ(failure.Reason, c.reason);
        if (c.reason == FileFailureReason::System) {
            EXPECT_EQ(failure.Error, c.error);
        }
        EXPECT_EQ(failure.File, name_.string());
        EXPECT_EQ(failure.HoldsPart, c.holdsPart);
        const std::string now = Read(name_);
        // HoldsPart must match what the file holds: the earlier bytes or not.
        if (!c.holdsPart) {
            EXPECT_TRUE(now == earlier) << "the box keeps quiet of an earlier file that is gone";
        }
        if (c.holdsPart) {
            EXPECT_FALSE(now == earlier) << "the box says the earlier file is lost, but it is there";
        }
        // A refused reservation must come before any byte is written over.
        if (c.step == FileStep::Reserve) {
            EXPECT_FALSE(wrote) << "written over without the room";
        }
        // One inode under two names, so the other name shows the same bytes, whichever they are.
        EXPECT_EQ(Read(second_), now);
    }
}

TEST_F(UserFileTest, AFileThatCannotBePutBackHoldsPart) {
    Write(name_, std::string(3000, 'e'));
    fs::create_hard_link(name_, second_);
    // Sync fails, and so does putting back the kept earlier bytes, so the file holds part of the
    // new content.
    const HookSet hook([](const FileStepAt& at) { return at.Step == FileStep::Sync || at.Step == FileStep::PutBack ? EIO : 0; });
    UserFileOptions options;
    options.KeepsEarlierBytes = true;
    EXPECT_TRUE(Failure(name_, "new", options).HoldsPart);
}

TEST_F(UserFileTest, AFailingStepBeforeTheNameLeavesTheEarlierFileAndNothingBeside) {
    // A new name is given by a link; an earlier file is replaced by a link
    // beside it and a rename, and where either is refused it is written
    // over in place instead.
    const struct {
        // The step that fails once, on the new file only.
        FileStep step;
        // Whether a file is at the name before the write.
        bool earlier;
        // Whether the write is expected to succeed after all, in place.
        bool written;
    } cases[] = {
        {FileStep::Write, false, false}, {FileStep::Sync, false, false},  {FileStep::ReadBack, false, false},
        {FileStep::Link, false, false},  {FileStep::Write, true, false},  {FileStep::Sync, true, false},
        {FileStep::ReadBack, true, false}, {FileStep::Link, true, true},  {FileStep::Rename, true, true},
    };
    const std::string content(1000, 'n');
    for (const auto& c : cases) {
        // The step is shown as its number.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + (c.earlier ? " over an earlier file" : " a new name"));
        fs::remove(name_);
        if (c.earlier) Write(name_, "earlier");
        const ino_t before = Inode(name_);
        int failed = 0;
        // `!at.InPlace` and `failed++ == 0` fail only the first try of the step on a new file. A
        // fallback written in place then goes through.
        const HookSet hook(
            [&](const FileStepAt& at) { return at.Step == c.step && !at.InPlace && failed++ == 0 ? ENOSPC : 0; });
        const FileFailure failure = Failure(name_, content);
        EXPECT_FALSE(failure.HoldsPart);
        // No hidden or half-made file is left: only the earlier name, or nothing.
        EXPECT_EQ(Names(dir_), c.earlier ? std::set<std::string>{"file.dat"} : std::set<std::string>{});
        // A refused Link or Rename over an earlier file falls back to writing in place, so nothing
        // fails and the inode stays.
        if (c.written) {
            EXPECT_EQ(failure.Error, 0);
            EXPECT_EQ(Read(name_), content);
            EXPECT_EQ(Inode(name_), before) << "not written over in place";
            continue;
        }
        // A failed read-back reports its own reason, not an error number.
        if (c.step == FileStep::ReadBack) {
            EXPECT_EQ(failure.Reason, FileFailureReason::NotReadBackWhole);
        } else {
            EXPECT_EQ(failure.Error, ENOSPC);
        }
        if (c.earlier) {
            EXPECT_EQ(Read(name_), "earlier");
        }
    }
}

TEST_F(UserFileTest, AFileWrittenTogetherWithAnotherIsPutBackAsItWas) {
    const std::string earlier(3000, 'e');
    struct Case {
        const char* name;
        std::function<void()> place;
        Way way;
    } cases[] = {
        {"a name nothing had", [] {}, Way::NewFile},
        {"the user's own plain file", [&] { Write(name_, earlier); }, Way::Replace},
        {"a file of two links", [&] {
             Write(name_, earlier);
             fs::create_hard_link(name_, second_);
         },
         Way::InPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(name_);
        fs::remove(second_);
        c.place();
        // 0604 is a mode no default gives, so a mode put back is seen to be the earlier one.
        if (fs::exists(name_)) fs::permissions(name_, fs::perms(0604), fs::perm_options::replace);
        // For the new name this is empty, so the check after PutBack also proves the new file is
        // gone.
        const auto before = Names(dir_);
        UserFileOptions options;
        options.KeepsEarlierBytes = true;
        UserFile file(name_, options);
        const std::string content(5000, 'n');
        // The tail is kept as well.
        file.Commit(Content(content, true));
        ASSERT_EQ(file.TakenWay(), c.way);
        ASSERT_EQ(Read(name_), content);
        FileFailure why;
        // PutBack is called after a commit that succeeded, as where a second file of a pair
        // failed.
        EXPECT_TRUE(file.PutBack(why));
        EXPECT_EQ(Names(dir_), before);
        // A new name has no earlier content or mode to compare; the name check above covers it.
        if (c.way == Way::NewFile) continue;
        EXPECT_EQ(Read(name_), earlier);
        EXPECT_EQ(ModeOf(name_), 0604u);
        if (c.way == Way::InPlace) {
            // Put back in place, through the same inode, so the other link shows the earlier bytes
            // too.
            EXPECT_EQ(Read(second_), earlier);
        }
    }
}

TEST_F(UserFileTest, TheEarlierFileStaysLockedFromItsFirstStepToTheWritersEnd) {
    const std::string content(100000, 'n');
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replaced");
        fs::remove(name_);
        fs::remove(second_);
        Write(name_, "earlier");
        if (inPlace) fs::create_hard_link(name_, second_);
        std::set<FileStep> unlocked;
        // The earlier file's name, or the new file's once it has it.
        const HookSet hook([&](const FileStepAt& at) {
            // Looks at `name_` at every step. After a rename that is the new file, so its lock
            // must already be held.
            if (!LockedByAnother(name_)) unlocked.insert(at.Step);
            return 0;
        });
        {
            UserFile file(name_);
            file.Commit(Content(content));
            // The lock outlasts Commit and ends only with the writer.
            EXPECT_TRUE(LockedByAnother(name_)) << "let go before the writer ends";
        }
        // gtest evaluates the streamed message only when the expectation fails, so `unlocked` is
        // not empty when its first element is read.
        EXPECT_TRUE(unlocked.empty()) << "not locked at a step, the first of them " << static_cast<int>(*unlocked.begin());
        // The scope above has ended the writer, so its lock must be gone.
        EXPECT_FALSE(LockedByAnother(name_)) << "still locked after the writer";
        EXPECT_EQ(Read(name_), content);
    }
}

// A child process that holds `file` locked as another writer would: it
// says so into `locked` and keeps the lock for `hold`.
pid_t HoldLocked(const fs::path& file, std::chrono::milliseconds hold, int locked) {
    // Returns the child's pid in the parent; only the child goes on.
    const pid_t child = ::fork();
    if (child != 0) return child;
    // The child's own open, so its lock conflicts with any other description.
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    // Exit code 2 ends the child without writing to the pipe, so the parent's Said sees the end of
    // the pipe and fails.
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(2);
    // One byte tells the parent the lock is held, so the writer starts only after it.
    static_cast<void>(::write(locked, "L", 1));
    // _exit then skips destructors and atexit handlers, so gtest's state copied into the child is
    // not run again.
    std::this_thread::sleep_for(hold);
    ::_exit(0);
}

// Read is retried on EINTR. True only where a byte came; an end of pipe (every write end closed,
// none written) gives false.
bool Said(int from) {
    char said = 0;
    ssize_t got;
    while ((got = ::read(from, &said, 1)) < 0 && errno == EINTR) {
    }
    return got == 1;
}

TEST_F(UserFileTest, BothWaysWaitForAnotherWritersLockOrFailWhenItLasts) {
    // fork copies only the calling thread, so the child could block on a lock another thread held.
    ASSERT_EQ(ThreadsOfThisProcess(), 1u) << "a fork of this process could hang";
    // Each writer here waits at most 1500 ms. SetLockWait returns the earlier wait, put back at
    // the end.
    const auto before = SetLockWait(1500ms);
    for (const bool inPlace : {false, true}) {
        // 300 ms ends within the wait, so the write succeeds; 3000 ms outlasts it, so it fails.
        for (const auto hold : {300ms, 3000ms}) {
            SCOPED_TRACE(std::string(inPlace ? "in place" : "replaced") + (hold > 1500ms ? ", past the wait" : ""));
            fs::remove(name_);
            fs::remove(second_);
            Write(name_, "earlier");
            if (inPlace) fs::create_hard_link(name_, second_);
            int ends[2];
            ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
            // The parent closes its write end next. Without that, Said would never see the end of
            // the pipe if the child died.
            const pid_t child = HoldLocked(name_, hold, ends[1]);
            ::close(ends[1]);
            // The lock is held before the writer starts.
            ASSERT_TRUE(Said(ends[0]));
            ::close(ends[0]);
            std::vector<bool> told;
            UserFileOptions options;
            // Records each report, true as the wait starts and false as it ends.
            options.Waiting = [&told](bool waiting) { told.push_back(waiting); };
            FileFailure failure;
            bool written = true;
            try {
                Commit(name_, "new", false, options);
            } catch (const FileWriteError& e) {
                written = false;
                failure = e.Failure();
            }
            ::kill(child, SIGKILL);
            // Reaps the killed child, so its lock is gone before the next round.
            WaitEnded(child);
            EXPECT_EQ(written, hold < 1500ms);
            EXPECT_EQ(Read(name_), written ? "new" : "earlier");
            if (!written) {
                EXPECT_EQ(failure.Reason, FileFailureReason::FileLocked);
            }
            // At least one start and one end of the wait must be reported, in both outcomes.
            ASSERT_GE(told.size(), 2u) << "the wait was not told";
            EXPECT_TRUE(told.front());
            EXPECT_FALSE(told.back()) << "the end of the wait was not told";
        }
    }
    SetLockWait(before);
}

TEST_F(UserFileTest, AWriterThatWaitedWhileAnotherReplacedTheFileWritesTheNewOne) {
    ASSERT_EQ(ThreadsOfThisProcess(), 1u) << "a fork of this process could hang";
    // This writer replaces the file and holds its lock; a second one, which
    // opened the earlier file before, waits for it and then finds another
    // file at the name.
    Write(name_, "earlier");
    // Two links when the writer is made.
    fs::create_hard_link(name_, second_);
    const std::string mine(20000, 'm');
    const std::string theirs(30000, 't');
    // Held by pointer, so its end (and the lock's) comes at a chosen point, after Finish.
    auto file = std::make_unique<UserFile>(name_);
    // With one link left when Prepare chooses, the way is Replace.
    fs::remove(second_);  // one link left: replaced
    // Prepare and Finish split the commit, so the child can start between them while this writer
    // holds the lock.
    file->Prepare(Content(mine));
    ASSERT_EQ(file->TakenWay(), Way::Replace);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    // The child is the second writer.
    const pid_t child = ::fork();
    if (child == 0) {
        // Not this process's descriptions of the files, which share their
        // locks with it.
        for (int fd = 3; fd < 1024; ++fd) {
            // Descriptions inherited by fork share their flock locks with the parent. Closing them
            // keeps the child from holding this writer's lock.
            if (fd != ends[1]) ::close(fd);
        }
        // Stays 2 if any step of the child throws.
        int status = 2;
        try {
            UserFile other(name_);
            // Sent only after the second writer has opened the earlier file, so the parent knows
            // it opened before the replacement.
            static_cast<void>(::write(ends[1], "O", 1));
            // Blocks on the parent's lock until it is let go.
            other.Commit(Content(theirs));
            status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    ::close(ends[1]);
    ASSERT_TRUE(Said(ends[0]));
    ::close(ends[0]);
    // Gives the child time to reach its wait; timing only, nothing here proves it waits.
    std::this_thread::sleep_for(100ms);
    // The new file takes the name here.
    file->Finish();
    // Ending the writer lets go of the lock the child waits for.
    file.reset();
    EXPECT_EQ(WaitEnded(child), 0) << "the second writer failed";
    EXPECT_TRUE(Read(name_) == theirs) << "the second writer's content went into the file that lost its name";
}

TEST_F(UserFileTest, NothingIsMadeBesideTheTargetUntilTheContentIsWhole) {
    Write(name_, "earlier");
    // Making the writer alone makes no name beside the target.
    UserFile file(name_);
    EXPECT_EQ(Names(dir_), std::set<std::string>{"file.dat"});
    // Checked at each Write and Sync, before the content is whole and synced.
    const HookSet hook([&](const FileStepAt& at) {
        if (at.Step == FileStep::Write || at.Step == FileStep::Sync) {
            EXPECT_EQ(Names(dir_), std::set<std::string>{"file.dat"}) << "a name made before the content is whole";
        }
        return 0;
    });
    file.Commit(Content("new"));
    EXPECT_EQ(Read(name_), "new");
}

TEST_F(UserFileTest, AHiddenFileAKilledWriterLeftIsTakenUpAndALivingOnesIsNot) {
    ASSERT_EQ(ThreadsOfThisProcess(), 1u) << "a fork of this process could hang";
    // A hidden name whose writer is gone: no lock is held on it.
    const fs::path stale = dir_ / ".k26-Stale001";
    const fs::path living = dir_ / ".k26-Living01";
    // Has the hidden prefix but is not of the writer's form, so it must stay.
    const fs::path other = dir_ / ".k26-report-X";  // not a name of the writer's
    Write(stale, "stale");
    Write(living, "living");
    Write(other, "other");
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    // 30 s outlasts the test; the child is killed after the take-up below.
    const pid_t child = HoldLocked(living, 30s, ends[1]);
    ::close(ends[1]);
    ASSERT_TRUE(Said(ends[0]));
    ::close(ends[0]);
    // Removes only the unlocked hidden file of the writer's form.
    TakeUpStaleFiles(dir_);
    ::kill(child, SIGKILL);
    WaitEnded(child);
    EXPECT_EQ(Names(dir_), (std::set<std::string>{".k26-Living01", ".k26-report-X"}));
    // Once its writer is gone, at the next write in the folder.
    Commit(name_, "new");
    EXPECT_EQ(Names(dir_), (std::set<std::string>{".k26-report-X", "file.dat"}));
}

TEST_F(UserFileTest, WhatIsNoRegularFileIsRefusedUnlessDevicesAreWritten) {
    fs::create_directories(dir_ / "folder");
    // With and without a trailing slash, both refused as a folder.
    for (const char* name : {"folder", "folder/"}) {
        SCOPED_TRACE(name);
        try {
            // The constructor already refuses it, before any commit.
            UserFile file(dir_ / name);
            ADD_FAILURE() << "a folder taken for a file";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.Failure().Reason, FileFailureReason::NotRegular);
        }
    }
    UserFileOptions devices;
    devices.WritesDevices = true;
    // With devices allowed, /dev/null is written straight through, neither replaced nor written in
    // place.
    EXPECT_EQ(Commit("/dev/null", "new", false, devices), Way::Direct);
    try {
        // Default options refuse a device the same way as a folder.
        UserFile file("/dev/null");
        ADD_FAILURE() << "a device written where it should be refused";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.Failure().Reason, FileFailureReason::NotRegular);
    }
    // A name below a file, or in a folder that is not there.
    Write(dir_ / "plain", "x");
    // A path through a regular file reports ENOTDIR.
    EXPECT_EQ(Failure(dir_ / "plain" / "x.dat", "new").Error, ENOTDIR);
    // A missing folder reports ENOENT; the writer does not make folders.
    EXPECT_EQ(Failure(dir_ / "none" / "x.dat", "new").Error, ENOENT);
}

}  // namespace
}  // namespace k26::test
