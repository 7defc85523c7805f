// The serial-port dialog: the list and its selection, the refresh every
// second, OK and Cancel, and a pseudo-terminal chosen, stored and found
// again by the next start.
#include "ui/main/frm_com_set.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/startup/startup.h"
#include "core/state/config_files.h"
#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "core/texts/private_profile.h"
#include "frm_dialog_fixture.h"
#include "platform/list_box.h"
#include "platform/serial_port_list.h"
#include "sim/pty_pair.h"
#include "support/qt/waits.h"

namespace k26::test {
namespace {

// Turns a language text id into a QString for comparing with widget texts.
QString Lang(int id) { return QString::fromStdString(GetLangText(id)); }

// Converts the expected port names into the QStringList type that Combo1 returns.
QStringList ToList(const std::vector<std::string>& ports) {
    QStringList list;
    for (const auto& p : ports) list.append(QString::fromStdString(p));
    return list;
}

// Reads the whole settings file byte for byte, so a before/after comparison shows that nothing was
// written.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FrmComSetTest : public FrmDialogFixture {
protected:
    // The machine's ports as the test sets them; the configured device is
    // added when it is listed in `devices` (it "exists").
    FrmComSet::PortLister Lister() {
        // Captures this, so every call reads the current ports and devices; tests change ports
        // between refreshes and the next call sees the change.
        return [this](const std::string& configured) {
            std::vector<std::string> list = ports;
            // The configured port is appended only when it is non-empty, listed in devices and not
            // already present. For example, "/dev/pts/4" with ports {"/dev/ttyS0"} gives
            // {"/dev/ttyS0", "/dev/pts/4"}, and a configured "/dev/ttyS0" is not added twice.
            if (!configured.empty() && std::find(devices.begin(), devices.end(), configured) != devices.end() &&
                std::find(list.begin(), list.end(), configured) == list.end())
                list.push_back(configured);
            return list;
        };
    }
    std::string StoredPort() const { return ReadPrivateProfileString(SettingsFile(), "language", "comPort", 512, "<none>"); }

    std::vector<std::string> ports;
    std::vector<std::string> devices;
};

TEST_F(FrmComSetTest, LoadListsThePortsAndSelectsTheConfiguredOne) {
    // Case two: "/dev/ttyUSB9" is neither listed nor in devices, so the first entry "/dev/ttyS0"
    // is selected. Case five: an empty list gives index -1 and PortID "".
    const struct {
        std::vector<std::string> ports;
        std::vector<std::string> devices;
        std::string configured;
        std::vector<std::string> listed;
        std::string selected;  // "" = none
    } cases[] = {
        {{"/dev/ttyS0", "/dev/ttyUSB3"}, {}, "/dev/ttyUSB3", {"/dev/ttyS0", "/dev/ttyUSB3"}, "/dev/ttyUSB3"},
        {{"/dev/ttyS0", "/dev/ttyUSB3"}, {}, "/dev/ttyUSB9", {"/dev/ttyS0", "/dev/ttyUSB3"}, "/dev/ttyS0"},
        {{"/dev/ttyS0"}, {"/dev/pts/4"}, "/dev/pts/4", {"/dev/ttyS0", "/dev/pts/4"}, "/dev/pts/4"},
        {{"/dev/ttyS0"}, {}, "", {"/dev/ttyS0"}, "/dev/ttyS0"},
        {{}, {}, "/dev/ttyUSB0", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        ports = c.ports;
        devices = c.devices;
        // The configured port is read when the dialog is constructed, so it is set before the
        // dialog is built.
        Program().ComPortNumber = c.configured;
        FrmComSet dialog(Lister());
        EXPECT_EQ(dialog.Combo1->Items(), ToList(c.listed));
        EXPECT_EQ(dialog.Combo1->Text().toStdString(), c.selected);
        // A selection is expected exactly when the expected text is non-empty.
        EXPECT_EQ(dialog.Combo1->ListIndex() < 0, c.selected.empty());
        EXPECT_EQ(dialog.PortID, c.selected);
    }
}

TEST_F(FrmComSetTest, LoadTextsAndTheRunningRefresh) {
    for (int language : {1, 2}) {
        UseLanguage(language);
        FrmComSet dialog(Lister());
        EXPECT_EQ(dialog.windowTitle(), Lang(1401));
        EXPECT_EQ(dialog.Label1->text(), Lang(1402));
        EXPECT_EQ(dialog.CommandOK->text(), Lang(101));
        EXPECT_EQ(dialog.CommandCancel->text(), Lang(102));
        EXPECT_TRUE(dialog.ReShowComPortTimer->isActive());
        EXPECT_EQ(dialog.ReShowComPortTimer->interval(), 1000);
        dialog.CommandCancel->click();
        EXPECT_FALSE(dialog.ReShowComPortTimer->isActive());
    }
}

TEST_F(FrmComSetTest, RefreshKeepsTheSelectionOnItsPortWhileItExists) {
    ports = {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
    Program().ComPortNumber = "/dev/ttyUSB1";
    FrmComSet dialog(Lister());
    ASSERT_EQ(dialog.PortID, "/dev/ttyUSB1");

    // A port is plugged in in front of it: the selection stays.
    ports = {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
    // Calls the timer slot directly, so the refresh happens without waiting a second.
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.Combo1->Items(), ToList(ports));
    // The selection follows the port name, not its index: "/dev/ttyUSB1" moved from index 2 to
    // index 3.
    EXPECT_EQ(dialog.Combo1->Text(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(dialog.PortID, "/dev/ttyUSB1");

    // The user picks another; nothing changes: the pick stays.
    dialog.Combo1->SetListIndex(2);
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.PortID, "/dev/ttyUSB0");

    // Its device is pulled out: the first entry.
    ports = {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB1"};
    // "/dev/ttyUSB0" is gone, so the selection falls back to index 0, "/dev/ttyACM0".
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.Combo1->Items(), ToList(ports));
    EXPECT_EQ(dialog.PortID, "/dev/ttyACM0");
    EXPECT_EQ(dialog.Combo1->Text(), QStringLiteral("/dev/ttyACM0"));

    // Plugged in again: the selection does not move back.
    ports = {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
    // The earlier pick is not remembered: the selection stays on "/dev/ttyACM0".
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.PortID, "/dev/ttyACM0");

    // Every port gone: nothing selected.
    ports.clear();
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.Combo1->ListCount(), 0);
    EXPECT_EQ(dialog.Combo1->ListIndex(), -1);
    EXPECT_EQ(dialog.PortID, "");
}

TEST_F(FrmComSetTest, TheTimerRefreshesTheListOfAShownDialog) {
    ports = {"/dev/ttyS0"};
    services_.modal.actions.push_back([this](QDialog& d) {
        auto& dialog = dynamic_cast<FrmComSet&>(d);
        ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
        // Its tick is what refreshes (the interval is checked elsewhere).
        dialog.ReShowComPortTimer->start(1);
        EXPECT_TRUE(WaitFor([&] { return dialog.Combo1->ListCount() == 2; }));
        dialog.CommandCancel->click();
    });
    OpenModal<FrmComSet>(Lister());
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("FrmComSet")});
}

TEST_F(FrmComSetTest, OkStoresTheChosenPortCancelNothing) {
    WritePrivateProfileString(SettingsFile(), "language", "comPort", "/dev/ttyS0");
    Program().ComPortNumber = "/dev/ttyS0";
    ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
    {
        FrmComSet dialog(Lister());
        dialog.Combo1->SetListIndex(1);
        // The snapshot is taken after the pick but before Cancel; the file must stay
        // byte-identical.
        const std::string before = ReadFile(SettingsFile());
        dialog.CommandCancel->click();
        EXPECT_TRUE(dialog.IsUnloaded());
        EXPECT_EQ(Program().ComPortNumber, "/dev/ttyS0");
        EXPECT_EQ(ReadFile(SettingsFile()), before);
    }
    {
        FrmComSet dialog(Lister());
        dialog.Combo1->SetListIndex(1);
        QTest::keyClick(&dialog, Qt::Key_Escape);  // Esc is Cancel
        EXPECT_TRUE(dialog.IsUnloaded());
        EXPECT_EQ(Program().ComPortNumber, "/dev/ttyS0");
    }
    {
        FrmComSet dialog(Lister());
        dialog.Combo1->SetListIndex(1);
        dialog.CommandOK->click();
        EXPECT_TRUE(dialog.IsUnloaded());
        EXPECT_EQ(Program().ComPortNumber, "/dev/ttyUSB0");
        EXPECT_EQ(StoredPort(), "/dev/ttyUSB0");
        EXPECT_FALSE(dialog.ReShowComPortTimer->isActive());
    }
    // None of the three closings raises a message.
    EXPECT_TRUE(services_.messages.asked.empty());
}

// With no ports the list is empty, so OK clears the in-memory port. The comparison with the
// snapshot shows that nothing was written to the file.
TEST_F(FrmComSetTest, OkWithAnEmptyListClearsThePortButKeepsTheFile) {
    WritePrivateProfileString(SettingsFile(), "language", "comPort", "/dev/ttyUSB0");
    const std::string before = ReadFile(SettingsFile());
    Program().ComPortNumber = "/dev/ttyUSB0";
    FrmComSet dialog(Lister());
    dialog.CommandOK->click();
    EXPECT_EQ(Program().ComPortNumber, "");
    EXPECT_EQ(ReadFile(SettingsFile()), before);
}

TEST_F(FrmComSetTest, AFailedWriteOfTheSettingIsReported) {
    // The config folder is a file: nothing can be written below it.
    const std::filesystem::path blocker = configDir_ / "blocker";
    std::ofstream(blocker) << "x";
    // The config folder path points below a regular file, so writing the settings must fail.
    Program().ConfigFolder = blocker.string() + "/";
    ports = {"/dev/ttyS0"};
    FrmComSet dialog(Lister());
    dialog.CommandOK->click();
    EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromStdString(InUiLanguage(MessageTable().MsgFileError))});
    EXPECT_TRUE(dialog.IsUnloaded());
}

TEST_F(FrmComSetTest, ADeviceTheListDoesNotHoldCanBeTypedIn) {
    // A pseudo-terminal created after the last choice, so its path is not in the list and has to
    // be typed in.
    sim::PtyPair pty;  // a simulated radio started after the last choice
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    const std::filesystem::path plainFile = configDir_ / "not-a-device";
    std::ofstream(plainFile) << "x";
    WritePrivateProfileString(SettingsFile(), "language", "comPort", "/dev/ttyS0");
    // Typed paths are trimmed before they are checked. A missing path, a plain file and a folder
    // are refused with message 2002, the dialog stays open and the stored port stays "/dev/ttyS0".
    const struct {
        const char* name;
        std::string typed;
        bool taken;
        std::string port;  // Program().ComPortNumber afterwards
    } cases[] = {
        {"a pseudo-terminal", pty.SlavePath(), true, pty.SlavePath()},
        {"with blanks around it", "  " + pty.SlavePath() + " ", true, pty.SlavePath()},
        {"a listed port typed", "/dev/ttyUSB0", true, "/dev/ttyUSB0"},
        {"a missing path", "/dev/ttyNOPE7", false, "/dev/ttyS0"},
        {"a plain file", plainFile.string(), false, "/dev/ttyS0"},
        {"a folder", "/dev", false, "/dev/ttyS0"},
    };
    ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services_.messages.asked.clear();
        // The port and file are reset on each pass, so one case's result cannot carry into the
        // next.
        Program().ComPortNumber = "/dev/ttyS0";
        WritePrivateProfileString(SettingsFile(), "language", "comPort", "/dev/ttyS0");
        const std::string before = ReadFile(SettingsFile());
        FrmComSet dialog(Lister());
        dialog.show();
        ASSERT_TRUE(WaitUntilExposed(dialog));
        // Selecting everything first makes the typed text replace the current entry instead of
        // adding to it.
        dialog.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(dialog.Combo1->lineEdit(), QString::fromStdString(c.typed));
        // A refresh while typing keeps what is typed.
        ports = {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0"};
        // A refresh with a changed port list must not overwrite what is being typed in the edit
        // field.
        dialog.ReShowComPortTimer_Timer();
        EXPECT_EQ(dialog.Combo1->lineEdit()->text().toStdString(), c.typed);
        // The earlier list is restored, so OK checks the typed path against the list the case
        // expects.
        ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
        dialog.CommandOK->click();
        EXPECT_EQ(dialog.IsUnloaded(), c.taken);
        EXPECT_EQ(Program().ComPortNumber, c.port);
        if (c.taken) {
            EXPECT_TRUE(services_.messages.asked.empty());
            EXPECT_EQ(StoredPort(), c.port);
        } else {
            EXPECT_EQ(services_.messages.texts(), QStringList{Lang(2002)});
            EXPECT_EQ(ReadFile(SettingsFile()), before);
            // A refused path leaves the dialog open; Cancel closes it before the next pass.
            dialog.CommandCancel->click();
        }
    }
}

TEST_F(FrmComSetTest, AConfiguredPseudoTerminalIsListedStoredAndFoundAtTheNextStart) {
    sim::PtyPair pty;
    ASSERT_TRUE(pty.Ok()) << pty.Error();
    Program().ComPortNumber = pty.SlavePath();
    std::string chosen;
    services_.modal.actions.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<FrmComSet&>(d);
        // The machine's own list, with the pseudo-terminal in it.
        EXPECT_TRUE(dialog.Combo1->Items().contains(QString::fromStdString(pty.SlavePath())));
        chosen = dialog.Combo1->Text().toStdString();
        dialog.CommandOK->click();
    });
    ShowPortDialog();
    EXPECT_EQ(chosen, pty.SlavePath());
    EXPECT_EQ(Program().ComPortNumber, pty.SlavePath());
    EXPECT_EQ(StoredPort(), pty.SlavePath());

    // The next start reads the file and checks the port against the list.
    const std::string config = Program().ConfigFolder;
    ResetProgramState();
    StartupEnvironment env;
    env.ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
    env.ConfigFolder = config;
    // Every environment lookup returns nothing, so the start depends only on the folders given
    // here.
    env.Environment = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    // The start checks the stored port against the real port list, with the configured path passed
    // in so that the pseudo-terminal can be listed.
    env.ListPorts = [](const std::string& configured) { return ListSerialPorts(configured); };
    Main(env);
    EXPECT_EQ(Program().ComPortNumber, pty.SlavePath());
}

}  // namespace
}  // namespace k26::test
