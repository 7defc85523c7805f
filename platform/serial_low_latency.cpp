/*
 * Reads a descriptor's serial info, sets or clears the low-latency flag in it and writes it back;
 * the one-argument forms pass the real ioctl, the others take any function of that shape.
 */
#include "platform/serial_low_latency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace k26 {

namespace {

int SystemIoctl(int fd, unsigned long request, serial_struct* info) { return ::ioctl(fd, request, info); }

}  // namespace

LowLatency RequestLowLatency(int fd) { return RequestLowLatency(fd, SystemIoctl); }

LowLatency RequestLowLatency(int fd, const SerialInfoIoctl& ioctl) {
    serial_struct info{};
    // A negative descriptor or a failed read gives Refused, and nothing is written.
    if (fd < 0 || ioctl(fd, TIOCGSERIAL, &info) != 0) return LowLatency::Refused;
    if (info.flags & ASYNC_LOW_LATENCY) return LowLatency::AlreadySet;
    // The info just read, with this one flag added: nothing else changes.
    info.flags |= ASYNC_LOW_LATENCY;
    return ioctl(fd, TIOCSSERIAL, &info) == 0 ? LowLatency::Set : LowLatency::Refused;
}

void ReleaseLowLatency(int fd) { ReleaseLowLatency(fd, SystemIoctl); }

void ReleaseLowLatency(int fd, const SerialInfoIoctl& ioctl) {
    serial_struct info{};
    // Nothing is written when the read fails or the flag is already off.
    if (fd < 0 || ioctl(fd, TIOCGSERIAL, &info) != 0 || !(info.flags & ASYNC_LOW_LATENCY)) return;
    info.flags &= ~ASYNC_LOW_LATENCY;
    // A failed write is not reported; the flag simply stays as it was.
    ioctl(fd, TIOCSSERIAL, &info);
}

}  // namespace k26
