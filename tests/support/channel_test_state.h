#pragma once
// The state every channel test starts from, over the fixture of its kind
// (window-less rules: CoreTest; windows: UiTest): the built language files
// of the program folder, the default band 136 to 174 MHz both ways, and a
// fake screen that records messages and grid refreshes. Also the channel
// fields the tests build and read by their digits.
#include <cstddef>
#include <string>

#include "core/frequency/working_band.h"
#include "core/records/record_types.h"
#include "core/state/program_state.h"
#include "support/core_test_fixture.h"
#include "support/fake_ui.h"

namespace k26::test {

template <class Fixture>
class ChannelTestState : public Fixture {
protected:
    ChannelTestState() { Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/"; }

    void SetBand(double rxLow, double rxHigh, double txLow, double txHigh) {
        WorkingBand() = BandLimits{rxLow, rxHigh, txLow, txHigh};
    }

    FakeUi ui;
};

// The channel editor's window-less rules.
using ChannelRulesTest = ChannelTestState<CoreTest>;

// A stored frequency or offset field from its 9 digits.
inline FixedText<9> Stored9(const char* digits) {
    FixedText<9> f{};
    for (std::size_t i = 0; i < 9 && digits[i]; ++i) f[i] = digits[i];
    return f;
}

inline std::string Text(const FixedText<9>& f) { return std::string(f.data(), f.size()); }

}  // namespace k26::test
