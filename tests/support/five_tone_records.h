#pragma once
// 5-tone records as the tests build them: the texts stored as the editors
// store them, the other fields as given.
#include <cstdint>
#include <string>

#include "core/texts/fixed_text_fill.h"
#include "core/records/five_tone_settings.h"

namespace k26::test {

inline FiveToneEntry MakeEntry(const std::string& code, int length, int emptyFlag = 0, int standard = 0,
                               int tone = 70, const std::string& name = "") {
    FiveToneEntry e;
    e.EmptyFlag = static_cast<std::int16_t>(emptyFlag);
    e.Standard = static_cast<std::uint8_t>(standard);
    e.Length = static_cast<std::uint8_t>(length);
    e.ToneLength = static_cast<std::uint8_t>(tone);
    SetFixedText(e.Code, code);
    SetFixedText(e.Name, name);
    return e;
}

inline FiveToneCode MakeInfoCode(int function, const std::string& digits, int response = 0,
                                 const std::string& name = "") {
    FiveToneCode c;
    c.DecodeFunction = static_cast<std::uint8_t>(function);
    c.DecodeResponse = static_cast<std::uint8_t>(response);
    c.Length = static_cast<std::uint8_t>(digits.size());
    SetFixedText(c.Code, digits);
    SetFixedText(c.Name, name);
    return c;
}

}  // namespace k26::test
