#pragma once
// The DTMF settings dialog's own-ID and code boxes as plain values, so that
// what a load shows and what OK stores are decided without a window. (The
// option lists and the side-tone box are rows of the dialog's table, with
// their fields in core/dtmf_twotone/dtmf_lists.h.)
#include <array>
#include <string>

#include "core/dtmf_twotone/dtmf_codes.h"
#include "core/records/dtmf_settings.h"

namespace k26 {

struct DtmfControls {
    std::string OwnId;
    // Box texts in display form, boxes 0 to 19.
    std::array<std::string, kDtmfCodeBoxCount> Codes{};

    bool operator==(const DtmfControls&) const = default;
};

// What the load shows for `settings`. The settings themselves are not
// touched: opening the dialog changes nothing in the data.
DtmfControls DtmfControlsShown(const DtmfSettings& settings);

// OK: stores `now` into `settings`. `atLoad` is what the load showed: a
// code box still as loaded keeps a negative code length and a sound code
// byte for byte; everything else takes the box's value, so a value out of
// its range is put right here and only here.
void StoreDtmfControls(const DtmfControls& now, const DtmfControls& atLoad, DtmfSettings& settings);

// OK's check, on what OK would store (the store's filter applied): true
// (refused) when storing `now` would give a kill code that is not empty and
// equals the stun code.
bool DtmfKillWouldEqualStun(const DtmfControls& now, const DtmfControls& atLoad, const DtmfSettings& settings);

}  // namespace k26
