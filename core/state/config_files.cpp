#include "core/state/config_files.h"

#include <filesystem>

#include "core/files/user_file.h"

#include "core/state/program_state.h"

namespace k26 {

namespace fs = std::filesystem;

std::string ConfigFolderFromEnvironment(const EnvReader& env) {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is ignored.
    if (const auto xdg = env("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
        return fs::path(*xdg).append("K_26/").string();
    }
    if (const auto home = env("HOME"); home && !home->empty()) {
        return fs::path(*home).append(".config/K_26/").string();
    }
    return {};
}

std::string StartupSettingsFile() { return Program().ConfigFolder + "mysetup.ini"; }
std::string FeatureSwitchesFile() { return Program().ConfigFolder + "Setting.ini"; }

std::string ShippedStartupSettingsFile() { return Program().ProgramFolder + "language/mysetup.ini"; }
std::string ShippedFeatureSwitchesFile() { return Program().ProgramFolder + "Setting.ini"; }

void CopyIfMissing(const std::string& shipped, const std::string& target) {
    std::error_code ec;
    if (fs::exists(target, ec) || ec) return;
    if (!fs::is_regular_file(shipped, ec)) return;
    const fs::path parent = fs::path(target).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // As every file written for the user: a copy stopped half-way leaves no
    // short file that would never be copied again.
    FileContent content;
    content.From = shipped;
    WriteUserFile(target, content);
}

}  // namespace k26
