/*
 * Decides which typed characters a text box keeps, using a 128-bit set of accepted ASCII codes,
 * one flag covering every code above 127, and one flag that folds a to z to upper case. The named
 * classes are all built from Range and Chars and joined with operator|. Accepts maps a character
 * before testing it, so Apply keeps a character only when its stored form is taken.
 */
#include "platform/char_filter.h"

namespace k26 {

namespace {

// Inclusive at both ends: Range('0', '9') gives the ten characters 0 to 9.
CharFilter Range(char from, char to) {
    std::string chars;
    for (char c = from; c <= to; ++c) chars.push_back(c);
    return CharFilter::Chars(chars);
}

}  // namespace

CharFilter CharFilter::Digits() { return Range('0', '9'); }

CharFilter CharFilter::HexDigits() { return Digits() | Range('A', 'F') | Range('a', 'f'); }

CharFilter CharFilter::DtmfDigits() {
    return Digits() | Chars("*#") | Range('A', 'D') | Range('a', 'd');
}

CharFilter CharFilter::Letters() { return Range('A', 'Z') | Range('a', 'z'); }

CharFilter CharFilter::PrintableAscii() { return Range(' ', '~'); }

CharFilter CharFilter::Chars(std::string_view chars) {
    CharFilter f;
    for (char c : chars) {
        const auto u = static_cast<unsigned char>(c);
        // Codes of 128 and above are dropped, so Chars never adds a non-ASCII character; only
        // AnyText and AboveAscii set that flag.
        if (u < 128) f.ascii_.set(u);
    }
    return f;
}

CharFilter CharFilter::AnyText() {
    CharFilter f;
    f.ascii_.set();
    f.nonAscii_ = true;
    return f;
}

CharFilter CharFilter::AboveAscii() {
    CharFilter f;
    f.nonAscii_ = true;
    return f;
}

CharFilter CharFilter::operator|(const CharFilter& other) const {
    CharFilter f = *this;
    f.ascii_ |= other.ascii_;
    f.nonAscii_ = nonAscii_ || other.nonAscii_;
    f.upper_ = upper_ || other.upper_;
    return f;
}

CharFilter CharFilter::Except(std::string_view chars) const {
    CharFilter f = *this;
    for (char c : chars) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 128) f.ascii_.reset(u);
    }
    return f;
}

CharFilter CharFilter::UpperCase() const {
    CharFilter f = *this;
    f.upper_ = true;
    return f;
}

QChar CharFilter::Map(QChar c) const {
    if (upper_ && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 'a' + 'A');
    return c;
}

bool CharFilter::Accepts(QChar c) const {
    const QChar m = Map(c);
    // Because the mapped character is tested, HexDigits().Except("a").UpperCase() still takes a
    // typed 'a': it is tested and stored as 'A'.
    if (m.unicode() < 128) return ascii_.test(m.unicode());
    return nonAscii_;
}

QString CharFilter::Apply(const QString& typed) const {
    QString out;
    out.reserve(typed.size());
    for (QChar c : typed)
        if (Accepts(c)) out.append(Map(c));
    return out;
}

}  // namespace k26
