/*
 * Collects Qt's serial port locations, adds a configured path that is a character device, drops
 * paths that resolve to one device, and orders the result so that digit runs compare as numbers.
 */
#include "platform/serial_port_list.h"

#include <QFile>
#include <QSerialPortInfo>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace k26 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// <0, 0, >0 as a orders before, with, after b; digit runs by value.
int NaturalCompare(const std::string& a, const std::string& b) {
    // Example: ttyS2 against ttyS10 matches through ttyS, then the digit runs 2 and 10 have
    // lengths 1 and 2, so the shorter one orders first and the result is -1.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Leading zeros are skipped, so 07 and 7 compare as equal runs here.
            std::size_t si = i, sj = j;
            while (si < a.size() && a[si] == '0') ++si;
            while (sj < b.size() && b[sj] == '0') ++sj;
            std::size_t ei = si, ej = sj;
            while (ei < a.size() && IsDigit(a[ei])) ++ei;
            while (ej < b.size() && IsDigit(b[ej])) ++ej;
            // Without leading zeros a longer run is a larger number, and runs of equal length
            // compare digit by digit, so no integer conversion can overflow.
            if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c;
            i = ei;
            j = ej;
            continue;
        }
        // Compared unsigned, so bytes above 127 order after ASCII.
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca != cb) return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one string is a prefix of the other, the shorter orders first.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// The device a path names, following links; the path itself when it does
// not resolve.
std::string DeviceIdentity(const std::string& path) {
    std::error_code ec;
    const auto real = std::filesystem::canonical(path, ec);
    return ec ? path : real.string();
}

bool IsCharacterDevice(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_character_file(path, ec);
}

}  // namespace

bool NaturalPathLess(const std::string& a, const std::string& b) {
    const int c = NaturalCompare(a, b);
    // Strings equal up to leading zeros, such as ttyS07 and ttyS7, fall back to plain string
    // order, so distinct strings never tie.
    return c != 0 ? c < 0 : a < b;
}

std::vector<std::string> MergeSerialPortList(std::vector<std::string> found,
                                             const std::string& configuredPath) {
    std::erase_if(found, [](const std::string& p) { return p.empty(); });
    // Sorting before the merge makes the first path in natural order the one kept when several
    // lead to one device.
    std::sort(found.begin(), found.end(), NaturalPathLess);
    std::vector<std::string> list;
    std::set<std::string> devices;
    // The configured path goes in first, so its spelling wins over any found path to the same
    // device.
    if (IsCharacterDevice(configuredPath)) {
        list.push_back(configuredPath);
        devices.insert(DeviceIdentity(configuredPath));
    }
    for (const auto& path : found) {
        if (devices.insert(DeviceIdentity(path)).second) list.push_back(path);
    }
    // A second sort puts the configured path in its place among the others.
    std::sort(list.begin(), list.end(), NaturalPathLess);
    return list;
}

std::vector<std::string> ListSerialPorts(const std::string& configuredPath) {
    std::vector<std::string> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        found.push_back(QFile::encodeName(info.systemLocation()).toStdString());
    return MergeSerialPortList(std::move(found), configuredPath);
}

}  // namespace k26
