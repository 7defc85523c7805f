/*
 * Opens a pseudo-terminal master in raw, non-blocking mode plus a descriptor of its device side,
 * and moves bytes over the master. The constructor stops at the first failing step and keeps its
 * errno text in error_, with master_ left at -1. Ok() is then false, Write returns false, Read
 * returns empty and CloseMaster returns at once. Only the destructor closes the device side.
 */
#include "sim/pty_pair.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace k26::sim {

namespace {

std::string SystemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Milliseconds left until `deadline`, never negative.
int MsLeft(std::chrono::steady_clock::time_point deadline) {
    // duration_cast truncates, so 0.9 ms left gives 0, which Write treats as timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

bool MakeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) return false;
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // A blocking read returns as soon as one byte is there, with no timer between bytes.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

PtyPair::PtyPair() {
    const int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error_ = SystemError("posix_openpt");
        return;
    }
    const char* name = nullptr;
    // Each step runs only if the ones before it succeeded, so the device path is opened last,
    // after grantpt and unlockpt.
    if (grantpt(fd) != 0) {
        error_ = SystemError("grantpt");
    } else if (unlockpt(fd) != 0) {
        error_ = SystemError("unlockpt");
    } else if ((name = ptsname(fd)) == nullptr) {
        error_ = SystemError("ptsname");
    } else if (!MakeRaw(fd)) {
        // The master shares the terminal settings of the device side.
        error_ = SystemError("raw mode");
    } else if ((deviceSide_ = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        error_ = SystemError("open device side");
    }
    if (!error_.empty()) {
        close(fd);
        return;
    }
    // Set only here, so Ok() is true just when every step succeeded.
    slavePath_ = name;
    master_ = fd;
}

PtyPair::~PtyPair() {
    if (master_ >= 0) close(master_);
    if (deviceSide_ >= 0) close(deviceSide_);
}

bool PtyPair::Write(const std::uint8_t* data, std::size_t size, int timeoutMs) {
    if (master_ < 0) return false;
    // One deadline covers the whole buffer, so several waits share timeoutMs, and a false return
    // can leave part of the data written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(master_, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        // The line is full: wait for the other side to read.
        pollfd p{master_, POLLOUT, 0};
        const int left = MsLeft(deadline);
        if (left == 0 || poll(&p, 1, left) <= 0) return false;
    }
    return true;
}

bool PtyPair::Write(const std::vector<std::uint8_t>& data, int timeoutMs) {
    return Write(data.data(), data.size(), timeoutMs);
}

bool PtyPair::Write(std::string_view text, int timeoutMs) {
    return Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), timeoutMs);
}

std::vector<std::uint8_t> PtyPair::Read(std::size_t maxBytes, int timeoutMs) {
    std::vector<std::uint8_t> out;
    if (master_ < 0 || maxBytes == 0) return out;
    pollfd p{master_, POLLIN, 0};
    int ready;
    do {
        ready = poll(&p, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // A hang-up or error without POLLIN reports nothing, and a read error or zero bytes also
    // yields an empty vector.
    if (ready <= 0 || !(p.revents & POLLIN)) return out;
    out.resize(maxBytes);
    ssize_t n;
    do {
        n = read(master_, out.data(), maxBytes);
    } while (n < 0 && errno == EINTR);
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

int PtyPair::HeldForDevice() const {
    int held = -1;
    if (deviceSide_ < 0 || ioctl(deviceSide_, FIONREAD, &held) != 0) return -1;
    return held;
}

void PtyPair::CloseMaster() {
    if (master_ < 0) return;
    close(master_);
    // Marks the master closed so the destructor does not close the descriptor a second time.
    master_ = -1;
}

}  // namespace k26::sim
