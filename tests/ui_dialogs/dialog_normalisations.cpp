#include "dialog_normalisations.h"

#include <functional>
#include <sstream>

#include "core/record_codec.h"

namespace k26::test {

bool DataSnapshot::operator==(const DataSnapshot& other) const {
    if (PackRadioData(Radio) != PackRadioData(other.Radio)) return false;
    for (std::size_t i = 0; i < Channels.size(); ++i)
        if (PackChannelRecord(Channels[i]) != PackChannelRecord(other.Channels[i])) return false;
    return true;
}

DataSnapshot Snapshot() { return {Data().Radio, Data().Channels}; }

namespace {

template <typename T>
void Compare(std::ostringstream& out, const std::string& part, const T& expected, const T& actual) {
    const std::vector<std::uint8_t> a = PackRecord(expected);
    const std::vector<std::uint8_t> b = PackRecord(actual);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) at.push_back(i);
    if (at.empty()) return;
    out << "\n  " << part << " differs at byte";
    for (std::size_t k = 0; k < at.size() && k < 12; ++k)
        out << ' ' << at[k] << " (" << int(a[at[k]]) << "->" << int(b[at[k]]) << ')';
    if (at.size() > 12) out << " ... " << at.size() << " bytes";
}

// One normalisation: the dialog, the closing it happens on, why, and what
// it does to the data.
struct Normalisation {
    const char* dialog;
    DialogAction action;
    const char* reason;
    std::function<void(DataSnapshot&)> apply;
};

const std::vector<Normalisation>& Normalisations() {
    static const std::vector<Normalisation> table = {};
    return table;
}

}  // namespace

std::string Differences(const DataSnapshot& e, const DataSnapshot& a) {
    std::ostringstream out;
    const SettingsRecord& es = e.Radio.Settings;
    const SettingsRecord& as = a.Radio.Settings;
    if (e.Radio.ModelCode != a.Radio.ModelCode) out << "\n  ModelCode " << e.Radio.ModelCode << "->" << a.Radio.ModelCode;
    Compare(out, "Band", e.Radio.Band, a.Radio.Band);
    Compare(out, "KeyFunctions", es.KeyFunctions, as.KeyFunctions);
    Compare(out, "Dtmf", es.Dtmf, as.Dtmf);
    Compare(out, "TwoTone", es.TwoTone, as.TwoTone);
    Compare(out, "FiveTone", es.FiveTone, as.FiveTone);
    Compare(out, "Options", es.Options, as.Options);
    Compare(out, "Scan", es.Scan, as.Scan);
    Compare(out, "Alert", es.Alert, as.Alert);
    if (e.Radio.ChannelCount != a.Radio.ChannelCount)
        out << "\n  ChannelCount " << e.Radio.ChannelCount << "->" << a.Radio.ChannelCount;
    Compare(out, "CommBook", e.Radio.CommBook, a.Radio.CommBook);
    if (e.Radio.FiveToneDecodeTime != a.Radio.FiveToneDecodeTime)
        out << "\n  FiveToneDecodeTime " << int(e.Radio.FiveToneDecodeTime) << "->" << int(a.Radio.FiveToneDecodeTime);
    for (std::size_t i = 0; i < e.Channels.size(); ++i)
        Compare(out, "channel slot " + std::to_string(i), e.Channels[i], a.Channels[i]);
    return out.str();
}

void ApplyNormalisations(const std::string& dialog, DialogAction action, DataSnapshot& expected) {
    for (const Normalisation& n : Normalisations())
        if (dialog == n.dialog && action == n.action) n.apply(expected);
}

}  // namespace k26::test
