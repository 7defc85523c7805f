// What a failed save or export says, in English and in Chinese: "file
// error." and, on the next line, which file (the data file, its channel
// file, the book file), why, and its name; where a file written over could
// not be put back, that it holds part of the new data. The files stay as
// they were, and the data stays modified (Exit still asks) until a save
// goes through. The settings files fail without a word, and stay as they
// were too.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/files/user_file_testing.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Fault {
    NewFileNoRoom,         // the file's new file meets a full disk (ENOSPC)
    NotReadBack,           // the file written does not read back whole
    Locked,                // another program keeps the file locked
    Folder,                // the name is a folder's
    ReadOnly,              // the file is marked read-only (no write bit for anyone)
    InPlaceSyncNoPutBack,  // written over in place (a second name), its sync fails and it cannot be put back
};

struct MessageCase {
    const char* name;
    Saved saved;
    std::size_t file;  // which of the files fails
    Fault fault;
    // What the box says, %1 standing for the file's name; nothing for the
    // settings files.
    std::string english, chinese;
};

// The fault of `c` at the failing file's steps.
int FaultOf(const MessageCase& c, const std::string& file, const SeenStep& at) {
    if (at.File != file) return 0;
    switch (c.fault) {
        case Fault::NewFileNoRoom: return at.Step == FileStep::Write && !at.InPlace ? ENOSPC : 0;
        case Fault::NotReadBack: return at.Step == FileStep::ReadBack ? EIO : 0;
        case Fault::InPlaceSyncNoPutBack:
            return (at.Step == FileStep::Sync && at.InPlace) || at.Step == FileStep::PutBack ? EIO : 0;
        case Fault::Locked:
        case Fault::Folder:
        case Fault::ReadOnly: break;
    }
    return 0;
}

std::string Filled(std::string text, const fs::path& file) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, file.string());
    return text;
}

using SaveFailureTest = SaveTest;

TEST_F(SaveFailureTest, AFailedSaveNamesTheFileAndWhyInEnglishAndChinese) {
    const std::string kError = "file error.\n";
    const std::string kErrorZh = "文件错误。\n";
    const MessageCase cases[] = {
        {"the channel file meets a full disk", Saved::DataPair, 0, Fault::NewFileNoRoom,
         kError + "The channel file could not be written (No space left on device): %1",
         kErrorZh + "信道文件无法写入（设备上没有空间）：%1"},
        {"the data file does not read back", Saved::DataPair, 1, Fault::NotReadBack,
         kError + "The data file could not be written (the written file does not read back whole): %1",
         kErrorZh + "数据文件无法写入（写入的文件读回时不完整）：%1"},
        {"another program keeps the data file locked", Saved::DataPair, 1, Fault::Locked,
         kError + "The data file could not be written (another program is writing this file and keeps it locked): %1",
         kErrorZh + "数据文件无法写入（另一个程序正在写入该文件并将其锁定）：%1"},
        {"the data file's name is a folder's", Saved::DataPair, 1, Fault::Folder,
         kError + "The data file is not a regular file: %1", kErrorZh + "数据文件不是普通文件：%1"},
        {"the data file written over cannot be put back", Saved::DataPair, 1, Fault::InPlaceSyncNoPutBack,
         kError + "The data file could not be written (Input/output error): %1\n"
                  "It may now hold only part of the new data; what it held before is lost.",
         kErrorZh + "数据文件无法写入（输入/输出错误）：%1\n该文件现在可能只含新数据的一部分，其原有内容已丢失。"},
        {"the book file meets a full disk", Saved::BookFile, 0, Fault::NewFileNoRoom,
         kError + "The book file could not be written (No space left on device): %1",
         kErrorZh + "通讯录文件无法写入（设备上没有空间）：%1"},
        {"the book file is marked read-only", Saved::BookFile, 0, Fault::ReadOnly,
         kError + "The book file could not be written (Permission denied): %1",
         kErrorZh + "通讯录文件无法写入（权限不够）：%1"},
        {"the book file is locked", Saved::BookFile, 0, Fault::Locked,
         kError + "The book file could not be written (another program is writing this file and keeps it locked): %1",
         kErrorZh + "通讯录文件无法写入（另一个程序正在写入该文件并将其锁定）：%1"},
        {"the startup settings meet a full disk", Saved::StartupSettings, 0, Fault::NewFileNoRoom, "", ""},
        {"the feature switches do not read back", Saved::FeatureSwitches, 0, Fault::NotReadBack, "", ""},
    };
    // A short wait for the lock, however the test ends.
    struct ShortWait {
        std::chrono::milliseconds was = SetLockWait(std::chrono::milliseconds(100));
        ~ShortWait() { SetLockWait(was); }
    } shortWait;
    for (const MessageCase& c : cases) {
        for (const bool chinese : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (chinese ? ", in Chinese" : ", in English"));
            UseLanguage(chinese ? 2 : 1);
            const SavedFiles files(c.saved, NewFolder("failed"));
            const fs::path& failing = files.Files()[c.file];
            files.PlaceEarlier(c.fault == Fault::InPlaceSyncNoPutBack);
            int locked = -1;
            switch (c.fault) {
                case Fault::Folder:
                    fs::remove(failing);
                    fs::create_directory(failing);
                    break;
                case Fault::ReadOnly: ::chmod(failing.c_str(), 0444); break;
                case Fault::Locked:
                    locked = ::open(failing.c_str(), O_RDONLY | O_CLOEXEC);
                    ASSERT_EQ(::flock(locked, LOCK_EX), 0);
                    break;
                default: break;
            }
            // The user opened the earlier pair and changed it.
            if (c.saved == Saved::DataPair) {
                if (c.fault == Fault::Folder) {
                    ResetDataState();
                } else {
                    ASSERT_TRUE(OpenDataFile(files.Name().string()));
                }
            }
            const auto names = NamesIn(files.Folder());
            const std::vector<Holds> earlier = files.Now(true);
            const RadioData saved = Data().SavedRadioData;
            const bool untitled = Program().IsUntitled;
            std::string said;
            {
                const StepsSeen steps([&](const SeenStep& at) { return FaultOf(c, failing.filename().string(), at); });
                said = files.Save(ui_);
            }
            if (locked >= 0) ::close(locked);
            const std::string expected = chinese ? c.chinese : c.english;
            EXPECT_EQ(said, expected.empty() ? "not written" : Filled(expected, failing));
            if (c.fault == Fault::InPlaceSyncNoPutBack) {
                // Written over whole before its sync failed.
                EXPECT_EQ(files.Now(true)[c.file], Holds::New);
            } else {
                EXPECT_EQ(Describe(files, files.Now(true)), Describe(files, earlier));
            }
            EXPECT_EQ(NamesIn(files.Folder()), names);
            if (c.saved != Saved::DataPair) continue;
            // Not saved: the data is still modified, and the saved copy and
            // the file name as they were.
            EXPECT_TRUE(IsDataModified());
            EXPECT_TRUE(Data().SavedRadioData == saved);
            EXPECT_EQ(Program().IsUntitled, untitled);
            if (c.fault == Fault::Folder) continue;
            // The same save without the fault goes through.
            EXPECT_EQ(files.Save(ui_), "");
            EXPECT_FALSE(IsDataModified());
            EXPECT_FALSE(Program().IsUntitled);
        }
    }
}

}  // namespace
}  // namespace k26::test
