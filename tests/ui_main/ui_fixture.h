#pragma once
// A fresh program state for the main-window tests: the real language files
// of the source tree, English, the default band, an empty data set, the
// scripted services, and a config folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/qt/ui_test_fixture.h"

namespace k26::test {

class UiFixture : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // English (1) or Chinese (2), as the language dialog sets them.
    static void UseLanguage(int language);

};

}  // namespace k26::test
