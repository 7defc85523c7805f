#include "core/texts/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "core/state/program_state.h"
#include "core/texts/text_edit.h"

namespace k26 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

const char* IconvName(CodePage page) { return page == CodePage::Gbk ? "GBK" : "WINDOWS-1252"; }

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // `text` converted whole. A sequence the conversion cannot take (an
    // undefined byte, a lead byte without its second byte, a character the
    // target lacks) ends it with nothing, or with `replace` shows as the
    // replacement character and the conversion goes on after its first
    // byte. A character converted only irreversibly (r > 0) counts as one
    // the target lacks.
    std::optional<std::string> Convert(std::string_view text, bool replace) {
        std::string out;
        std::vector<char> buf(text.size() * 4 + 8);
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outPtr = buf.data();
            std::size_t outLeft = buf.size();
            const std::size_t r = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buf.data(), static_cast<std::size_t>(outPtr - buf.data()));
            if (r != static_cast<std::size_t>(-1)) {
                if (r > 0 && !replace) return std::nullopt;
                break;
            }
            if (errno == E2BIG) continue;
            if (!replace) return std::nullopt;
            out += kReplacement;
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
    Converter conv("UTF-8", IconvName(page));
    if (!conv.ok()) {
        // No converter on this system: keep what is plain ASCII readable.
        std::string out;
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80) out += c;
            else out += kReplacement;
        }
        return out;
    }
    // Character by character, as a box shows and keeps them: bytes the code
    // page does not define (a GBK pair it leaves unassigned, say) are one
    // replacement character.
    std::string out;
    for (const std::string& c : CodePageCharacters(bytes, page)) {
        const std::string shown = *conv.Convert(c, true);
        out += Utf8Characters(shown).size() == 1 ? shown : std::string(kReplacement);
    }
    return out;
}

std::string DecodeFieldText(std::string_view bytes) { return DecodeCodePage(bytes, UiCodePage()); }

CodePage UiCodePage() { return CodePageOfLanguage(Program().UiLanguage); }

std::vector<std::string> CodePageCharacters(std::string_view bytes, CodePage page) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        if (page == CodePage::Gbk && lead >= 0x81 && lead <= 0xFE && i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[i + 1]);
            if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) length = 2;
        }
        characters.emplace_back(bytes.substr(i, length));
        i += length;
    }
    return characters;
}

std::optional<std::string> EncodeCodePage(std::string_view utf8, CodePage page) {
    if (IsAscii(utf8)) return std::string(utf8);
    Converter conv(IconvName(page), "UTF-8");
    if (!conv.ok()) return std::nullopt;
    return conv.Convert(utf8, false);
}

}  // namespace k26
