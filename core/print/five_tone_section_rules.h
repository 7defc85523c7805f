#pragma once
// The window-less rules of the 5-tone section: which code-list entries
// print, and the texts of the information codes and entries, all from the
// stored settings (never from a list's state).
#include <string>
#include <vector>

#include "core/records/five_tone_settings.h"

namespace k26 {

// The entry numbers (1..100) whose Length is 1 to 40, ascending.
std::vector<int> UsedFiveToneEntries(const FiveToneSettings& settings);

// The tone length as printed: 30 to 100 as its number, anything else "70".
std::string FiveToneToneLengthText(int toneLength);

// An information code's digits: the first Length characters of the stored
// field (the whole field for a Length above 12), cut at a NUL; "" for 0.
std::string InfoCodeDigitsText(const FiveToneCode& code);
// A code-list entry's stored code with its blanks on both ends removed, not
// cut to its Length.
std::string EntryCodeText(const FiveToneEntry& entry);
// A name field through TrimAtNull, shown in the current code page.
std::string FiveToneNameText(const FixedText<7>& name);

// The decode-function text of a stored value 0..6, the decode-response
// text of 0..2 (the language file's texts); the stored number otherwise.
std::string DecodeFunctionText(int value);
std::string DecodeResponseText(int value);

}  // namespace k26
