#pragma once
// The 2-tone dialog tests start from the shared UI fixture, then take the
// built program folder (language files and model template) and a new data
// set, and watch the grid redraws through a fake screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/new_data.h"
#include "core/records/byte_codec.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "support/fake_ui.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {

class TwoToneTest : public UiTest {
protected:
    void SetUp() override {
        Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
        NewData();
    }

    // The working data as the data file holds it.
    static std::vector<std::uint8_t> PackedData() {
        ByteWriter w;
        Pack(w, Data().Radio);
        return w.bytes();
    }

    // The working data as a blank radio would give it: every byte 0xFF.
    static void LoadBlankRadioData() {
        const std::vector<std::uint8_t> blank(kRadioDataPackedSize, 0xFF);
        ByteReader rd(blank);
        ASSERT_TRUE(Unpack(rd, Data().Radio));
    }

    FakeUi ui_;
};

}  // namespace k26::test
