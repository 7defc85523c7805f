#pragma once
// The program's start-up without a window: program state, UI language,
// start-up settings and port check, the first data set, the fixed texts and
// the feature switches. The caller shows the main window afterwards.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/state/ui_language.h"

namespace k26 {

// What start-up takes from outside, so that tests can give their own.
struct StartupEnvironment {
    // Folder of the executable with language/ and Init/, ending with "/".
    std::string ProgramFolder;
    // Per-user folder for mysetup.ini and Setting.ini, ending with "/";
    // "" = the one the environment names (ConfigFolderFromEnvironment),
    // else the program folder.
    std::string ConfigFolder;
    // The locale and the config folder are read from here.
    EnvReader Environment = SystemEnvironment();
    // The serial ports on offer now, in the system's order, given the
    // configured device (a hook for the serial layer's list, which adds the
    // configured device when it exists unlisted). Without a function there
    // is nothing to check the configured port against, and it stays.
    std::function<std::vector<std::string>(const std::string& configured)> ListPorts;
    // Fills the texts of the printed report (a hook for printing); called
    // once, after the message tables and the common captions.
    std::function<void()> InitPrintTexts;
    // The date of the embedded-information defaults; nothing = today.
    std::optional<std::tm> Today;
};

// The start-up sequence; runs once, before any window exists. Nothing in
// it fails: missing or unreadable files give their defaults.
void Main(const StartupEnvironment& env);

// Program().SelectedGridRow := 0.
void ClearSelectedIds();

// The value of IsFirstRun: a number other than 0, or the word "True" (any
// case), is true; 0, "False" and anything else false.
bool StartupFlagValue(const std::string& text);

}  // namespace k26
