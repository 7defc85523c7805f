#pragma once
// Loading the channel editor on a prepared channel table, and building the
// channel records the tests store.
#include <QApplication>
#include <QTest>
#include <memory>
#include <ostream>

#include "channel_test_env.h"
#include "core/channels/channel_table.h"
#include "core/texts/fixed_text_fill.h"
#include "core/texts/lang_text.h"
#include "support/qt/waits.h"
#include "ui/channels/frm_ch_edit.h"

// Readable QString output in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace k26::test {

// A channel in use on `rx` (9 stored digits) with everything else at its
// blank-record value.
inline ChannelRecord StoredChannel(int id, const char* rx, const char* offset = "000000000",
                                   int shift = 0) {
    ChannelRecord ch = EmptyChannelRecord(id);
    ch.Used = 1;
    ch.RxFreq = Stored9(rx);
    ch.TxOffset = Stored9(offset);
    ch.ShiftDir = static_cast<std::int16_t>(shift);
    return ch;
}

class ChEditTest : public ChannelEditorTest {
protected:
    ChEditTest() { SetSwitches(true, true, true); }

    void SetSwitches(bool dtmf, bool twoTone, bool fiveTone) {
        Data().FeatureSwitches.DtmfOn = dtmf ? 1 : 0;
        Data().FeatureSwitches.TwoToneOn = twoTone ? 1 : 0;
        Data().FeatureSwitches.FiveToneOn = fiveTone ? 1 : 0;
    }

    // Appends a channel to the working table.
    void Put(const ChannelRecord& ch) {
        Data().Channels[static_cast<std::size_t>(Data().Radio.ChannelCount)] = ch;
        ++Data().Radio.ChannelCount;
    }

    ChannelRecord& Slot(int s) { return Data().Channels[static_cast<std::size_t>(s)]; }

    // The editor loaded for `id`, as the grid opens it.
    std::unique_ptr<FrmCHEdit> Open(int id) {
        Program().EditedChannelId = static_cast<std::int16_t>(id);
        return std::make_unique<FrmCHEdit>();
    }
    // The editor loaded for `id` as printing loads it.
    std::unique_ptr<FrmCHEdit> OpenHidden(int id) {
        Program().EditedChannelId = static_cast<std::int16_t>(id);
        return LoadHidden<FrmCHEdit>();
    }

    // Shown and active, for tests of keys and focus.
    void ShowActive(FrmCHEdit& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(WaitUntilActive(dialog));
    }
};

inline QString LangQ(int id) { return QString::fromStdString(GetLangText(id)); }

}  // namespace k26::test

namespace k26 {
// Channel records field by field in failure messages.
inline void PrintTo(const ChannelRecord& c, std::ostream* os) {
    auto t = [](const auto& f) { return std::string(f.data(), f.size()); };
    *os << "{Id " << c.Id << " Used " << c.Used << " Skip " << c.ScanSkip << " Rx '" << t(c.RxFreq)
        << "' Off '" << t(c.TxOffset) << "' Name '" << t(c.Name) << "' Step " << c.Step << " Inh "
        << c.TxInhibit << " Bw " << c.Bandwidth << " TxInv " << c.TxDcsInvert << " TxHi " << c.TxDcsHigh
        << " Rel " << c.SignalRelation << " Sp " << c.Spare1 << "," << c.Spare2 << "," << c.Spare3 << ","
        << c.Spare4 << " Shift " << c.ShiftDir << " Pow " << c.TxPower << " Talk " << c.Talkaround
        << " RxInv " << c.RxDcsInvert << " RxHi " << c.RxDcsHigh << " Comp " << c.Compander << " Tone "
        << c.RxToneType << "/" << c.TxToneType << " Ctcss " << c.RxCtcss << "/" << c.TxCtcss << " Dcs "
        << c.RxDcs << "/" << c.TxDcs << " Kind " << c.SignalKind << " Codes " << c.DtmfCodeIndex << ","
        << c.TwoToneIndex << "," << c.FiveToneIndex << " PttId " << c.PttId << " Rev " << c.Reverse
        << " Scr " << c.Scrambler << " PttModes " << c.DtmfPttIdMode << "/" << c.FiveTonePttIdMode
        << " Sq " << c.SquelchMode << " Disp " << c.ExtraDisplay << " Busy " << c.BusyLock << " RSp "
        << c.RadioSpare << " PttDec " << c.PttIdDecode << " Code '" << t(c.PttIdCode) << "'}";
}
}  // namespace k26
