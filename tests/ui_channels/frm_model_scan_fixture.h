#pragma once
// A fresh program for the band and scan dialog tests: the language files of
// the source tree in English, the default band, an empty data set, scripted
// services (no modal window ever waits) and a config folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/band_text.h"
#include "core/channel_table.h"
#include "core/common_captions.h"
#include "core/data_state.h"
#include "core/fixed_text_fill.h"
#include "core/message_tables.h"
#include "core/program_state.h"
#include "core/ui_language.h"
#include "core/working_band.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {

class BandScanFixture : public UiTest {
protected:
    void SetUp() override { SetDefaultBand(); }

    // A used channel with a stored receive frequency ("016000000").
    static ChannelRecord Channel(int id, std::string_view rx = "016000000") {
        ChannelRecord ch = EmptyChannelRecord(id);
        ch.Used = 1;
        SetExactText(ch.RxFreq, rx);
        return ch;
    }
};

}  // namespace k26::test
