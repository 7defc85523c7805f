#pragma once
// Fresh program, data, link and image state for the radio image tests, with
// the scripted screen installed.
#include <gtest/gtest.h>

#include "core/frequency/working_band.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "support/fake_ui.h"

namespace k26::test {

class ImageTest : public ::testing::Test {
protected:
    ImageTest() {
        ResetProgramState();
        ResetDataState();
        ResetWorkingBand();
        ResetLinkState();
        ResetWorkingImage();
    }
    FakeUi ui;
};

}  // namespace k26::test
