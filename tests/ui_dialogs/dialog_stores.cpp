#include "dialog_stores.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/channels/channel_table.h"
#include "core/helpers/strict_number.h"
#include "core/texts/code_text.h"
#include "core/texts/fixed_text.h"

namespace k26::test {
namespace {

template <typename T>
void UnlessIn(T& v, int low, int high, int shown) {
    if (v < low || v > high) v = static_cast<T>(shown);
}

// The display numbers (Id - 1) of the channel lists of the scan and alarm
// dialogs: every channel of the table with an Id up to 200, once, in
// ascending order.
std::vector<int> ListedChannels(const DataSnapshot& d) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < UsedSlots(d); ++i) {
        const int id = d.Channels[i].Id;
        if (id <= kLastMemoryChannelId && std::find(numbers.begin(), numbers.end(), id - 1) == numbers.end())
            numbers.push_back(id - 1);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool Has(const std::vector<int>& items, int v) { return std::find(items.begin(), items.end(), v) != items.end(); }

// --- The band --------------------------------------------------------------

struct Band {
    double rxLow, rxHigh, txLow, txHigh;
};
constexpr Band kBands[] = {
    {136, 174, 136, 174}, {180, 240, 180, 240}, {216, 280, 220, 260}, {350, 390, 350, 390}, {400, 490, 400, 490},
};

// "#.00000": five decimals, no digit in front of the point below 1.
std::string FiveDecimals(double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.5f", v);
    std::string s = buf;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

std::string FitLimit(const std::string& text, double low, double high, bool isLow) {
    if (IsNumeric(text)) {
        const double v = std::strtod(text.c_str(), nullptr);
        if (v >= low && v <= high) return FiveDecimals(v);
    }
    return FiveDecimals(isLow ? low : high);
}

}  // namespace

void StoreBandAsOk(BandLimits& band) {
    std::string texts[4] = {FiveDecimals(band.RxLow), FiveDecimals(band.RxHigh), FiveDecimals(band.TxLow),
                            FiveDecimals(band.TxHigh)};
    // Each text counts for every band whose limits of its side hold it.
    int counts[5] = {};
    for (int k = 0; k < 4; ++k) {
        if (!IsNumeric(texts[k])) continue;
        const double v = std::strtod(texts[k].c_str(), nullptr);
        for (int b = 0; b < 5; ++b) {
            const double low = k < 2 ? kBands[b].rxLow : kBands[b].txLow;
            const double high = k < 2 ? kBands[b].rxHigh : kBands[b].txHigh;
            if (v >= low && v <= high) ++counts[b];
        }
    }
    const int chosen = static_cast<int>(std::max_element(std::begin(counts), std::end(counts)) - std::begin(counts));
    const Band& b = kBands[chosen];
    texts[0] = FitLimit(texts[0], b.rxLow, b.rxHigh, true);
    texts[1] = FitLimit(texts[1], b.rxLow, b.rxHigh, false);
    texts[2] = FitLimit(texts[2], b.txLow, b.txHigh, true);
    texts[3] = FitLimit(texts[3], b.txLow, b.txHigh, false);
    double v[4];
    for (int k = 0; k < 4; ++k) v[k] = std::strtod(texts[k].c_str(), nullptr);
    if (v[0] > v[1]) std::swap(v[0], v[1]);
    if (v[2] > v[3]) std::swap(v[2], v[3]);
    band = {v[0], v[1], v[2], v[3]};
}

void StoreScanAsOk(ScanSettings& s, const DataSnapshot& table) {
    UnlessIn(s.ScanMode, 0, 1, 0);
    UnlessIn(s.PriorityMode, 0, 3, 0);
    // A priority channel shows its listed number, else nothing: none.
    const std::vector<int> listed = ListedChannels(table);
    if (s.PriorityChannel1 == 0 || !Has(listed, s.PriorityChannel1 - 1)) s.PriorityChannel1 = 0;
    if (s.PriorityChannel2 == 0 || !Has(listed, s.PriorityChannel2 - 1)) s.PriorityChannel2 = 0;
    // The revert list offers the master items of the priority mode; one it
    // does not offer shows the first, master item 0.
    static const std::vector<int> kOffered[4] = {{0, 1, 4, 5}, {0, 1, 2, 4, 5, 6}, {0, 1, 3, 4, 5, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};
    if (!Has(kOffered[s.PriorityMode], s.RevertChannel)) s.RevertChannel = 0;
    UnlessIn(s.LookBackTimeA, 5, 50, 5);
    UnlessIn(s.LookBackTimeB, 5, 50, 5);
    UnlessIn(s.RxResumeDelay, 1, 50, 1);
    UnlessIn(s.TxResumeDelay, 1, 50, 1);
    UnlessIn(s.ScanType, 0, 3, 0);
    UnlessIn(s.ScanStartBeep, 0, 1, 0);
    UnlessIn(s.WaitTime, 2, 255, 2);
}

void StoreAlertAsOk(AlertSettings& a, const DataSnapshot& data) {
    UnlessIn(a.EmergencyAlarm, 0, 3, 0);
    UnlessIn(a.IdCodeType, 0, 2, 0);
    // The ID code list of the type: the DTMF memories holding digits, the
    // 5-tone entries in use ("0" alone when none is); a code it does not
    // hold shows the first item, an empty list stores 0.
    std::vector<int> codes;
    if (a.IdCodeType == 1) {
        for (int k = 0; k < static_cast<int>(kDtmfCodeMemoryCount); ++k)
            if (data.Radio.Settings.Dtmf.Codes[static_cast<std::size_t>(k)].Length > 0) codes.push_back(k);
    }
    if (a.IdCodeType == 2) {
        for (int i = 1; i <= static_cast<int>(kFiveToneEntryCount); ++i)
            if (data.Radio.Settings.FiveTone.Entries[i].EmptyFlag == 0) codes.push_back(i - 1);
        if (codes.empty()) codes.push_back(0);
    }
    if (codes.empty()) a.IdCodeIndex = 0;
    else if (!Has(codes, a.IdCodeIndex)) a.IdCodeIndex = static_cast<std::uint8_t>(codes.front());
    UnlessIn(a.AlarmTime, 1, 255, 1);
    UnlessIn(a.TxTime, 1, 255, 1);
    UnlessIn(a.RxTime, 1, 255, 1);
    UnlessIn(a.ChannelSelect, 0, 1, 0);
    // The emergency channel shows its listed number, else the first one;
    // with no channel listed it stores 0.
    const std::vector<int> listed = ListedChannels(data);
    if (listed.empty()) a.EmergencyChannel = 0;
    else if (!Has(listed, a.EmergencyChannel - 1)) a.EmergencyChannel = static_cast<std::uint8_t>(listed.front() + 1);
    UnlessIn(a.AutoDetect, 0, 1, 0);
    UnlessIn(a.PreAlertTime, 1, 254, 1);
    UnlessIn(a.LoneWorkerTime, 5, 255, 5);
}

void StoreKeysAsOk(KeyFunctions& keys, const OptionRecord& options) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        UnlessIn(keys[i], 0, 20, 0);
        if (options.Opt1716 == 0 && i < 5 && keys[i] == 10) keys[i] = 0;
    }
}

void StoreDtmfAsOk(DtmfSettings& s) {
    // The rules leave a negative value open (only a damaged file holds
    // one): the dialog shows no item for it and keeps it. The separator
    // alone always shows an item.
    const auto option = [](std::int16_t& v, int low, int high, int shown) {
        if (v >= 0) UnlessIn(v, low, high, shown);
    };
    option(s.AniOn, 0, 1, 0);
    option(s.SendTime, 0, 5, 0);
    option(s.PttIdMode, 0, 3, 0);
    // One to three digits padded with "0"; anything else "000".
    std::string id = TrimAtNull(s.OwnId);
    const bool digits = !id.empty() && id.size() <= 3 &&
                        std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
    id = digits ? id : std::string();
    id.resize(3, '0');
    std::copy_n(id.begin(), 3, s.OwnId.begin());
    UnlessIn(s.SeparatorChar, 10, 15, 14);
    option(s.GroupChar, 10, 15, 255);  // off, item 0, stores 255
    option(s.DecodeResponse, 0, 2, 0);
    option(s.FirstDigitDelay, 0, 250, 0);
    option(s.PreSendDelay, 1, 250, 1);
    option(s.ResetTime, 0, 250, 0);
    option(s.PostSendDelay, 1, 250, 1);
    option(s.PauseTime, 5, 75, 0);
    option(s.SideTone, 0, 1, 0);
}

void StoreTwoToneListsAsOk(TwoToneSettings& s) {
    UnlessIn(s.DecodeResponse, 0, 2, 0);
    // The time lists show item 0 for a value outside them, Time2 its "1.0"
    // and Time3 its "1000".
    UnlessIn(s.Time0, 5, 100, 5);
    UnlessIn(s.Time1, 5, 100, 5);
    UnlessIn(s.Time2, 5, 100, 10);
    UnlessIn(s.Time3, 0, 20, 10);
    UnlessIn(s.Time4, 0, 250, 0);
    UnlessIn(s.SideTone, 0, 1, 0);
}

}  // namespace k26::test
