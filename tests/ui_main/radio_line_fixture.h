#pragma once
// The whole program against a simulated radio on a pseudo-terminal: the
// radio answers at once from its own thread, through the real serial
// control. A test fills the radio's memory in its SetUp, then starts the
// program.
#include <memory>

#include "core/data/new_data.h"
#include "core/frequency/band_text.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "sim/pty_pair.h"
#include "sim/pty_radio.h"
#include "sim/sim_clock.h"
#include "sim/sim_radio.h"
#include "ui/main/frm_main.h"
#include "ui_fixture.h"

namespace k26::test {

class RadioLineFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ResetLinkState();
        ASSERT_TRUE(pty_.Ok()) << pty_.Error();
        radio_.SetReplyLatencyMs(0);
    }
    void TearDown() override {
        line_.Stop();
        window_.reset();
        ResetWorkingImage();
        ResetLinkState();
        UiFixture::TearDown();
    }

    // A new data set, the port set to the line's device, the main window
    // open and the radio listening.
    void StartProgram() {
        ResetDataState();
        SetDefaultBand();
        NewData();
        Program().ComPortNumber = pty_.SlavePath();
        window_ = std::make_unique<FrmMain>();
        line_.Start();
    }

    sim::PtyPair pty_;
    sim::SteadyTimeSource clock_;
    sim::SimRadio radio_{clock_};
    sim::PtyRadioThread line_{radio_, pty_, false};
    std::unique_ptr<FrmMain> window_;
};

}  // namespace k26::test
