/*
 * Builds the item texts of each 5-tone dialog list and converts between stored values and item
 * indexes. Five lists are plain offsets and go through LinearOf. Tone length, Time60309 and pause
 * code have their own cases in both directions.
 */
#include "core/fivetone/five_tone_lists.h"

#include <array>

namespace k26 {
namespace {

constexpr std::array<int, 4> kPauseCodes = {11, 12, 13, 15};  // B, C, D, F

// Lists whose item i stands for value i + offset, for values first..last.
struct Linear {
    int Offset;
    int First;
    int Last;
};

// Returns false for lists whose mapping is not a plain offset. Example: TenMsFromOne value 1 is
// item 0 ("10"), and value 255 is item 254 ("2550").
bool LinearOf(FiveToneList list, Linear& out) {
    switch (list) {
        case FiveToneList::TenMsFromOne: out = {1, 1, 255}; return true;
        case FiveToneList::TenthSeconds: out = {0, 0, 250}; return true;
        case FiveToneList::PauseTime: out = {0, 0, 255}; return true;
        case FiveToneList::DecodeTime: out = {0, 0, 200}; return true;
        case FiveToneList::FirstCodeDelay: out = {0, 0, 250}; return true;
        default: return false;
    }
}

}  // namespace

ListItems StepItems(int first, int last, int step) {
    ListItems out;
    // A last value that the step does not reach is left out.
    for (int v = first; v <= last; v += step) out.push_back(std::to_string(v));
    return out;
}

ListItems FiveToneListItems(FiveToneList list, std::string_view offText) {
    switch (list) {
        case FiveToneList::ToneLength: return StepItems(30, 100, 10);
        case FiveToneList::TenMsFromOne: return StepItems(10, 2550, 10);
        case FiveToneList::TenthSeconds: {
            ListItems out;
            // Tenths as text: i = 25 gives "2.5", and i = 250 gives "25.0".
            for (int i = 0; i <= 250; ++i) out.push_back(std::to_string(i / 10) + "." + std::to_string(i % 10));
            return out;
        }
        case FiveToneList::Time60309: {
            ListItems out{std::string(offText)};
            for (const std::string& s : StepItems(5, 75, 1)) out.push_back(s);
            return out;
        }
        case FiveToneList::PauseTime: return StepItems(0, 2550, 10);
        case FiveToneList::PauseCode: return {std::string(offText), "B", "C", "D", "F"};
        case FiveToneList::DecodeTime: return StepItems(0, 2000, 10);
        case FiveToneList::FirstCodeDelay: return StepItems(0, 2500, 10);
    }
    return {};
}

int FiveToneListIndex(FiveToneList list, int value) {
    Linear l{};
    if (LinearOf(list, l)) return value >= l.First && value <= l.Last ? value - l.Offset : -1;
    switch (list) {
        case FiveToneList::ToneLength:
            // Example: 70 is item 4. 35 is not a multiple of 10 and gives -1.
            return value >= 30 && value <= 100 && value % 10 == 0 ? (value - 30) / 10 : -1;
        case FiveToneList::Time60309:
            if (value == 0) return 0;
            // Item 0 is the off text, so 5 is item 1. Values 1 to 4 have no item.
            return value >= 5 && value <= 75 ? value - 4 : -1;
        case FiveToneList::PauseCode:
            if (value == 0) return 0;
            for (std::size_t i = 0; i < kPauseCodes.size(); ++i)
                if (kPauseCodes[i] == value) return static_cast<int>(i) + 1;
            return -1;
        default: return -1;
    }
}

int FiveToneListValue(FiveToneList list, int index) {
    Linear l{};
    // There is no range check here, so the index must come from the list's own items.
    if (LinearOf(list, l)) return index + l.Offset;
    switch (list) {
        case FiveToneList::ToneLength: return 30 + 10 * index;
        case FiveToneList::Time60309: return index == 0 ? 0 : index + 4;
        case FiveToneList::PauseCode:
            // Any index outside 1..4, including 0 for the off item, stores 0.
            return index >= 1 && index <= 4 ? kPauseCodes[static_cast<std::size_t>(index - 1)] : 0;
        default: return 0;
    }
}

// A value inside 30..100 such as 35 is kept, even though FiveToneListIndex gives it no item.
int CorrectedToneLength(int value) { return value < 30 || value > 100 ? 70 : value; }

int CorrectedTime60309(int value) { return value < 5 ? 0 : value; }

}  // namespace k26
