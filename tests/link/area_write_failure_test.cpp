// A settings area that cannot be written stops the write conversion with its
// converter's message, once, and no later converter runs.
#include <gtest/gtest.h>

#include "area_test_support.h"
#include "core/state/program_state.h"
#include "tests/support/fake_ui.h"
#include "link/image_control.h"
#include "link/link_state.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

struct FailCase {
    const char* message;
    void (*spoil)(DataState&);
    AreaOwner failing;
};

const FailCase kCases[] = {
    {"SetCommDataByOptionError", [](DataState& d) { d.Radio.Settings.Options.Opt1716 = 2; }, AreaOwner::Option},
    {"SetCommDataBy2ToneError", [](DataState& d) { d.Radio.Settings.TwoTone.Entries[7].EmptyFlag = 2; },
     AreaOwner::TwoTone},
    {"SetCommDataByDTMFError", [](DataState& d) { d.Radio.Settings.Dtmf.DecodeResponse = -1; }, AreaOwner::Dtmf},
    // The book, written last, has nothing that can fail: its texts go as
    // their bytes and a call ID that is no number is sent as none.
};

TEST(SettingsAreaFailures, FirstFailingConverterStopsTheWrite) {
    RadioImage preset;
    InitImage(preset);
    for (const FailCase& c : kCases) {
        SCOPED_TRACE(c.message);
        ResetProgramState();
        test::FakeUi ui;
        auto data = test::NewDataState();
        c.spoil(*data);
        RadioImage image;
        InitImage(image);
        Link().SetCommDataOk = true;

        EXPECT_FALSE(SetCommData(*data, image));
        EXPECT_FALSE(Link().SetCommDataOk);
        EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});

        // The converters after the failing one left their areas at the preset.
        bool after = false;
        for (const ImageConverter& conv : ImageConverters()) {
            if (conv.Owner == c.failing) {
                after = true;
                continue;
            }
            if (!after || conv.Write == nullptr) continue;
            for (const MemoryArea& area : MemoryMap()) {
                if (area.Owner != conv.Owner || area.Use != AreaUse::Data) continue;
                for (std::size_t b = 0; b < area.Count; ++b)
                    for (std::size_t i = 0; i < area.Length; ++i) {
                        const std::size_t x = area.BlockStart(b) + i;
                        EXPECT_EQ(image[x], preset[x]) << conv.Name << " wrote " << x;
                    }
            }
        }
    }
    ResetProgramState();
    ResetLinkState();
}

}  // namespace
}  // namespace k26
