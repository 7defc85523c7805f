#pragma once
// A fresh program and data state for each channel-editor test: the built
// language files of the program folder, the default band 136 to 174 MHz
// both ways, and a fake screen that records messages and grid refreshes.
#include <gtest/gtest.h>

#include <string>

#include "core/data_state.h"
#include "core/program_state.h"
#include "core/working_band.h"
#include "support/fake_ui.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {

class ChannelEditorTest : public UiTest {
protected:
    ChannelEditorTest() { Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/"; }

    void SetBand(double rxLow, double rxHigh, double txLow, double txHigh) {
        WorkingBand() = BandLimits{rxLow, rxHigh, txLow, txHigh};
    }

    FakeUi ui;
};

// A stored frequency or offset field from its 9 digits.
inline FixedText<9> Stored9(const char* digits) {
    FixedText<9> f{};
    for (std::size_t i = 0; i < 9 && digits[i]; ++i) f[i] = digits[i];
    return f;
}

inline std::string Text(const FixedText<9>& f) { return std::string(f.data(), f.size()); }

}  // namespace k26::test
