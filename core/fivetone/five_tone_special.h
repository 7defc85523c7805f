#pragma once
// Building a special 5-tone code: a data message (called ID and a short
// text), an ANI code (called ID, optional separator, own ID) or a PTT-ID code
// (the own ID behind "E6"), for an entry of the code list (target 0) or for
// the PTT-ID begin or end code (targets 1 and 2).
#include <string>
#include <string_view>

#include "core/records/five_tone_settings.h"

namespace k26 {

enum class SpecialCallType { DataMessage = 0, Ani = 1, PttId = 2 };

inline constexpr int kSpecialTargetEntry = 0;
inline constexpr int kSpecialTargetPttBegin = 1;
inline constexpr int kSpecialTargetPttEnd = 2;
inline constexpr std::size_t kEntryCodeMax = 40;  // digits of a code-list entry
inline constexpr std::size_t kPttIdCodeMax = 24;  // digits of a PTT-ID code
inline constexpr std::size_t kSpecialIdLength = 5;
inline constexpr std::size_t kSpecialMessageMax = 16;

struct SpecialCallRequest {
    int Target = kSpecialTargetEntry;
    SpecialCallType Type = SpecialCallType::DataMessage;
    std::string Id;        // the called ID (data message and ANI)
    int Separator = 0;     // 0 none, 10..15 the tone A..F (ANI)
    std::string Message;   // data message: "0"-"9", "A"-"Z"
    std::string OwnId;     // the Self ID box
};

enum class SpecialCallFailure { None, IdLength, TooLong };

struct SpecialCallResult {
    SpecialCallFailure Failure = SpecialCallFailure::None;
    // Target 0: the entry's code in stored form, with the "SelfID" token for
    // the own ID, and grid columns 1 and 2. Targets 1 and 2: the box's text
    // in stored form.
    std::string Code;
    std::string Kind;     // column 1
    std::string Display;  // column 2
    bool Ok() const { return Failure == SpecialCallFailure::None; }
};

// Texts of the data-message display: its type text (60073) and the word
// between ID and message (60084).
struct SpecialCallLabels {
    std::string DataMessage;
    std::string Message;
};

// The hex text of a message: two upper-case digits per character ("AB"
// gives "4142").
std::string MessageHex(std::string_view message);

// Builds the code. Refused (nothing to store): a data message or ANI code
// without an ID of 5 characters, or a code longer than its target takes.
SpecialCallResult BuildSpecialCall(const SpecialCallRequest& request, const SpecialCallLabels& labels);

// Stores a successful target-0 build into its entry: code, length, "holds a
// code"; standard, tone length and name stay.
void StoreSpecialCallEntry(FiveToneEntry& entry, const SpecialCallResult& result);

}  // namespace k26
