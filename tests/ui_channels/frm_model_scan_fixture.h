#pragma once
// A fresh program for the band and scan dialog tests: the language files of
// the source tree in English, the default band, an empty data set, scripted
// services (no modal window ever waits) and a config folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/channels/channel_table.h"
#include "core/frequency/band_text.h"
#include "core/frequency/working_band.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/state/ui_language.h"
#include "core/texts/common_captions.h"
#include "core/texts/fixed_text_fill.h"
#include "core/texts/message_tables.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {

class BandScanFixture : public UiTest {
protected:
    void SetUp() override { SetDefaultBand(); }
};

}  // namespace k26::test
