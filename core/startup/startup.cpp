#include "core/startup/startup.h"

#include <algorithm>
#include <filesystem>

#include "core/data/new_data.h"
#include "core/frequency/band_text.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/strict_number.h"
#include "core/startup/embedded_defaults.h"
#include "core/state/config_files.h"
#include "core/state/data_state.h"
#include "core/state/feature_switches.h"
#include "core/state/program_state.h"
#include "core/texts/common_captions.h"
#include "core/texts/message_tables.h"
#include "core/texts/private_profile.h"

namespace k26 {
namespace {

constexpr const char* kSection = "language";
// Values are read as at most 511 characters.
constexpr std::size_t kSettingBuffer = 512;

std::string ReadSetting(const char* key) {
    return ReadPrivateProfileString(StartupSettingsFile(), kSection, key, kSettingBuffer);
}

bool EqualsIgnoringCase(const std::string& a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
    });
}

bool IsListed(const std::vector<std::string>& ports, const std::string& port) {
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

}  // namespace

bool StartupFlagValue(const std::string& text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    const std::optional<double> v = ParseNumber(text);
    return v && *v != 0;
}

void ClearSelectedIds() { Program().SelectedGridRow = 0; }

void Main(const StartupEnvironment& env) {
    ProgramState& p = Program();
    p.ProgramFolder = env.ProgramFolder;
    p.ConfigFolder = env.ConfigFolder;
    if (p.ConfigFolder.empty()) p.ConfigFolder = ConfigFolderFromEnvironment(env.Environment);
    if (p.ConfigFolder.empty()) p.ConfigFolder = p.ProgramFolder;

    p.InitModeFlag = 0;
    // The user's decimal separator is never changed: every number is
    // converted with "." whatever the locale says.
    SetUiLanguage(UiLanguageOfLocale(LocaleFromEnvironment(env.Environment)));
    p.EditedChannelId = 0;
    // The password typed in a run, the frame length last sent and the block
    // lengths are link state; they start empty, 0 and 16 with it.
    p.RadioModelName = "NV-3700";
    p.ProductName = ProductNameOfModel(p.RadioModelName);
    p.CurrentModelCode = 7;
    p.RadioVersion = "V100";
    SetDefaultBand();
    // No system here has the one version with the fixed port list.
    p.IsVista = 0;

    // The start-up settings: the user's copy, first taken from the shipped
    // one.
    CopyIfMissing(ShippedStartupSettingsFile(), StartupSettingsFile());
    p.FirstRunFlag = StartupFlagValue(ReadSetting("IsFirstRun"));
    p.ComPortNumber = ReadSetting("comPort");
    p.FactoryFresFlag = Int16OrDefault(ReadSetting("FactoryFres"), 0);

    // A configured port that is absent (a cable not plugged in yet, a
    // simulator not started) gives way to the first one present for this
    // run only: the stored choice stays until the user picks another port.
    const std::string storedPort = p.ComPortNumber;
    if (p.IsVista == 0 && env.ListPorts) {
        const std::vector<std::string> ports = env.ListPorts(p.ComPortNumber);
        if (!IsListed(ports, p.ComPortNumber)) p.ComPortNumber = ports.empty() ? "" : ports.front();
    }
    {
        // Writing creates the folder's file when missing; a failure changes
        // nothing and is not reported.
        std::error_code ec;
        std::filesystem::create_directories(p.ConfigFolder, ec);
    }
    if (p.FirstRunFlag) WritePrivateProfileString(StartupSettingsFile(), kSection, "IsFirstRun", "0");
    // Without a stored choice the port found is written (this creates the
    // key, and the file, when missing).
    if (storedPort.empty() || storedPort == p.ComPortNumber)
        WritePrivateProfileString(StartupSettingsFile(), kSection, "comPort", p.ComPortNumber);

    ClearSelectedIds();
    NewData();
    if (env.Today) {
        DefaultEmbeddedInfo(*env.Today);
    } else {
        DefaultEmbeddedInfo();
    }
    InitMessageTables();
    InitCommonCaptions();
    if (env.InitPrintTexts) env.InitPrintTexts();

    // The feature switches; their menus and toggles belong to the main
    // window.
    CopyIfMissing(ShippedFeatureSwitchesFile(), FeatureSwitchesFile());
    Data().FeatureSwitches = ReadFeatureSwitchesFile(FeatureSwitchesFile());
}

}  // namespace k26
