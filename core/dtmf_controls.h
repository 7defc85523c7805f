#pragma once
// The DTMF settings dialog's controls as plain values, so that what a load
// shows and what OK stores are decided without a window.
#include <array>
#include <string>

#include "core/dtmf_codes.h"
#include "core/dtmf_lists.h"
#include "core/dtmf_settings.h"

namespace k26 {

struct DtmfControls {
    // The selected item of each option list (kDtmfOptions order), -1 none.
    std::array<int, kDtmfOptionCount> ListIndex{};
    bool SideTone = false;
    std::string OwnId;
    // Box texts in display form, boxes 0 to 19.
    std::array<std::string, kDtmfCodeBoxCount> Codes{};

    bool operator==(const DtmfControls&) const = default;
};

// What the load shows for `settings`. The settings themselves are not
// touched: opening the dialog changes nothing in the data.
DtmfControls DtmfControlsShown(const DtmfSettings& settings);

// OK: stores `now` into `settings`. `atLoad` is what the load showed: a
// control still as loaded keeps a value the dialog cannot show (a negative
// option, a negative side tone, a negative code length) and a sound code
// byte for byte; everything else takes the control's value, so a value out
// of its range is put right here and only here.
void StoreDtmfControls(const DtmfControls& now, const DtmfControls& atLoad, DtmfSettings& settings);

// OK's check, on what OK would store (the store's filter applied): true
// (refused) when storing `now` would give a kill code that is not empty and
// equals the stun code.
bool DtmfKillWouldEqualStun(const DtmfControls& now, const DtmfControls& atLoad, const DtmfSettings& settings);

}  // namespace k26
