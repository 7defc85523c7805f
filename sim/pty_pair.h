// A pseudo-terminal pair that stands in for a serial cable in tests and in
// the simulated radio. The program opens the device at SlavePath() as it
// would open a serial port; the test (or the simulated radio) talks on the
// master side. Plain POSIX, no Qt, so any tool can use it.
//
// The line is in raw mode: no echo, no CR/LF translation, no flow-control
// characters, every byte value passes unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace k26::sim {

class PtyPair {
public:
    // Opens a new pair. On failure Ok() is false and Error() says why.
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool Ok() const { return master_ >= 0; }
    const std::string& Error() const { return error_; }

    // The device path the program opens, e.g. /dev/pts/5.
    const std::string& SlavePath() const { return slavePath_; }
    // The master side's descriptor (non-blocking), -1 once closed.
    int MasterFd() const { return master_; }

    // Writes every byte, waiting up to timeoutMs for room in the line.
    // False on an error or when the line stayed full.
    bool Write(const std::uint8_t* data, std::size_t size, int timeoutMs = 5000);
    bool Write(const std::vector<std::uint8_t>& data, int timeoutMs = 5000);
    bool Write(std::string_view text, int timeoutMs = 5000);

    // Returns what arrived, at most maxBytes, waiting up to timeoutMs for the
    // first byte (0: only what is there now). Empty on time-out and on an
    // error.
    std::vector<std::uint8_t> Read(std::size_t maxBytes = 4096, int timeoutMs = 0);

    // The bytes sent to the device side that no one has read yet (held by
    // the driver for the program, also while it has the port closed); -1
    // where they cannot be counted.
    int HeldForDevice() const;

    // Closes the master side: for the program this is the cable being pulled.
    void CloseMaster();

private:
    int master_ = -1;
    // A descriptor of the device side, open from the start to the end of
    // the pair, taken before the program opens the device (a serial port
    // opens it for itself alone, and then only root could open it again).
    // The master thus sees no hang-up between the program closing and
    // reopening the device, bytes written meanwhile stay queued, and the
    // device's number stays taken until the pair is destroyed: were the
    // program's close the last one, the number would be free while the
    // serial port still has its lock file (/var/lock/LCK..pts_N), and a
    // pseudo-terminal opened meanwhile by another process would get the same
    // name and fail to lock.
    int deviceSide_ = -1;
    std::string slavePath_;
    std::string error_;
};

// Switches a terminal descriptor to raw 8-bit mode; false on failure.
bool MakeRaw(int fd);

}  // namespace k26::sim
