// The row kit: a dialog built, captioned, filled, loaded, stored, chained
// and printed from one table.
#include "ui/common/control_rows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26::test {
namespace {

struct KitRecord {
    std::uint8_t Mode = 0;
    std::int16_t Delay = 0;
    std::uint8_t Channel = 0;
    std::uint8_t Beep = 0;
};
struct OtherRecord {
    std::uint8_t Mode = 0;
};

// Places in whole pixels at 96 DPI, so that they read back as set.
const ControlTable& KitTable() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmKit", .Caption = 2400, .Width = 6000, .Height = 3600, .Labels = {.Gap = 105}},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Caption = 2402, .Place = {2280, 240, 1500, 330},
             .ItemIds = {2430, 2431}, .Field = &KitRecord::Mode, .Tab = 2, .Print = {1, 10, 50}},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Literal = "Delay", .Place = {2280, 720, 1500, 330},
             .Items = [] { return ListItems{"0.5", "0.6", "0.7"}; }, .Field = &KitRecord::Delay,
             .Value = {.Offset = 5}, .Tab = 1, .Print = {2, 10, 35}},
            {.Name = {"Combo1", 2}, .Label = {"Label1", 2}, .CaptionText = [] { return std::string("Channel"); },
             .Place = {4500, 720, 900, 330}, .Items = [] { return ListItems{"2", "6", "11"}; },
             .Field = &KitRecord::Channel,
             .Value = {.NoItemShowsFirst = false,
                       .Text = [](int v) { return std::to_string(v - 1); },
                       .Value = [](const std::string& t) { return t.empty() ? 0 : std::stoi(t) + 1; }},
             .Hidden = true, .Print = {2, 55, 75}},
            {.Kind = Frame, .Name = {"Frame1"}, .Literal = "Group", .Place = {240, 1200, 3000, 1005},
             .Print = {3, 10}},
            {.Kind = Check, .Name = {"Check1"}, .Literal = "Beep", .Place = {120, 300, 2400, 330}, .In = {"Frame1"},
             .Field = &KitRecord::Beep, .Tab = 3, .Print = {4, 15, 50}},
            {.Kind = Text, .Name = {"Text1"}, .Label = {"Label2"}, .Literal = "Name",
             .Place = {3600, 2400, 1200, 330}, .LabelPlace = TwipsPlace{2400, 2400, 600, 255}, .Tab = 4},
            {.Kind = Label, .Name = {"Label3"}, .Literal = "fixed", .Place = {120, 3000, 1005, 255}},
            // Never filled, edits nothing.
            {.Name = {"Combo1", 3}, .Place = {4500, 240, 900, 330}, .Hidden = true},
        }};
    return table;
}

// A label row before the control it stands beside, a control of the
// dialog's own making between rows, and a list that keeps its field while
// nothing is selected.
const ControlTable& MadeTable() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmMade", .Labels = {.Gap = 105}},
        .Rows = {
            {.Kind = Label, .Name = {"Label1"}, .Beside = {"Combo1", 1}, .Literal = "Mode",
             .Place = {120, 270, 1200, 270}, .Print = {1, 10}},
            {.Name = {"Combo1", 0}, .Place = {2280, 720, 1500, 330}, .Items = [] { return ListItems{"a", "b"}; },
             .Field = &KitRecord::Delay, .Value = {.NoItemShowsFirst = false, .NoItemKeeps = true}, .Tab = 1},
            {.Kind = Check, .Name = {"Grid"}, .Literal = "not a check box", .Place = {120, 1200, 3000, 900},
             .Make = [](QWidget* parent) -> QWidget* { return new QPlainTextEdit(parent); }, .Hidden = true},
            {.Name = {"Combo1", 1}, .Place = {2280, 240, 1500, 330},
             .Items = [] { return ListItems{"30", "40", "50"}; }, .Field = &KitRecord::Mode,
             .Value = {.Item = [](int v) { return v % 10 == 0 ? v / 10 - 3 : -1; },
                       .ItemValue = [](int i) { return 30 + 10 * i; },
                       .NoItemShowsFirst = false,
                       .NoItemKeeps = true},
             .Tab = 2, .Print = {1, -1, 50}},
        }};
    return table;
}

// Rows on a page the dialog built, a button among them.
const ControlTable& PageTable() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmPaged"},
        .Rows = {
            {.Name = {"Combo1", 0}, .Place = {120, 120, 900, 330}, .In = {"Page", 1}, .Tab = 2},
            {.Name = {"Combo1", 2}, .Place = {120, 600, 900, 330}, .In = {"Page", 1}, .Tab = 3},
            {.Kind = Button, .Name = {"Command1"}, .Literal = "Special", .Place = {1200, 120, 1200, 375},
             .In = {"Page", 1}, .Tab = 1},
        }};
    return table;
}

// Rules beyond the usual: a fallback item, a list that keeps a value it
// cannot show, a label that stands its own way.
const ControlTable& RuleTable() {
    static const ControlTable table{
        .Form = {.Name = "FrmRules", .Labels = {.Gap = 105}},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Literal = "Gap", .Place = {2280, 240, 1500, 330},
             .Items = [] { return ListItems{"0.5", "0.6", "0.7", "0.8"}; }, .Field = &KitRecord::Delay,
             .Value = {.Offset = 5, .Fallback = 2}},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Literal = "Mode", .Place = {2280, 720, 1500, 330},
             .Labels = LabelLayout{.Gap = 210, .Drop = 60}, .ItemIds = {2430, 2431}, .Field = &KitRecord::Mode,
             .Value = {.NoItemShowsFirst = false, .NoItemKeeps = true}},
        }};
    return table;
}

class KitForm : public Dialog {
public:
    KitForm() : rows(KitTable()) {
        rows.Build(this);
        rows.Bind("Combo1", Combo1);
        rows.OnClick("Combo1", [this](int i) { clicks.push_back(i); });
        rows.OnClick("Check1", [this](int i) { clicks.push_back(100 + i); });
        const OkCancelButtons b = AddOkCancel(this, {2400, 3000, 1200, 390}, {3700, 3000, 1200, 390}, {}, {});
        OK = b.OK;
        Cancel = b.Cancel;
    }
    ControlRows rows;
    std::array<ListBox*, 4> Combo1{};
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    std::vector<int> clicks;
};

using ControlRowsTest = UiTest;

// The controls Tab visits, from the form on.
QStringList TabChain(QWidget& form) {
    QStringList chain;
    QWidget* w = &form;
    for (int n = 0; n < 100; ++n) {
        w = w->nextInFocusChain();
        if (w == &form) break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&form)) chain << w->objectName();
    }
    return chain;
}

TEST_F(ControlRowsTest, BuildNamesPlacesAndHidesEveryRowInTableOrder) {
    KitForm f;
    EXPECT_EQ(f.objectName(), "FrmKit");
    EXPECT_EQ(f.size(), QSize(TwipsToPixelsX(6000), TwipsToPixelsY(3600)));
    // Each label just before its control, in table order.
    QStringList order;
    for (QObject* child : f.children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !qobject_cast<QPushButton*>(w)) order << w->objectName();
    EXPECT_EQ(order, (QStringList{"Label1_0", "Combo1_0", "Label1_1", "Combo1_1", "Label1_2", "Combo1_2", "Frame1",
                                  "Label2", "Text1", "Label3", "Combo1_3"}));
    EXPECT_EQ(GeometryTwips(f.Combo1[1]), (TwipsRect{2280, 720, 1500, 330}));
    auto* check = f.rows.Get<CheckBox>("Check1");
    EXPECT_EQ(check->parentWidget(), f.rows.Get<QGroupBox>("Frame1"));
    EXPECT_EQ(GeometryTwips(check), (TwipsRect{120, 300, 2400, 330}));
    // A label without a place of its own starts level with its control.
    EXPECT_EQ(GeometryTwips(f.rows.Get<QLabel>("Label1", 1)).Top, 720 + 30);
    EXPECT_EQ(GeometryTwips(f.rows.Get<QLabel>("Label2")), (TwipsRect{2400, 2400, 600, 255}));
    EXPECT_NE(f.rows.Get<TextBox>("Text1"), nullptr);
    EXPECT_TRUE(f.Combo1[2]->isHidden());
    EXPECT_TRUE(f.rows.Get<QLabel>("Label1", 2)->isHidden());
    EXPECT_FALSE(f.Combo1[0]->isHidden());
    EXPECT_EQ(f.rows.Controls().size(), KitTable().Rows.size());
}

TEST_F(ControlRowsTest, CaptionsLabelsAndPlacesThemTheGapLeftOfTheirControls) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        KitForm f;
        f.rows.Caption();
        EXPECT_EQ(f.windowTitle(), LangText(2400));
        EXPECT_EQ(f.rows.Get<QLabel>("Label1", 0)->text(), LangText(2402));
        EXPECT_EQ(f.rows.Get<QLabel>("Label1", 1)->text(), "Delay");
        EXPECT_EQ(f.rows.Get<QLabel>("Label1", 2)->text(), "Channel");
        EXPECT_EQ(f.rows.Get<QGroupBox>("Frame1")->title(), "Group");
        EXPECT_EQ(f.rows.Get<CheckBox>("Check1")->text(), "Beep");
        EXPECT_EQ(f.rows.Get<QLabel>("Label3")->text(), "fixed");
        EXPECT_EQ(f.OK->text(), LangText(101));
        for (int i : {0, 1, 2}) {
            const QLabel* label = f.rows.Get<QLabel>("Label1", i);
            EXPECT_EQ(label->width(), label->sizeHint().width()) << i;
            EXPECT_EQ(label->x() + label->width(), f.Combo1[i]->x() - TwipsToPixelsX(105)) << i;
            EXPECT_EQ(label->y(), f.Combo1[i]->y() + TwipsToPixelsY(30)) << i;
        }
        // A label with a place of its own stays there.
        EXPECT_EQ(GeometryTwips(f.rows.Get<QLabel>("Label2")), (TwipsRect{2400, 2400, 600, 255}));
        EXPECT_EQ(f.rows.Get<QLabel>("Label2")->text(), "Name");
    }
}

TEST_F(ControlRowsTest, FillLoadAndStoreGoThroughEachRowsFieldAndValueRule) {
    KitForm f;
    f.rows.Fill();
    EXPECT_EQ(f.Combo1[0]->Items(), (QStringList{LangText(2430), LangText(2431)}));
    EXPECT_EQ(f.Combo1[1]->Items(), (QStringList{"0.5", "0.6", "0.7"}));
    EXPECT_EQ(f.Combo1[3]->ListCount(), 0);

    KitRecord r{.Mode = 1, .Delay = 6, .Channel = 7, .Beep = 1};
    f.rows.Load(r);
    EXPECT_EQ(f.Combo1[0]->ListIndex(), 1);
    EXPECT_EQ(f.Combo1[1]->Text(), "0.6");
    EXPECT_EQ(f.Combo1[2]->Text(), "6");
    EXPECT_EQ(f.rows.Get<CheckBox>("Check1")->Value(), 1);
    // Showing a value runs the click as the user's pick does, in table order.
    EXPECT_EQ(f.clicks, (std::vector<int>{0, 1, 2, 99}));

    // Values without an item: item 0 by the usual rule, nothing by the
    // channel's.
    f.rows.Load(KitRecord{.Mode = 9, .Delay = 2, .Channel = 50, .Beep = 2});
    EXPECT_EQ(f.Combo1[0]->ListIndex(), 0);
    EXPECT_EQ(f.Combo1[1]->ListIndex(), 0);
    EXPECT_EQ(f.Combo1[2]->ListIndex(), -1);
    EXPECT_EQ(f.rows.Get<CheckBox>("Check1")->Value(), 0);

    f.Combo1[1]->SetListIndex(2);
    f.Combo1[2]->SetListIndex(2);
    // Values none of the stores give, so each field shows whether it was stored.
    KitRecord stored{.Mode = 3, .Delay = 3, .Channel = 3, .Beep = 3};
    f.rows.Store(stored, f.Combo1[1]);  // one control: one field
    EXPECT_EQ(stored.Delay, 7);
    EXPECT_EQ(stored.Mode, 3);
    EXPECT_EQ(stored.Channel, 3);
    EXPECT_EQ(stored.Beep, 3);
    f.rows.Store(stored);
    EXPECT_EQ(stored.Mode, 0);
    EXPECT_EQ(stored.Delay, 7);
    EXPECT_EQ(stored.Channel, 12);
    EXPECT_EQ(stored.Beep, 0);
}

TEST_F(ControlRowsTest, AFallbackItemAListThatKeepsItsValueAndARowsOwnLabelLayout) {
    Dialog form;
    ControlRows rows(RuleTable());
    rows.Build(&form);
    rows.Caption();
    rows.Fill();
    auto* gap = rows.Get<ListBox>("Combo1", 0);
    auto* mode = rows.Get<ListBox>("Combo1", 1);
    // The table's labels and the row's own.
    const QLabel* first = rows.Get<QLabel>("Label1", 0);
    const QLabel* second = rows.Get<QLabel>("Label1", 1);
    EXPECT_EQ(first->y(), gap->y() + TwipsToPixelsY(30));
    EXPECT_EQ(first->x() + first->width(), gap->x() - TwipsToPixelsX(105));
    EXPECT_EQ(second->y(), mode->y() + TwipsToPixelsY(60));
    EXPECT_EQ(second->x() + second->width(), mode->x() - TwipsToPixelsX(210));

    KitRecord r{.Mode = 9, .Delay = 40};
    rows.Load(r);
    EXPECT_EQ(gap->ListIndex(), 2);  // no item for 40: the fallback
    EXPECT_EQ(mode->ListIndex(), -1);
    rows.Store(r);
    EXPECT_EQ(r.Delay, 7);  // the fallback's value
    EXPECT_EQ(r.Mode, 9);   // nothing selected: kept
    rows.Store(r, mode);
    EXPECT_EQ(r.Mode, 9);
    mode->SetListIndex(1);
    rows.Store(r);
    EXPECT_EQ(r.Mode, 1);
}

// Labels level with the middle of their controls (a tall list makes the
// middle differ from the usual drop), and one control's field shown alone,
// its click running, the others left as they are.
const ControlTable& CentredTable() {
    static const ControlTable table{
        .Form = {.Name = "FrmCentred", .Labels = {.Gap = 105, .Centre = true}},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Literal = "Gap", .Place = {2280, 240, 1500, 600},
             .Items = [] { return ListItems{"0.5", "0.6", "0.7"}; }, .Field = &KitRecord::Delay,
             .Value = {.Offset = 5}},
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Literal = "Mode", .Place = {2280, 1200, 1500, 330},
             .ItemIds = {2430, 2431}, .Field = &KitRecord::Mode},
        }};
    return table;
}

TEST_F(ControlRowsTest, CentredLabelsAndOneControlsFieldShownAlone) {
    Dialog form;
    ControlRows rows(CentredTable());
    rows.Build(&form);
    rows.Caption();
    rows.Fill();
    auto* gap = rows.Get<ListBox>("Combo1", 0);
    auto* mode = rows.Get<ListBox>("Combo1", 1);
    const QLabel* label = rows.Get<QLabel>("Label1", 0);
    EXPECT_EQ(label->y(), gap->y() + (gap->height() - label->height()) / 2);
    EXPECT_NE(label->y(), gap->y() + TwipsToPixelsY(30));
    EXPECT_EQ(label->x() + label->width(), gap->x() - TwipsToPixelsX(105));

    int clicks = 0;
    gap->SetOnClick([&clicks] { ++clicks; });
    const KitRecord r{.Mode = 1, .Delay = 6};
    rows.Load(r, gap);
    EXPECT_EQ(gap->ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mode->ListIndex(), -1);
    rows.Load(r, mode);
    EXPECT_EQ(mode->ListIndex(), 1);
    EXPECT_THROW(rows.Load(r, &form), std::logic_error);
}

TEST_F(ControlRowsTest, ChainTabsFollowsTheTabPlacesThenTheControlsAfter) {
    KitForm f;
    f.rows.ChainTabs({f.OK, f.Cancel});
    EXPECT_EQ(TabChain(f), (QStringList{"Combo1_1", "Combo1_0", "Check1", "Text1", "CommandOK", "CommandCancel"}));
}

TEST_F(ControlRowsTest, PrintedLinesHoldTheirRowsSideBySideInLineOrder) {
    KitForm f;
    const std::vector<PrintedLine> lines = f.rows.PrintedLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Line, 1);
    ASSERT_EQ(lines[1].Items.size(), 4u);
    const QWidget* expected[] = {f.rows.Get<QLabel>("Label1", 1), f.Combo1[1], f.rows.Get<QLabel>("Label1", 2),
                                 f.Combo1[2]};
    const double at[] = {10, 35, 55, 75};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[1].Items[i].Control, expected[i]) << i;
        EXPECT_EQ(lines[1].Items[i].At, at[i]) << i;
        EXPECT_EQ(lines[1].Items[i].Caption, i % 2 == 0) << i;
    }
    ASSERT_EQ(lines[2].Items.size(), 1u);  // the frame's caption alone
    EXPECT_TRUE(lines[2].Items[0].Caption);
    ASSERT_EQ(lines[3].Items.size(), 2u);  // the check box: its caption and its tick
    EXPECT_EQ(lines[3].Items[0].Control, lines[3].Items[1].Control);
    const std::vector<PrintedLine> some = f.rows.PrintedLines(2, 3);
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some.front().Line, 2);
    EXPECT_EQ(some.back().Line, 3);
}

TEST_F(ControlRowsTest, RowsStandOnAParentTheDialogBuiltAndButtonsClickAndTab) {
    Dialog form;
    QWidget* page = NewControl<QWidget>(&form, QStringLiteral("Page_1"), {60, 60, 3000, 2000});
    ControlRows rows(PageTable());
    rows.Build(&form, {{{"Page", 1}, page}});
    rows.Caption();
    auto* button = rows.Get<QPushButton>("Command1");
    EXPECT_EQ(button->parentWidget(), page);
    EXPECT_EQ(rows.Get<ListBox>("Combo1", 2)->parentWidget(), page);
    EXPECT_EQ(button->text(), "Special");
    EXPECT_FALSE(button->autoDefault());
    EXPECT_FALSE(button->isDefault());
    int clicked = 0;
    rows.OnClick("Command1", [&clicked](int index) { clicked += 10 + index; });
    button->click();
    EXPECT_EQ(clicked, 9);
    // The form leaves Combo1(1) out on purpose.
    std::array<ListBox*, 3> lists{};
    rows.Bind("Combo1", lists, {1});
    EXPECT_EQ(lists[0], rows.Get<ListBox>("Combo1", 0));
    EXPECT_EQ(lists[1], nullptr);
    EXPECT_EQ(lists[2], rows.Get<ListBox>("Combo1", 2));
    EXPECT_THROW(rows.Bind("Combo1", lists), std::logic_error);
    rows.ChainTabs();
    // The chain is a ring; its first control keeps the place it was built in
    // (here last), the others follow it.
    EXPECT_EQ(TabChain(form), (QStringList{"Combo1_0", "Combo1_2", "Command1"}));
}

TEST_F(ControlRowsTest, ControlsOfTheDialogsMakingAndLabelsBuiltBeforeTheirControlKeepTheTablesOrder) {
    Dialog form;
    ControlRows rows(MadeTable());
    rows.Build(&form);
    // Built in table order: the label first, the made control between the
    // lists, named, placed and hidden like the others; its kind is not used.
    QStringList order;
    for (QObject* child : form.children())
        if (auto* w = qobject_cast<QWidget*>(child)) order << w->objectName();
    EXPECT_EQ(order, (QStringList{"Label1", "Combo1_0", "Grid", "Combo1_1"}));
    auto* made = rows.Get<QPlainTextEdit>("Grid");
    EXPECT_EQ(made->parentWidget(), &form);
    EXPECT_EQ(GeometryTwips(made), (TwipsRect{120, 1200, 3000, 900}));
    EXPECT_TRUE(made->isHidden());
    EXPECT_THROW(rows.Get<CheckBox>("Grid"), std::logic_error);
    for (int language : {1, 2}) {
        UseLanguage(language);
        rows.Caption();
        // The label row, captioned, ends the gap left of the control it
        // stands beside; it stays at its own height.
        const QLabel* label = rows.Get<QLabel>("Label1");
        const ListBox* list = rows.Get<ListBox>("Combo1", 1);
        EXPECT_EQ(label->text(), "Mode");
        EXPECT_EQ(label->width(), label->sizeHint().width());
        EXPECT_EQ(label->x() + label->width(), list->x() - TwipsToPixelsX(105));
        EXPECT_EQ(GeometryTwips(label).Top, 270);
        EXPECT_EQ(made->toPlainText(), QString());  // the kit captions nothing it does not know
    }
    const std::vector<PrintedLine> lines = rows.PrintedLines();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].Items.size(), 2u);
    EXPECT_EQ(lines[0].Items[0].Control, rows.Get<QLabel>("Label1"));
    EXPECT_TRUE(lines[0].Items[0].Caption);
    EXPECT_EQ(lines[0].Items[1].Control, rows.Get<ListBox>("Combo1", 1));
}

TEST_F(ControlRowsTest, AListByARuleOfItsOwnShowsAndStoresThroughItAndMayKeepAValueWithoutItem) {
    Dialog form;
    ControlRows rows(MadeTable());
    rows.Build(&form);
    rows.Fill();
    auto* lengths = rows.Get<ListBox>("Combo1", 1);
    auto* plain = rows.Get<ListBox>("Combo1", 0);
    rows.Load(KitRecord{.Mode = 40, .Delay = 1});
    EXPECT_EQ(lengths->Text(), "40");
    EXPECT_EQ(plain->ListIndex(), 1);
    KitRecord r{.Mode = 0, .Delay = 0};
    lengths->SetListIndex(2);
    rows.Store(r);
    EXPECT_EQ(r.Mode, 50);
    EXPECT_EQ(r.Delay, 1);
    // Values without an item (the rule's item beyond the list too) select
    // nothing, and a store keeps what the record holds; a pick stores again.
    rows.Load(KitRecord{.Mode = 35, .Delay = 9});
    EXPECT_EQ(lengths->ListIndex(), -1);
    EXPECT_EQ(plain->ListIndex(), -1);
    rows.Load(KitRecord{.Mode = 90, .Delay = -1});
    EXPECT_EQ(lengths->ListIndex(), -1);
    KitRecord kept{.Mode = 35, .Delay = 9};
    rows.Store(kept);
    rows.Store(kept, lengths);
    EXPECT_EQ(kept.Mode, 35);
    EXPECT_EQ(kept.Delay, 9);
    lengths->SetListIndex(0);
    rows.Store(kept, lengths);
    EXPECT_EQ(kept.Mode, 30);
}

TEST_F(ControlRowsTest, NamesAndRecordsTheTableLacksAreFaultsOfTheProgram) {
    KitForm f;
    EXPECT_THROW(f.rows.Get<ListBox>("Combo9"), std::logic_error);
    EXPECT_THROW(f.rows.Get<CheckBox>("Combo1", 0), std::logic_error);  // a list, not a check box
    std::array<ListBox*, 5> five{};
    EXPECT_THROW(f.rows.Bind("Combo1", five), std::logic_error);  // no Combo1(4)
    EXPECT_THROW(f.rows.OnClick("Text1", [](int) {}), std::logic_error);
    KitRecord r;
    EXPECT_THROW(f.rows.Store(r, f.OK), std::logic_error);
    OtherRecord other;
    EXPECT_THROW(f.rows.Load(other), std::logic_error);
}

}  // namespace
}  // namespace k26::test
