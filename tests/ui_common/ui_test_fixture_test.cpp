// The shared UI fixture leaves nothing of one test to the next.
#include <gtest/gtest.h>

#include <functional>

#include "core/frequency/working_band.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/state/ui_services.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/services.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/editor_registry.h"
#include "ui/editors/editor_table.h"

namespace k26::test {
namespace {

struct Screen : UiServices {
    MsgResult ShowMessage(std::string_view, MsgButtons, MsgIcon) override { return MsgResult::No; }
};
// Defined at namespace scope, so they outlive every test. The leaked ScopedUi and SetMessageBoxes
// keep pointers to them after a test ends.
Screen g_screen;
test::ScriptedMessageBoxes g_messages;

// True when the registry's scan row opens by the program's own opener.
bool ProgramsOwnScanOpener() {
    using Opener = void (*)(QWidget*);
    // target<Opener>() yields null unless the stored callable is a plain function pointer of that
    // type. A row holding any other callable therefore reads as not fresh. The size check also
    // treats added rows as not fresh.
    const EditorRow* row = FindEditor("FrmScan");
    const Opener* installed = row ? row->Open.target<Opener>() : nullptr;
    const Opener* program = nullptr;
    for (const EditorRow& own : EditorTable())
        if (own.Name == "FrmScan") program = own.Open.target<Opener>();
    return installed && program && *installed == *program && Editors().size() == EditorTable().size();
}

// Each piece of process-wide state: how a test may dirty it, and how to see
// that it is fresh again.
struct Piece {
    const char* name;
    std::function<void()> dirty;
    std::function<bool()> fresh;
};

// Most fresh checks compare with a default-built object. The language piece instead requires
// UiLanguage to be 1 after a reset. The image piece first clears the image, so byte 0 is the only
// change.
const Piece kPieces[] = {
    {"data", [] { Data().Radio.ChannelCount = 7; Data().FeatureSwitches.DtmfOn = 1; },
     [] { return Data().Radio.ChannelCount == DataState{}.Radio.ChannelCount && Data().FeatureSwitches.DtmfOn == 0; }},
    {"program", [] { Program().EditedChannelId = 9; }, [] { return Program().EditedChannelId == ProgramState{}.EditedChannelId; }},
    {"language", [] { Program().UiLanguage = 2; }, [] { return Program().UiLanguage == 1; }},
    {"link", [] { Link().LinkMode = 3; }, [] { return Link().LinkMode == LinkGlobals{}.LinkMode; }},
    {"image", [] { WorkingImage() = RadioImage{}; WorkingImage()[0] = 0x5a; },
     [] { return WorkingImage()[0] == RadioImage{}[0]; }},
    {"band", [] { WorkingBand().RxLow = 1; }, [] { return WorkingBand() == BandLimits{}; }},
    {"screen base", [] { SetUi(&g_screen); }, [] { return &Ui() != &g_screen; }},
    {"screen guard", [] { new ScopedUi(&g_screen); }, [] { return &Ui() != &g_screen; }},  // leaked on purpose
    {"editor registry", [] { ReplaceOpener("FrmScan", [] {}); }, [] { return ProgramsOwnScanOpener(); }},
    {"services", [] { SetMessageBoxes(&g_messages); }, [] { return &MessageBoxes() != &g_messages; }},
};

// Each piece is checked on its own: fresh after a reset, then not fresh after dirtying, so a fresh
// check that cannot fail is caught, then fresh again after a second reset.
TEST(UiTestReset, MakesEveryPieceOfProcessStateFresh) {
    for (const Piece& piece : kPieces) {
        SCOPED_TRACE(piece.name);
        ResetProcessState();
        ASSERT_TRUE(piece.fresh()) << "fresh at the start";
        piece.dirty();
        EXPECT_FALSE(piece.fresh()) << "the dirtying step changed nothing";
        ResetProcessState();
        EXPECT_TRUE(piece.fresh());
    }
}

// Two tests in either order: the second sees nothing of the first.
class UiTestIsolation : public UiTest {};
TEST_F(UiTestIsolation, First) {
    // Beyond freshness, the fixture must install its own scripted message boxes.
    EXPECT_TRUE(&MessageBoxes() == &services_.messages);
    for (const Piece& piece : kPieces) EXPECT_TRUE(piece.fresh()) << piece.name;
    // Both tests dirty every piece after checking, so whichever runs second fails if the fixture
    // did not reset.
    for (const Piece& piece : kPieces) piece.dirty();
}
TEST_F(UiTestIsolation, Second) {
    for (const Piece& piece : kPieces) EXPECT_TRUE(piece.fresh()) << piece.name;
    for (const Piece& piece : kPieces) piece.dirty();
}

}  // namespace
}  // namespace k26::test
