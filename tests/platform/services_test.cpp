/*
 * Tests the platform services two ways: with a scripted set that a test installs in place of the
 * real message boxes, file dialogs and settings, and with the real Qt-backed ones. While a
 * test::ScriptedServices object lives, MessageBoxes(), FileDialogs() and UserSettings() reach its
 * members, which hand out queued answers and record each request. Once it is destroyed the
 * accessors give back the Qt classes. The real message box and file dialogs are shown and driven
 * from inside their own modal loop through test::ShowAndActWhenUp. Settings are checked against a
 * file in a temporary folder and against the test process's own configuration folder.
 */
#include "platform/services.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

#include "support/qt/scripted_services.h"
#include "support/qt/waits.h"

namespace k26 {
namespace {

// Answers are taken from the front of the queue in order. Once the queue is empty the first button
// of the asked set is given: RetryCancel yields Retry, and a call with the text alone yields Ok.
TEST(ScriptedServices, MessageAnswersComeFromTheScriptAndTextsAreRecorded) {
    test::ScriptedServices services;
    services.messages.answers.push_back(MsgResult::No);
    // The scripted No comes back even though the box offers Yes first.
    EXPECT_EQ(MsgBox(QStringLiteral("Save changes?"), MsgButtons::YesNoCancel, MsgIcon::Question),
              MsgResult::No);
    // Nothing scripted: the box's first button.
    EXPECT_EQ(MsgBoxUtf8("file error.", MsgButtons::RetryCancel, MsgIcon::Critical), MsgResult::Retry);
    EXPECT_EQ(MsgBox(QStringLiteral("done")), MsgResult::Ok);
    // texts() lists every text asked, in order, whether it came through MsgBox or MsgBoxUtf8.
    EXPECT_EQ(services.messages.texts(),
              (QStringList{QStringLiteral("Save changes?"), QStringLiteral("file error."), QStringLiteral("done")}));
    ASSERT_EQ(services.messages.asked.size(), 3u);
    EXPECT_EQ(services.messages.asked[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(services.messages.asked[0].icon, MsgIcon::Question);
    // The call with the text alone records MsgIcon::None as its icon.
    EXPECT_EQ(services.messages.asked[2].icon, MsgIcon::None);
}

// A queued std::nullopt stands for the user cancelling. An empty queue also reads as a cancel, so
// the third call gives nullopt with no answer left.
TEST(ScriptedServices, FileDialogCancelIsItsOwnResult) {
    test::ScriptedServices services;
    services.files.answers.push_back(QStringLiteral("/tmp/a.dat"));
    services.files.answers.push_back(std::nullopt);
    const FileDialogRequest request{QStringLiteral("Open"), QStringLiteral("Data (*.dat)"),
                                    QStringLiteral("/tmp"), QString(), QStringLiteral("dat")};
    EXPECT_EQ(FileDialogs().OpenFile(request), std::optional<QString>(QStringLiteral("/tmp/a.dat")));
    EXPECT_EQ(FileDialogs().SaveFile(request), std::nullopt);
    EXPECT_EQ(FileDialogs().OpenFile(request), std::nullopt);  // nothing left: cancelled
    // asked keeps one entry per call, holding whether it was a save and the request as it was
    // passed.
    ASSERT_EQ(services.files.asked.size(), 3u);
    EXPECT_FALSE(services.files.asked[0].save);
    EXPECT_TRUE(services.files.asked[1].save);
    EXPECT_EQ(services.files.asked[1].request.Filter, QStringLiteral("Data (*.dat)"));
}

// Inside the scope the settings are held in memory. A key not yet saved returns the given default
// "0", and a saved value is read back even when the default is left out.
TEST(ScriptedServices, SettingsLiveInMemoryAndTheRealOnesComeBack) {
    {
        test::ScriptedServices services;
        EXPECT_EQ(UserSettings().GetSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("0")),
                  QStringLiteral("0"));
        UserSettings().SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("120"));
        EXPECT_EQ(UserSettings().GetSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft")),
                  QStringLiteral("120"));
        // The addresses are compared, so the accessor must return the member of services itself.
        EXPECT_EQ(&MessageBoxes(), &services.messages);
    }
    // With services destroyed, each accessor's object is again of the Qt class, as checked by
    // dynamic_cast.
    EXPECT_NE(dynamic_cast<QtMessageBoxes*>(&MessageBoxes()), nullptr);
    EXPECT_NE(dynamic_cast<QtSettingsStore*>(&UserSettings()), nullptr);
    EXPECT_NE(dynamic_cast<QtModalDialogs*>(&ModalDialogs()), nullptr);
    EXPECT_NE(dynamic_cast<QtFileDialogs*>(&FileDialogs()), nullptr);
}

// Ui() returns what SetUi installed. PlatformUiServices::ShowMessage with a narrow string ends at
// the MessageBoxes service, so the scripted Cancel comes back and its text is recorded.
TEST(ScriptedServices, WindowLessCodeReachesTheMessageBoxService) {
    test::ScriptedServices services;
    PlatformUiServices ui;
    SetUi(&ui);
    services.messages.answers.push_back(MsgResult::Cancel);
    EXPECT_EQ(Ui().ShowMessage("Radio is killed,can't be written!", MsgButtons::OkCancel, MsgIcon::Critical),
              MsgResult::Cancel);
    // Clears the installed pointer before ui goes out of scope at the end of the test.
    SetUi(nullptr);
    EXPECT_EQ(services.messages.texts(), QStringList{QStringLiteral("Radio is killed,can't be written!")});
}

// The first store is destroyed with its block before the second opens the same path, so the values
// read back come from the file. A key asked without a default and not found gives an empty
// QString.
TEST(QtSettings, TextValuesBySectionAndKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("K_26.conf"));
    {
        QtSettingsStore store(path);
        EXPECT_EQ(store.GetSetting(QStringLiteral("Settings"), QStringLiteral("MainTop"), QStringLiteral("-1")),
                  QStringLiteral("-1"));
        store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainTop"), QStringLiteral("240"));
        store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainWidth"), QStringLiteral("9600"));
    }
    QtSettingsStore again(path);
    EXPECT_EQ(again.GetSetting(QStringLiteral("Settings"), QStringLiteral("MainTop")), QStringLiteral("240"));
    // The same key under another section is not found, because sections keep their keys apart.
    EXPECT_EQ(again.GetSetting(QStringLiteral("Other"), QStringLiteral("MainTop")), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // On disk the store writes a "[Settings]" group with key=value lines.
    EXPECT_TRUE(text.contains("[Settings]"));
    EXPECT_TRUE(text.contains("MainWidth=9600"));
}

// The test programs give Qt a configuration folder of their own process:
// the real store, and the file dialogs' own settings, never reach the
// user's files nor those of another test process. Without that folder the
// test stops before it writes: the write would go to the user's own file.
// The folders are compared as the system finds them, whichever way the
// temporary folder is named (through a link, with a doubled slash).
TEST(QtSettings, TheUsersFileIsOutOfTheTestsReach) {
    const QString named = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // canonicalFilePath resolves links and doubled slashes and gives an empty string for a path
    // that does not exist, hence the two emptiness checks before comparing.
    const QString folder = QFileInfo(named).canonicalFilePath();
    const QString temporary = QFileInfo(QDir::tempPath()).canonicalFilePath();
    ASSERT_FALSE(folder.isEmpty()) << named.toStdString() << " is not there";
    ASSERT_FALSE(temporary.isEmpty()) << QDir::tempPath().toStdString() << " is not there";
    // The expected prefix is the temporary folder plus "k26_qt_config_<pid>_". For pid 4321 that
    // is ".../k26_qt_config_4321_", and the configuration folder may carry anything after it.
    const QString own =
        QDir(temporary).filePath(QStringLiteral("k26_qt_config_%1_").arg(QCoreApplication::applicationPid()));
    // This assertion ends the test before the write below, so a run without the private folder
    // never touches the user's own file.
    ASSERT_TRUE(folder.startsWith(own)) << folder.toStdString() << " is not in " << own.toStdString();
    // A store built without a path writes to K_26/K_26.conf under the configuration folder, which
    // the next lines read.
    QtSettingsStore().SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainLeft"), QStringLiteral("120"));
    QFile file(QDir(folder).filePath(QStringLiteral("K_26/K_26.conf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.readAll().contains("MainLeft=120"));
}

// Each "name|patterns" pair becomes "name (patterns)", with pairs joined by ";;" and semicolons
// between patterns turned into spaces. A name that already holds its own "(...)" is kept without a
// second list. The empty string stays empty.
TEST(FileFilter, PipesBecomeQtFilters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Data files|*.dat", "Data files (*.dat)"},
        {"Data(*.dat)|*.dat|All files|*.*", "Data(*.dat);;All files (*.*)"},
        {"Book|*.cb;*.CB", "Book (*.cb *.CB)"},
        {"", ""},
    };
    for (const auto& [pipes, qt] : cases)
        EXPECT_EQ(FileFilterFromPipes(QString::fromLatin1(pipes)), QString::fromLatin1(qt)) << pipes;
}

// The real message box, driven from a timer inside its own modal loop.
class RealMessageBox : public ::testing::Test {
protected:
    // Runs `act` on the box once it is up; fails and closes it should it not
    // come up, or still be up after `act`, by the deadline.
    MsgResult ShowAndAct(MsgButtons buttons, MsgIcon icon, std::function<void(QMessageBox&)> act) {
        // No deadline is passed, so the rig's default one applies. The text has a newline and
        // markup so the test can see that it is shown as plain text.
        return test::ShowAndActWhenUp<QMessageBox>(
            [&] { return QtMessageBoxes().Show(QStringLiteral("Line 1\n<b>not bold</b>"), buttons, icon); }, act);
    }
};

// Each value is read inside the act, while the box is up. Clicking No ends the modal loop and
// becomes the answer.
TEST_F(RealMessageBox, TitlePlainTextButtonsAndIcon) {
    QString title, text;
    // The starting values differ from the expected ones, so each check passes only if the act ran.
    Qt::TextFormat format = Qt::RichText;
    QMessageBox::StandardButtons offered;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    const MsgResult answer = ShowAndAct(MsgButtons::YesNoCancel, MsgIcon::Exclamation, [&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        format = box.textFormat();
        offered = box.standardButtons();
        icon = box.icon();
        defaultButton = box.standardButton(box.defaultButton());
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_EQ(title, QStringLiteral("K_26"));
    EXPECT_EQ(text, QStringLiteral("Line 1\n<b>not bold</b>"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(offered, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // MsgIcon::Exclamation is shown as QMessageBox::Warning, and with YesNoCancel the default
    // button is Yes.
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(defaultButton, QMessageBox::Yes);
}

// Esc answers Cancel in an OkCancel box. In a YesNo box neither Esc nor close() shuts it, so the
// box is still visible and only the Yes click ends it.
TEST_F(RealMessageBox, EscapeAnswersCancelButCannotLeaveAYesNoBox) {
    EXPECT_EQ(ShowAndAct(MsgButtons::OkCancel, MsgIcon::None,
                         [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              MsgResult::Cancel);
    bool stayedOpen = false;
    EXPECT_EQ(ShowAndAct(MsgButtons::YesNo, MsgIcon::Question,
                         [&](QMessageBox& box) {
                             QTest::keyClick(&box, Qt::Key_Escape);
                             box.close();
                             stayedOpen = box.isVisible();
                             box.button(QMessageBox::Yes)->click();
                         }),
              MsgResult::Yes);
    EXPECT_TRUE(stayedOpen);
}

// The real file dialogs, driven the same way.
template <class Act>
std::optional<QString> RunFileDialog(bool save, const FileDialogRequest& request, Act act) {
    // A fresh QtFileDialogs object runs SaveFile or OpenFile under the rig's default deadline.
    QtFileDialogs files;
    return test::ShowAndActWhenUp<QFileDialog>(
        [&] { return save ? files.SaveFile(request) : files.OpenFile(request); }, act);
}

// The request's title, filter list, folder and suffix are read back from the live dialog. A dialog
// that does not set DontConfirmOverwrite asks before overwriting. reject() makes the call return
// nullopt.
TEST(RealFileDialogs, SaveAsksBeforeOverwritingAndCancelGivesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const FileDialogRequest request{QStringLiteral("Save As"), QStringLiteral("Data files (*.dat);;All files (*)"),
                                    dir.path(), QStringLiteral("new.dat"), QStringLiteral("dat")};
    // The starting values are the opposite of the expected ones, so only a run of the act can make
    // the checks pass.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool confirms = false;
    QStringList filters;
    QString folder, title, suffix;
    const auto answer = RunFileDialog(true, request, [&](QFileDialog& d) {
        mode = d.acceptMode();
        confirms = !d.testOption(QFileDialog::DontConfirmOverwrite);
        filters = d.nameFilters();
        folder = d.directory().absolutePath();
        title = d.windowTitle();
        suffix = d.defaultSuffix();
        d.reject();
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(confirms);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Data files (*.dat)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(title, QStringLiteral("Save As"));
    EXPECT_EQ(suffix, QStringLiteral("dat"));
}

TEST(RealFileDialogs, OpenTakesAnExistingFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    // The file is created empty so that it exists: in ExistingFile mode only an existing file can
    // be taken.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const FileDialogRequest request{QStringLiteral("Open"), QStringLiteral("Data files (*.dat)"), dir.path(),
                                    QString(), QString()};
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    const auto answer = RunFileDialog(false, request, [&](QFileDialog& d) {
        fileMode = d.fileMode();
        // As a user: the name typed into the name box, then Open. (selectFile
        // leaves the box as it is while the box has the focus.)
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->button(QDialogButtonBox::Open), nullptr);
        // The name box has the focus when the dialog comes up, which is why selectFile cannot be
        // used here.
        EXPECT_TRUE(name->hasFocus());
        // Selecting all first makes the typed name replace whatever the box already shows.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("radio.dat"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    });
    EXPECT_EQ(fileMode, QFileDialog::ExistingFile);
    // The answer is the full path of the file in the temporary folder.
    EXPECT_EQ(answer, std::optional<QString>(path));
}

}  // namespace
}  // namespace k26
