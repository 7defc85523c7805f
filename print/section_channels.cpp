// The channel section: every channel in ascending order of id, a block of
// a heading and ten rows each, at most five blocks a page. The rows are the
// channel editor's printed rows, read from its table and its controls (the
// editor loaded hidden): the captions of its labels and check boxes, and
// for each channel the entry of a list at the field's value, the on/off
// text of a tick or the printed form of a box's text (the Rx frequency,
// the name); the shift with its offset, the tones and the signalling are
// made from the channel.

#include <algorithm>
#include <map>
#include <optional>

#include "core/channels/channel_texts.h"
#include "core/frequency/frequency.h"
#include "core/print/channel_section_rules.h"
#include "core/print/print_texts.h"
#include "core/records/channel_record.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "print/control_texts.h"
#include "print/report_frame.h"
#include "print/report_sections.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/control_rows.h"

namespace k26 {
namespace {

// One printed item of a block: a caption, or the value of a row.
struct BlockItem {
    double At = 0;
    std::string Caption;              // a caption's text
    const BuiltControl* Row = nullptr;  // else the row whose value it is
};

// What the blocks read of the hidden channel editor, taken once: the
// printed lines of its table with their captions, and its lists' items.
struct ChannelEditorTexts {
    const FrmCHEdit& Editor;
    std::vector<std::vector<BlockItem>> Lines;
    std::map<const QWidget*, ListItems> Items;

    explicit ChannelEditorTexts(const FrmCHEdit& d) : Editor(d) {
        const std::vector<BuiltControl>& built = d.Rows().Controls();
        for (const PrintedLine& line : d.Rows().PrintedLines()) {
            std::vector<BlockItem> items;
            for (const PrintedItem& item : line.Items) {
                if (item.Caption) {
                    items.push_back({item.At, CaptionOf(item.Control), nullptr});
                    continue;
                }
                const auto b = std::find_if(built.begin(), built.end(),
                                            [&item](const BuiltControl& c) { return c.Control == item.Control; });
                items.push_back({item.At, {}, &*b});
                if (const auto* list = qobject_cast<const ListBox*>(item.Control))
                    Items.emplace(list, FromQt(list->Items()));
            }
            std::stable_sort(items.begin(), items.end(),
                             [](const BlockItem& a, const BlockItem& b) { return a.At < b.At; });
            Lines.push_back(std::move(items));
        }
    }

    static std::string CaptionOf(const QWidget* w) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) return TextOf(label);
        return TextOf(qobject_cast<const QAbstractButton*>(w));
    }

    const ListItems& ItemsOf(const QWidget* list) const { return Items.at(list); }
};

// The values made from the channel rather than read from a list or a tick.
std::optional<std::string> MadeValue(const ChannelEditorTexts& e, const QWidget* control, const ChannelRecord& ch) {
    static const ListItems ctcss = CtcssListTexts();
    static const ListItems dcs = DcsListTexts();
    const FrmCHEdit& d = e.Editor;
    const std::string none = GetLangText(1206);
    if (control == d.Combo2)
        return ListEntryOrNumber(e.ItemsOf(d.Combo2), ch.ShiftDir) + " " +
               OffsetDataToText(std::string_view(ch.TxOffset.data(), ch.TxOffset.size())) + " MHz";
    if (control == d.Combo1[FrmCHEdit::kRxToneTypeList])
        return ChannelToneText(ch.RxToneType, ch.RxCtcss, ch.RxDcs, ch.RxDcsInvert, ctcss, dcs, none);
    if (control == d.Combo1[FrmCHEdit::kTxToneTypeList])
        return ChannelToneText(ch.TxToneType, ch.TxCtcss, ch.TxDcs, ch.TxDcsInvert, ctcss, dcs, none);
    if (control == d.Combo1[FrmCHEdit::kKindList]) return ChannelSignallingText(ch, none);
    return std::nullopt;
}

// A row's value for a channel: the printed form of its text, the list's
// entry at the field's value, the on/off text of a tick, or the value made
// from the channel.
std::string ValueOf(const ChannelEditorTexts& e, const BuiltControl& b, const ChannelRecord& ch) {
    if (b.Row->Text) return b.Row->Text.Print(ch);
    if (std::optional<std::string> made = MadeValue(e, b.Control, ch)) return *made;
    const int value = b.Row->Field.Get(ch);
    if (qobject_cast<const ListBox*>(b.Control)) return ListEntryOrNumber(e.ItemsOf(b.Control), value);
    return OnOffOrNumber(value);
}

void PrintChannelBlock(ReportFrame& report, const ChannelEditorTexts& e, std::int16_t id,
                       const ChannelRecord& ch) {
    report.PrintHeading(GetLangText(1751) + " " + ChannelNumberText(id), 0);
    for (const std::vector<BlockItem>& line : e.Lines) {
        std::vector<RowItem> items;
        for (const BlockItem& item : line) items.push_back({item.At, item.Row ? ValueOf(e, *item.Row, ch) : item.Caption});
        report.PrintRow(items);
    }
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
