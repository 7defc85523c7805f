// The row kit's text rows (a field on the text path, a row of boxes, a text
// the record makes), rows that come up only with some values, rows shown
// but stored elsewhere, and values a dialog shows its own way.
#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/texts/record_text.h"
#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/control_rows.h"

namespace k26::test {
namespace {

// The record the text rows read and write. Code and Tag are fixed-width byte fields, so the checks
// below compare their raw bytes, padding included.
struct TextRecord {
    std::uint8_t Mode = 0;
    std::int16_t Delay = 0;
    std::uint8_t Beep = 0;
    FixedText<5> Code{};
    FixedText<3> Tag{};
};

// Copies every byte of the fixed text, embedded NULs and blanks too, so a comparison sees the
// padding as well as the text.
std::string Bytes(const FixedText<5>& f) { return std::string(f.data(), f.size()); }
std::string Bytes(const FixedText<3>& f) { return std::string(f.data(), f.size()); }

// A made text over Delay. For example, Delay 6 shows as "60 ms". Storing "90 ms" gives 90 from
// std::stoi, which reads only the leading digits, and 90 / 10 stores 9. Print gives "delay 9".
const RecordText kDelay = RecordText::Made<TextRecord>({
    .Show = [](const TextRecord& r) { return std::to_string(r.Delay * 10) + " ms"; },
    .Store = [](TextRecord& r, std::string_view box) { r.Delay = static_cast<std::int16_t>(std::stoi(std::string(box)) / 10); },
    .Print = [](const TextRecord& r) { return "delay " + std::to_string(r.Delay); },
});

// The tests reach Rows[3] (Text1) and Rows[8] (Text4) by position, so inserting or reordering rows
// here breaks them. The first Text2 row holds the three-byte Tag for all three boxes, one byte
// each; the other two Text2 rows carry no text of their own.
const ControlTable& TextTable() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmTexts"},
        .Rows = {
            {.Name = {"Combo1", 0}, .Place = {2280, 240, 1500, 330}, .Items = [] { return ListItems{"off", "on"}; },
             .Field = &TextRecord::Mode},
            // Up with mode 1 only; the check box never shows, and is stored
            // by the dialog.
            {.Name = {"Combo1", 1}, .Place = {2280, 720, 1500, 330},
             .Items = [] { return ListItems{"a", "b", "c"}; }, .Field = &TextRecord::Delay,
             .When = ShownWith{&TextRecord::Mode, {1}}},
            {.Kind = Check, .Name = {"Check1"}, .Place = {120, 1200, 2400, 330}, .Field = &TextRecord::Beep,
             .When = ShownWith{&TextRecord::Mode, {1}}, .ShowOnly = true, .Hidden = true},
            {.Kind = Text, .Name = {"Text1"}, .Place = {2280, 1200, 1200, 330},
             .Text = RecordText::Field(&TextRecord::Code, TextPadding::NulThenBlanks), .Print = {1, 10, 50}},
            {.Kind = Text, .Name = {"Text2", 0}, .Place = {2280, 1680, 255, 330},
             .Text = RecordText::Field(&TextRecord::Tag, TextPadding::Blanks),
             .Boxes = {.Count = 3, .BlankShowsEmpty = true}},
            {.Kind = Text, .Name = {"Text2", 1}, .Place = {2520, 1680, 255, 330}},
            {.Kind = Text, .Name = {"Text2", 2}, .Place = {2760, 1680, 255, 330}},
            {.Kind = Text, .Name = {"Text3"}, .Place = {2280, 2160, 1200, 330}, .Text = kDelay},
            // Shows only what another field holds.
            {.Kind = Text, .Name = {"Text4"}, .Place = {2280, 2640, 1200, 330},
             .Text = RecordText::Made<TextRecord>({.Show = [](const TextRecord& r) {
                 // Only Show is given, so a store through Text4 writes nothing and its print is
                 // empty.
                 return std::string(r.Mode == 1 ? "on" : "off");
             }})},
        }};
    return table;
}

// Builds and fills in the constructor, so each test starts with filled lists and nothing loaded.
class TextForm : public Dialog {
public:
    TextForm() : rows(TextTable()) {
        rows.Build(this);
        rows.Fill();
    }
    // Both lookups go through Get, which the kit's tests show throwing std::logic_error for a name
    // the table lacks or a control of another kind.
    TextBox* Box(const char* name, int index = -1) const { return rows.Get<TextBox>(name, index); }
    ListBox* List(int index) const { return rows.Get<ListBox>("Combo1", index); }
    ControlRows rows;
};

using ControlRowsTexts = UiTest;

TEST_F(ControlRowsTexts, TextRowsShowStoreAndPrintTheirRecordText) {
    TextForm f;
    TextRecord r{.Mode = 1, .Delay = 6};
    // A byte Windows-1252 does not define shows as the replacement
    // character and is kept on the text path.
    SetFixedText(r.Code, "\x81" "A");
    r.Tag = {'X', ' ', 'Y'};
    f.rows.Load(r);
    EXPECT_EQ(f.Box("Text1")->Text(), QString::fromUtf8("\xEF\xBF\xBD" "A"));
    // With BlankShowsEmpty, Tag "X Y" fills the boxes as "X", "" and "Y".
    EXPECT_EQ(f.Box("Text2", 0)->Text(), "X");
    EXPECT_EQ(f.Box("Text2", 1)->Text(), "") << "a blank shows as an empty box here";
    EXPECT_EQ(f.Box("Text2", 2)->Text(), "Y");
    EXPECT_EQ(f.Box("Text3")->Text(), "60 ms");
    EXPECT_EQ(f.Box("Text4")->Text(), "on");

    TextRecord stored = r;
    // Every field is set to a value no store would give, so each result shows that it was written.
    stored.Code.fill('?');
    stored.Tag.fill('?');
    stored.Delay = 0;
    f.rows.Store(stored);
    // NulThenBlanks pads the two-byte text with one NUL and then blanks up to five bytes.
    EXPECT_EQ(Bytes(stored.Code), std::string("\x81" "A\0  ", 5)) << "bytes nobody edited stay";
    EXPECT_EQ(Bytes(stored.Tag), "X Y");
    EXPECT_EQ(stored.Delay, 6);

    // Edits go through the text path of each box; a made text without a
    // store stores nothing.
    f.Box("Text1")->SetText(f.Box("Text1")->Text() + "B");
    f.Box("Text2", 1)->SetText("Z");
    f.Box("Text3")->SetText("90 ms");
    f.Box("Text4")->SetText("off");
    f.rows.Store(stored);
    EXPECT_EQ(Bytes(stored.Code), std::string("\x81" "AB\0 ", 5));
    EXPECT_EQ(Bytes(stored.Tag), "XZY");
    EXPECT_EQ(stored.Delay, 9);
    EXPECT_EQ(stored.Mode, 1);
    // FieldBox returns the field's bytes without padding. It throws for Text3, whose text is made
    // and not a field.
    EXPECT_EQ(f.rows.FieldBox(f.Box("Text1")).Bytes(), "\x81" "AB");
    EXPECT_THROW(f.rows.FieldBox(f.Box("Text3")), std::logic_error);

    // What the report prints: the field decoded, the made text's print.
    EXPECT_EQ(TextTable().Rows[3].Text.Print(stored), "\xEF\xBF\xBD" "AB");
    EXPECT_EQ(kDelay.Print(stored), "delay 9");
    EXPECT_EQ(TextTable().Rows[8].Text.Print(stored), "") << "no print";
    // A made text checks the record type it is given and throws for any other.
    EXPECT_THROW(kDelay.Show(Bytes(stored.Tag)), std::logic_error) << "a text of another record";
}

TEST_F(ControlRowsTexts, RowsShownWithAValueComeUpOnlyWithItAndShownOnlyRowsStoreNothing) {
    TextForm f;
    auto* check = f.rows.Get<CheckBox>("Check1");
    // With Mode 0 the ShownWith condition fails, so the list is hidden and left unloaded, and the
    // check box is not loaded either.
    f.rows.Load(TextRecord{.Mode = 0, .Delay = 2, .Beep = 1});
    EXPECT_TRUE(f.List(1)->isHidden());
    EXPECT_EQ(f.List(1)->ListIndex(), -1) << "not loaded without its value";
    EXPECT_EQ(check->Value(), 0);

    f.List(1)->show();
    f.rows.Load(TextRecord{.Mode = 1, .Delay = 2, .Beep = 1});
    EXPECT_FALSE(f.List(1)->isHidden());
    // Delay 2 selects item 2 ("c") directly, because this row has no Offset.
    EXPECT_EQ(f.List(1)->ListIndex(), 2);
    EXPECT_TRUE(check->isHidden()) << "a hidden row stays hidden";
    EXPECT_EQ(check->Value(), 1);
    TextRecord stored{.Mode = 1, .Delay = 0, .Beep = 7};
    f.rows.Store(stored);
    EXPECT_EQ(stored.Delay, 2);
    // ShowOnly means the row is loaded but never stored, so Beep keeps 7.
    EXPECT_EQ(stored.Beep, 7) << "shown only";

    // Hidden again as the next load starts; the list keeps its selection.
    f.rows.Load(TextRecord{.Mode = 0, .Delay = 0});
    EXPECT_TRUE(f.List(1)->isHidden());
    EXPECT_EQ(f.List(1)->ListIndex(), 2);
}

TEST_F(ControlRowsTexts, AValueTheDialogShowsItsOwnWayAndTheLoadsOwnClicks) {
    TextForm f;
    std::vector<int> shown;
    // The hook replaces how the list shows its value. It receives 0 and selects item 1 - 0 = 1.
    f.rows.OnShow(f.List(0), [&shown, &f](int value) {
        shown.push_back(value);
        f.List(0)->SetListIndex(1 - value);
    });
    std::vector<bool> loading;
    f.List(0)->SetOnClick([&loading, &f] { loading.push_back(f.rows.Loading()); });
    f.rows.Load(TextRecord{.Mode = 0});
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(f.List(0)->ListIndex(), 1);
    f.List(0)->SetListIndex(0);
    // Exactly one click fires during the load, from the hook's SetListIndex, and sees Loading()
    // true. The later pick by hand sees false.
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_FALSE(f.rows.Loading());
    Dialog other;
    // A control the table does not hold cannot take a show hook.
    EXPECT_THROW(f.rows.OnShow(&other, [](int) {}), std::logic_error);
}

}  // namespace
}  // namespace k26::test
