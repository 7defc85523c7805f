#pragma once
// A fresh program for the DTMF dialog tests: the language files of the
// source tree in English, the default data set, scripted services (no modal
// window ever waits) and a config folder of its own.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/byte_codec.h"
#include "core/common_captions.h"
#include "core/data_state.h"
#include "core/message_tables.h"
#include "core/program_state.h"
#include "core/record_codec.h"
#include "core/record_defaults.h"
#include "core/ui_language.h"
#include "core/working_band.h"
#include "support/qt/scripted_services.h"
#include "ui/main/dialog_openers.h"

namespace k26::test {

class DtmfDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        ResetDataState();
        ResetWorkingBand();
        std::random_device rd;
        configDir_ = std::filesystem::temp_directory_path() /
                     ("k26_ui_dtmf_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(configDir_);
        Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
        Program().ConfigFolder = configDir_.string() + "/";
        SetUiLanguage(1);
        InitMessageTables();
        InitCommonCaptions();
        DefaultDtmfSettings(Dtmf());
    }
    void TearDown() override {
        Openers() = DialogOpeners{};
        std::error_code ec;
        std::filesystem::remove_all(configDir_, ec);
        ResetProgramState();
        ResetDataState();
        ResetWorkingBand();
    }

    static DtmfSettings& Dtmf() { return Data().Radio.Settings.Dtmf; }

    // The working data as a data file holds it.
    static std::vector<std::uint8_t> PackedRadio() {
        ByteWriter w;
        Pack(w, Data().Radio);
        return w.Take();
    }

    // Shows a dialog (not modally) and makes it the active window, so that
    // focus moves happen as for the user.
    static void ShowActive(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    std::filesystem::path configDir_;
    ScriptedServices services_;
};

}  // namespace k26::test
