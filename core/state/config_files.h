#pragma once
// Where the files live that the program writes: the per-user config folder
// ($XDG_CONFIG_HOME/K_26/, else ~/.config/K_26/). The program folder keeps
// the read-only resources and the shipped versions of these files.
#include <string>

#include "core/state/ui_language.h"

namespace k26 {

// The per-user config folder, ending with "/"; "" when neither
// XDG_CONFIG_HOME nor HOME gives one.
std::string ConfigFolderFromEnvironment(const EnvReader& env);

// The start-up settings file: Program().ConfigFolder + "mysetup.ini".
std::string StartupSettingsFile();
// The feature switches file: Program().ConfigFolder + "Setting.ini".
std::string FeatureSwitchesFile();

// The program folder's versions of these files.
std::string ShippedStartupSettingsFile();
std::string ShippedFeatureSwitchesFile();

// Copies `shipped` to `target` when `target` is missing and `shipped`
// exists, creating the target's folder, by the one writer of user files.
// Failures are ignored: the file is then simply missing.
void CopyIfMissing(const std::string& shipped, const std::string& target);

}  // namespace k26
