#pragma once
// A fresh program and data state for each channel-editor test: the state of
// support/channel_test_state.h over the UI tests' fixture.
#include <gtest/gtest.h>

#include "core/state/data_state.h"
#include "support/channel_test_state.h"
#include "support/qt/ui_test_fixture.h"

namespace k26::test {

using ChannelEditorTest = ChannelTestState<UiTest>;

}  // namespace k26::test
