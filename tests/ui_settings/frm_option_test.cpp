/*
 * Checks FrmOption, the optional-functions dialog, against the shared settings data and a channel
 * table that SetUp fills. The dialog shows the stored option record in lists, seven one-character
 * message boxes, a password box and check boxes. It edits a record of its own, readable through
 * Copy(). OK writes that record back, and Cancel drops it, which Packed() snapshots confirm byte
 * by byte. The tests cover values no list item matches, typing and code-page rules for the
 * message, the display-mode cascade, the channel list, the emergency-key rule shared with the key
 * dialog, and opening through the editor registry.
 */
#include "ui/common/editor_registry.h"
#include "ui/settings/frm_option.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/settings/key_functions.h"
#include "core/state/program_state.h"
#include "platform/check_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "settings_fixture.h"
#include "support/qt/waits.h"

namespace k26 {
namespace {

// The option record in the fixture's data, which the dialog reads and OK writes.
OptionRecord& Stored() { return Data().Radio.Settings.Options; }

// Returns the raw bytes of a fixed-size text field, NULs and blanks included, so padding can be
// compared exactly.
std::string Bytes(const FixedText<7>& f) { return std::string(f.data(), f.size()); }
std::string Bytes(const FixedText<6>& f) { return std::string(f.data(), f.size()); }

class OptionDialog : public test::SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        // The power-on list reads "0", "11", "PA": each channel in use shows its id minus one, and
        // 201 shows as PA. Channel(6, 0) is left out, and Channel(203) gets no item.
        SetChannels({Channel(12), Channel(1), Channel(6, 0), Channel(201), Channel(203)});
    }
    // Collects the texts of the seven message boxes in order.
    static QStringList Boxes(const FrmOption& f) {
        QStringList out;
        for (const TextBox* b : f.Text1) out << b->Text();
        return out;
    }
};

TEST_F(OptionDialog, LoadFillsCaptionsAndListsAndHidesTheDesignHiddenControls) {
    FrmOption f;
    EXPECT_EQ(f.windowTitle(), "Optional Functions");
    EXPECT_EQ(f.Label1[0]->text(), "Display Mode");
    EXPECT_EQ(f.Label1[17]->text(), "Radio Language");
    EXPECT_EQ(f.Label1[19]->text(), "Reserved 1");
    EXPECT_EQ(f.Label1[23]->text(), "Reserved 5");
    EXPECT_EQ(f.Label2->text(), "Power-On Message");
    EXPECT_EQ(f.Check2->text(), "Power-On Password");
    EXPECT_EQ(f.Check1[3]->text(), "Tail Tone Elimination");
    EXPECT_EQ(f.CommandOK->text(), "&OK");
    EXPECT_EQ(f.CommandCancel->text(), "&Cancel");
    // Labels end 30 twips left of their controls.
    for (QLabel* label : {f.Label1[3], f.Label1[14], f.Label2}) {
        const TwipsRect l = GeometryTwips(label);
        const QWidget* control = label == f.Label2 ? static_cast<QWidget*>(f.Text1[0])
                                 : label == f.Label1[3] ? f.Combo1[3] : f.Combo1[14];
        EXPECT_NEAR(l.Left + l.Width, GeometryTwips(control).Left - 30, 15) << label->text().toStdString();
    }
    for (int i = 0; i < FrmOption::kListCount; ++i) {
        const bool hidden = i == 4 || i == 6 || i == 7 || i == 13 || i == 15 || i >= 18;
        EXPECT_EQ(f.Combo1[i]->isHidden(), hidden) << i;  // 18: display mode is not item 1
        if (i >= 19) {
            EXPECT_EQ(f.Combo1[i]->ListCount(), 0) << i;
        }
    }
    EXPECT_TRUE(f.Check1[0]->isHidden());
    EXPECT_EQ(f.Check1[1]->parentWidget(), f.Frame1);
    // The list is ordered by id.
    EXPECT_EQ(f.Combo1[FrmOption::kPowerOnChannel]->Items(), (QStringList{"0", "11", "PA"}));
    EXPECT_EQ(f.Combo1[7]->Items(), (QStringList{"0s", "1s", "2s", "3s", "Always"}));
    EXPECT_EQ(f.Combo1[10]->ListCount(), 31);
    // Built and loaded without being shown or asking anything.
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    EXPECT_TRUE(services_.messages.asked.empty());
}

// Stored values, what the dialog shows for them, and what OK and Cancel
// leave in the data.
TEST_F(OptionDialog, StoredShownAndStoredAfterOkAndCancel) {
    struct Case {
        const char* what;
        void (*store)(OptionRecord&);
        int list;            // the list to look at
        const char* shown;   // its text ("" nothing selected)
        void (*afterOk)(OptionRecord&);  // what OK changes
    };
    // Each case stores one value, then opens and cancels, then opens and confirms. afterOk edits
    // only the expected copy, so an empty lambda means OK must keep the record as it was, even
    // values no item matches. Contrast 0 shows "1" because list 8 starts at "1".
    const Case cases[] = {
        {"a listed channel", [](OptionRecord& o) { o.Opt1704 = 11; }, 2, "11", [](OptionRecord&) {}},
        {"PA", [](OptionRecord& o) { o.Opt1704 = 200; }, 2, "PA", [](OptionRecord&) {}},
        {"a channel not in use selects nothing and stays", [](OptionRecord& o) { o.Opt1704 = 5; }, 2, "",
         [](OptionRecord&) {}},
        {"PB not in the table", [](OptionRecord& o) { o.Opt1704 = 201; }, 2, "", [](OptionRecord&) {}},
        {"display mode 5 stays", [](OptionRecord& o) { o.Opt1702 = 5; }, 0, "", [](OptionRecord&) {}},
        {"work mode 3 stays", [](OptionRecord& o) { o.Opt1703 = 3; }, 1, "", [](OptionRecord&) {}},
        {"sub mode 9 stays", [](OptionRecord& o) { o.Opt1702 = 1; o.Opt1702Sub = 9; }, 18, "",
         [](OptionRecord&) {}},
        {"squelch 99 stays", [](OptionRecord& o) { o.Opt1705 = 99; }, 3, "", [](OptionRecord&) {}},
        {"squelch 20", [](OptionRecord& o) { o.Opt1705 = 20; }, 3, "20", [](OptionRecord&) {}},
        {"contrast 0 shows 1", [](OptionRecord& o) { o.Opt1710 = 0; }, 8, "1", [](OptionRecord&) {}},
        {"time-out 3", [](OptionRecord& o) { o.Opt1712 = 3; }, 10, "30s", [](OptionRecord&) {}},
        {"hidden busy lock 2", [](OptionRecord& o) { o.BusyLock = 2; }, 15, "Busy", [](OptionRecord&) {}},
        {"hidden mic gain -1 stays", [](OptionRecord& o) { o.Opt1706 = -1; }, 4, "", [](OptionRecord&) {}},
        {"a two-letter message", [](OptionRecord& o) { SetFixedText(o.PowerOnMessage, "Hi"); }, 0, "Frequency",
         [](OptionRecord& o) { o.PowerOnMessage = {'H', 'i', ' ', ' ', ' ', ' ', ' '}; }},
        {"five password digits", [](OptionRecord& o) { SetFixedText(o.PowerOnPassword, "12345"); }, 0,
         "Frequency", [](OptionRecord&) {}},
        {"a password padded with blanks only",
         [](OptionRecord& o) { o.PowerOnPassword = {'1', '2', ' ', ' ', ' ', ' '}; }, 0, "Frequency",
         [](OptionRecord& o) { SetFixedText(o.PowerOnPassword, "12"); }},
        {"password switch 2 stays", [](OptionRecord& o) { o.PowerOnPasswordOn = 2; }, 0, "Frequency",
         [](OptionRecord&) {}},
        {"hidden function menu 5 stays", [](OptionRecord& o) { o.FunctionOperation = 5; }, 0, "Frequency",
         [](OptionRecord&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // NewData starts each case from the default data. The channels are set again so the
        // power-on list matches the one from SetUp.
        NewData();
        SetChannels({Channel(12), Channel(1), Channel(6, 0), Channel(201), Channel(203)});
        c.store(Stored());
        const auto before = Packed();
        OptionRecord expected = Stored();
        c.afterOk(expected);
        {
            FrmOption f;
            EXPECT_EQ(f.Combo1[c.list]->Text(), c.shown);
            f.CommandCancel->click();
        }
        // Cancel must leave every byte as it was.
        EXPECT_EQ(Packed(), before);
        {
            FrmOption f;
            f.CommandOK->click();
            EXPECT_TRUE(f.IsUnloaded());
        }
        // The whole record is compared in packed form, so every field is checked.
        EXPECT_EQ(PackRecord(Stored()), PackRecord(expected));
    }
}

TEST_F(OptionDialog, MessageBoxesShowOneCharacterEachAndStoreBlanksForEmptyOnes) {
    SetFixedText(Stored().PowerOnMessage, "Welcome");
    {
        FrmOption f;
        EXPECT_EQ(Boxes(f), (QStringList{"W", "e", "l", "c", "o", "m", "e"}));
    }
    // Blanks and the NUL both show as empty boxes.
    Stored().PowerOnMessage = {'A', ' ', 'B', '\0', ' ', ' ', ' '};
    FrmOption f;
    EXPECT_EQ(Boxes(f), (QStringList{"A", "", "B", "", "", "", ""}));
    // Empty boxes go back as blanks, not NULs, giving A, x, B, three blanks, z.
    f.Text1[1]->SetText("x");
    f.Text1[6]->SetText("z");
    f.CommandOK->click();
    EXPECT_EQ(Bytes(Stored().PowerOnMessage), "AxB   z");
}

TEST_F(OptionDialog, TypingAMessageMovesOnAfterEachCharacterAndRefusesBackslashAndTilde) {
    SetFixedText(Stored().PowerOnMessage, "");
    FrmOption f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Text1[0]->setFocus();
    // Each accepted character moves the focus to the next box. A refused one leaves the box empty
    // and the focus where it was.
    QTest::keyClicks(f.Text1[0], "O");
    EXPECT_EQ(f.Text1[0]->Text(), "O");
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    QTest::keyClicks(f.Text1[1], "\\");
    QTest::keyClicks(f.Text1[1], "~");
    EXPECT_EQ(f.Text1[1]->Text(), "");
    EXPECT_TRUE(f.Text1[1]->hasFocus());
    QTest::keyClicks(f.Text1[1], "k");
    EXPECT_TRUE(f.Text1[2]->hasFocus());
    // Paste goes through the same filter.
    f.Text1[2]->insert("~");
    EXPECT_EQ(f.Text1[2]->Text(), "");
    f.CommandOK->click();
    // Boxes 2 to 6 stay empty and store blanks, so the message becomes "Ok" and five blanks.
    EXPECT_EQ(Bytes(Stored().PowerOnMessage), "Ok     ");
}

// A character above code 126 in a message box, typed (a key of its own),
// pasted or brought by an input method: taken in the interface's code page
// (GBK in Chinese, Windows-1252 in English), and the focus stays in its
// box. The message holds 7 bytes: a character that would not fit whole, or
// that the code page lacks, is refused, and nothing changes.
TEST_F(OptionDialog, MessageBoxesTakeCharactersAboveCode126InTheCodePage) {
    enum Path { kKey, kPaste, kInputMethod };
    // Byte room is counted across the boxes, not by box number. In the last case three two-byte
    // characters already fill six bytes, so box 3 has one byte left and 中 is refused. With
    // "ABCDEF", box 6 is the seventh byte and 中 is refused the same way. OK pads the rest with
    // blanks.
    const struct {
        const char* what;
        int language;
        std::string message;  // stored before (its text)
        std::size_t box;
        const char* typed;    // UTF-8
        const char* shown;    // the box afterwards (UTF-8)
        std::string stored;   // the message OK stores
    } cases[] = {
        {"中 after 欢 in Chinese", 2, "\xBB\xB6", 1, "中", "中", "\xBB\xB6\xD6\xD0   "},
        {"é after AB in English", 1, "AB", 2, "é", "é", "AB\xE9    "},
        {"é in Chinese", 2, "AB", 2, "é", "é", "AB\xA8\xA6   "},
        {"中 in English, which Windows-1252 lacks", 1, "AB", 2, "中", "", "AB     "},
        {"中 with one byte of room", 2, "ABCDEF", 6, "中", "", "ABCDEF "},
        {"中 behind three of them", 2, "\xD6\xD0\xD6\xD0\xD6\xD0", 3, "中", "", "\xD6\xD0\xD6\xD0\xD6\xD0 "},
    };
    // The six cases run once for each input path, 18 runs in all. UseLanguage switches the
    // language before each dialog is built.
    for (const Path path : {kKey, kPaste, kInputMethod}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (path == kKey ? ", typed" : path == kPaste ? ", pasted" : ", input method"));
            UseLanguage(c.language);
            SetFixedText(Stored().PowerOnMessage, c.message);
            FrmOption f;
            f.show();
            f.activateWindow();
            // Key events reach a focused box only once the window is active. ASSERT stops the run
            // if it never becomes active.
            ASSERT_TRUE(test::WaitUntilActive(f));
            TextBox* box = f.Text1[c.box];
            box->setFocus(Qt::TabFocusReason);
            const QString typed = QString::fromUtf8(c.typed);
            if (path == kKey) {
                // Key_unknown with text is a key whose only meaning is the character itself.
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, Qt::NoModifier);
            } else if (path == kPaste) {
                box->insert(typed);
            } else {
                // A commit-only input-method event inserts the text as an input method would after
                // composing.
                QInputMethodEvent commit;
                commit.setCommitString(typed);
                QApplication::sendEvent(box, &commit);
            }
            EXPECT_EQ(box->Text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(QApplication::focusWidget(), box) << "the focus stays in its box";
            f.CommandOK->click();
            EXPECT_EQ(Bytes(Stored().PowerOnMessage), c.stored);
        }
    }
}

// Characters typed into the message row from one of its boxes: each box
// takes one and moves on, the last one keeps the focus, so nothing typed
// beyond it reaches the lists that follow.
TEST_F(OptionDialog, TheLastMessageBoxSendsNoTab) {
    const struct {
        int from;
        const char* typed;
        const char* boxes;  // the seven boxes, a blank for an empty one
        int focus;
        const char* stored;
    } cases[] = {
        {0, "HELLOXYN", "HELLOXY", 6, "HELLOXY"},
        {0, "HELLOXY", "HELLOXY", 6, "HELLOXY"},
        {5, "ABC", "     AB", 6, "     AB"},
        {6, "QZ", "      Q", 6, "      Q"},
    };
    // From box 0, eight letters are typed: the seventh fills box 6 and the eighth is dropped. From
    // box 5, "C" is dropped once box 6 is full.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetFixedText(Stored().PowerOnMessage, "");
        // Display and work mode are set to 0, so any keystroke that reached those lists would show
        // up as a change.
        Stored().Opt1702 = 0;
        Stored().Opt1703 = 0;
        const OptionRecord before = Stored();
        FrmOption f;
        f.show();
        f.activateWindow();
        ASSERT_TRUE(test::WaitUntilActive(f));
        f.Text1[c.from]->setFocus(Qt::TabFocusReason);
        // Each character goes to whatever holds the focus at that moment. A tab out of the last
        // box would therefore carry later characters into the lists.
        for (const char* t = c.typed; *t; ++t) QTest::keyClick(QApplication::focusWidget(), *t);
        QString shown;
        for (const TextBox* b : f.Text1) shown += b->Text().isEmpty() ? QStringLiteral(" ") : b->Text();
        EXPECT_EQ(shown, QString::fromLatin1(c.boxes));
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[c.focus]);
        f.CommandOK->click();
        EXPECT_EQ(Bytes(Stored().PowerOnMessage), c.stored);
        // The lists after the row kept their values.
        EXPECT_EQ(Stored().Opt1702, before.Opt1702);
        EXPECT_EQ(Stored().Opt1703, before.Opt1703);
        EXPECT_EQ(Stored().Opt1702Sub, before.Opt1702Sub);
    }
}

TEST_F(OptionDialog, PasswordBoxIsMaskedDigitsOnlyAndStoredPadded) {
    Stored().PowerOnPasswordOn = 1;
    SetFixedText(Stored().PowerOnPassword, "12345");
    FrmOption f;
    EXPECT_EQ(f.Text2->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(f.Text2->isHidden());
    EXPECT_EQ(f.Text2->Text(), "12345");
    f.show();
    f.Text2->setFocus();
    // end(false) puts the cursor after the five digits. Of "a9b8", the letters are refused, 9
    // makes six digits, and 8 is refused because the box holds six at most.
    f.Text2->end(false);
    QTest::keyClicks(f.Text2, "a9b8");
    EXPECT_EQ(f.Text2->Text(), "123459");  // six digits at most, letters refused
    f.CommandOK->click();
    EXPECT_EQ(Bytes(Stored().PowerOnPassword), "123459");
    // The password never reaches a message or a log.
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(OptionDialog, UntickedPasswordHidesItsBoxButItIsStillStored) {
    Stored().PowerOnPasswordOn = 0;
    SetFixedText(Stored().PowerOnPassword, "4711");
    FrmOption f;
    EXPECT_TRUE(f.Label3->isHidden());
    EXPECT_TRUE(f.Text2->isHidden());
    // The hidden box is still written back: emptied, it stores a NUL followed by five blanks, and
    // the tick stays 0.
    f.Text2->SetText("");
    f.CommandOK->click();
    EXPECT_EQ(Bytes(Stored().PowerOnPassword), std::string("\0     ", 6));
    EXPECT_EQ(Stored().PowerOnPasswordOn, 0);
}

TEST_F(OptionDialog, TickingThePasswordShowsItsBoxAndStoresTheTick) {
    Stored().PowerOnPasswordOn = 2;  // no state: shown unticked
    FrmOption f;
    EXPECT_EQ(f.Check2->Value(), 0);
    EXPECT_TRUE(f.Text2->isHidden());
    // Ticking shows the label and the password box at once. OK replaces the stored 2 with 1.
    f.Check2->click();
    EXPECT_FALSE(f.Text2->isHidden());
    EXPECT_FALSE(f.Label3->isHidden());
    f.CommandOK->click();
    EXPECT_EQ(Stored().PowerOnPasswordOn, 1);
}

TEST_F(OptionDialog, DisplayModeCascadeFollowsTheUsersPicks) {
    Stored().Opt1702 = 0;
    Stored().Opt1703 = 0;
    Stored().Opt1702Sub = 1;
    FrmOption f;
    EXPECT_TRUE(f.Combo1[FrmOption::kDisplaySub]->isHidden());
    // Mode 1 forces work mode to 1, disables its list and shows the sub list with the stored sub
    // value kept. Copy() shows these changes before OK.
    Pick(f.Combo1[FrmOption::kDisplayMode], 1);
    EXPECT_EQ(f.Copy().Opt1702, 1);
    EXPECT_EQ(f.Copy().Opt1703, 1);
    EXPECT_EQ(f.Copy().Opt1702Sub, 1);  // its selection kept
    EXPECT_FALSE(f.Combo1[FrmOption::kWorkMode]->isEnabled());
    EXPECT_FALSE(f.Combo1[FrmOption::kDisplaySub]->isHidden());
    // Mode 2 resets the sub value to 0 and hides its list. Work mode keeps the 1 it was given but
    // becomes editable again.
    Pick(f.Combo1[FrmOption::kDisplayMode], 2);
    EXPECT_EQ(f.Copy().Opt1703, 1);
    EXPECT_EQ(f.Copy().Opt1702Sub, 0);
    EXPECT_TRUE(f.Combo1[FrmOption::kWorkMode]->isEnabled());
    EXPECT_TRUE(f.Combo1[FrmOption::kDisplaySub]->isHidden());
    Pick(f.Combo1[FrmOption::kDisplayMode], 1);
    // Going back through 1 to 0 leaves work mode and the sub value at 0, and OK stores those
    // picks.
    Pick(f.Combo1[FrmOption::kDisplayMode], 0);
    EXPECT_EQ(f.Copy().Opt1702, 0);
    EXPECT_EQ(f.Copy().Opt1703, 0);
    EXPECT_EQ(f.Copy().Opt1702Sub, 0);
    f.CommandOK->click();
    EXPECT_EQ(Stored().Opt1702, 0);
    EXPECT_EQ(Stored().Opt1703, 0);
}

TEST_F(OptionDialog, LoadShowsStoredModesAsTheyAreWithoutTheCascade) {
    Stored().Opt1702 = 1;
    Stored().Opt1703 = 0;  // the cascade would make it 1
    Stored().Opt1702Sub = 1;
    FrmOption f;
    // The cascade runs only on user picks. Loading shows work mode 0 under mode 1, yet disables
    // its list as mode 1 does, and OK keeps the 0.
    EXPECT_EQ(f.Combo1[FrmOption::kWorkMode]->ListIndex(), 0);
    EXPECT_FALSE(f.Combo1[FrmOption::kWorkMode]->isEnabled());
    EXPECT_FALSE(f.Combo1[FrmOption::kDisplaySub]->isHidden());
    EXPECT_EQ(f.Combo1[FrmOption::kDisplaySub]->ListIndex(), 1);
    f.CommandOK->click();
    EXPECT_EQ(Stored().Opt1703, 0);
}

TEST_F(OptionDialog, PickingAChannelStoresItsIdMinusOne) {
    Stored().Opt1704 = 200;
    // With channels 201, 202 and 3, the items are ordered by id, so item 2 is PB. Picking it
    // stores 202 - 1 = 201, and stored 200 shows PA.
    SetChannels({Channel(201), Channel(202), Channel(3)});
    FrmOption f;
    EXPECT_EQ(f.Combo1[FrmOption::kPowerOnChannel]->Text(), "PA");
    Pick(f.Combo1[FrmOption::kPowerOnChannel], 2);
    EXPECT_EQ(f.Combo1[FrmOption::kPowerOnChannel]->Text(), "PB");
    // The squelch list stores its index, so item 7 stores 7.
    Pick(f.Combo1[3], 7);
    f.CommandOK->click();
    EXPECT_EQ(Stored().Opt1704, 201);
    EXPECT_EQ(Stored().Opt1705, 7);
}

TEST_F(OptionDialog, NoChannelInUseOffersTheSingleItemZero) {
    SetChannels({Channel(4, 0)});
    Stored().Opt1704 = 3;
    FrmOption f;
    // With no channel in use the list holds only "0", and picking it replaces the stored 3 with 0.
    EXPECT_EQ(f.Combo1[FrmOption::kPowerOnChannel]->Items(), QStringList{"0"});
    Pick(f.Combo1[FrmOption::kPowerOnChannel], 0);
    f.CommandOK->click();
    EXPECT_EQ(Stored().Opt1704, 0);
}

TEST_F(OptionDialog, OkKeepsEmergencyOffTheShortPressKeysWhileTheOptionIsZero) {
    struct Case {
        int storedOpt1716;
        int pickedOpt1716;  // -1: not touched
        int slot2After;
    };
    // Slot 2 is a short-press key; slots 7 and 12 are long-press and FUNC keys. OK uses the
    // Opt1716 value at the moment of OK, whether stored or picked: 0 turns slot 2's Emergency (10)
    // into None (0), and 1 keeps it. Slot 0 staying 3 shows that other codes are left alone.
    const Case cases[] = {{0, -1, 0}, {1, -1, 10}, {1, 0, 0}, {0, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.storedOpt1716 << " picked " << c.pickedOpt1716);
        Stored().Opt1716 = static_cast<std::int16_t>(c.storedOpt1716);
        KeyFunctions& keys = Data().Radio.Settings.KeyFunctions;
        keys.fill(3);
        keys[2] = 10;
        keys[7] = 10;
        keys[12] = 10;
        FrmOption f;
        if (c.pickedOpt1716 >= 0) Pick(f.Combo1[FrmOption::kEmergencyKey], c.pickedOpt1716);
        f.CommandOK->click();
        EXPECT_EQ(keys[2], c.slot2After);
        EXPECT_EQ(keys[7], 10);
        EXPECT_EQ(keys[12], 10);
        EXPECT_EQ(keys[0], 3);
    }
}

TEST_F(OptionDialog, CancelAfterChangesLeavesTheDataUntouched) {
    // OK would drop Emergency from short-press slot 1 under Opt1716 0. Cancel must skip that as
    // well as every edit.
    Stored().Opt1716 = 0;
    Data().Radio.Settings.KeyFunctions[1] = 10;
    const auto before = Packed();
    FrmOption f;
    Pick(f.Combo1[FrmOption::kDisplayMode], 1);
    Pick(f.Combo1[5], 2);
    f.Text1[0]->SetText("Z");
    f.Text2->SetText("999");
    f.Check1[2]->click();
    f.CommandCancel->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(Packed(), before);
}

TEST_F(OptionDialog, DefaultDataSetIsKeptByOkApartFromTheMessageAndPasswordPadding) {
    NewData();
    const auto before = Packed();
    {
        FrmOption f;
        f.CommandCancel->click();
    }
    EXPECT_EQ(Packed(), before);
    {
        FrmOption f;
        f.CommandOK->click();
    }
    // The default message "Welcome" fills its field; the empty password is
    // stored as a NUL and blanks, as the default holds it: nothing changes.
    EXPECT_EQ(Differences(before, Packed()), std::vector<std::size_t>{});
}

TEST_F(OptionDialog, BlankRadioOpensAndOkKeepsEveryByte) {
    BlankRadioAreas();
    const auto before = Packed();
    FrmOption f;
    // Blank values match no item, so the lists select nothing. The power-on channel list is
    // skipped.
    for (int i = 0; i < 19; ++i) {
        if (i == FrmOption::kPowerOnChannel) continue;
        EXPECT_EQ(f.Combo1[i]->ListIndex(), -1) << i;
    }
    EXPECT_EQ(f.Check2->Value(), 0);
    EXPECT_TRUE(f.Text2->isHidden());
    // Unlike the key dialog, which rewrites blank key codes to 0, OK here writes every byte back
    // unchanged.
    f.CommandOK->click();
    EXPECT_EQ(Packed(), before);
}

TEST_F(OptionDialog, AMissingLanguageFileGivesEmptyItemsOfFullCount) {
    Program().LanguageFilePath = "language/missing.ini";
    Stored().Opt1718 = 2;
    FrmOption f;
    EXPECT_EQ(f.Combo1[16]->Items(), (QStringList{"", "", ""}));
    // The stored index still selects its item even though the item's text is empty.
    EXPECT_EQ(f.Combo1[16]->ListIndex(), 2);
    // Items the list spells out itself stay; only those of the language file go empty.
    EXPECT_EQ(f.Combo1[15]->Items(), (QStringList{"", "Repeater", "Busy"}));
    f.CommandOK->click();
    EXPECT_EQ(Stored().Opt1718, 2);
}

TEST_F(OptionDialog, OpenerRebuildsTheTreeOnlyAfterAnOkHasClosedTheDialog) {
    int treeCallsDuringOk = -1;
    // Modal actions are used one per opening, in order. The first confirms and records the rebuild
    // count while still inside the dialog; the second cancels.
    services_.modal.actions.push_back([&](QDialog& d) {
        auto& f = static_cast<FrmOption&>(d);
        f.CommandOK->click();
        treeCallsDuringOk = ui_.loadTreeCalls;
    });
    services_.modal.actions.push_back([](QDialog& d) { static_cast<FrmOption&>(d).CommandCancel->click(); });
    OpenEditor("FrmOption");
    EXPECT_EQ(treeCallsDuringOk, 0);
    // The tree is rebuilt once, only after the OK dialog has returned, and not after Cancel.
    EXPECT_EQ(ui_.loadTreeCalls, 1);
    OpenEditor("FrmOption");
    EXPECT_EQ(ui_.loadTreeCalls, 1);
    EXPECT_EQ(services_.modal.shown, (QStringList{"FrmOption", "FrmOption"}));
}

TEST_F(OptionDialog, EnterMovesToTheNextControlAndNoButtonTakesIt) {
    FrmOption f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Combo1[FrmOption::kWorkMode]->setFocus();
    // Return on the work-mode list moves on to the power-on channel list.
    QTest::keyClick(f.Combo1[FrmOption::kWorkMode], Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[FrmOption::kPowerOnChannel]->hasFocus());
    f.CommandOK->setFocus();
    // On OK, Return neither clicks nor closes, because OK is neither default nor autoDefault.
    QTest::keyClick(f.CommandOK, Qt::Key_Return);
    EXPECT_FALSE(f.IsUnloaded());
    EXPECT_FALSE(f.CommandOK->isDefault());
    EXPECT_FALSE(f.CommandOK->autoDefault());
}

}  // namespace
}  // namespace k26
