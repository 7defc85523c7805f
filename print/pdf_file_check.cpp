#include "print/pdf_file_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

namespace k26 {
namespace {

// Enough for "startxref", its offset and "%%EOF" with line ends around them.
constexpr std::uintmax_t kTailBytes = 1024;
// The step in which the blanks after "%%EOF" are read back from the end.
constexpr std::uintmax_t kBlankStep = 4096;

// Up to `count` bytes from `offset` on; fewer where the file ends sooner.
std::string ReadAt(int fd, std::uintmax_t offset, std::uintmax_t count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

bool IsPdfBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }

// The size of the file without the blanks at its end, however many there
// are (a reader takes a whole file followed by any run of them).
std::uintmax_t SizeWithoutTrailingBlanks(int in, std::uintmax_t size) {
    while (size > 0) {
        const std::uintmax_t from = size > kBlankStep ? size - kBlankStep : 0;
        const std::string step = ReadAt(in, from, size - from);
        if (step.size() != size - from) return 0;  // the file shrank: not whole
        const auto last = std::find_if_not(step.rbegin(), step.rend(), IsPdfBlank);
        if (last != step.rend()) return from + static_cast<std::uintmax_t>(step.rend() - last);
        size = from;
    }
    return 0;
}

// "<number> <number> obj" at the start of `text`.
bool StartsAnObject(std::string_view text) {
    std::size_t at = 0;
    for (int number = 0; number < 2; ++number) {
        const std::size_t digits = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        if (at == digits || at == text.size() || !IsPdfBlank(text[at])) return false;
        while (at < text.size() && IsPdfBlank(text[at])) ++at;
    }
    return text.substr(at).starts_with("obj");
}

}  // namespace

bool PdfFileIsWhole(const std::filesystem::path& file) {
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const bool whole = PdfFileIsWhole(fd);
    ::close(fd);
    return whole;
}

bool PdfFileIsWhole(int in) {
    struct stat status {};
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 16) return false;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (ReadAt(in, 0, 5) != "%PDF-") return false;

    const std::uintmax_t whole = SizeWithoutTrailingBlanks(in, size);
    const std::uintmax_t tailAt = whole > kTailBytes ? whole - kTailBytes : 0;
    const std::string tail = ReadAt(in, tailAt, whole - tailAt);
    const std::string_view eof = "%%EOF";
    if (!std::string_view(tail).ends_with(eof)) return false;

    const std::size_t startxref = tail.rfind("startxref");
    if (startxref == std::string::npos) return false;
    std::size_t at = startxref + std::string_view("startxref").size();
    while (at < tail.size() && IsPdfBlank(tail[at])) ++at;
    std::uintmax_t offset = 0;
    const auto [end, error] = std::from_chars(tail.data() + at, tail.data() + tail.size(), offset);
    if (error != std::errc() || end == tail.data() + at || offset >= size) return false;

    // A classic table starts with "xref", a cross-reference stream with
    // "n g obj".
    const std::string table = ReadAt(in, offset, 32);
    return table.starts_with("xref") || StartsAnObject(table);
}

}  // namespace k26
