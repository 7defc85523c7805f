/*
 * Holds the tone table of each named 5-tone standard and builds from it the standard list, the
 * default tone length and the description text. Lookups go by exact name. A name that is not in
 * the table is treated as user-defined: it takes 70 ms, and its tones come from the caller's
 * table, formatted from tenths.
 */
#include "core/fivetone/five_tone_standards.h"

#include <array>
#include <cstdlib>

namespace k26 {
namespace {

// One table row: the 16 tone texts are indexed by the digit 0..F.
struct Standard {
    const char* Name;
    std::array<const char*, 16> Tones;  // "" = no tone for that digit
    int ToneLength;
};

// Display texts, never used in a calculation.
const std::array<Standard, 15> kStandards = {{
    {"ZVEI1", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}, 70},
    {"ZVEI2", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"}, 70},
    {"ZVEI3", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}, 70},
    {"PZVEI", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}, 70},
    {"DZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}, 70},
    {"PDZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}, 70},
    {"CCIR1", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 100},
    {"CCIR2", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 70},
    {"PCCIR", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}, 100},
    {"EEA", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}, 40},
    {"EURO SIGNAL", {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}, 100},
    {"NATEL", {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}, 70},
    {"MODAT", {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}, 40},
    {"CCITT", {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, 70},
    // Known to the description only: no list offers it, it has no number.
    {"EIA", {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}, 33},
}};

// The tone length for any name that is not in the table.
constexpr int kUserDefinedToneLength = 70;

// Exact, case-sensitive match on the name. Returns null for a name with no row.
const Standard* Find(std::string_view name) {
    for (const Standard& s : kStandards)
        if (name == s.Name) return &s;
    return nullptr;
}

}  // namespace

const ListItems& FiveToneStandardNames() {
    // Built once, on first use. kFiveToneStandardCount must not exceed the 15 rows, because the
    // rows are indexed without a check.
    static const ListItems names = [] {
        ListItems out;
        for (int i = 0; i < kFiveToneStandardCount; ++i) out.emplace_back(kStandards[static_cast<std::size_t>(i)].Name);
        return out;
    }();
    return names;
}

int FiveToneDefaultToneLength(std::string_view name) {
    const Standard* s = Find(name);
    return s ? s->ToneLength : kUserDefinedToneLength;
}

std::string UserToneText(int tenths) {
    // Examples: 25 gives "2.5", 5 gives ".5" with no leading zero, -15 gives "-1.5", and 0 gives
    // ".0".
    const int whole = std::abs(tenths) / 10;
    std::string out = tenths < 0 ? "-" : "";
    if (whole != 0) out += std::to_string(whole);
    out += '.';
    out += static_cast<char>('0' + std::abs(tenths) % 10);
    return out;
}

std::string FiveToneStandardDescription(std::string_view name, const UserToneTable& user,
                                        const FiveToneStandardLabels& labels) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::string crlf = "\r\n";
    const Standard* s = Find(name);
    std::string out(name);
    out += crlf;
    out += labels.Hz + "(Hz)" + crlf;
    // One line per digit 0..F: the digit, a space, then its tone. A standard with no tone for a
    // digit leaves the text after the space empty.
    for (std::size_t d = 0; d < 16; ++d) {
        out += kDigits[d];
        out += ' ';
        out += s ? std::string(s->Tones[d]) : UserToneText(user[d]);
        out += crlf;
    }
    // The tone length falls back to 70 for a user-defined name, the same as
    // FiveToneDefaultToneLength.
    out += labels.Ms + "(ms) " + std::to_string(s ? s->ToneLength : kUserDefinedToneLength) + crlf;
    out += labels.A + " A" + crlf;
    out += labels.E + " E" + crlf;
    return out;
}

}  // namespace k26
