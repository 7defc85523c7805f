// The channel editor inside the whole program, against a simulated radio on
// a pseudo-terminal: a channel read from the radio, opened and confirmed
// with every signalling feature switched off, goes back into the radio with
// every byte as it was.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "core/channels/channel_table.h"
#include "core/data/data_modified.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/channels/value_tables.h"
#include "frm_dialog_fixture.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "link/radio_image_conversion.h"
#include "platform/flex_grid.h"
#include "support/image_data_sets.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/main/frm_main.h"
#include "ui/main/link_window_host.h"
#include "radio_line_fixture.h"
#include "sim/sim_radio.h"

namespace k26 {
namespace {

using ChannelEditOnTheRadio = test::RadioLineFixture;

// The radio's memory holding `data`, converted as a write converts it. Its
// channel references are made valid first, as the editor's OK makes them.
RadioImage ImageOf(const DataState& data) {
    Data() = data;
    FixChannelRefs();
    ResetWorkingImage();
    Link().SetCommDataOk = true;
    ImageConversions().InitImage();
    ImageConversions().SetCommData();
    EXPECT_TRUE(Link().SetCommDataOk);
    RadioImage image = WorkingImage();
    ResetWorkingImage();
    return image;
}

TEST_F(ChannelEditOnTheRadio, OkWithEverySwitchOffWritesTheChannelBack) {
    // Channel 7 of the sample: DTMF code M10, CTCSS decode, squelch mode 3
    // (offered only with a signalling kind).
    DataState sample = test::SampleDataSet();
    const int slot = [&] {
        for (int s = 0; s < sample.Radio.ChannelCount; ++s)
            if (sample.Channels[static_cast<std::size_t>(s)].Id == 7) return s;
        return -1;
    }();
    ASSERT_GE(slot, 0);
    ChannelRecord& ch7 = sample.Channels[static_cast<std::size_t>(slot)];
    ASSERT_EQ(ch7.SignalKind, kSignalDtmf);
    ASSERT_EQ(ch7.DtmfCodeIndex, 9);
    ASSERT_EQ(ch7.RxToneType, kToneCtcss);
    ch7.SquelchMode = 3;
    // The list of a tone type not in use stores 0 (Tx is DCS here): the
    // channel holds it as the program writes it.
    ch7.TxCtcss = 0;
    const RadioImage original = ImageOf(sample);
    // The image's conversion leaves its mark on the link state: the program
    // starts on a clean one.
    ResetLinkState();
    std::copy(original.Bytes.begin(), original.Bytes.end(), radio_.Memory().begin());
    StartProgram();
    const auto transfer = [&](QAction* command) {
        services_.modal.actions.push_back([](QDialog& d) { test::WaitUntilClosed(d); });
        command->trigger();
        EXPECT_TRUE(test::WaitFor([&] { return !window_->LinkHost().Busy(); }));
    };
    transfer(window_->mnuProRead);
    const int readSlot = FindChannelSlotById(ch7);
    ASSERT_GE(readSlot, 0);
    const ChannelRecord asRead = Data().Channels[static_cast<std::size_t>(readSlot)];
    EXPECT_EQ(asRead.SignalKind, kSignalDtmf);
    EXPECT_EQ(asRead.SquelchMode, 3);

    // Every switch off, as on a new installation; channel 7 opened from the
    // grid and confirmed untouched.
    Data().FeatureSwitches.DtmfOn = 0;
    Data().FeatureSwitches.TwoToneOn = 0;
    Data().FeatureSwitches.FiveToneOn = 0;
    services_.modal.actions.push_back([](QDialog& d) { dynamic_cast<FrmCHEdit&>(d).CommandOK->click(); });
    window_->MSFlexGrid1->SetRow(7);
    window_->MSFlexGrid1->SetCol(1);
    window_->EditorItem("FrmCHEdit")->trigger();
    ASSERT_TRUE(services_.modal.shown.contains(QStringLiteral("FrmCHEdit")));
    const ChannelRecord& afterOk = Data().Channels[static_cast<std::size_t>(readSlot)];
    EXPECT_EQ(afterOk.SignalKind, kSignalDtmf);
    EXPECT_EQ(afterOk.DtmfCodeIndex, 9);
    EXPECT_EQ(afterOk.SquelchMode, 3);

    // Written into a radio whose memory was wiped: every byte written is the
    // radio's own again.
    line_.Stop();
    radio_.Memory().fill(0xFF);
    radio_.ClearLog();
    line_.Start();
    transfer(window_->MnuProWrite);
    line_.Stop();
    int written = 0;
    for (const sim::ReceivedFrame& frame : radio_.Log()) {
        if (frame.kind != sim::FrameKind::Write) continue;
        ++written;
        for (int a = frame.address; a < frame.address + frame.length; ++a)
            ASSERT_EQ(radio_.Memory()[static_cast<std::size_t>(a)], original.Bytes[static_cast<std::size_t>(a)])
                << "address " << a;
    }
    EXPECT_GT(written, 0);
}

}  // namespace
}  // namespace k26
