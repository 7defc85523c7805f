// Low latency on a serial device. Most programming cables are USB serial
// adapters whose driver holds received bytes back for a latency timer (often
// 16 ms), which would add that much to each of the thousand replies of a
// transfer. Drivers that offer it drop the wait when asked for low latency
// (TIOCGSERIAL / TIOCSSERIAL, ASYNC_LOW_LATENCY). A device that offers no
// such request, a pseudo-terminal for one, is used as it is.
#pragma once

#include <functional>

struct serial_struct;

namespace k26 {

// The serial-info requests: TIOCGSERIAL or TIOCSSERIAL on a descriptor; the
// result as the system call gives it (-1: refused).
using SerialInfoIoctl = std::function<int(int fd, unsigned long request, serial_struct* info)>;

enum class LowLatency {
    Set,         // the flag was off and is on now: give it back on close
    AlreadySet,  // the device had it on already
    Refused      // the device offers no such request, or refused it
};

// Asks the driver of `fd` for low latency, changing nothing else of its
// serial info.
LowLatency RequestLowLatency(int fd);
LowLatency RequestLowLatency(int fd, const SerialInfoIoctl& ioctl);

// Switches the flag off again after a request that returned Set.
void ReleaseLowLatency(int fd);
void ReleaseLowLatency(int fd, const SerialInfoIoctl& ioctl);

}  // namespace k26
