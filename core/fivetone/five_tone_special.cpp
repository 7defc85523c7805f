/*
 * Assembles a data-message, ANI or PTT-ID code from the request and puts it in stored form through
 * StoredFiveToneCode. The code is refused when it is longer than its target allows.
 * StoreSpecialCallEntry then writes a target-0 result into its entry.
 */
#include "core/fivetone/five_tone_special.h"

#include "core/fivetone/five_tone_code_list.h"
#include "core/helpers/number_helpers.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

std::string SeparatorText(int separator) {
    // Only 10..15 map to a tone letter (10 gives "A", 15 gives "F"). 0 or any other value adds no
    // separator.
    if (separator < 10 || separator > 15) return {};
    return std::string(1, static_cast<char>('A' + separator - 10));
}

}  // namespace

std::string MessageHex(std::string_view message) {
    std::string out;
    for (char c : message) out += ByteToHex2(static_cast<std::uint8_t>(c));
    return out;
}

SpecialCallResult BuildSpecialCall(const SpecialCallRequest& r, const SpecialCallLabels& labels) {
    SpecialCallResult out;
    const bool entry = r.Target == kSpecialTargetEntry;
    // A PTT-ID code uses only the own ID, so only the other types need a called ID of 5
    // characters.
    if (r.Type != SpecialCallType::PttId && r.Id.size() != kSpecialIdLength) {
        out.Failure = SpecialCallFailure::IdLength;
        return out;
    }
    const std::string own = entry ? std::string("SelfID") : r.OwnId;
    const std::string sep = SeparatorText(r.Separator);
    switch (r.Type) {
        case SpecialCallType::DataMessage: {
            // The head is repeat-coded; the message digits after it stay.
            const std::string code = "E1" + r.Id + "E" + MessageHex(r.Message);
            out.Code = code;
            out.Kind = labels.DataMessage;
            out.Display = r.Id + " " + labels.Message + r.Message;
            break;
        }
        case SpecialCallType::Ani:
            // Example: ID "12345", separator 10 and own ID "678" give "12345A678" before the
            // stored form.
            out.Code = r.Id + sep + own;
            out.Kind = "ANI";
            out.Display = r.Id + sep;
            break;
        case SpecialCallType::PttId:
            out.Code = "E6" + own;
            out.Kind = "PTTID";
            break;
    }
    // An entry keeps the "SelfID" token until the next storing of the code
    // list puts the own ID in its place.
    out.Code = StoredFiveToneCode(out.Code, r.OwnId);
    // The length is measured after the stored form. A failure clears code, kind and display, so
    // nothing is left to store.
    if (out.Code.size() > (entry ? kEntryCodeMax : kPttIdCodeMax)) {
        out = SpecialCallResult{};
        out.Failure = SpecialCallFailure::TooLong;
    }
    return out;
}

void StoreSpecialCallEntry(FiveToneEntry& entry, const SpecialCallResult& result) {
    SetFixedText(entry.Code, result.Code);
    entry.Length = static_cast<std::uint8_t>(result.Code.size());
    entry.EmptyFlag = 0;
}

}  // namespace k26
