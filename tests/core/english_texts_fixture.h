#pragma once
// A fresh program state around each test, with the texts of the source
// tree's English language file.
#include <gtest/gtest.h>

#include <string>

#include "core/state/program_state.h"

namespace k26::test {

class EnglishTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Program().ProgramFolder = std::string(K26_SOURCE_DIR) + "/resources/";
        Program().LanguageFilePath = "language/english.ini";
    }
    void TearDown() override { ResetProgramState(); }
};

}  // namespace k26::test
