// A save killed at any step of the writer: a child saves and kills itself
// at the Nth step the writer takes, for every N until the save completes.
// Until a file's own step that puts its new content under its name (the
// rename of its new file, the name given to a file nothing had, the write
// over an earlier file in place), it holds what it held before; from then
// on, the new content. The channel file's step comes before the data
// file's, so that a pair is either both earlier files, the new channel file
// with the earlier data file (the earlier data file names no more channels
// than it had: that window stays open as long as the format has two
// files), or both new. A hidden file a killed save leaves is taken up by
// the next save, which completes.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/data_fixture.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"
#include "tests/support/process_threads.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Layout { OwnFiles, SecondNames, DataFileSecondName, NewName };

struct KillCase {
    const char* name;
    Layout layout;
};

void Place(const SavedFiles& files, Layout layout) {
    files.Remove();
    if (layout == Layout::NewName) return;
    files.PlaceEarlier(layout == Layout::SecondNames);
    if (layout == Layout::DataFileSecondName) fs::create_hard_link(files.Name(), SavedFiles::SecondName(files.Name()));
}

// Whether `step` puts the new content of a file under its name: a file that
// had a name gets it by its rename or its write in place, one that had
// none by its new name.
bool PutsInPlace(const SeenStep& step, bool hadName) {
    if (!hadName) return step.Step == FileStep::Link;
    return step.Step == FileStep::Rename || (step.Step == FileStep::Write && step.InPlace);
}

SeenStep Parsed(const std::string& line) {
    std::istringstream in(line);
    int step = 0, inPlace = 0;
    SeenStep seen;
    in >> step >> inPlace >> seen.Written >> seen.File;
    seen.Step = static_cast<FileStep>(step);
    seen.InPlace = inPlace != 0;
    return seen;
}

struct Killed {
    bool completed = false;  // the save ran to its end: no Nth step
    bool saved = false;
    std::vector<SeenStep> steps;  // the steps the save took; the last one it was killed at
    std::string failure;
};

// Saves `files` in a child that kills itself at the writer's `n`th step.
Killed SaveKilledAt(const SavedFiles& files, FakeUi& ui, int n) {
    Killed killed;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        killed.failure = "no pipe";
        return killed;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        int count = 0;
        SetFileStepHook([&count, n, out = ends[1]](const FileStepAt& at) {
            const std::string line = std::to_string(static_cast<int>(at.Step)) + " " + (at.InPlace ? "1 " : "0 ") +
                                     std::to_string(at.Written) + " " + at.File.filename().string() + "\n";
            static_cast<void>(::write(out, line.data(), line.size()));
            if (++count == n) ::raise(SIGKILL);
            return 0;
        });
        ::_exit(files.Save(ui).empty() ? 0 : 3);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        killed.failure = "no child process";
        return killed;
    }
    const std::string said = ReadToEnd(ends[0]);
    const int status = WaitEnded(child);
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) killed.steps.push_back(Parsed(line));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return killed;
    killed.completed = WIFEXITED(status);
    killed.saved = killed.completed && WEXITSTATUS(status) == 0;
    if (!killed.completed) killed.failure = "the child ended with status " + std::to_string(status);
    return killed;
}

TEST_P(SavedFileTest, ASaveKilledAtAnyStepLeavesEarlierOrNewFilesAndNoHiddenFileBehind) {
    if (const std::size_t threads = ThreadsOfThisProcess(); threads != 1) {
        GTEST_SKIP() << "the test process has " << threads << " threads; a fork of it could hang";
    }
    std::vector<KillCase> cases = {
        {"the user's own files", Layout::OwnFiles},
        {"files with a second name each", Layout::SecondNames},
        {"a name nothing had", Layout::NewName},
    };
    if (GetParam() == Saved::DataPair) {
        cases.push_back({"the channel file replaced, the data file with a second name", Layout::DataFileSecondName});
    }
    std::string hiddenLeft;
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedFiles files = In(NewFolder("killed"));
        const bool hadName = c.layout != Layout::NewName;
        const std::vector<Holds> earlier(files.Files().size(), hadName ? Holds::Earlier : Holds::Missing);
        const std::vector<Holds> saved(files.Files().size(), Holds::New);
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 64) << "the save did not complete";
            SCOPED_TRACE("killed at step " + std::to_string(n));
            Place(files, c.layout);
            const Killed killed = SaveKilledAt(files, ui_, n);
            ASSERT_EQ(killed.failure, "");
            if (killed.completed) {
                EXPECT_TRUE(killed.saved);
                EXPECT_EQ(Describe(files, files.Now(hadName)), Describe(files, saved));
                // Each file's content went under its name in one step, the
                // channel file's first.
                std::vector<std::size_t> putAt;
                for (std::size_t i = 0; i < killed.steps.size(); ++i) {
                    if (PutsInPlace(killed.steps[i], hadName)) putAt.push_back(i);
                }
                ASSERT_EQ(putAt.size(), files.Files().size());
                for (std::size_t i = 0; i < putAt.size(); ++i) {
                    EXPECT_EQ(killed.steps[putAt[i]].File, files.Files()[i].filename().string());
                }
                EXPECT_EQ(HiddenFilesIn(files.Folder()), std::vector<std::string>{});
                break;
            }
            ASSERT_EQ(killed.steps.size(), static_cast<std::size_t>(n)) << "killed elsewhere than at its step";
            // The steps before the one it was killed at were taken.
            std::vector<Holds> expected = earlier;
            for (std::size_t i = 0; i + 1 < killed.steps.size(); ++i) {
                for (std::size_t f = 0; f < files.Files().size(); ++f) {
                    if (killed.steps[i].File == files.Files()[f].filename().string() &&
                        PutsInPlace(killed.steps[i], hadName)) {
                        expected[f] = Holds::New;
                    }
                }
            }
            std::ostringstream at;
            at << killed.steps.back();
            SCOPED_TRACE("at " + at.str());
            EXPECT_EQ(Describe(files, files.Now(hadName)), Describe(files, expected));
            if (files.Files().size() == 2) {
                EXPECT_FALSE(expected[0] != Holds::New && expected[1] == Holds::New)
                    << "the data file was put in place before its channel file";
            }
            if (c.layout == Layout::SecondNames) {
                for (const fs::path& file : files.Files()) {
                    EXPECT_EQ(ReadBytes(SavedFiles::SecondName(file).string()), ReadBytes(file.string()));
                }
            }
            for (const std::string& hidden : HiddenFilesIn(files.Folder())) {
                hiddenLeft += std::string(c.name) + ", killed at " + at.str() + ": " + hidden + "; ";
            }
            // The next save completes and takes up what the killed one left.
            EXPECT_EQ(files.Save(ui_), "");
            EXPECT_EQ(Describe(files, files.Now(hadName)), Describe(files, saved));
            EXPECT_EQ(HiddenFilesIn(files.Folder()), std::vector<std::string>{})
                << "the next save left a hidden file of the killed one";
        }
    }
    RecordProperty("HiddenFilesLeftByAKill", hiddenLeft.empty() ? "none" : hiddenLeft);
}

}  // namespace
}  // namespace k26::test
