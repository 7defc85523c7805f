#pragma once
// Stored and shown forms of DTMF and 5-tone codes. Data files and the radio
// hold the stored forms, so these rules must stay exactly as they are.
#include <string>
#include <string_view>

namespace k26 {

// Stored DTMF digits use "E" for the key "*" and "F" for "#".
// "12E4F" shows as "12*4#"; every other character (also "e", "f") stays.
std::string DtmfCodeToText(std::string_view stored);
// The way back: "*" becomes "E", "#" becomes "F".
std::string DtmfTextToCode(std::string_view shown);

// Passed as the previous tone when no tone was sent before the code.
inline constexpr std::string_view kNoPreviousTone = "X";

// The repeat-tone coding of a 5-tone code: a digit equal to the one sent just
// before it becomes the repeat tone "E". The code is read through TrimAtNull.
// `previous` is the tone sent just before the code (kNoPreviousTone for
// none), so that a first digit repeating it becomes "E" as well. A code whose
// (prefixed) text begins with "E1" keeps its characters after the 8th as
// they are. Coding a coded text again changes nothing.
// "12234" gives "12E34"; "52345" after "5" gives "E2345".
std::string RepeatEncodeAfter(std::string_view code, std::string_view previous);

// The coding of ANI codes: like RepeatEncodeAfter without a previous tone,
// without trimming and without the "E1" rule, except that a code of exactly
// 11 characters keeps its 6th and 7th characters (the separator and the
// first digit of the own ID) as they are.
std::string RepeatEncode(std::string_view code);

// True for an ANI code: one that after its first five characters holds
// "SelfID" or the radio's own 5-digit ID (plain or repeat-coded), optionally
// preceded by one hexadecimal digit "A" to "F" (either case) in position 6.
// Codes of 9 characters or fewer are never special.
bool IsSpecialFiveToneCode(std::string_view code, std::string_view ownId);

// The stored form of a 5-tone code: RepeatEncode for a special code, else
// RepeatEncodeAfter without a previous tone.
std::string EncodeFiveToneCode(std::string_view code, std::string_view ownId);

}  // namespace k26
