// The DTMF settings dialog's controls, one row each, in the order they are
// built.
#include <string>

#include "core/dtmf_twotone/dtmf_codes.h"
#include "core/dtmf_twotone/dtmf_lists.h"
#include "core/records/dtmf_settings.h"
#include "ui/dtmf_twotone/frm_dtmf.h"

namespace k26 {
namespace {

// Left: the frame with the code memories in one column, each box with its
// label to its left, then the Special button and the input hint.
constexpr TwipsPlace kFrame1{120, 120, 4335, 7200};
constexpr int kRowHeight = 300;
constexpr TwipsPlace Memory(int k) { return {720, 300 + k * 375, 3375, kRowHeight}; }
constexpr TwipsPlace kSpecial{720, 6360, 2160, 375};
constexpr TwipsPlace kHint{720, 6810, 3375, 255};

// Right: the column of option lists (the own-ID box among them), each with
// its label to its left; the side-tone box; then the PTT-ID, kill and stun
// codes, each box below its label.
constexpr int kRightLeft = 4680;
constexpr int kRightWidth = 4680;
constexpr int kListHeight = 315;
constexpr TwipsPlace Column(int row) { return {7080, 180 + row * 405, 2280, kListHeight}; }
constexpr TwipsPlace kCheck1{kRightLeft, 180 + 11 * 405 + 30, kRightWidth, kRowHeight};
constexpr int LowerTop(int box) { return 5040 + (box - kDtmfPttIdBotBox) * 600; }
constexpr TwipsPlace LowerLabel(int box) { return {kRightLeft, LowerTop(box), kRightWidth, 240}; }
constexpr TwipsPlace Lower(int box) { return {kRightLeft, LowerTop(box) + 240, kRightWidth, kRowHeight}; }

// The memories' labels stand 30 twips below their boxes' tops (the form's
// layout), the lists' 45 below theirs.
const LabelLayout kMemoryLabels{.Gap = 100, .Left = 120, .Width = 480, .Drop = 30, .Shrink = 60};
const LabelLayout kListLabels{.Gap = 100, .Left = kRightLeft, .Width = 1200, .Drop = 45, .Shrink = 60};

// A list shows the item its field's rule gives: a value it cannot show
// selects nothing and is kept until the user picks an item.
const ListValue kShownItem{.NoItemShowsFirst = false, .NoItemKeeps = true};

// The captions of the PTT-ID begin and end, kill and stun codes.
constexpr int kLowerCaptions[] = {60302, 60303, 60069, 60093};

// Each print line a label at 10 % and its value at 50 % (the option column)
// or 35 % (the codes).
constexpr RowPrint Option(int line) { return {line, 10, 50}; }
constexpr RowPrint Code(int line) { return {line, 10, 35}; }

ControlRow OptionList(int index, DtmfOption option, int caption, int row, int tab, int printLine) {
    return {.Name = {"Combo1", index}, .Label = {"Label3", index}, .Caption = caption, .Place = Column(row),
            .Labels = kListLabels, .Items = [option] { return DtmfOptionItems(option); },
            .Field = DtmfOptionListField(option), .Value = kShownItem, .Tab = tab, .Print = Option(printLine)};
}

std::vector<ControlRow> TableRows() {
    using enum ControlKind;
    using D = DtmfOption;
    std::vector<ControlRow> rows;
    rows.push_back({.Kind = Frame, .Name = {"Frame1"}, .Caption = 1602, .Place = kFrame1});
    // The code boxes: down the frame, then below the side tone; Tab walks
    // the memories first and the other codes last.
    for (int k = 0; k < static_cast<int>(kDtmfCodeMemoryCount); ++k) {
        rows.push_back({.Kind = Text, .Name = {"Text2", k}, .Label = {"Label1", k},
                        .CaptionText = [k] { return "M" + std::to_string(k + 1); }, .Place = Memory(k),
                        .In = {"Frame1"}, .Tab = 1 + k, .Print = Code(13 + k)});
    }
    for (int box = kDtmfPttIdBotBox; box < kDtmfCodeBoxCount; ++box) {
        const int id = kLowerCaptions[box - kDtmfPttIdBotBox];
        rows.push_back({.Kind = Text, .Name = {"Text2", box}, .Label = {"Label1", box},
                        .CaptionText = OptionCaption(id), .Place = Lower(box),
                        .LabelPlace = LowerLabel(box), .Tab = 14 + box, .Print = Code(13 + box)});
    }
    rows.push_back({.Kind = Label, .Name = {"Label2"}, .Caption = 1603, .Place = kHint, .In = {"Frame1"}});
    rows.push_back({.Kind = Button, .Name = {"CommandSpecial"}, .Caption = 3003, .Place = kSpecial,
                    .In = {"Frame1"}, .Tab = 17});
    // The code-memory list is never shown nor read; the PTT-ID mode passes
    // through its hidden list unchanged. The form has no list 4: its label
    // labels the own-ID box.
    rows.push_back({.Name = {"Combo1", FrmDTMF::kMemoryList}, .Label = {"Label3", FrmDTMF::kMemoryList},
                    .Caption = 1710, .Place = Column(0), .Labels = kListLabels, .Items = DtmfMemoryItems,
                    .Hidden = true});
    rows.push_back(OptionList(FrmDTMF::kAniOn, D::AniOn, 1740, 0, 18, 1));
    rows.push_back(OptionList(FrmDTMF::kSendTime, D::SendTime, 1741, 1, 19, 2));
    ControlRow pttIdMode = OptionList(FrmDTMF::kPttIdMode, D::PttIdMode, 1743, 0, 0, 0);
    pttIdMode.Hidden = true;
    rows.push_back(std::move(pttIdMode));
    rows.push_back({.Kind = Text, .Name = {"Text3"}, .Label = {"Label3", FrmDTMF::kOwnIdLabel}, .Caption = 3002,
                    .Place = Column(2), .Labels = kListLabels, .Tab = 20, .Print = Option(3)});
    rows.push_back(OptionList(FrmDTMF::kSeparator, D::Separator, 1604, 3, 21, 4));
    rows.push_back(OptionList(FrmDTMF::kGroup, D::Group, 1605, 4, 22, 5));
    rows.push_back(OptionList(FrmDTMF::kDecodeResponse, D::DecodeResponse, 1606, 5, 23, 6));
    rows.push_back(OptionList(FrmDTMF::kFirstDigitDelay, D::FirstDigitDelay, 1607, 6, 24, 7));
    rows.push_back(OptionList(FrmDTMF::kPreSendDelay, D::PreSendDelay, 1608, 7, 25, 8));
    rows.push_back(OptionList(FrmDTMF::kResetTime, D::ResetTime, 1609, 8, 26, 9));
    rows.push_back(OptionList(FrmDTMF::kPostSendDelay, D::PostSendDelay, 1610, 9, 27, 10));
    rows.push_back(OptionList(FrmDTMF::kPauseTime, D::PauseTime, 1611, 10, 28, 11));
    rows.push_back({.Kind = Check, .Name = {"Check1"}, .Caption = 1612, .Place = kCheck1,
                    .Field = DtmfSideToneBoxField(), .Tab = 29, .Print = Option(12)});
    return rows;
}

}  // namespace

const ControlTable& FrmDTMF::Table() {
    static const ControlTable table{
        .Form = {.Name = "FrmDTMF", .CaptionText = [] { return std::string("DTMF"); }, .Width = 9555,
                 .Height = 8040, .Labels = kMemoryLabels},
        .Rows = TableRows()};
    return table;
}

}  // namespace k26
