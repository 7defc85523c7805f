// The channel section: every channel in ascending order of id, a block of
// a heading and ten rows each, at most five blocks a page.

#include "core/records/channel_record.h"
#include "core/texts/code_page.h"
#include "core/state/data_state.h"
#include "core/texts/fixed_text.h"
#include "core/frequency/frequency.h"
#include "core/texts/lang_text.h"
#include "core/print/print_texts.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "print/control_texts.h"
#include "core/print/channel_section_rules.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26 {
namespace {

// What the blocks read of the hidden channel editor, taken once.
struct ChannelEditorTexts {
    std::string NameLabel, RxToneLabel, TxToneLabel, SignalLabel, SquelchLabel, DtmfPttLabel, FivePttLabel,
        BusyLockLabel, ScramblerLabel, TxInhibitLabel, CompanderLabel, ReverseLabel, TalkaroundLabel,
        ScanSkipLabel;
    ListItems Steps, Bandwidths, Powers, Squelch, DtmfPtt, FivePtt, BusyLock, Scrambler, Shift;

    explicit ChannelEditorTexts(const FrmCHEdit& d)
        : NameLabel(TextOf(d.Label1[FrmCHEdit::kNameLabel])),
          RxToneLabel(TextOf(d.Label2[FrmCHEdit::kRxToneTypeList])),
          TxToneLabel(TextOf(d.Label2[FrmCHEdit::kTxToneTypeList])),
          SignalLabel(TextOf(d.Label2[FrmCHEdit::kKindList])),
          SquelchLabel(TextOf(d.Label2[FrmCHEdit::kSquelchList])),
          DtmfPttLabel(TextOf(d.Label2[FrmCHEdit::kDtmfPttIdList])),
          FivePttLabel(TextOf(d.Label2[FrmCHEdit::kFiveTonePttIdList])),
          BusyLockLabel(TextOf(d.Label2[FrmCHEdit::kBusyLockList])),
          ScramblerLabel(TextOf(d.Label2[FrmCHEdit::kScramblerList])),
          TxInhibitLabel(TextOf(d.Check1)),
          CompanderLabel(TextOf(d.Check5)),
          ReverseLabel(TextOf(d.Check4[FrmCHEdit::kReverseBox])),
          TalkaroundLabel(TextOf(d.Check4[FrmCHEdit::kTalkaroundBox])),
          ScanSkipLabel(TextOf(d.Check6)),
          Steps(FromQt(d.Combo1[FrmCHEdit::kStepList]->Items())),
          Bandwidths(FromQt(d.Combo1[FrmCHEdit::kBandwidthList]->Items())),
          Powers(FromQt(d.Combo1[FrmCHEdit::kPowerList]->Items())),
          // All five modes; the shown list offers only those the signalling allows.
          Squelch(FromQt(d.Combo1[FrmCHEdit::kSquelchFullList]->Items())),
          DtmfPtt(FromQt(d.Combo1[FrmCHEdit::kDtmfPttIdList]->Items())),
          FivePtt(FromQt(d.Combo1[FrmCHEdit::kFiveTonePttIdList]->Items())),
          BusyLock(FromQt(d.Combo1[FrmCHEdit::kBusyLockList]->Items())),
          Scrambler(FromQt(d.Combo1[FrmCHEdit::kScramblerList]->Items())),
          Shift(FromQt(d.Combo2->Items())) {}
};

void PrintChannelBlock(ReportFrame& report, const ChannelEditorTexts& e, std::int16_t id,
                       const ChannelRecord& ch) {
    static const ListItems ctcss = CtcssListTexts();
    static const ListItems dcs = DcsListTexts();
    const std::string none = GetLangText(1206);
    report.PrintHeading(GetLangText(1751) + " " + ChannelNumberText(id), 0);

    const std::string rx = FreqDataToText(std::string_view(ch.RxFreq.data(), ch.RxFreq.size())) + " MHz";
    const std::string shift = ListEntryOrNumber(e.Shift, ch.ShiftDir) + " " +
                              OffsetDataToText(std::string_view(ch.TxOffset.data(), ch.TxOffset.size())) + " MHz";
    const std::string rxTone =
        ChannelToneText(ch.RxToneType, ch.RxCtcss, ch.RxDcs, ch.RxDcsInvert, ctcss, dcs, none);
    const std::string txTone =
        ChannelToneText(ch.TxToneType, ch.TxCtcss, ch.TxDcs, ch.TxDcsInvert, ctcss, dcs, none);

    auto row = [&report](std::string a, std::string b, std::string c, std::string d) {
        report.PrintRow({{10, std::move(a)}, {30, std::move(b)}, {55, std::move(c)}, {75, std::move(d)}});
    };
    row(GetLangText(1101), rx, GetLangText(1102), shift);
    row(e.NameLabel, DecodeFieldText(TrimAtNull(ch.Name)), GetLangText(1104), ListEntryOrNumber(e.Steps, ch.Step));
    row(GetLangText(1106), ListEntryOrNumber(e.Bandwidths, ch.Bandwidth), GetLangText(1109),
        ListEntryOrNumber(e.Powers, ch.TxPower));
    row(e.RxToneLabel, rxTone, e.TxToneLabel, txTone);
    row(e.SignalLabel, ChannelSignallingText(ch, none), e.SquelchLabel, ListEntryOrNumber(e.Squelch, ch.SquelchMode));
    row(e.DtmfPttLabel, ListEntryOrNumber(e.DtmfPtt, ch.DtmfPttIdMode), e.FivePttLabel,
        ListEntryOrNumber(e.FivePtt, ch.FiveTonePttIdMode));
    row(e.BusyLockLabel, ListEntryOrNumber(e.BusyLock, ch.BusyLock), e.ScramblerLabel,
        ListEntryOrNumber(e.Scrambler, ch.Scrambler));
    row(e.TxInhibitLabel, OnOffOrNumber(ch.TxInhibit), e.CompanderLabel, OnOffOrNumber(ch.Compander));
    row(e.ReverseLabel, OnOffOrNumber(ch.Reverse), e.TalkaroundLabel, OnOffOrNumber(ch.Talkaround));
    report.PrintRow({{10, e.ScanSkipLabel}, {30, OnOffOrNumber(ch.ScanSkip)}});
}

}  // namespace

void Prt_UHFChannel(ReportFrame& report) {
    const DataState& data = Data();
    const std::string heading = GetLangText(3009);
    const std::vector<std::int16_t> ids = SortedChannelIds(data.Channels, data.Radio.ChannelCount);
    if (ids.empty()) {
        report.BeginSection(heading, 1);
        report.EndSection();
        return;
    }
    // Loaded once for the section; it goes on every path out of here.
    const auto editor = LoadHidden<FrmCHEdit>(nullptr);
    const ChannelEditorTexts texts(*editor);

    report.BeginSection(heading);
    int blocksOnPage = 0;
    for (std::int16_t id : ids) {
        if (ChannelBlockStartsPage(blocksOnPage, report.Fits(kChannelBlockLines))) {
            report.ContinuePage();
            blocksOnPage = 0;
        }
        const ChannelRecord* ch = FindChannel(data.Channels, data.Radio.ChannelCount, id);
        PrintChannelBlock(report, texts, id, *ch);
        ++blocksOnPage;
    }
    report.EndSection();
}

}  // namespace k26
