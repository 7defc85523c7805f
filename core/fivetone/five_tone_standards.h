#pragma once
// The 5-tone tone standards: the names the standard lists offer, the tone of
// every digit of each standard and its default tone length, and the text of
// the dialog's description box.
#include <string>
#include <string_view>

#include "core/helpers/list_helpers.h"
#include "core/records/five_tone_settings.h"

namespace k26 {

// Standards 0 to 13 in list order (ZVEI1 .. CCITT); the list index is the
// stored standard number.
inline constexpr int kFiveToneStandardCount = 14;
const ListItems& FiveToneStandardNames();

// The default tone length (ms) of the standard of that name: 100 for CCIR1,
// PCCIR and EURO SIGNAL, 40 for EEA and MODAT, 33 for EIA (which no list
// offers), 70 for every other name, the user-defined standard included.
// Names compare exactly (case and blanks count).
int FiveToneDefaultToneLength(std::string_view name);

// A user-defined tone (0.1 Hz) as the dialogs show it: one decimal, no
// leading zero ("#.0"): 24000 gives "2400.0", 0 gives ".0", -5 gives "-.5".
std::string UserToneText(int tenths);

// The four label texts of the description (language ids 60085 to 60088),
// already trimmed.
struct FiveToneStandardLabels {
    std::string Hz;
    std::string Ms;
    std::string A;
    std::string E;
};

// The description of the standard of that name, 21 lines each ended by
// CR LF: the name, the frequency head, the 16 digits with their tones (a
// digit without a tone is the digit and a blank), the default tone length
// and the two repeat-tone lines. A name that is none of the 15 named
// standards (EIA included) describes the user-defined standard from `user`.
std::string FiveToneStandardDescription(std::string_view name, const UserToneTable& user,
                                        const FiveToneStandardLabels& labels);

}  // namespace k26
