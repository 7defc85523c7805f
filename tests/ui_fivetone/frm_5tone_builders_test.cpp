// The two dialogs the 5-tone dialog opens: the user-defined tone standard
// and the special-call builder.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/fivetone/five_tone_special.h"
#include "core/fivetone/five_tone_standards.h"
#include "core/texts/lang_text.h"
#include "frm_5tone_fixture.h"
#include "support/fake_ui.h"
#include "ui/common/form_language.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/frm_special.h"

namespace k26 {
namespace {

using test::Edit5Tone;
using test::MakeEntry;
using test::Packed;
using test::Stored5Tone;

// Packs the settings edit copy so that tests can compare it byte for byte before and after a
// dialog.
std::vector<std::uint8_t> PackedEditCopy() {
    ByteWriter w;
    Pack(w, Data().SettingsEditCopy);
    return w.bytes();
}

// Every builder test starts with own ID "67890" and with user tone 5 stored as 0, a value outside
// the accepted range.
class FiveToneBuilders : public test::FiveToneTest {
protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        SetSelfId("67890");
        Stored5Tone().UserToneTable[5] = 0;  // outside the range: kept unless visited
    }
    // Replaces a box's text through real key events, so the box's own key filtering applies. Focus
    // is moved in first so that leaving the box later runs its range check.
    static void Retype(TextBox* box, const char* text) {
        MoveFocus(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
};

// Typed text -> the box's text once the focus leaves it -> the stored value.
TEST_F(FiveToneBuilders, UserToneBoxesTypedShownStored) {
    // Typed text is held to the range 288.5 to 3106.0 and stored in tenths. For example, "288.4"
    // becomes "288.5" and is stored as 2885, while "3106.1" becomes "3106.0" and is stored as
    // 31060. Empty text, letters or "12..3" fall back to "288.5".
    const struct {
        const char* typed;
        const char* box;
        int stored;
    } cases[] = {
        {"288.4", "288.5", 2885},     {"3106.1", "3106.0", 31060}, {"288.5", "288.5", 2885},
        {"3106", "3106", 31060},      {"1000.04", "1000.0", 10000},  // six characters can be typed
        {"", "288.5", 2885},          {"a1b2.c5", "288.5", 2885},    {"1000.5", "1000.5", 10005},  {"12..3", "288.5", 2885},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The edit copy is reset for each case, so one case's OK cannot carry into the next.
        Data().SettingsEditCopy = Data().Radio.Settings;
        Frm5ToneDefTS d;
        d.show();
        QApplication::setActiveWindow(&d);
        Retype(d.Text1[2], c.typed);
        // Leaving the box is what applies the range and rewrites its text.
        MoveFocus(d.Text1[3]);
        EXPECT_EQ(d.Text1[2]->Text(), c.box);
        d.CommandOK->click();
        EXPECT_TRUE(d.IsUnloaded());
        EXPECT_EQ(Edit5Tone().UserToneTable[2], c.stored);
        EXPECT_EQ(Edit5Tone().UserToneTable[5], 0) << "a box never visited keeps its stored value";
        // The first tone stays at 24000, shown as "2400.0".
        EXPECT_EQ(Edit5Tone().UserToneTable[0], 24000);
    }
}

// Text set directly, not typed, is not cut to six characters when the focus leaves. OK still
// stores it in tenths: "1000.04" becomes 10000.
TEST_F(FiveToneBuilders, UserToneTextLongerThanTypedStaysAsItIs) {
    Data().SettingsEditCopy = Data().Radio.Settings;
    Frm5ToneDefTS d;
    d.show();
    QApplication::setActiveWindow(&d);
    MoveFocus(d.Text1[2]);
    d.Text1[2]->SetText("1000.04");
    MoveFocus(d.Text1[3]);
    EXPECT_EQ(d.Text1[2]->Text(), "1000.04");
    d.CommandOK->click();
    EXPECT_EQ(Edit5Tone().UserToneTable[2], 10000);
}

TEST_F(FiveToneBuilders, UserToneDialogShowsTheTableAndOkWithoutAnEditKeepsIt) {
    Data().SettingsEditCopy = Data().Radio.Settings;
    const auto before = PackedEditCopy();
    Frm5ToneDefTS d;
    EXPECT_EQ(d.windowTitle(), LangText(3103));
    EXPECT_EQ(d.Text1[0]->Text(), "2400.0");
    // The stored 0 from SetUp shows as ".0" and is not changed by OK unless its box was visited.
    EXPECT_EQ(d.Text1[5]->Text(), ".0");
    EXPECT_EQ(d.Text1[15]->Text(), "930.0");
    EXPECT_EQ(d.Label1[10]->text(), "A");
    d.CommandOK->click();
    EXPECT_EQ(PackedEditCopy(), before);
}

// Return moves the focus to the next box and applies the range to the box it leaves. On the last
// box it moves to OK without closing the dialog.
TEST_F(FiveToneBuilders, UserToneEnterWalksTheBoxesAndAppliesTheRange) {
    Data().SettingsEditCopy = Data().Radio.Settings;
    Frm5ToneDefTS d;
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d.CommandOK) << "the dialog opens on OK";
    MoveFocus(d.Text1[4]);
    QTest::keyClick(d.Text1[4], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[5]);
    QTest::keyClick(d.Text1[5], Qt::Key_Return);
    EXPECT_EQ(d.Text1[5]->Text(), "288.5") << "the stored 0 was visited";
    MoveFocus(d.Text1[15]);
    QTest::keyClick(d.Text1[15], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.CommandOK);
    EXPECT_FALSE(d.IsUnloaded());
    // These keys are all rejected, so box 1 keeps "1060.0".
    QTest::keyClicks(d.Text1[1], "x,-+ ");
    EXPECT_EQ(d.Text1[1]->Text(), "1060.0");
}

// Cancel stores nothing from the dialog. The 5-tone dialog still rebuilds its description, which
// then shows a table change made before the dialog opened.
TEST_F(FiveToneBuilders, UserToneCancelStoresNothingAndTheDescriptionIsRebuilt) {
    Frm5Tone f;
    f.Combo1[Frm5Tone::kStandard]->SetListIndex(-1);  // describes the user table
    const auto before = PackedEditCopy();
    services_.modal.actions.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<Frm5ToneDefTS&>(dialog);
        d.Text1[0]->SetText("1000");
        d.CommandCancel->click();
    });
    Edit5Tone().UserToneTable[1] = 7777;  // a change the rebuilt description shows
    const auto changed = PackedEditCopy();
    // Opens the user-tone dialog modally; the queued action edits it and then cancels.
    f.Command4_Click();
    EXPECT_EQ(PackedEditCopy(), changed);
    // 7777 tenths shows as "777.7" on the line for tone 1.
    EXPECT_NE(f.DescriptionText().find("\r\n1 777.7\r\n"), std::string::npos);
    services_.modal.actions.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<Frm5ToneDefTS&>(dialog);
        d.Text1[0]->SetText("1000");
        d.CommandOK->click();
    });
    f.Command4_Click();
    // OK stores "1000" as 10000, and the rebuilt description shows "1000.0".
    EXPECT_EQ(Edit5Tone().UserToneTable[0], 10000);
    EXPECT_NE(f.DescriptionText().find("\r\n0 1000.0\r\n"), std::string::npos);
    EXPECT_EQ(services_.modal.shown, (QStringList{"Frm5ToneDefTS", "Frm5ToneDefTS"}));
    (void)before;
}

struct SpecialCase {
    const char* what;
    // 0 is a code-list entry, 1 the begin code box and 2 the end code box, which is Text4[target -
    // 1].
    int target;
    int type;  // 0 data message, 1 ANI, 2 PTT-ID
    const char* id;
    int separatorItem;  // 0 none, 1..6 A..F
    const char* message;
    const char* selfId;
    // Expected; refused builds store nothing and show `message`.
    bool built;
    const char* code;  // entry k's code or the box's text
    int length;
    const char* column1;
    const char* column2;
    // The separator stored after OK. The loop stores 13 first, so refused builds expect 13 to
    // remain.
    int separator;
};

// Worked results: ID "12345" with separator B gives "12345BSelfID", length 12 (5 + 1 + 6). In
// "11111" each digit equal to the one before becomes E, giving "1E1E1SelfID". Message characters
// appear as two hex ASCII digits, so "AB" becomes "4142". Separator items 1, 2 and 3 store 10, 11
// and 13 less one step each: A=10, B=11, C=12.
TEST_F(FiveToneBuilders, SpecialCallBuildsByTargetAndType) {
    const std::string msgWord = GetOptionText(60084);
    const std::string msgType = GetOptionText(60073);
    const std::string col2Message16 = "12345 " + msgWord + "ABCDEFGHIJKLMNOP";
    const std::string col2Message = "10001 " + msgWord + "AB";
    const SpecialCase cases[] = {
        {"entry ANI with separator B", 0, 1, "12345", 2, "", "67890", true, "12345BSelfID", 12, "ANI", "12345B", 11},
        {"entry ANI", 0, 1, "11111", 0, "", "67890", true, "1E1E1SelfID", 11, "ANI", "11111", 0},
        {"entry PTT-ID", 0, 2, "", 0, "", "67890", true, "E6SelfID", 8, "PTTID", "", 0},
        {"entry data message", 0, 0, "10001", 0, "AB", "67890", true, "E1E0E01E4142", 12, msgType.c_str(),
         col2Message.c_str(), 0},
        {"entry data message of 16 characters", 0, 0, "12345", 0, "ABCDEFGHIJKLMNOP", "67890", true,
         "E1E2345E4142434445464748494A4B4C4D4E4F50", 40, msgType.c_str(), col2Message16.c_str(), 0},
        {"begin code ANI", 1, 1, "12345", 0, "", "67890", true, "1234567890", 0, "", "", 0},
        {"end code PTT-ID", 2, 2, "", 0, "", "11111", true, "E61E1E1", 0, "", "", 0},
        {"begin code ANI with separator", 1, 1, "12345", 1, "", "11111", true, "12345A1E1E1", 0, "", "", 10},
        {"begin code data message over 24 digits", 1, 0, "12345", 3, "ABCDEFGHI", "67890", false, "", 0, "", "",
         13},
        {"an ID of 4 characters", 0, 1, "1234", 2, "", "67890", false, "", 0, "", "", 13},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from new data, so entry 7 and the separator are the only set-up values.
        NewData();
        SetSelfId(c.selfId);
        Stored5Tone().FiveToneSeparator = 13;
        // Entry 7 carries standard 6, tone length 100 and the name "KEEP", which a build must
        // leave in place while it replaces the code.
        Stored5Tone().Entries[7] = MakeEntry("1", 1, 0, 6, 100, "KEEP");
        services_.messages.asked.clear();
        Frm5Tone f;
        // Grid row 7 is code number 6, the combo index, since row 0 is the head row.
        f.MSHFlexGrid1->SetRow(7);
        const auto entriesBefore = Edit5Tone().Entries;
        const QString boxBefore = f.Text4[0]->Text();
        FrmSpecial s(f, c.target);
        EXPECT_EQ(s.Combo1[0]->ListIndex(), 6) << "the grid's current row";
        EXPECT_EQ(s.Combo3->Text(), "D") << "the stored separator";
        s.Combo1[1]->SetListIndex(c.type);
        // A data message takes its ID from Text1[0]; ANI and PTT-ID take it from Text1[1].
        s.Text1[c.type == 0 ? 0 : 1]->SetText(c.id);
        s.Text2->SetText(c.message);
        s.Combo3->SetListIndex(c.separatorItem);
        s.CommandOK->click();
        EXPECT_EQ(s.IsUnloaded(), c.built);
        EXPECT_EQ(Edit5Tone().FiveToneSeparator, c.separator);
        if (!c.built) {
            EXPECT_EQ(services_.messages.asked.size(), 1u);
            EXPECT_EQ(Edit5Tone().Entries, entriesBefore);
            EXPECT_EQ(f.Text4[0]->Text(), boxBefore);
            continue;
        }
        EXPECT_TRUE(services_.messages.asked.empty());
        if (c.target == 0) {
            const FiveToneEntry& e = Edit5Tone().Entries[7];
            EXPECT_EQ(CodeOf(e), c.code);
            EXPECT_EQ(e.Length, c.length);
            EXPECT_EQ(e.EmptyFlag, 0);
            EXPECT_EQ(e.Standard, 6);
            EXPECT_EQ(e.ToneLength, 100);
            EXPECT_EQ(TrimAtNull(e.Name), "KEEP");
            EXPECT_EQ(Cell(f, 7, 1).toStdString(), c.column1);
            EXPECT_EQ(Cell(f, 7, 2).toStdString(), c.column2);
        } else {
            EXPECT_EQ(f.Text4[c.target - 1]->Text().toStdString(), c.code);
            EXPECT_EQ(Edit5Tone().Entries, entriesBefore) << "the code list is untouched";
        }
    }
}

// The target decides the first label and whether the code-number list shows. For an entry, the
// type list switches which frame shows, beginning on the data-message frame.
TEST_F(FiveToneBuilders, SpecialCallOnTheTargetsLabelsAndFrames) {
    Frm5Tone f;
    FrmSpecial begin(f, 1);
    EXPECT_EQ(begin.Label1[0]->text().toStdString(), GetOptionText(60302));
    EXPECT_TRUE(begin.Combo1[0]->isHidden());
    FrmSpecial end(f, 2);
    EXPECT_EQ(end.Label1[0]->text().toStdString(), GetOptionText(60303));
    FrmSpecial entry(f, 0);
    EXPECT_FALSE(entry.Combo1[0]->isHidden());
    EXPECT_FALSE(entry.Frame2->isHidden()) << "opens on the data message";
    EXPECT_TRUE(entry.Frame4->isHidden());
    EXPECT_TRUE(entry.Frame3->isHidden());
    EXPECT_EQ(entry.Text1[0]->Text(), "12345");
    entry.Combo1[1]->SetListIndex(1);
    EXPECT_FALSE(entry.Frame4->isHidden());
    EXPECT_EQ(entry.Frame4->title(), "ANI");
    entry.Combo3->SetListIndex(1);
    entry.Combo1[1]->SetListIndex(2);
    EXPECT_TRUE(entry.Frame4->isHidden());
    entry.Combo1[1]->SetListIndex(1);
    // Choosing PTT-ID and then ANI again resets the separator list to the stored D, discarding the
    // A chosen earlier.
    EXPECT_EQ(entry.Combo3->Text(), "D") << "back to the stored separator";
}

// Neither Cancel nor a refused short ID changes the edit copy.
TEST_F(FiveToneBuilders, SpecialCallCancelAndAShortIdLeaveTheEditCopy) {
    Frm5Tone f;
    const auto before = PackedEditCopy();
    {
        FrmSpecial s(f, 0);
        s.Combo1[1]->SetListIndex(1);
        s.Combo3->SetListIndex(4);
        s.CommandCancel->click();
        EXPECT_TRUE(s.IsUnloaded());
    }
    EXPECT_EQ(PackedEditCopy(), before);
    FrmSpecial s(f, 0);
    s.show();
    QApplication::setActiveWindow(&s);
    MoveFocus(s.Text1[0]);
    s.Text1[0]->SetText("1234");
    MoveFocus(s.Text2);
    // Leaving the box with a 4-character ID shows message 900C once but leaves the focus where it
    // went.
    EXPECT_EQ(services_.messages.texts(), QStringList{QString::fromStdString(GetMsgText("900C"))});
    EXPECT_EQ(QApplication::focusWidget(), s.Text2) << "the focus is not moved back";
    QTest::keyClicks(s.Text2, "ab1!z");
    // The message box upper-cases letters and drops "!".
    EXPECT_EQ(s.Text2->Text(), "AB1Z");
    s.Text1[0]->SetText(QString());
    QTest::keyClicks(s.Text1[0], "1a2b3");
    // Typed ID keys are filtered too: "1a2b3" becomes "1A23".
    EXPECT_EQ(s.Text1[0]->Text(), "1A23");
    MoveFocus(s.Text1[0]);
    MoveFocus(s.CommandCancel);
    // Moving to Cancel does not check the ID again, so the count stays at one message.
    EXPECT_EQ(services_.messages.asked.size(), 1u) << "leaving for Cancel asks nothing";
    EXPECT_EQ(PackedEditCopy(), before);
}

// An owner of the builder that records what the builder asks and puts.
class RecordingOwner : public FiveToneSpecialCallOwner {
public:
    // One call the builder made to its owner. For boxes, `kind` stays empty and `where` is the box
    // index.
    struct Put {
        int where;
        QString code;
        QString kind;
        bool operator==(const Put&) const = default;
    };
    // The builder takes this widget as its parent when it is passed explicitly, as the test below
    // checks.
    QWidget* BuilderParent() override { return &window; }
    int CurrentCodeRow() const override { return row; }
    std::string SelfIdBytes() const override { return selfId; }
    // Records the entry row and what the builder shows for it, for example {5, "13579", "ANI"}.
    void ShowBuiltEntry(int r, const QString& display, const QString& kind) override { entries.push_back({r, display, kind}); }
    void PutBuiltPttIdCode(int box, const QString& code) override { boxes.push_back({box, code, {}}); }

    QWidget window;
    int row = 0;
    std::string selfId;
    std::vector<Put> entries;
    std::vector<Put> boxes;
};

// The builder needs no 5-tone dialog: it starts on its owner's current row,
// takes its owner's own ID, and hands every built code to its owner.
TEST_F(FiveToneBuilders, TheBuilderWorksThroughItsOwnerAlone) {
    Data().SettingsEditCopy = Data().Radio.Settings;
    RecordingOwner owner;
    owner.row = 5;
    owner.selfId = "24680";
    {
        FrmSpecial s(owner, kSpecialTargetEntry, owner.BuilderParent());
        EXPECT_EQ(s.parentWidget(), &owner.window);
        // Row 5 gives code number 4, one less, as with the 5-tone grid.
        EXPECT_EQ(s.Combo1[0]->ListIndex(), 4) << "code number 4 is row 5";
        s.Combo1[1]->SetListIndex(1);
        s.Text1[1]->SetText("13579");
        s.Combo3->SetListIndex(0);
        s.CommandOK->click();
        EXPECT_TRUE(s.IsUnloaded());
    }
    EXPECT_EQ(owner.entries, (std::vector<RecordingOwner::Put>{{5, "13579", "ANI"}}));
    // The stored code keeps the SelfID token, while the owner was handed the ID without it and the
    // type "ANI".
    EXPECT_EQ(CodeOf(Edit5Tone().Entries[5]), "13579SelfID");
    EXPECT_TRUE(owner.boxes.empty());

    owner.row = 0;
    {
        FrmSpecial s(owner, kSpecialTargetPttEnd, owner.BuilderParent());
        EXPECT_EQ(s.Combo1[0]->ListIndex(), 0) << "the head row starts on code number 0";
        s.Combo1[1]->SetListIndex(2);
        s.CommandOK->click();
    }
    // The end target puts its code in box 1: "E6" followed by the owner's own ID "24680".
    EXPECT_EQ(owner.boxes, (std::vector<RecordingOwner::Put>{{1, "E624680", {}}}));
    {
        FrmSpecial s(owner, kSpecialTargetPttBegin, owner.BuilderParent());
        s.Combo1[1]->SetListIndex(2);
        s.CommandCancel->click();
    }
    EXPECT_EQ(owner.boxes.size(), 1u) << "Cancel puts nothing";
    EXPECT_EQ(owner.entries.size(), 1u);
}

// Through the 5-tone dialog: the buttons open the builder for their target,
// and OK puts the own ID in place of the token.
TEST_F(FiveToneBuilders, TheSpecialButtonsOpenTheBuilder) {
    test::FakeUi ui;
    auto f = OpenShown();
    // Opens the code editor on row 4 and types into it, so the Special button must commit that
    // edit before the builder opens.
    ClickCell(*f, 4, 2);
    QTest::keyClicks(f->Text3, "99");
    services_.modal.actions.push_back([](QDialog& d) {
        auto& s = dynamic_cast<FrmSpecial&>(d);
        EXPECT_EQ(s.Target(), 0);
        // Row 4 is code number 3.
        EXPECT_EQ(s.Combo1[0]->ListIndex(), 3);
        s.Combo1[1]->SetListIndex(1);
        s.Text1[1]->SetText("12345");
        s.Combo3->SetListIndex(2);
        s.CommandOK->click();
    });
    f->Command1->click();
    EXPECT_EQ(f->OpenCellEditor(), nullptr) << "the open code editor was committed first";
    EXPECT_EQ(Cell(*f, 4, 1), "ANI");
    services_.modal.actions.push_back([](QDialog& d) {
        auto& s = dynamic_cast<FrmSpecial&>(d);
        EXPECT_EQ(s.Target(), 2);
        s.Combo1[1]->SetListIndex(2);
        s.CommandOK->click();
    });
    f->Command3->click();
    // "E6" + own ID "67890": its first 6 repeats the 6 before it and becomes E, giving "E6E7890".
    EXPECT_EQ(f->Text4[1]->Text(), "E6E7890");
    services_.modal.actions.push_back([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<FrmSpecial&>(d).Target(), 1);
        dynamic_cast<FrmSpecial&>(d).CommandCancel->click();
    });
    f->Command2->click();
    f->CommandOK->click();
    ASSERT_TRUE(f->IsUnloaded());
    // OK on the 5-tone dialog replaces the token with the own ID: "12345B" + "67890", length 11.
    EXPECT_EQ(CodeOf(Stored5Tone().Entries[4]), "12345B67890");
    EXPECT_EQ(Stored5Tone().Entries[4].Length, 11);
    EXPECT_EQ(Stored5Tone().FiveToneSeparator, 11) << "the separator list showed the stored B";
    EXPECT_EQ(CodeOf(Stored5Tone().PttIdEot), "E6E7890");
    EXPECT_EQ(services_.modal.shown, (QStringList{"FrmSpecial", "FrmSpecial", "FrmSpecial"}));
}

}  // namespace
}  // namespace k26
