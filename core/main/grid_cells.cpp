/*
 * Builds the channel grid's texts: row labels, header texts from the language file, the window
 * caption, and the ten cells of a channel row. ChannelRowTexts computes the Rx cell first and
 * passes it to the Tx cell, so the Tx column shows the Rx text moved by the offset. The other
 * cells come from the record's fields through small lookups that give fixed fallbacks for
 * out-of-range codes.
 */
#include "core/main/grid_cells.h"

#include "core/channels/value_tables.h"
#include "core/frequency/freq_units.h"
#include "core/frequency/frequency.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "core/texts/lang_text.h"

namespace k26 {
namespace {

// A negative index, or one past the end of the list, gives an empty text instead of reading
// outside the list.
std::string At(const ListItems& items, int index) {
    return (index >= 0 && static_cast<std::size_t>(index) < items.size())
               ? items[static_cast<std::size_t>(index)]
               : std::string();
}

// "#.00000": the integer part without leading zeros, nothing before the
// point when it is 0.
std::string WithoutLeadingZero(FreqUnits units) {
    std::string s = UnitsToMhzText(units, 1);
    const std::size_t digits = s[0] == '-' ? 1 : 0;
    // Only a "0." at the start, after any minus sign, loses its zero: "0.60000" becomes ".60000"
    // and "-0.60000" becomes "-.60000", while "10.60000" keeps all its digits.
    if (s.compare(digits, 2, "0.") == 0) s.erase(digits, 1);
    return s;
}

std::string BandwidthText(int bandwidth, GridRefresh refresh) {
    switch (bandwidth) {
        case 0: return "25K";
        case 1: return "20K";
        case 2: return "12.5K";
        // Codes 0..2 have fixed texts. A negative code always shows 12.5K, while a code above 2
        // shows 20K on a full refresh and 12.5K on a one-row refresh.
        default:
            if (bandwidth < 0) return "12.5K";
            return refresh == GridRefresh::Full ? "20K" : "12.5K";
    }
}

std::string PowerText(int power) {
    switch (power) {
        case 1: return GetLangText(1221);
        case 2: return GetLangText(1205);
        default: return GetLangText(1204);  // 0, and every value outside 0..2
    }
}

std::string RelationText(int relation) {
    // Only 1 picks text 1203; every other value, out-of-range ones included, shows 1202.
    return relation == 1 ? GetLangText(1203) : GetLangText(1202);
}

}  // namespace

ListItems StepListTexts() { return ListItems(kStepTexts.begin(), kStepTexts.end()); }

std::string GridRowLabel(int row) {
    // Memory ids are shown one lower, so id 1 is labelled "0".
    if (row >= kFirstMemoryChannelId && row <= kLastMemoryChannelId) return std::to_string(row - 1);
    switch (row) {
        case kChannelIdPA: return "PA";
        case kChannelIdPB: return "PB";
        case kChannelIdVFO: return "VFO";
        default: return {};
    }
}

std::string GridHeaderText(int col) {
    switch (col) {
        case 0: return GetLangText(3006);
        case 1: return GetLangText(1101);
        case 2: return GetLangText(1140);
        case 3: return GetLangText(1103);
        case 4: return GetLangText(1104);
        case 5: return GetLangText(1106);
        case 6: return GetLangText(1108);
        case 7: return GetLangText(1109);
        case 8: return GetLangText(1107) + "\n" + GetLangText(1112);
        case 9: return GetLangText(1107) + "\n" + GetLangText(1113);
        case 10: return GetLangText(1110);
        default: return {};
    }
}

std::string TxCellText(std::string_view rxText, const ChannelRecord& ch) {
    // Only the two shift directions move the frequency; any other direction copies the Rx text.
    if (ch.ShiftDir != kShiftMinus && ch.ShiftDir != kShiftPlus) return std::string(rxText);
    const auto rx = MhzTextToUnits(rxText);
    // The stored offset is turned into MHz text first and then parsed, in the same way as the Rx
    // frequency.
    const auto offset = MhzTextToUnits(OffsetDataToText(std::string_view(ch.TxOffset.data(), ch.TxOffset.size())));
    // An empty channel has no Rx number to move: show it as it stands.
    if (!rx || !offset) return std::string(rxText);
    // For example, Rx "145.60000" shifted below by "0.60000" shows "145.00000".
    return WithoutLeadingZero(ch.ShiftDir == kShiftMinus ? *rx - *offset : *rx + *offset);
}

std::string ToneCellText(int toneType, int ctcss, int dcs, int dcsInvert, const GridLookups& lists) {
    return ChannelToneText(toneType, ctcss, dcs, dcsInvert, lists.Ctcss, lists.Dcs, GetLangText(1206));
}

std::string SignallingCellText(const ChannelRecord& ch) { return ChannelSignallingText(ch, GetLangText(1206)); }

std::array<std::string, 10> ChannelRowTexts(const ChannelRecord& ch, const GridLookups& lists,
                                            GridRefresh refresh) {
    std::array<std::string, 10> cells;
    cells[0] = FreqDataToText(std::string_view(ch.RxFreq.data(), ch.RxFreq.size()));
    // Cell 0 must be filled first, because the Tx cell is derived from its text and not from the
    // record.
    cells[1] = TxCellText(cells[0], ch);
    cells[2] = DecodeFieldText(TrimAtNull(ch.Name));
    // A step outside 0..kStepCount-1 leaves the cell empty, and At also guards against a step list
    // shorter than kStepCount.
    cells[3] = (ch.Step >= 0 && ch.Step < static_cast<int>(kStepCount)) ? At(lists.Steps, ch.Step) : std::string();
    cells[4] = BandwidthText(ch.Bandwidth, refresh);
    cells[5] = RelationText(ch.SignalRelation);
    cells[6] = PowerText(ch.TxPower);
    cells[7] = ToneCellText(ch.RxToneType, ch.RxCtcss, ch.RxDcs, ch.RxDcsInvert, lists);
    cells[8] = ToneCellText(ch.TxToneType, ch.TxCtcss, ch.TxDcs, ch.TxDcsInvert, lists);
    cells[9] = SignallingCellText(ch);
    return cells;
}

std::string MainCaption(std::string_view productName, std::string_view bandInfo,
                        std::string_view fileName) {
    std::string s = "K_26[";
    s += productName;
    s += ':';
    s += bandInfo;
    s += "][";
    s += GetLangText(2012);
    s += ':';
    s += fileName;
    s += ']';
    return s;
}

}  // namespace k26
