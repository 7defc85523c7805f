// A save of the data file and its channel file that fails between the two:
// the channel file is in place, and then the data file fails (its rename
// refused and no room to write it over, its first write, its sync). The
// channel file is put back, so that both earlier files are there as they
// were, with their owner, mode and links, and nothing beside them; a data
// file that fails before either is in place needs nothing put back, and a
// new channel file of a name nothing had goes again. Where
// the put-back itself fails, the box says that the channel file already
// holds the new channels. The box names the file and why, in English and
// Chinese, and the data stays modified.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "tests/core/data_fixture.h"
#include "tests/core/saved_files.h"
#include "tests/support/file_looks.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

enum class Fault {
    RenameRefusedAndNoRoom,  // the rename refused (EBUSY), then no room to write the file over
    FirstWrite,              // writing it over fails before its first byte
    SyncAfterWrite,          // its sync fails once it is written over
    NewFileWrite,            // its new file cannot be written, before either file is in place
    NewNameTaken,            // a name nothing had: another file took it meanwhile (EEXIST)
};

struct PutBackCase {
    const char* name;
    bool channelInPlace, dataInPlace;  // the file has a second name, and is written over in place
    Fault fault;
    bool putBackFails;
    Holds channel, data;  // what each holds afterwards
    int error;            // the reason the box gives
};

// The fault of `c` for a step of the data file; the put-back's where it
// fails.
int FaultOf(const PutBackCase& c, const SeenStep& at) {
    if (at.Step == FileStep::PutBack) return c.putBackFails ? EIO : 0;
    if (at.File != "radio.dat") return 0;
    switch (c.fault) {
        case Fault::RenameRefusedAndNoRoom:
            return at.Step == FileStep::Rename ? EBUSY : at.Step == FileStep::Reserve ? ENOSPC : 0;
        case Fault::FirstWrite: return at.Step == FileStep::Write && at.InPlace && at.Written == 0 ? EIO : 0;
        case Fault::SyncAfterWrite: return at.Step == FileStep::Sync && at.InPlace ? EIO : 0;
        case Fault::NewFileWrite: return at.Step == FileStep::Write && !at.InPlace ? ENOSPC : 0;
        case Fault::NewNameTaken: return at.Step == FileStep::Link ? EEXIST : 0;
    }
    return 0;
}

std::string Why(int error, bool chinese) {
    if (error == ENOSPC) return chinese ? "设备上没有空间" : "No space left on device";
    if (error == EEXIST) return chinese ? "文件已存在" : "File exists";
    return chinese ? "输入/输出错误" : "Input/output error";
}

// The box of a data file that failed after its channel file was put in
// place, in English or Chinese.
std::string Expected(const PutBackCase& c, const SavedFiles& files, bool chinese) {
    const std::string data = files.Files()[1].string();
    const std::string channel = files.Files()[0].string();
    std::string said = chinese ? "文件错误。\n数据文件无法写入（" + Why(c.error, true) + "）：" + data
                               : "file error.\nThe data file could not be written (" + Why(c.error, false) + "): " + data;
    // The data file written over whole and then not put back.
    if (c.data == Holds::New) {
        said += chinese ? "\n该文件现在可能只含新数据的一部分，其原有内容已丢失。"
                        : "\nIt may now hold only part of the new data; what it held before is lost.";
    }
    if (c.channel == Holds::New) {
        said += chinese ? "\n信道文件已含新的信道，且未能恢复原状：" + channel
                        : "\nThe channel file already holds the new channels and could not be put back: " + channel;
    }
    return said;
}

using SavedPairTest = SaveTest;

TEST_F(SavedPairTest, AFailureBetweenTheTwoFilesLeavesBothEarlierFiles) {
    using H = Holds;
    const PutBackCase cases[] = {
        {"both replaced; the data file's rename refused and no room to write it over", false, false,
         Fault::RenameRefusedAndNoRoom, false, H::Earlier, H::Earlier, ENOSPC},
        {"both replaced; that, and the channel file's put-back fails", false, false, Fault::RenameRefusedAndNoRoom,
         true, H::New, H::Earlier, ENOSPC},
        {"both written over in place; the data file's first write fails", true, true, Fault::FirstWrite, false,
         H::Earlier, H::Earlier, EIO},
        {"both written over in place; that, and the channel file's put-back fails", true, true, Fault::FirstWrite,
         true, H::New, H::Earlier, EIO},
        {"both written over in place; the data file's sync fails", true, true, Fault::SyncAfterWrite, false,
         H::Earlier, H::Earlier, EIO},
        {"both written over in place; that, and both put-backs fail", true, true, Fault::SyncAfterWrite, true, H::New,
         H::New, EIO},
        {"the channel file replaced, the data file in place; its sync fails", false, true, Fault::SyncAfterWrite,
         false, H::Earlier, H::Earlier, EIO},
        {"the channel file in place, the data file replaced; its rename refused and no room", true, false,
         Fault::RenameRefusedAndNoRoom, false, H::Earlier, H::Earlier, ENOSPC},
        {"the data file's new file cannot be written, before either is in place", false, false, Fault::NewFileWrite,
         true, H::Earlier, H::Earlier, ENOSPC},
        {"a name nothing had; the data file's name taken meanwhile: the new channel file goes again", false, false,
         Fault::NewNameTaken, false, H::Missing, H::Missing, EEXIST},
        {"a name nothing had; that, and the new channel file cannot go", false, false, Fault::NewNameTaken, true,
         H::New, H::Missing, EEXIST},
    };
    for (const PutBackCase& c : cases) {
        for (const bool chinese : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (chinese ? ", in Chinese" : ", in English"));
            UseLanguage(chinese ? 2 : 1);
            const SavedFiles files(Saved::DataPair, NewFolder("pair"));
            const bool newName = c.fault == Fault::NewNameTaken;
            if (!newName) files.PlaceEarlier();
            for (const fs::path& file : files.Files()) ::chmod(file.c_str(), 0640);
            const bool inPlace[] = {c.channelInPlace, c.dataInPlace};
            for (std::size_t i = 0; i < 2; ++i) {
                if (inPlace[i]) fs::create_hard_link(files.Files()[i], SavedFiles::SecondName(files.Files()[i]));
            }
            // The user opened the earlier pair and changed it; or saves as a
            // new name.
            if (newName) {
                ResetDataState();
            } else {
                ASSERT_TRUE(OpenDataFile(files.Name().string()));
            }
            const RadioData opened = Data().SavedRadioData;
            std::vector<FileLook> before;
            for (const fs::path& file : files.Files()) before.push_back(Look(file));
            const auto names = NamesIn(files.Folder());

            const StepsSeen steps([&c](const SeenStep& at) { return FaultOf(c, at); });
            EXPECT_EQ(files.Save(ui_), Expected(c, files, chinese));
            EXPECT_EQ(Describe(files, files.Now(!newName)), Describe(files, {c.channel, c.data}));
            if (c.fault == Fault::NewFileWrite) {
                EXPECT_TRUE(std::none_of(steps.Steps().begin(), steps.Steps().end(),
                                         [](const SeenStep& at) { return at.Step == FileStep::PutBack; }))
                    << "a file was put back that was never put in place";
            }
            for (std::size_t i = 0; i < 2 && !newName; ++i) {
                const fs::path& file = files.Files()[i];
                SCOPED_TRACE(file.filename().string());
                FileLook now = Look(file);
                // A replaced file put back is a new one of the earlier's bytes.
                if (!inPlace[i]) now.Inode = before[i].Inode;
                EXPECT_EQ(now, before[i]);
                if (inPlace[i]) {
                    EXPECT_EQ(ReadBytes(SavedFiles::SecondName(file).string()), ReadBytes(file.string()));
                }
            }
            auto left = NamesIn(files.Folder());
            if (c.channel == Holds::New && newName) left.erase(files.Files()[0].filename().string());
            EXPECT_EQ(left, names) << "a file was left beside the pair";
            // Not saved: Exit still asks, and the saved copy is what was
            // opened.
            EXPECT_TRUE(IsDataModified());
            EXPECT_TRUE(Data().SavedRadioData == opened);
        }
    }
}

}  // namespace
}  // namespace k26::test
