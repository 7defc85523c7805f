// The table of the report items: every item has every part, and the
// check finds a row that lacks one.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/texts/lang_text.h"
#include "print/print_items.h"
#include "print_fixture.h"
#include "ui/common/editor_registry.h"

namespace k26::test {
namespace {

// The selection dialog's client area, twips, and the tab positions its
// buttons take.
constexpr int kClientWidth = 6795;
constexpr int kClientHeight = 3705;
constexpr int kButtonTabs = 5;

class PrintItemsTest : public PrintTest {
protected:
    // What row `index` of `rows` lacks, one line each; empty when whole.
    static std::vector<std::string> Lacks(std::span<const PrintItemRow> rows, std::size_t index) {
        const PrintItemRow& row = rows[index];
        std::vector<std::string> lacks;
        if (row.Item != static_cast<int>(index)) lacks.push_back("its number");
        for (int language : {1, 2}) {
            UseLanguage(language);
            if (PrintItemCaption(row).empty()) lacks.push_back("a caption in language " + std::to_string(language));
        }
        UseLanguage(1);
        const TwipsRect& p = row.Place;
        if (p.Width <= 0 || p.Height <= 0) lacks.push_back("a place");
        const bool inside = p.Left >= 0 && p.Left + p.Width <= kClientWidth && p.Top >= 0 &&
                            p.Top + p.Height <= kClientHeight;
        // A shown item inside the client area, an item not shown below it.
        if (row.Shown != inside) lacks.push_back(row.Shown ? "a place in the dialog" : "a place below the dialog");
        const bool ownTab = std::count_if(rows.begin(), rows.end(), [&row](const PrintItemRow& r) {
                                return r.TabIndex == row.TabIndex;
                            }) == 1;
        if (row.TabIndex < kButtonTabs || row.TabIndex >= kButtonTabs + static_cast<int>(rows.size()) || !ownTab)
            lacks.push_back("a tab position of its own");
        // A shown item prints its section, from an editor of the registry.
        if (row.Shown && !row.Section) lacks.push_back("a section");
        if (!row.Shown && row.Section) lacks.push_back("no section (it is never shown)");
        if (row.Section && !FindEditor(row.Editor)) lacks.push_back("an editor of the registry");
        return lacks;
    }
};

TEST_F(PrintItemsTest, EveryItemHasEveryPart) {
    const std::span<const PrintItemRow> rows = PrintItemRows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPrintItemCount));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Lacks(rows, i), std::vector<std::string>{}) << i;
    // Each section is printed by one item, from its own editor.
    std::set<PrintSection> sections;
    std::set<std::string_view> editors;
    for (const PrintItemRow& row : rows) {
        if (!row.Section) continue;
        EXPECT_TRUE(sections.insert(row.Section).second) << row.Item;
        EXPECT_TRUE(editors.insert(row.Editor).second) << row.Item;
    }
}

TEST_F(PrintItemsTest, TheCheckFindsARowThatLacksAPart) {
    const std::vector<PrintItemRow> whole(PrintItemRows().begin(), PrintItemRows().end());
    struct Case {
        const char* lack;
        void (*damage)(PrintItemRow&);
    };
    const Case cases[] = {
        {"its number", [](PrintItemRow& r) { r.Item = kPrintAlarm; }},
        {"a caption in language 1", [](PrintItemRow& r) { r.Text = nullptr; }},
        {"a place", [](PrintItemRow& r) { r.Place = {}; }},
        {"a place below the dialog", [](PrintItemRow& r) { r.Shown = false; r.Section = nullptr; }},
        {"a tab position of its own", [](PrintItemRow& r) { r.TabIndex = -1; }},
        {"a tab position of its own", [](PrintItemRow& r) { r.TabIndex = 9; }},
        {"a section", [](PrintItemRow& r) { r.Section = nullptr; }},
        {"an editor of the registry", [](PrintItemRow& r) { r.Editor = "FrmNone"; }},
    };
    for (const Case& c : cases) {
        // Item 3, the options; item 0 holds tab position 9.
        std::vector<PrintItemRow> rows = whole;
        c.damage(rows[kPrintOptions]);
        const std::vector<std::string> lacks = Lacks(rows, kPrintOptions);
        EXPECT_NE(std::find(lacks.begin(), lacks.end(), c.lack), lacks.end()) << c.lack;
    }
}

// The captions as the selection dialog shows them: the print texts' item
// names, the alarm's from the language file.
TEST_F(PrintItemsTest, CaptionsInBothLanguages) {
    const char* english[] = {"Channel Infomation", "VHF Channel Infomation", "Radio Channel Infomation",
                             "Option",             "DTMF",                   "2Tone",
                             "5Tone",              "Communication Book",     "Embedded Message"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(PrintItemCaption(PrintItemRows()[i]), english[i]) << i;
    EXPECT_EQ(PrintItemCaption(PrintItemRows()[kPrintAlarm]), GetLangText(2600));
    EXPECT_EQ(PrintItemCaption(PrintItemRows()[kPrintAlarm]), "Emergency Alarm");
    UseLanguage(2);
    EXPECT_EQ(PrintItemCaption(PrintItemRows()[kPrintChannels]), "信道信息");
    EXPECT_EQ(PrintItemCaption(PrintItemRows()[kPrintCommBook]), "通信簿");
    EXPECT_EQ(PrintItemCaption(PrintItemRows()[kPrintAlarm]), "紧急报警");
}

}  // namespace
}  // namespace k26::test
