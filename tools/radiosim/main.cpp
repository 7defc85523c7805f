// radiosim: a simulated NV-3700 on its programming cable, on a
// pseudo-terminal, for trying K-26 without a radio. It prints the device to
// open as the serial port, then answers the programming protocol from a
// 16384-byte memory until it is interrupted.
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "sim/pty_pair.h"
#include "sim/pty_radio.h"
#include "sim/sim_clock.h"
#include "sim/sim_radio.h"

namespace {

using Memory = std::array<std::uint8_t, k26::sim::kMemorySize>;

// Runs a simulated radio on a pseudo-terminal: it parses the command line, loads an optional
// memory file into the SimRadio and applies the switches. It then pumps the line with 200 until a
// signal sets the stop flag. After each pump the frame log is printed when verbose and then
// cleared. Whenever the radio is out of programming, the memory is saved if it differs from the
// last saved copy, and a final save runs on exit. The exit status is 2 for a bad command line or
// memory file, and 1 for a missing pseudo-terminal, a failed line or a failed save.
constexpr const char* kUsage =
    "Usage: radiosim [options] [MEMORY_FILE]\n"
    "\n"
    "Runs a simulated NV-3700 radio with its programming cable on a pseudo-terminal.\n"
    "The first line printed is the device to open as K-26's serial port. Runs until\n"
    "interrupted (Ctrl+C).\n"
    "\n"
    "  MEMORY_FILE      the radio's memory, exactly 16384 bytes: loaded at start when\n"
    "                   it exists (else the memory is erased, all 0xFF), saved back\n"
    "                   after every session that changed it and at the end\n"
    "  --pace           send at the real 9600-baud byte rate, about 1.04 ms a byte,\n"
    "                   the cable's echo included\n"
    "  --password TEXT  the radio has this programming password (1 to 4 characters)\n"
    "  --killed         the radio reports itself killed (a write is refused)\n"
    "  --stunned        the radio reports itself stunned (a write is refused)\n"
    "  --model NAME     the model name the radio reports (default NV-3700)\n"
    "  --version TEXT   the version the radio reports (default V100)\n"
    "  --verbose        print every frame the radio gets on standard error\n"
    "  --help           print this text\n";

// Set only by OnSignal; atomic, so the handler's write is seen by the main loop.
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

struct Options {
    std::string memoryFile;
    bool pace = false;
    // Kept apart from password, so that the radio's password is set only when the option was
    // given.
    bool passwordGiven = false;
    std::string password;
    bool killed = false;
    bool stunned = false;
    std::string model = "NV-3700";
    std::string version = "V100";
    bool verbose = false;
};

// False, with a message, on a bad command line; `help` set for --help.
bool ParseArgs(int argc, char** argv, Options& o, bool& help) {
    help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the option's value and advances i past it; false when the
        // option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << "radiosim: " << arg << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            help = true;
            // Help ends the parse at once, so arguments after it are never checked.
            return true;
        } else if (arg == "--pace") {
            o.pace = true;
        } else if (arg == "--killed") {
            o.killed = true;
        } else if (arg == "--stunned") {
            o.stunned = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--password") {
            if (!value(o.password)) return false;
            o.passwordGiven = true;
            // An empty value is refused as well as one longer than four characters.
            if (o.password.empty() || o.password.size() > 4) {
                std::cerr << "radiosim: the password has 1 to 4 characters\n";
                return false;
            }
        } else if (arg == "--model") {
            if (!value(o.model)) return false;
            if (o.model.size() > 7) {
                std::cerr << "radiosim: the model name has at most 7 characters\n";
                return false;
            }
        } else if (arg == "--version") {
            if (!value(o.version)) return false;
            if (o.version.size() > 4) {
                std::cerr << "radiosim: the version has at most 4 characters\n";
                return false;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "radiosim: unknown option " << arg << "\n" << kUsage;
            return false;
        } else if (o.memoryFile.empty()) {
            o.memoryFile = std::string(arg);
        } else {
            std::cerr << "radiosim: only one memory file\n";
            return false;
        }
    }
    return true;
}

// Loads the memory file when it exists. False, with a message, when it
// exists but cannot be read or has the wrong size.
bool LoadMemory(const std::string& path, Memory& memory, bool& loaded) {
    loaded = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A file that does not exist is not an error: loaded stays false and the radio keeps its
        // erased memory.
        if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return true;
        std::cerr << "radiosim: cannot read " << path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    // Read into a copy, so that a short or an overlong file leaves the radio's memory untouched.
    Memory data{};
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    const bool full = in.gcount() == static_cast<std::streamsize>(data.size());
    // A peek past the 16384 bytes tells an overlong file from one of the exact size.
    const bool more = in.peek() != std::char_traits<char>::eof();
    if (!full || more) {
        std::cerr << "radiosim: " << path << " is not a radio memory of " << data.size() << " bytes\n";
        return false;
    }
    memory = data;
    loaded = true;
    return true;
}

// Replaces the file whole: written beside it, then renamed over it, so an
// interrupted save never leaves half a memory.
bool SaveMemory(const std::string& path, const Memory& memory) {
    // For a memory file mem.bin the temporary file is mem.bin.part, in the same folder.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(memory.data()), static_cast<std::streamsize>(memory.size()));
        out.flush();
        // The flush makes a write error show in the stream state before the check; on a failure
        // the partial file is removed.
        if (!out) {
            std::cerr << "radiosim: cannot write " << temp << "\n";
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::cerr << "radiosim: cannot replace " << path << ": " << std::strerror(errno) << "\n";
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!ParseArgs(argc, argv, options, help)) return 2;
    if (help) {
        std::cout << kUsage;
        return 0;
    }

    k26::sim::SteadyTimeSource clock;
    k26::sim::SimRadio radio(clock);
    bool loaded = false;
    // A bad file ends the run with status 2 before any switch is applied or a pseudo-terminal is
    // opened.
    if (!options.memoryFile.empty() && !LoadMemory(options.memoryFile, radio.Memory(), loaded)) return 2;
    radio.SetModelName(options.model);
    radio.SetVersion(options.version);
    radio.SetKilled(options.killed);
    radio.SetStunned(options.stunned);
    if (options.passwordGiven) radio.SetPassword(options.password);
    // The memory as last known to match the file (or as started); a save happens only when the
    // radio's memory differs from it.
    Memory saved = radio.Memory();

    k26::sim::PtyPair pty;
    if (!pty.Ok()) {
        std::cerr << "radiosim: no pseudo-terminal: " << pty.Error() << "\n";
        return 1;
    }
    k26::sim::PtyRadio line(radio, pty, options.pace);
    if (options.pace) k26::sim::TightenTimerSlack();

    // The handlers only set the stop flag, so Ctrl+C, a kill or a closed terminal all leave the
    // loop through the final save.
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);

    // The device path goes alone to standard output, and endl flushes it for a program reading the
    // pipe; all other status text goes to standard error.
    std::cout << pty.SlavePath() << std::endl;
    std::cerr << "radiosim: " << options.model << " " << options.version << (options.pace ? ", 9600 baud" : ", unpaced")
              << (options.passwordGiven ? ", with a programming password" : "")
              << (options.killed ? ", killed" : "") << (options.stunned ? ", stunned" : "");
    if (!options.memoryFile.empty())
        std::cerr << ", memory " << (loaded ? "from " : "erased, kept in ") << options.memoryFile;
    std::cerr << std::endl;

    // True when nothing needed saving or the save worked; on success the copy follows the memory,
    // so the same contents are not written again.
    auto saveWhenChanged = [&] {
        if (options.memoryFile.empty() || radio.Memory() == saved) return true;
        if (!SaveMemory(options.memoryFile, radio.Memory())) return false;
        saved = radio.Memory();
        if (options.verbose) std::cerr << "radiosim: memory saved" << std::endl;
        return true;
    };

    int status = 0;
    while (!g_stop) {
        if (!line.Pump(200)) {
            std::cerr << "radiosim: the line failed" << std::endl;
            status = 1;
            break;
        }
        // The log is cleared every round, so each round prints only the frames of the latest pump.
        for (const auto& frame : radio.Log()) {
            if (options.verbose) std::cerr << k26::sim::FrameName(frame) << (frame.answered ? "" : " (no answer)") << "\n";
        }
        radio.ClearLog();
        // A session has ended (END, or the program left): keep the file current.
        if (!radio.InProgramming() && !saveWhenChanged()) status = 1;
    }
    // A last save on the way out covers, for example, a signal in the middle of a session whose
    // changes the loop had not yet saved.
    if (!saveWhenChanged()) status = 1;
    return status;
}
