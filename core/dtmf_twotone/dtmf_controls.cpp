/*
 * Turns the DTMF record into the dialog's own-ID and code box texts and back, box by box through
 * the code helpers. The kill/stun check runs the real store on a scratch copy of the record, so it
 * judges exactly what OK would write.
 */
#include "core/dtmf_twotone/dtmf_controls.h"

namespace k26 {

DtmfControls DtmfControlsShown(const DtmfSettings& s) {
    DtmfControls c;
    c.OwnId = DtmfOwnIdShown(s.OwnId);
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) c.Codes[static_cast<std::size_t>(box)] = DtmfBoxShown(s, box);
    return c;
}

void StoreDtmfControls(const DtmfControls& now, const DtmfControls& atLoad, DtmfSettings& s) {
    StoreDtmfOwnId(now.OwnId, s.OwnId);
    for (int box = 0; box < kDtmfCodeBoxCount; ++box) {
        const std::string& text = now.Codes[static_cast<std::size_t>(box)];
        const std::string& loaded = atLoad.Codes[static_cast<std::size_t>(box)];
        // Only one of these two lookups gives a record code for a given box (0 to 17 a DtmfCode,
        // 18 and 19 a DtmfShortCode), so each box is stored once.
        if (DtmfCode* c = DtmfCodeOfBox(s, box)) StoreDtmfCodeBox(text, loaded, *c);
        if (DtmfShortCode* c = DtmfShortCodeOfBox(s, box)) StoreDtmfCodeBox(text, loaded, *c);
    }
}

bool DtmfKillWouldEqualStun(const DtmfControls& now, const DtmfControls& atLoad, const DtmfSettings& settings) {
    // A copy, so the check leaves the caller's record untouched; comparing the shown forms
    // afterwards sees the store's filter and any loaded bytes it kept.
    DtmfSettings stored = settings;
    StoreDtmfControls(now, atLoad, stored);
    return DtmfKillEqualsStun(DtmfBoxShown(stored, kDtmfKillBox), DtmfBoxShown(stored, kDtmfStunBox));
}

}  // namespace k26
