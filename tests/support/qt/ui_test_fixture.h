#pragma once
// The one fixture of every UI test: each test starts from, and leaves behind,
// a fresh process. Before and after each test it resets the working and saved
// data (feature switches included), the program state (language, folders,
// captions), the link's state and working image, the working band, the
// screen services, the editor registry (the program's own table, openers
// included), the platform services and the application's font, and builds
// the message tables and shared captions again. In between, the scripted
// services (`services_`) answer every modal thing, the language is English
// from the source tree's language files, and the config folder is a fresh
// folder of the test's own.
//
// Fixtures of a test folder derive from it and add their own steps in their
// constructor or SetUp.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/records/channel_record.h"
#include "support/core_test_fixture.h"
#include "support/qt/scripted_services.h"

namespace k26::test {

// Every piece of process-wide state back to how the program starts; the
// platform services back to the real ones.
void ResetProcessState();

// Until the next reset, the editor registry's row `editor` opens by running
// `open` (a test that sees what the main window opens); a name without a
// row fails the test.
void ReplaceOpener(std::string_view editor, std::function<void()> open);

// The window-less code's fresh state, language and config folder are
// CoreTest's; UiTest adds the windows' state around them.
class UiTest : public CoreTest {
    // Built after CoreTest's state, gone before it.
    struct Reset {
        Reset();
        ~Reset();
    } reset_;

protected:
    // Puts channels into the working table, in this order, and counts them.
    static void SetChannels(std::initializer_list<ChannelRecord> channels);
    // A used channel of an empty record with the stored receive frequency
    // `rx` (nine digits).
    static ChannelRecord UsedChannel(int id, std::string_view rx = "016000000");

    ScriptedServices services_;
};

}  // namespace k26::test
