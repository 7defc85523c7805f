// The File menu's commands through the main window, with scripted message
// boxes and file dialogs over a temporary folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/channels/channel_table.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "core/data/new_data.h"
#include "core/state/program_state.h"
#include "ui/main/frm_main.h"
#include "core/main/grid_cells.h"
#include "platform/file_wait_notice.h"
#include "ui_fixture.h"

namespace k26 {
namespace {

using test::UiFixture;

// CloseBox closes the window through its window handle, as the window manager does, not through
// the menu's Exit action.
enum class Cmd { New, Open, Save, SaveAs, Exit, CloseBox };
// Titled rows save the data as a.dat before the command, so it has a file of its own; Untitled
// rows keep the new data set's untitled name.
enum class Start { Untitled, Titled };

// What a question's text says it is.
QString SaveFirstText() { return QString::fromStdString(GetMsgText("9001")); }
// Rendered in the current interface language, so the comparisons follow UseLanguage.
QString Text(const BilingualText& t) { return QString::fromStdString(InUiLanguage(t)); }

// One row: a command, its start state, the answers queued for message boxes and file dialogs, and
// what must be asked and left. For example "new, saved over the file" answers Yes to save first,
// Ok to overwrite a.dat and Ok to clear all, so "soc" is asked and the data ends untitled as
// new.dat, unmodified.
struct FileCase {
    const char* name;
    Cmd command;
    Start start;
    // Marks the first channel with '3' after any save, so the data differs from its file.
    bool modified;
    // Taken in order by the message boxes; any answer left after the command fails the row.
    std::vector<MsgResult> answers;
    // File dialog answers: a name in the temporary folder, "" = cancelled.
    std::vector<std::string> files;
    // Expected questions: 's' save first (9001), 'c' clear all, 'o' overwrite,
    // 'm' save changes, 'e' file error.
    std::string asked;
    // Expected dialogs: 'S' save, 'O' open.
    std::string dialogs;
    // End state: the file name (in the folder, or "new.dat"), untitled,
    // still modified.
    std::string endFile;
    bool endUntitled;
    bool endModified;
};

class FileCommands : public UiFixture {
protected:
    // Writes into the temporary folder b.dat, a saved data set whose first channel is filled with
    // '4', and broken.dat, 15 bytes of plain text, both used by the open rows.
    void SetUp() override {
        UiFixture::SetUp();
        dir_ = configDir_ / "files";
        std::filesystem::create_directories(dir_);
        window_ = std::make_unique<FrmMain>();
        NewData();
        // A file to open: a data set whose first channel is marked.
        MarkChannel('4');
        Program().CurrentFileName = Path("b.dat");
        ASSERT_TRUE(SaveDataFile());
        std::ofstream(Path("broken.dat")) << "not a data file";
        // Fresh data again, so no row starts with the '4' mark.
        NewData();
    }
    void TearDown() override {
        window_.reset();
        UiFixture::TearDown();
    }

    // "new.dat" stays bare: it is the name the expectations give untitled data, not a file in the
    // folder.
    std::string Path(const std::string& name) const {
        return name == "new.dat" ? name : (dir_ / name).string();
    }
    // Channel 0 is put in use and its receive frequency filled with one digit, so a loaded file
    // can be told by its first character.
    static void MarkChannel(char digit) {
        ChannelRecord& ch = Data().Channels[0];
        ch.Used = 1;
        ch.RxFreq.fill(digit);
    }
    // Sets the row's start state and queues its answers; the record of file dialogs is cleared by
    // the caller.
    void Prepare(const FileCase& c) {
        if (c.start == Start::Titled) {
            Program().CurrentFileName = Path("a.dat");
            // The save leaves the data unmodified, as the assertion below checks for rows that
            // start unmodified.
            ASSERT_TRUE(SaveDataFile());
        }
        if (c.modified) MarkChannel('3');
        window_->ShowListByData();
        // The start state is asserted before the command, so a failing row points at its setup
        // rather than at the command.
        ASSERT_EQ(IsDataModified(), c.modified);
        ASSERT_EQ(Program().IsUntitled, c.start == Start::Untitled);
        services_.messages.asked.clear();
        for (MsgResult a : c.answers) services_.messages.answers.push_back(a);
        // An empty name is queued as nullopt, which the scripted file dialog returns as cancelled.
        for (const std::string& f : c.files)
            services_.files.answers.push_back(f.empty() ? std::nullopt
                                                        : std::optional<QString>(QString::fromStdString(Path(f))));
    }
    void Run(Cmd command) {
        switch (command) {
            case Cmd::New: window_->mnuFileNew->trigger(); break;
            case Cmd::Open: window_->mnuFileOpen->trigger(); break;
            case Cmd::Save: window_->mnuFileSave->trigger(); break;
            case Cmd::SaveAs: window_->mnuFileSaveAs->trigger(); break;
            case Cmd::Exit: window_->mnuFileExit->trigger(); break;
            // What the window manager does for the close box.
            case Cmd::CloseBox: window_->windowHandle()->close(); break;
        }
    }
    // One letter per question, in the order asked; the overwrite question is matched on its
    // ending, as text may stand before it, and a file error on its first line only. A text matched
    // by none gives '?', so an unexpected question shows in the comparison.
    std::string AskedKinds() const {
        std::string kinds;
        for (const auto& m : services_.messages.asked) {
            if (m.text == SaveFirstText()) kinds += 's';
            else if (m.text == Text(MessageTable().MsgClearAll)) kinds += 'c';
            else if (m.text.endsWith(Text(MessageTable().MsgOverwrite))) kinds += 'o';
            else if (m.text == Text(MessageTable().MsgSaveChanges)) kinds += 'm';
            // "file error.", alone or with the file and its problem below.
            else if (m.text.section(QLatin1Char('\n'), 0, 0) == Text(MessageTable().MsgFileError)) kinds += 'e';
            else kinds += '?';
        }
        return kinds;
    }
    std::string DialogKinds() const {
        std::string kinds;
        for (const auto& f : services_.files.asked) kinds += f.save ? 'S' : 'O';
        return kinds;
    }
    // Built from the program state after the command, so the window title must follow the file
    // name the command left.
    QString ExpectedCaption() const {
        const ProgramState& p = Program();
        return QString::fromStdString(MainCaption(p.ProductName, p.BandInfoText, p.CurrentFileName));
    }

    std::filesystem::path dir_;
    std::unique_ptr<FrmMain> window_;
};

TEST_F(FileCommands, QuestionsAndEndStateFollowTheAnswers) {
    using R = MsgResult;
    // "save as, new name" answers "e" without an extension and ends as e.dat; "save as, unwritable
    // path" names a folder that does not exist, so the file error is asked, a.dat stays the name
    // and the data stays modified.
    const FileCase cases[] = {
        {"new, unchanged: only the clear question", Cmd::New, Start::Titled, false, {R::Ok}, {}, "c", "", "new.dat", true, false},
        {"new, clear refused", Cmd::New, Start::Titled, false, {R::Cancel}, {}, "c", "", "a.dat", false, false},
        {"new, cancel at save first", Cmd::New, Start::Titled, true, {R::Cancel}, {}, "s", "", "a.dat", false, true},
        {"new, no save", Cmd::New, Start::Titled, true, {R::No, R::Ok}, {}, "sc", "", "new.dat", true, false},
        {"new, saved over the file", Cmd::New, Start::Titled, true, {R::Yes, R::Ok, R::Ok}, {}, "soc", "", "new.dat", true, false},
        {"new, overwrite refused stops", Cmd::New, Start::Titled, true, {R::Yes, R::Cancel}, {}, "so", "", "a.dat", false, true},
        {"new, save as cancelled stops", Cmd::New, Start::Untitled, true, {R::Yes}, {""}, "s", "S", "new.dat", true, true},
        {"new, saved as a name without extension", Cmd::New, Start::Untitled, true, {R::Yes, R::Ok}, {"c"}, "sc", "S", "new.dat", true, false},
        {"open, cancel at save changes", Cmd::Open, Start::Titled, true, {R::Cancel}, {}, "m", "", "a.dat", false, true},
        {"open, unchanged", Cmd::Open, Start::Titled, false, {}, {"b.dat"}, "", "O", "b.dat", false, false},
        {"open, dialog cancelled", Cmd::Open, Start::Titled, false, {}, {""}, "", "O", "a.dat", false, false},
        {"open, no save", Cmd::Open, Start::Untitled, true, {R::No}, {"b.dat"}, "m", "O", "b.dat", false, false},
        {"open, save as cancelled stops", Cmd::Open, Start::Untitled, true, {R::Yes}, {""}, "m", "S", "new.dat", true, true},
        {"open, broken file keeps the data", Cmd::Open, Start::Titled, true, {R::No}, {"broken.dat"}, "me", "O", "a.dat", false, true},
        {"save, untitled goes to save as", Cmd::Save, Start::Untitled, true, {}, {"d.dat"}, "", "S", "d.dat", false, false},
        {"save, overwrite confirmed", Cmd::Save, Start::Titled, true, {R::Ok}, {}, "o", "", "a.dat", false, false},
        {"save, overwrite refused", Cmd::Save, Start::Titled, true, {R::Cancel}, {}, "o", "", "a.dat", false, true},
        {"save as, new name", Cmd::SaveAs, Start::Titled, true, {}, {"e"}, "", "S", "e.dat", false, false},
        {"save as, cancelled", Cmd::SaveAs, Start::Titled, true, {}, {""}, "", "S", "a.dat", false, true},
        {"save as, unwritable path keeps the name", Cmd::SaveAs, Start::Titled, true, {}, {"no/such/x.dat"}, "e", "S", "a.dat", false, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        services_.files.asked.clear();
        // Fresh data each row, so a Titled row saves a.dat anew over what earlier rows left.
        NewData();
        Prepare(c);
        Run(c.command);
        EXPECT_EQ(AskedKinds(), c.asked);
        EXPECT_EQ(DialogKinds(), c.dialogs);
        EXPECT_EQ(Program().CurrentFileName, Path(c.endFile));
        EXPECT_EQ(Program().IsUntitled, c.endUntitled);
        EXPECT_EQ(IsDataModified(), c.endModified);
        EXPECT_EQ(window_->windowTitle(), ExpectedCaption());
        // Leftover answers mean fewer questions were asked than the row expects; they are cleared
        // below so the next row starts clean even after a failure.
        EXPECT_TRUE(services_.messages.answers.empty()) << "answers left over";
        EXPECT_TRUE(services_.files.answers.empty()) << "file answers left over";
        services_.messages.answers.clear();
        services_.files.answers.clear();
    }
    // The extension was added to the name typed without one.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "c.dat"));
    // Only the row "new, saved as a name without extension" answered with "c"; no file may be left
    // under the bare name.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "c"));
}

// File > Exit and the close box ask New's question while the data is
// modified; the program ends only when nothing is lost by it.
TEST_F(FileCommands, ExitAsksBeforeModifiedDataIsDropped) {
    using R = MsgResult;
    struct ExitCase {
        FileCase file;
        // Whether the window ends hidden, that is, whether the program quit.
        bool closed;
    };
    std::vector<ExitCase> cases;
    // Both exit paths run the same eight rows, sixteen cases in all.
    for (Cmd exit : {Cmd::Exit, Cmd::CloseBox}) {
        const std::vector<ExitCase> each = {
            {{"unchanged: no question", exit, Start::Titled, false, {}, {}, "", "", "a.dat", false, false}, true},
            {{"cancel stays", exit, Start::Titled, true, {R::Cancel}, {}, "s", "", "a.dat", false, true}, false},
            {{"no quits unsaved", exit, Start::Titled, true, {R::No}, {}, "s", "", "a.dat", false, true}, true},
            {{"yes saves over the file and quits", exit, Start::Titled, true, {R::Yes, R::Ok}, {}, "so", "", "a.dat",
              false, false}, true},
            {{"yes, overwrite refused stays", exit, Start::Titled, true, {R::Yes, R::Cancel}, {}, "so", "", "a.dat",
              false, true}, false},
            {{"yes saves as and quits", exit, Start::Untitled, true, {R::Yes}, {"q.dat"}, "s", "S", "q.dat", false,
              false}, true},
            {{"yes, save as cancelled stays", exit, Start::Untitled, true, {R::Yes}, {""}, "s", "S", "new.dat", true,
              true}, false},
            {{"yes, a save that fails stays", exit, Start::Untitled, true, {R::Yes}, {"no/such/q.dat"}, "se", "S",
              "new.dat", true, true}, false},
        };
        cases.insert(cases.end(), each.begin(), each.end());
    }
    for (const ExitCase& e : cases) {
        const FileCase& c = e.file;
        SCOPED_TRACE(std::string(c.command == Cmd::Exit ? "File > Exit, " : "close box, ") + c.name);
        services_.files.asked.clear();
        // A new window per case: a window hidden by an earlier quit would pass the closed check on
        // its own. It is shown so that isHidden reports the close.
        window_.reset();
        NewData();
        window_ = std::make_unique<FrmMain>();
        window_->show();
        Prepare(c);
        Run(c.command);
        EXPECT_EQ(AskedKinds(), c.asked);
        EXPECT_EQ(DialogKinds(), c.dialogs);
        EXPECT_EQ(window_->isHidden(), e.closed);
        EXPECT_EQ(Program().CurrentFileName, Path(c.endFile));
        EXPECT_EQ(Program().IsUntitled, c.endUntitled);
        EXPECT_EQ(IsDataModified(), c.endModified);
        EXPECT_TRUE(services_.messages.answers.empty()) << "answers left over";
        EXPECT_TRUE(services_.files.answers.empty()) << "file answers left over";
        services_.messages.answers.clear();
        services_.files.answers.clear();
    }
}

// The open error names the file and its problem in each interface language; 15 bytes is the length
// of the text broken.dat was written with in SetUp.
TEST_F(FileCommands, AFileThatCannotBeOpenedIsNamedWithItsProblem) {
    const std::string before = Program().CurrentFileName;
    for (int language : {1, 2}) {
        UseLanguage(language);
        services_.messages.asked.clear();
        services_.files.answers.push_back(QString::fromStdString(Path("broken.dat")));
        window_->mnuFileOpen->trigger();
        const QString path = QString::fromStdString(Path("broken.dat"));
        const QString expected = language == 1
            ? "file error.\nThe data file is too short (15 bytes, 8667 needed): " + path
            : QString::fromUtf8("文件错误。\n数据文件太短（15 字节，需要 8667 字节）：") + path;
        EXPECT_EQ(services_.messages.texts(), QStringList{expected});
        // A failed open keeps the current file name.
        EXPECT_EQ(Program().CurrentFileName, before);
    }
}

TEST_F(FileCommands, OpenLoadsTheFileAndSaveAsOffersTheCurrentName) {
    Program().CurrentFileName = Path("a.dat");
    ASSERT_TRUE(SaveDataFile());
    services_.files.answers.push_back(QString::fromStdString(Path("b.dat")));
    window_->mnuFileOpen->trigger();
    EXPECT_EQ(Data().Channels[0].RxFreq[0], '4');
    EXPECT_FALSE(IsDataModified());

    // The cancelled Save As dialog still records its request, whose proposed name must be the file
    // just opened.
    services_.files.answers.push_back(std::nullopt);
    window_->mnuFileSaveAs->trigger();
    ASSERT_EQ(services_.files.asked.size(), 2u);
    // Index 1, since the open dialog was the first request.
    EXPECT_EQ(services_.files.asked[1].request.FileName, QString::fromStdString(Path("b.dat")));
    EXPECT_TRUE(services_.files.asked[1].request.Filter.contains(QStringLiteral("*.dat")));
}

TEST_F(FileCommands, SaveAfterAReadGoesToSaveAs) {
    // What a read leaves: data without a file of its own.
    Program().CurrentFileName = Path("a.dat");
    ASSERT_TRUE(SaveDataFile());
    MarkChannel('5');
    Program().IsUntitled = true;
    Program().CurrentFileName = "new.dat";
    services_.files.answers.push_back(QString::fromStdString(Path("read.dat")));
    window_->mnuFileSave->trigger();
    // No question is asked: an untitled save goes straight to the Save As dialog.
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_EQ(DialogKinds(), "S");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "read.dat"));
}

TEST_F(FileCommands, InitAsksNothingAndKeepsTheTemplatesChannels) {
    // A program folder whose model template holds three channels.
    const std::filesystem::path program = configDir_ / "program";
    std::filesystem::create_directories(program / "Init");
    // The language files are linked in from the source tree, so the new program folder has them
    // too.
    std::filesystem::create_directory_symlink(std::filesystem::path(K26_SOURCE_DIR) / "resources/language",
                                              program / "language");
    NewData();
    for (int i = 0; i < 3; ++i) {
        ChannelRecord& ch = Data().Channels[i];
        // Three channels with ids 1 to 3, their receive frequencies filled with '1', '2' and '3'.
        ch = EmptyChannelRecord(i + 1);
        ch.Used = 1;
        ch.RxFreq.fill(static_cast<char>('1' + i));
    }
    Data().Radio.ChannelCount = 3;
    ASSERT_TRUE(WriteDataFiles((program / "Init/K-26.dat").string(), Data().Radio, Data().Channels));
    Program().ProgramFolder = program.string() + "/";
    NewData();
    // An ordinary new data set keeps only the template's VFO, and it has none.
    ASSERT_EQ(Data().Radio.ChannelCount, 0);

    // Init loads all three of the template's channels without a question and leaves the data
    // untitled as new.dat.
    window_->MnuSetInit->trigger();
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_EQ(Data().Radio.ChannelCount, 3);
    EXPECT_EQ(Data().Channels[2].RxFreq[0], '3');
    EXPECT_EQ(Program().InitModeFlag, 0);
    EXPECT_EQ(Program().CurrentFileName, "new.dat");
    EXPECT_TRUE(Program().IsUntitled);
}

// Counts the paint events of the object it watches.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    // Returns false so every event still reaches the window; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(FileCommands, ASaveThatWaitsForAnotherProgramsLockKeepsTheWindowPaintedAndSaysWhy) {
    Program().CurrentFileName = Path("a.dat");
    ASSERT_TRUE(SaveDataFile());
    MarkChannel('7');
    window_->show();
    // Another program holds the data file locked for a while: a child that
    // makes only system calls, as a fork of a process with threads must.
    int ends[2];
    // Close-on-exec ends, so no other child process keeps the pipe open.
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const std::string file = Path("a.dat");
    // The parent has threads, so the child uses only plain system calls and leaves through _exit.
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        // If the child cannot lock, it exits without writing, the read below gets 0 and the test
        // stops.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(2);
        static_cast<void>(::write(ends[1], "L", 1));
        // The lock is held for 700 ms, longer than the 300 + 150 ms the timers below need, so the
        // paint count is taken while the save still waits.
        const timespec hold{0, 700 * 1000 * 1000};
        ::nanosleep(&hold, nullptr);
        ::_exit(0);
    }
    ::close(ends[1]);
    char said = 0;
    // Blocks until the child holds the lock, so the save starts against a locked file.
    ASSERT_EQ(::read(ends[0], &said, 1), 1);
    ::close(ends[0]);

    PaintCount paints;
    window_->installEventFilter(&paints);
    QString shown;
    int paintsWhileWaiting = -1;
    // These timers fire only if the save keeps the event loop running while it waits; at 300 ms
    // the notice's labels are read and a repaint is asked for.
    QTimer::singleShot(300, [&] {
        if (QWidget* notice = ShownFileWaitNotice(); notice && notice->isVisible()) {
            for (const QLabel* label : notice->findChildren<QLabel*>()) shown += label->text();
        }
        window_->update();
        // Painted a little later, while the save still waits.
        QTimer::singleShot(150, [&] { paintsWhileWaiting = paints.paints; });
    });
    // Paints from before the save, such as those of show(), do not count.
    paints.paints = 0;
    services_.messages.answers.push_back(MsgResult::Ok);  // the overwrite question
    // Returns only when the save is done, after the child has dropped the lock.
    window_->mnuFileSave->trigger();
    // The child is waited for, so none is left behind once the test ends.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The notice names the locked file by its full path.
    EXPECT_EQ(shown, QString::fromStdString("Waiting for another program to finish writing " + file + " ..."));
    EXPECT_GT(paintsWhileWaiting, 0) << "the window was not painted while the save waited";
    EXPECT_EQ(ShownFileWaitNotice(), nullptr) << "the notice stayed after the wait";
    EXPECT_FALSE(IsDataModified());
    EXPECT_EQ(AskedKinds(), "o");
    // Removed before the local counter goes out of scope, while the window lives on.
    window_->removeEventFilter(&paints);
}

}  // namespace
}  // namespace k26
