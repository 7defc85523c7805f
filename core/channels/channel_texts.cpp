/*
 * Builds the texts the grid and the report show for a channel's tones and signalling. The CTCSS
 * and DCS list texts are built once by the caller and passed back into ChannelToneText. That
 * function indexes them by the stored value, and an index outside the table counts as 0.
 */
#include "core/channels/channel_texts.h"

#include "core/channels/value_tables.h"

namespace k26 {
namespace {

// A stored index counts as 0 outside 0..count-1.
int IndexOrZero(int index, std::size_t count) {
    return (index < 0 || static_cast<std::size_t>(index) >= count) ? 0 : index;
}

std::string ItemAt(const ListItems& items, int index) {
    return (index >= 0 && static_cast<std::size_t>(index) < items.size()) ? items[static_cast<std::size_t>(index)]
                                                                          : std::string();
}

}  // namespace

ListItems CtcssListTexts() { return ListItems(kCtcssToneTexts.begin(), kCtcssToneTexts.end()); }

ListItems DcsListTexts() {
    ListItems items;
    items.reserve(kDcsCodeCount);
    // Every DCS text ends in "N"; for example, value 19 gives "023N". ChannelToneText later
    // replaces this last letter for inverted codes.
    for (int i = 0; i < static_cast<int>(kDcsCodeCount); ++i) items.push_back(DcsCodeText(i) + "N");
    return items;
}

std::string ChannelToneText(int toneType, int ctcss, int dcs, int dcsInvert, const ListItems& ctcssItems,
                            const ListItems& dcsItems, const std::string& noneText) {
    if (toneType == kToneCtcss) return ItemAt(ctcssItems, IndexOrZero(ctcss, kCtcssToneCount));
    if (toneType == kToneDcs) {
        std::string code = ItemAt(dcsItems, IndexOrZero(dcs, kDcsCodeCount));
        // An inverted code 19 reads "D023I". An index past a short list gives an empty item and so
        // just "D".
        if (dcsInvert >= 1 && !code.empty()) code.back() = 'I';
        return "D" + code;
    }
    return noneText;
}

std::string ChannelSignallingText(const ChannelRecord& ch, const std::string& noneText) {
    const auto number = [](int n) { return std::to_string(n < 0 ? 0 : n); };
    switch (ch.SignalKind) {
        // The DTMF code number is shown one-based, so index 0 reads "DTMF M1". The 2-tone and
        // 5-tone numbers are shown as stored.
        case kSignalDtmf: return "DTMF M" + std::to_string((ch.DtmfCodeIndex < 0 ? 0 : ch.DtmfCodeIndex) + 1);
        case kSignalTwoTone: return "2tone " + number(ch.TwoToneIndex);
        case kSignalFiveTone: return "5tone " + number(ch.FiveToneIndex);
        default: return noneText;
    }
}

}  // namespace k26
