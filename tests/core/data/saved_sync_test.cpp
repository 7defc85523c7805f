// What a save makes lasting, and when: every new file is written, synced
// and read back before it takes its name, and its folder is synced after
// it did; a file written over in place has its room counted first and is
// synced and read back after its write. Every file of a save is prepared
// before the first of them takes its name or is written over. Seen by the
// steps the writer takes, and where strace is there by the system calls a
// save makes (fsync of the file before the rename that names it, fsync of
// the folder after).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"
#include "tests/support/run_program.h"
#include "tests/support/process_threads.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Layout { OwnFiles, SecondNames, NewName };

struct OrderCase {
    const char* name;
    Layout layout;
    // The steps of each file, in order, as a pattern over their names.
    const char* steps;
    // The steps that prepare a file, and those that put it in place.
    FileStep prepared;
    std::vector<FileStep> putInPlace;
};

TEST_P(SavedFileTest, EveryFileIsSyncedAndReadBackBeforeItTakesItsName) {
    const OrderCase cases[] = {
        {"the user's own files: replaced", Layout::OwnFiles,
         "(Write )+Sync ReadBack (Link )?Rename SyncFolder ", FileStep::ReadBack, {FileStep::Link, FileStep::Rename}},
        {"a name nothing had: a new file", Layout::NewName, "(Write )+Sync ReadBack Link SyncFolder ",
         FileStep::ReadBack, {FileStep::Link}},
        // The startup settings are written whole: a shorter file is cut.
        {"files with a second name: written over in place", Layout::SecondNames,
         "Reserve< (Write> )+(Truncate> )?Sync> ReadBack> ", FileStep::Reserve, {FileStep::Write}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedFiles files = In(NewFolder("synced"));
        if (c.layout != Layout::NewName) files.PlaceEarlier(c.layout == Layout::SecondNames);
        const StepsSeen seen;
        ASSERT_EQ(files.Save(ui_), "");
        std::ostringstream all;
        for (const SeenStep& step : seen.Steps()) all << step << "; ";
        SCOPED_TRACE("steps: " + all.str());
        std::optional<std::size_t> lastPrepared, firstPut;
        for (const fs::path& file : files.Files()) {
            const std::string name = file.filename().string();
            std::string steps;
            for (std::size_t i = 0; i < seen.Steps().size(); ++i) {
                const SeenStep& step = seen.Steps()[i];
                if (step.File != name) continue;
                // In place marked by "<" where it is not yet written over,
                // ">" where it is.
                steps += NameOf(step.Step) + std::string(step.InPlace ? step.Step == FileStep::Reserve ? "<" : ">" : "") + " ";
                if (step.Step == c.prepared) lastPrepared = i;
                for (const FileStep put : c.putInPlace) {
                    if (step.Step == put && !firstPut) firstPut = i;
                }
            }
            EXPECT_TRUE(std::regex_match(steps, std::regex(c.steps))) << name << ": " << steps;
        }
        ASSERT_TRUE(lastPrepared && firstPut);
        EXPECT_LT(*lastPrepared, *firstPut) << "a file took its name before the others were prepared";
    }
}

// A system call of the strace log, with the strings it was given and the
// file its first argument names.
struct Call {
    std::string Name;
    std::vector<std::string> Strings;
    int Fd = -1;
    std::string FdPath;
};

std::vector<Call> ParsedCalls(const fs::path& log) {
    std::vector<Call> calls;
    std::ifstream in(log);
    const std::regex line(R"(^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+0\b.*$)");
    const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    const std::regex fd(R"(^(\d+)<(.*?)>)");
    for (std::string text; std::getline(in, text);) {
        std::smatch match;
        if (!std::regex_match(text, match, line)) continue;
        Call call;
        call.Name = match[1];
        const std::string arguments = match[2];
        for (auto it = std::sregex_iterator(arguments.begin(), arguments.end(), quoted); it != std::sregex_iterator();
             ++it) {
            call.Strings.push_back((*it)[1]);
        }
        std::smatch first;
        if (std::regex_search(arguments, first, fd)) {
            call.Fd = std::stoi(first[1]);
            call.FdPath = first[2];
        }
        calls.push_back(call);
    }
    return calls;
}

// Why strace cannot trace a save here; nothing where it traced it into
// `log`. The save runs in a child that waits until strace has it.
std::optional<std::string> TraceSave(const SavedFiles& files, FakeUi& ui, const fs::path& log) {
    if (const std::size_t threads = ThreadsOfThisProcess(); threads != 1) {
        return "the test process has " + std::to_string(threads) + " threads; a fork of it could hang";
    }
    if (WhyProgramFailed("strace", {"-V"})) return "strace is not installed";
    int go[2];
    if (::pipe2(go, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(go[1]);
        char byte = 0;
        while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::_exit(byte == 'g' && files.Save(ui).empty() ? 0 : 3);
    }
    ::close(go[0]);
    std::string failure;
    const pid_t tracer = StartProgram("strace",
                                      {"-f", "-qq", "-y", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2,linkat",
                                       "-o", log.string(), "-p", std::to_string(child)},
                                      failure);
    const auto end = [&](const std::string& why) -> std::optional<std::string> {
        ::close(go[1]);
        ::kill(child, SIGKILL);
        WaitEnded(child);
        return why;
    };
    if (tracer < 0) return end(failure);
    // Traced once the child's status names a tracer.
    bool traced = false;
    int status = 0;
    for (int wait = 0; wait < 1000 && !traced; ++wait) {
        if (::waitpid(tracer, &status, WNOHANG) == tracer) {
            return end("strace cannot trace a process here (status " + std::to_string(status) + ")");
        }
        std::ifstream in("/proc/" + std::to_string(child) + "/status");
        for (std::string text; std::getline(in, text);) {
            if (text.rfind("TracerPid:", 0) == 0) traced = std::stoi(text.substr(10)) != 0;
        }
        if (!traced) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!traced) {
        ::kill(tracer, SIGKILL);
        ::waitpid(tracer, nullptr, 0);
        return end("strace did not take the process within 10 s");
    }
    static_cast<void>(::write(go[1], "g", 1));
    ::close(go[1]);
    const int saved = WaitEnded(child);
    status = WaitEnded(tracer);
    if (!WIFEXITED(saved) || WEXITSTATUS(saved) != 0) {
        ADD_FAILURE() << "the traced save failed (status " << saved << ")";
    }
    return std::nullopt;
}

TEST_P(SavedFileTest, TheSystemCallsSyncEachFileBeforeItsRenameAndTheFolderAfter) {
    const SavedFiles files = In(NewFolder("traced"));
    files.PlaceEarlier();
    const fs::path log = configDir_ / "strace.log";
    if (const auto why = TraceSave(files, ui_, log)) GTEST_SKIP() << *why;
    EXPECT_EQ(Describe(files, files.Now(true)), Describe(files, std::vector(files.Files().size(), Holds::New)));
    const std::vector<Call> calls = ParsedCalls(log);
    std::ostringstream seen;
    for (const Call& call : calls) {
        seen << call.Name << "(" << (call.Fd >= 0 ? std::to_string(call.Fd) + "<" + call.FdPath + ">" : "");
        for (const std::string& s : call.Strings) seen << " \"" << s << "\"";
        seen << ") ";
    }
    SCOPED_TRACE("calls: " + seen.str());
    const std::string folder = fs::canonical(files.Folder()).string();
    const auto renamed = [](const Call& call) {
        return (call.Name == "rename" || call.Name == "renameat" || call.Name == "renameat2") &&
               call.Strings.size() == 2;
    };
    const auto synced = [](const Call& call) { return call.Name == "fsync" || call.Name == "fdatasync"; };
    std::optional<std::size_t> previous;
    for (const fs::path& file : files.Files()) {
        SCOPED_TRACE(file.filename().string());
        std::optional<std::size_t> rename;
        for (std::size_t i = 0; i < calls.size() && !rename; ++i) {
            if (renamed(calls[i]) && fs::path(calls[i].Strings[1]).filename() == file.filename()) rename = i;
        }
        ASSERT_TRUE(rename) << "no rename gave the file its name";
        if (previous) {
            EXPECT_LT(*previous, *rename) << "the files took their names in another order";
        }
        previous = rename;
        // The file renamed: synced by its hidden name, or, made without a
        // name, by the descriptor a link gave that name.
        const std::string source = calls[*rename].Strings[0];
        std::optional<int> fd;
        std::size_t before = *rename;
        for (std::size_t i = 0; i < *rename; ++i) {
            const Call& call = calls[i];
            if (call.Name == "linkat" && call.Strings.size() == 2 && call.Strings[1] == source &&
                call.Strings[0].rfind("/proc/self/fd/", 0) == 0) {
                fd = std::stoi(call.Strings[0].substr(14));
                before = i;
            }
        }
        bool syncedBefore = false;
        for (std::size_t i = 0; i < before; ++i) {
            const Call& call = calls[i];
            if (!synced(call)) continue;
            if (fd ? call.Fd == *fd : fs::path(call.FdPath).filename() == fs::path(source).filename()) {
                syncedBefore = true;
            }
        }
        EXPECT_TRUE(syncedBefore) << "the new file was not synced before it took the name";
        bool folderAfter = false;
        for (std::size_t i = *rename + 1; i < calls.size() && !renamed(calls[i]); ++i) {
            folderAfter = folderAfter || (synced(calls[i]) && calls[i].FdPath == folder);
        }
        EXPECT_TRUE(folderAfter) << "the folder was not synced after the rename";
    }
}

}  // namespace
}  // namespace k26::test
