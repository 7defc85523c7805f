#pragma once
// The option lists of the DTMF settings dialog and the rules between a
// stored option value and a list index, without windows.
//
// Opening the dialog never changes the data: a stored value is only shown.
// A value outside its field's range shows the field's fallback item, which
// OK then stores; a negative value (only a damaged file holds one) shows no
// selection and is kept until the user picks an item. The separator is the
// exception: the code builder and the code rewrites need one, so every value
// outside its range shows "*".
#include <array>
#include <cstdint>

#include "core/helpers/list_helpers.h"
#include "core/helpers/record_field.h"
#include "core/records/dtmf_settings.h"

namespace k26 {

// The option lists, in the order the dialog's list controls hold them.
enum class DtmfOption : int {
    AniOn,
    SendTime,
    PttIdMode,
    Separator,
    Group,
    DecodeResponse,
    FirstDigitDelay,
    PreSendDelay,
    ResetTime,
    PostSendDelay,
    PauseTime,
};
inline constexpr int kDtmfOptionCount = 11;

inline constexpr std::array<DtmfOption, kDtmfOptionCount> kDtmfOptions{
    DtmfOption::AniOn,          DtmfOption::SendTime,        DtmfOption::PttIdMode,
    DtmfOption::Separator,      DtmfOption::Group,           DtmfOption::DecodeResponse,
    DtmfOption::FirstDigitDelay, DtmfOption::PreSendDelay,   DtmfOption::ResetTime,
    DtmfOption::PostSendDelay,  DtmfOption::PauseTime,
};

// Stored group character for "off".
inline constexpr std::int16_t kDtmfGroupOff = 255;

// The items of an option's list (language texts where the list has them).
ListItems DtmfOptionItems(DtmfOption option);
// "M1" to "M16": the hidden code-memory list.
ListItems DtmfMemoryItems();

// The item a stored value shows: its own item, the fallback item for a value
// outside the range, -1 (no selection) for a negative value.
int DtmfShownIndex(DtmfOption option, int stored);
// What OK stores from a list showing item `index`: the item's value, or
// `stored` unchanged when nothing is selected (or the index is no item).
std::int16_t DtmfStoredValue(DtmfOption option, int index, std::int16_t stored);

// The record field an option list edits.
std::int16_t DtmfSettings::*DtmfOptionMember(DtmfOption option);
inline std::int16_t& DtmfOptionField(DtmfSettings& settings, DtmfOption option) {
    return settings.*DtmfOptionMember(option);
}
inline std::int16_t DtmfOptionField(const DtmfSettings& settings, DtmfOption option) {
    return settings.*DtmfOptionMember(option);
}

// An option list's field for the dialog's row table, in list indexes: the
// item the stored value shows (-1 none, DtmfShownIndex), and the value a
// picked item stores (DtmfStoredValue; -1 keeps the field).
RecordField DtmfOptionListField(DtmfOption option);

// The side-tone box: ticked for a stored 1 only.
bool DtmfSideToneShown(int stored);
// What OK stores: the tick; a negative stored value is kept while the tick
// is as the load showed it.
std::int16_t DtmfSideToneStored(bool ticked, bool tickedAtLoad, std::int16_t stored);
// The side-tone box's field for the row table: 1 ticked, 0 not. The record
// it stores into must hold what the load showed (the dialog has no copy), so
// that a negative value unticked as loaded is kept.
RecordField DtmfSideToneBoxField();

}  // namespace k26
