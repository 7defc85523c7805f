// The window-less start-up: language from the locale, the start-up
// settings with the port check, the feature switches and the state that
// start-up leaves.
#include "core/startup/startup.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>

#include "core/data/data_modified.h"
#include "core/files/user_file_testing.h"
#include "core/state/config_files.h"
#include "core/texts/common_captions.h"
#include "core/texts/message_tables.h"
#include "core/texts/private_profile.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

using Env = std::map<std::string, std::string>;

// Copies the map into the lambda, so the reader stays valid after the caller's map is gone; a name
// missing from the map reads as unset, while a name mapped to "" reads as set but empty, and the
// cases below tell the two apart.
EnvReader ReaderOf(Env env) {
    return [env](const char* name) -> std::optional<std::string> {
        const auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

// Language 2 is expected only for mainland Chinese locales, in either case, with a dash or an
// underscore, a codeset or a modifier; other Chinese regions, a bare "zh", "C" and no variable at
// all give 1.
TEST(UiLanguage, ComesFromTheFirstLocaleVariableSet) {
    const struct {
        Env env;
        int language;
    } cases[] = {
        {{{"LC_ALL", "zh_CN.UTF-8"}}, 2},
        {{{"LANG", "zh_CN"}}, 2},
        {{{"LANG", "zh-cn.GBK"}}, 2},
        {{{"LANG", "zh_CN@stroke"}}, 2},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, 2},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, 1},
        {{{"LC_MESSAGES", "de_DE"}, {"LANG", "zh_CN.UTF-8"}}, 1},
        {{{"LANG", "zh_TW.UTF-8"}}, 1},
        {{{"LANG", "zh_HK"}}, 1},
        {{{"LANG", "zh_SG"}}, 1},
        {{{"LANG", "zh"}}, 1},
        {{{"LANG", "C"}}, 1},
        {{}, 1},
    };
    // In the fifth case LC_ALL is set but empty, so it is passed over and LC_MESSAGES decides
    // before LANG; in the seventh, LC_MESSAGES "de_DE" wins over a Chinese LANG.
    for (const auto& c : cases) {
        const std::string locale = LocaleFromEnvironment(ReaderOf(c.env));
        EXPECT_EQ(UiLanguageOfLocale(locale), c.language) << locale;
    }
}

// A non-empty absolute XDG_CONFIG_HOME is used as it stands; an empty or relative one falls back
// to HOME plus ".config", with a trailing slash on HOME not doubled; with neither variable the
// folder is empty.
TEST(ConfigFolder, FollowsXdgThenHome) {
    EXPECT_EQ(ConfigFolderFromEnvironment(ReaderOf({{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/h"}})),
              "/x/cfg/K_26/");
    EXPECT_EQ(ConfigFolderFromEnvironment(ReaderOf({{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}})),
              "/h/.config/K_26/");
    EXPECT_EQ(ConfigFolderFromEnvironment(ReaderOf({{"XDG_CONFIG_HOME", "rel"}, {"HOME", "/h/"}})),
              "/h/.config/K_26/");
    EXPECT_EQ(ConfigFolderFromEnvironment(ReaderOf({})), "");
}

// Any non-zero number counts as set, negative or fractional, and so does the word true in the
// spellings shown; zero, an empty text, other words, trailing characters and a hexadecimal prefix
// do not.
TEST(StartupFlagValue, NumbersAndWords) {
    for (const char* t : {"1", "-1", "2", "0.5", "True", "TRUE", "true"}) EXPECT_TRUE(StartupFlagValue(t)) << t;
    for (const char* t : {"0", "", "False", "false", "yes", "1x", "0x1"}) EXPECT_FALSE(StartupFlagValue(t)) << t;
}

// Runs Main against a private folder: the program folder and the user's config folder both lie in
// dir, and the port list and the day are fixed, so no test reads the machine's own settings or
// serial ports.
class StartupTest : public DataTest {
protected:
    StartupEnvironment Environment(Env extra = {}) {
        // The base variables point the config folder into dir and set an English locale; entries
        // in extra replace them by name.
        Env env = {{"XDG_CONFIG_HOME", dir.Path("config")}, {"LANG", "en_US.UTF-8"}};
        for (auto& [k, v] : extra) env[k] = v;
        StartupEnvironment e;
        e.ProgramFolder = dir.Folder() + "prog/";
        e.Environment = ReaderOf(env);
        // Captures this, so the list is read from the ports member when Main asks for it; a test
        // can change ports between runs without building a new environment.
        e.ListPorts = [this](const std::string&) { return ports; };
        std::tm day{};
        // tm_year counts from 1900 and tm_mon from zero; this fixed day gives the digits the new
        // data set's serial number starts with.
        day.tm_year = 124;
        day.tm_mon = 0;
        day.tm_mday = 2;
        e.Today = day;
        return e;
    }
    // The start-up settings file in the user's config folder; ReadKey looks in its "language"
    // section.
    std::string Settings() const { return dir.Path("config/K_26/mysetup.ini"); }
    std::string ReadKey(const char* key) const {
        // The "<missing>" default lets a test tell an absent key from one with an empty value.
        return ReadPrivateProfileString(Settings(), "language", key, 512, "<missing>");
    }
    void WriteSettings(const std::string& text) const {
        WriteBytes(Settings(), Bytes(text.begin(), text.end()));
    }

    std::vector<std::string> ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
};

TEST_F(StartupTest, LeavesTheProgramStateAndANewDataSet) {
    // Non-default values set before Main, so the expectations below show that start-up resets them
    // rather than leaving them as they were.
    Program().CurrentModelCode = 52;
    Program().EditedChannelId = 9;
    Program().SelectedGridRow = 4;
    Program().InitModeFlag = -1;
    const std::string numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    int printTextCalls = 0;
    StartupEnvironment env = Environment({{"LANG", "zh_CN.UTF-8"}});
    // The hook's checks run while Main is in progress, so they prove the Chinese message table and
    // common captions are already loaded when the print texts are set up.
    env.InitPrintTexts = [&] {
        ++printTextCalls;
        // After the message tables and the common captions.
        EXPECT_EQ(InUiLanguage(MessageTable().MsgFileError), "文件错误。");
        EXPECT_EQ(CloseCaption(), "关闭(&C)");
    };
    Main(env);

    const ProgramState& p = Program();
    EXPECT_EQ(p.UiLanguage, 2);
    EXPECT_EQ(p.LanguageFileName, "chinese.ini");
    EXPECT_EQ(p.LanguageFilePath, "language/chinese.ini");
    EXPECT_EQ(p.ProgramFolder, dir.Folder() + "prog/");
    EXPECT_EQ(p.ConfigFolder, dir.Path("config") + "/K_26/");
    EXPECT_EQ(p.RadioModelName, "NV-3700");
    EXPECT_EQ(p.ProductName, "K-26");
    EXPECT_EQ(p.RadioVersion, "V100");
    EXPECT_EQ(p.CurrentModelCode, 7);
    EXPECT_EQ(p.EditedChannelId, 0);
    EXPECT_EQ(p.SelectedGridRow, 0);
    EXPECT_EQ(p.InitModeFlag, 0);
    EXPECT_EQ(p.IsVista, 0);
    EXPECT_EQ(p.BandInfoText, "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_TRUE(p.IsUntitled);
    EXPECT_EQ(p.CurrentFileName, "new.dat");
    // No template in this program folder: the defaults, one VFO at 155 MHz.
    EXPECT_EQ(WorkingIds(), std::vector<int>{203});
    EXPECT_FALSE(IsDataModified());
    // The serial number starts with the digits of the fixed day given by Environment.
    EXPECT_EQ(std::string(Data().Embedded.SerialNumber.begin(), Data().Embedded.SerialNumber.end()),
              "2024010200000001");
    EXPECT_EQ(printTextCalls, 1);
    EXPECT_EQ(ProgressTitle(2), "向对讲机写入数据");
    EXPECT_EQ(MessageTable().MsgProgressTitle[2][0], "");
    EXPECT_EQ(MessageTable().MsgFileError[0], "");
    // setlocale with nullptr only queries, so comparing before and after shows Main left the
    // numeric locale as it found it.
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numericLocale);  // nothing of the user's changed
    EXPECT_TRUE(ui.messages.empty());
}

// Each case gives the settings file before Main (nullptr for none), the ports present, and the
// port, first-run flag, factory value and exact file text expected afterwards.
TEST_F(StartupTest, StartUpSettingsCases) {
    const struct {
        const char* name;
        const char* file;  // nullptr: no file
        std::vector<std::string> ports;
        const char* port;  // after start-up
        bool firstRun;
        int factory;
        const char* fileAfter;
    } cases[] = {
        {"missing file", nullptr, {"/dev/ttyS0"}, "/dev/ttyS0", false, 0,
         "[language]\ncomPort=/dev/ttyS0\n"},
        {"first run", "[language]\nIsFirstRun=1\ncomPort=/dev/ttyS0\nFactoryFres=1\n", {"/dev/ttyS0"},
         "/dev/ttyS0", true, 1, "[language]\nIsFirstRun=0\ncomPort=/dev/ttyS0\nFactoryFres=1\n"},
        {"first run as a word", "[language]\nIsFirstRun= True \n", {}, "", true, 0,
         "[language]\nIsFirstRun= 0\ncomPort=\n"},  // the key's line keeps its spacing
        {"not the first run", "[language]\nIsFirstRun=False\ncomPort=/dev/ttyUSB0\n",
         {"/dev/ttyS0", "/dev/ttyUSB0"}, "/dev/ttyUSB0", false, 0,
         "[language]\nIsFirstRun=False\ncomPort=/dev/ttyUSB0\n"},
        // An absent configured port: the first one present for this run, the
        // stored choice kept.
        {"configured port gone", "[language]\ncomPort=/dev/ttyACM9\n", {"/dev/ttyS0", "/dev/ttyUSB0"},
         "/dev/ttyS0", false, 0, "[language]\ncomPort=/dev/ttyACM9\n"},
        {"no port at all", "[language]\ncomPort=/dev/ttyACM9\n", {}, "", false, 0,
         "[language]\ncomPort=/dev/ttyACM9\n"},
        {"no port at all, none stored", "[language]\ncomPort=\n", {}, "", false, 0, "[language]\ncomPort=\n"},
        {"not numbers", "[language]\nIsFirstRun=yes\nFactoryFres=abc\n", {"/dev/ttyS0"}, "/dev/ttyS0",
         false, 0, "[language]\nIsFirstRun=yes\nFactoryFres=abc\ncomPort=/dev/ttyS0\n"},
        {"factory value beyond 16 bits", "[language]\nFactoryFres=99999\n", {}, "", false, 0,
         "[language]\nFactoryFres=99999\ncomPort=\n"},
        {"unknown keys and comments kept",
         "; shipped settings\r\n[language]\r\nSkin=2\r\n; the port\r\ncomPort = /dev/old \r\nFoo=bar\r\n"
         "[other]\r\ncomPort=x\r\n",
         {"/dev/ttyS0"}, "/dev/ttyS0", false, 0,
         "; shipped settings\r\n[language]\r\nSkin=2\r\n; the port\r\ncomPort = /dev/old \r\nFoo=bar\r\n"
         "[other]\r\ncomPort=x\r\n"},
        {"a listed port rewritten with its own spacing",
         "; shipped settings\r\n[language]\r\ncomPort = /dev/ttyS0 \r\n", {"/dev/ttyS0"}, "/dev/ttyS0", false, 0,
         "; shipped settings\r\n[language]\r\ncomPort = /dev/ttyS0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // State and the config folder are cleared each round, so one case's settings file or flags
        // cannot carry into the next.
        ResetAllState();
        fs::remove_all(dir.Path("config"));
        if (c.file) WriteSettings(c.file);
        ports = c.ports;
        Main(Environment());
        // When the stored port is not among the listed ones, the first listed port is used for
        // this run only; with none listed, the port is empty.
        EXPECT_EQ(Program().ComPortNumber, c.port);
        EXPECT_EQ(Program().FirstRunFlag, c.firstRun);
        // A factory value that is not a number, or that does not fit in 16 bits such as 99999,
        // reads as 0.
        EXPECT_EQ(Program().FactoryFresFlag, c.factory);
        const Bytes after = ReadBytes(Settings());
        // The whole file is compared byte for byte: comments, CRLF line ends, unknown keys and
        // other sections survive, comPort is added when missing, IsFirstRun becomes 0 after a
        // first run with the text before its value kept, and a listed port's line loses its
        // trailing blank but keeps the spacing around the equals sign.
        EXPECT_EQ(std::string(after.begin(), after.end()), c.fileAfter);
    }
}

TEST_F(StartupTest, TheShippedSettingsAreCopiedFirst) {
    const std::string shipped = dir.Folder() + "prog/language/mysetup.ini";
    const std::string text = "[language]\nIsFirstRun=1\nSkin=0\ncomPort=\nFactoryFres=1\n";
    // The shipped copy lies in the program folder's language folder; with no user file yet, Main
    // copies it into the config folder before reading it, then sets IsFirstRun to 0 and fills
    // comPort with the first listed port.
    WriteBytes(shipped, Bytes(text.begin(), text.end()));
    Main(Environment());
    EXPECT_EQ(Program().FactoryFresFlag, 1);
    EXPECT_EQ(ReadKey("IsFirstRun"), "0");
    EXPECT_EQ(ReadKey("comPort"), "/dev/ttyS0");
    EXPECT_EQ(ReadBytes(shipped), Bytes(text.begin(), text.end()));  // the program folder's stays

    // Later starts read the user's copy.
    ResetAllState();
    // Spoiling the shipped file proves the second start reads the user's copy: FactoryFres still
    // comes out 1.
    WriteBytes(shipped, Bytes{'x'});
    Main(Environment());
    EXPECT_EQ(Program().FactoryFresFlag, 1);
}

// A copy stopped half-way (here: a write that fails) leaves no short file
// that would be taken for the user's own at the next start.
TEST_F(StartupTest, AShippedFileCopiedInPartIsNotTakenForTheUsersOwn) {
    const std::string shipped = dir.Folder() + "prog/language/mysetup.ini";
    const std::string text = "[language]\nIsFirstRun=1\nSkin=0\ncomPort=\nFactoryFres=1\n";
    WriteBytes(shipped, Bytes(text.begin(), text.end()));
    // The hook fails every write step to a file named mysetup.ini with EIO and leaves other files'
    // steps alone.
    SetFileStepHook([](const FileStepAt& at) {
        return at.Step == FileStep::Write && at.File.filename() == "mysetup.ini" ? EIO : 0;
    });
    Main(Environment());
    // Cleared right after Main, since the hook is process-wide and the second start below must be
    // able to copy the file whole.
    SetFileStepHook({});
    EXPECT_EQ(Program().FactoryFresFlag, 0) << "settings read from a copy that failed";
    EXPECT_FALSE(std::filesystem::exists(Settings()));
    // The config folder is left empty, so no temporary file from the failed copy remains either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("config/K_26")), {}), 0);
    // The next start copies it whole.
    ResetAllState();
    Main(Environment());
    EXPECT_EQ(Program().FactoryFresFlag, 1);
}

TEST_F(StartupTest, WithoutAPortListTheConfiguredPortStays) {
    WriteSettings("[language]\ncomPort=/dev/pts/7\n");
    StartupEnvironment env = Environment();
    // With no way to list ports the stored port cannot be checked, so it is used and kept as it is
    // although it is not in the fixture's list.
    env.ListPorts = nullptr;
    Main(env);
    EXPECT_EQ(Program().ComPortNumber, "/dev/pts/7");
    EXPECT_EQ(ReadKey("comPort"), "/dev/pts/7");
}

TEST_F(StartupTest, AnAbsentPortIsUsedAgainOnceItIsBack) {
    WriteSettings("[language]\ncomPort=/dev/ttyUSB0\n");
    // The cable is not plugged in: another port for this run.
    ports = {"/dev/ttyS0"};
    Main(Environment());
    EXPECT_EQ(Program().ComPortNumber, "/dev/ttyS0");
    // The port taken for this run does not overwrite the stored choice, which is what lets the
    // next start find it again.
    EXPECT_EQ(ReadKey("comPort"), "/dev/ttyUSB0");
    // The next start with the cable plugged in uses it again.
    ResetAllState();
    ports = {"/dev/ttyS0", "/dev/ttyUSB0"};
    Main(Environment());
    EXPECT_EQ(Program().ComPortNumber, "/dev/ttyUSB0");
    EXPECT_EQ(ReadKey("comPort"), "/dev/ttyUSB0");
}

TEST_F(StartupTest, FeatureSwitchesFromSettingIni) {
    const struct {
        const char* name;
        std::optional<Bytes> file;
        // The file holds five 16-bit little-endian values in its first ten bytes: in "one record"
        // the pairs 1 0, 0 0, 2 0, 0 1, 1 0 give 1, 0, 2, 256, 1; nine bytes are too short and
        // leave the defaults, and bytes past the tenth are ignored.
        FeatureSwitches expected;
    } cases[] = {
        {"missing", std::nullopt, {}},
        {"shorter than a record", Bytes{1, 0, 1, 0, 1, 0, 1, 0, 1}, {}},
        {"one record", Bytes{1, 0, 0, 0, 2, 0, 0, 1, 1, 0}, {1, 0, 2, 256, 1}},
        {"a longer file", Bytes{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 7, 7}, {0, 1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllState();
        fs::remove_all(dir.Path("config"));
        if (c.file) WriteBytes(dir.Path("config/K_26/Setting.ini"), *c.file);
        Main(Environment());
        EXPECT_TRUE(Data().FeatureSwitches == c.expected);
    }
    // The program folder's version is copied when the user has none.
    ResetAllState();
    fs::remove_all(dir.Path("config"));
    // With no user copy, this file is copied into the config folder and read: its pairs 1 0, 1 0,
    // 1 0, 0 0, 1 0 give 1, 1, 1, 0, 1.
    WriteBytes(dir.Folder() + "prog/Setting.ini", Bytes{1, 0, 1, 0, 1, 0, 0, 0, 1, 0});
    Main(Environment());
    EXPECT_TRUE(Data().FeatureSwitches == (FeatureSwitches{1, 1, 1, 0, 1}));
    EXPECT_TRUE(fs::exists(dir.Path("config/K_26/Setting.ini")));
}

}  // namespace
}  // namespace k26::test
