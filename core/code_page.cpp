/*
 * Turns record texts held as GBK or Windows-1252 bytes into UTF-8 for display. Pure ASCII input
 * comes back as it is and opens no converter. Other input opens an iconv conversion for that call
 * alone, which is closed when the Converter leaves scope. Bytes that iconv rejects become U+FFFD
 * one at a time, and when the system has no such conversion every non-ASCII byte does.
 */
#include "core/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "core/program_state.h"

namespace k26 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

class Converter {
public:
    explicit Converter(const char* from) : cd_(iconv_open("UTF-8", from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string Decode(std::string_view bytes) {
        std::string out;
        // Four output bytes per input byte plus eight. Should iconv still fill the buffer, E2BIG
        // keeps the chunk already appended and the loop converts on from where the input stopped.
        std::vector<char> buf(bytes.size() * 4 + 8);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outPtr = buf.data();
            std::size_t outLeft = buf.size();
            const std::size_t r = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            // Appended on every pass, including a pass that ended in an error.
            out.append(buf.data(), static_cast<std::size_t>(outPtr - buf.data()));
            if (r != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // An undefined byte, or a lead byte without its second byte.
            out += kReplacement;
            // Exactly one byte is skipped per error, and the reset clears any half-read sequence.
            // A GBK lead byte at the very end therefore gives one U+FFFD and ends the loop.
            ++in;
            --inLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

bool IsAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

CodePage CodePageOfLanguage(int uiLanguage) { return uiLanguage == 2 ? CodePage::Gbk : CodePage::Windows1252; }

std::string DecodeCodePage(std::string_view bytes, CodePage page) {
    if (IsAscii(bytes)) return std::string(bytes);
    Converter conv(page == CodePage::Gbk ? "GBK" : "WINDOWS-1252");
    if (!conv.ok()) {
        // No converter on this system: keep what is plain ASCII readable.
        std::string out;
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80) out += c;
            else out += kReplacement;
        }
        return out;
    }
    return conv.Decode(bytes);
}

std::string DecodeFieldText(std::string_view bytes) {
    return DecodeCodePage(bytes, CodePageOfLanguage(Program().UiLanguage));
}

}  // namespace k26
