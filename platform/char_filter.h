#pragma once
// Which characters a text box takes from the user, by character class.
// Filters compose: Digits() | Chars("."), PrintableAscii().Except("\\~"),
// HexDigits().UpperCase(). A filter says nothing about control keys
// (Backspace, Delete, arrows), which always do their work.
#include <QChar>
#include <QString>
#include <bitset>
#include <string_view>

namespace k26 {

class CharFilter {
public:
    // Takes nothing.
    CharFilter() = default;

    static CharFilter Digits();          // "0" to "9"
    static CharFilter HexDigits();       // "0" to "9", "A" to "F", "a" to "f"
    static CharFilter DtmfDigits();      // "0" to "9", "*", "#", "A" to "D", "a" to "d"
    static CharFilter Letters();         // "A" to "Z", "a" to "z"
    static CharFilter PrintableAscii();  // codes 32 to 126
    static CharFilter Chars(std::string_view chars);  // exactly these (ASCII) characters
    static CharFilter AnyText();         // every character, those above 127 included
    static CharFilter AboveAscii();      // every character above 127

    // Takes what either takes.
    CharFilter operator|(const CharFilter& other) const;
    // Takes what this one takes, except these characters.
    CharFilter Except(std::string_view chars) const;
    // Turns "a" to "z" into "A" to "Z" before the test, and stores them so.
    CharFilter UpperCase() const;

    // The character as it would be stored.
    QChar Map(QChar c) const;
    // Whether the (mapped) character is taken.
    bool Accepts(QChar c) const;
    // The text with every character mapped and every refused one dropped.
    QString Apply(const QString& typed) const;

private:
    std::bitset<128> ascii_;
    bool nonAscii_ = false;
    bool upper_ = false;
};

}  // namespace k26
