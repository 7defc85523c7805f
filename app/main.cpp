// K-26 programming software for the NV-3700 radio.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/data_state.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "platform/serial_port_list.h"

namespace {

// The folder of the executable, where language/ and Init/ are found.
std::string ProgramFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

int main(int /*argc*/, char** argv) {
    k26::StartupEnvironment env;
    env.ProgramFolder = ProgramFolder(argv[0]);
    env.ListPorts = [](const std::string& configured) { return k26::ListSerialPorts(configured); };
    // The print texts join with printing.
    k26::Main(env);

    const k26::ProgramState& p = k26::Program();
    std::printf("K-26: started (language %d, port \"%s\", %d channel(s), %s).\n", p.UiLanguage,
                p.ComPortNumber.c_str(), static_cast<int>(k26::Data().Radio.ChannelCount),
                p.BandInfoText.c_str());
    std::puts("K-26: the main window is not built yet.");
    return 0;
}
