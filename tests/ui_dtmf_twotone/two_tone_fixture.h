#pragma once
// A fresh program for each 2-tone dialog test: the built language files and
// model template of the program folder, English texts, a new data set,
// scripted services (no modal window ever waits) and a fake screen that
// counts the grid redraws. Everything is put back afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "core/byte_codec.h"
#include "core/data_state.h"
#include "core/message_tables.h"
#include "core/new_data.h"
#include "core/program_state.h"
#include "core/record_codec.h"
#include "core/ui_language.h"
#include "core/working_band.h"
#include "support/fake_ui.h"
#include "support/qt/scripted_services.h"
#include "ui/main/dialog_openers.h"

namespace k26::test {

class TwoToneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        Program().ProgramFolder = std::string(K26_BINARY_DIR) + "/bin/";
        SetUiLanguage(1);
        InitMessageTables();
        NewData();
    }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        Openers() = DialogOpeners{};
        ResetProgramState();
        ResetDataState();
        ResetWorkingBand();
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

    ScriptedServices services_;
    FakeUi ui_;
};

}  // namespace k26::test
