// The embedded-information dialog: what it shows in each language, that
// nothing in it can be edited, that closing it changes nothing, its hidden
// load and its opener.
#include "ui/settings/frm_emg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/records/record_codec.h"
#include "core/startup/embedded_defaults.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text_fill.h"
#include "platform/list_box.h"
#include "platform/twips.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/common/editor_registry.h"

namespace k26::test {
namespace {

// The fixture fills every embedded field with distinct text. The production date has bytes after a
// NUL, the maintenance date is all blanks, the version has trailing spaces and the area code ends
// in a NUL. The product name is what the radio type list must show.
class FrmEmgTest : public UiTest {
protected:
    FrmEmgTest() {
        EmbeddedInfo& e = Data().Embedded;
        SetFixedText(e.SerialNumber, "2024061100000001");
        // This value is 14 bytes. The part after the NUL must not show, so the box reads
        // "2024-06-11".
        SetFixedText(e.ProductionDate, std::string_view("2024-06-11\0old", 14));
        FillBlanks(e.MaintenanceDate);
        SetFixedText(e.MaintenanceReason, "ANTENNA");
        e.Version = "V1.00  ";
        e.AreaCode = std::string("0595\0", 5);
        SetFixedText(e.ManufactureCode, "06-1-E-1");
        SetFixedText(e.UserCode, "001A");
        SetFixedText(e.DealerCode, "D-77");
        SetFixedText(e.StockDate, "2024-07-01");
        SetFixedText(e.SellDate, "2024-08-02");
        SetFixedText(e.Seller, "LI");
        Program().ProductName = "K-26 TEST";
    }
};

// In each language, the captions are the ones EmgCaptionText gives. Label1[7] is empty in every
// language but English, and Close and Help take the program's caption tables.
TEST_F(FrmEmgTest, CaptionsFollowTheLanguage) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        FrmEMG d;
        EXPECT_EQ(d.windowTitle().toStdString(), EmgCaptionText(kEmgForm, language));
        EXPECT_EQ(d.Frame1->title().toStdString(), EmgCaptionText(kEmgFrame1, language));
        EXPECT_EQ(d.Label2->text().toStdString(), EmgCaptionText(kEmgLabel2, language));
        for (int n = 0; n < kEmgLabel1Count; ++n) {
            EXPECT_EQ(d.Label1[n]->text().toStdString(), EmgCaptionText(kEmgLabel1 + n, language)) << n;
        }
        EXPECT_EQ(d.Label1[7]->text().isEmpty(), language != 1);
        EXPECT_EQ(d.CommandClose->text().toStdString(), Program().CloseCaptions[language]);
        EXPECT_EQ(d.CommandHelp->text().toStdString(), Program().HelpCaptions[language]);
        EXPECT_FALSE(d.CommandClose->text().isEmpty());
    }
}

// A box shows its field up to the first NUL, so "0595\0" reads "0595". The blank-filled
// maintenance date shows empty, while the version keeps its trailing spaces.
TEST_F(FrmEmgTest, ShowsTheInformationAndTheProductName) {
    FrmEMG d;
    const struct {
        int box;
        const char* shown;
    } cases[] = {
        {kEmgAreaCode, "0595"},           {kEmgSerialNumber, "2024061100000001"},
        {kEmgProductionDate, "2024-06-11"}, {kEmgMaintenanceDate, ""},
        {kEmgMaintenanceReason, "ANTENNA"}, {kEmgVersion, "V1.00  "},  // not trimmed
        {kEmgManufactureCode, "06-1-E-1"}, {kEmgUserCode, "001A"},
        {kEmgDealerCode, "D-77"},         {kEmgStockDate, "2024-07-01"},
        {kEmgSellDate, "2024-08-02"},     {kEmgSeller, "LI"},
    };
    for (const auto& c : cases) EXPECT_EQ(d.Text1Text(c.box), QString::fromLatin1(c.shown)) << c.box;
    // The radio type is the product name, whatever the radio reported.
    Program().RadioModelName = "OTHER";
    // The radio type list holds the product name as its single, selected item.
    ASSERT_EQ(d.Combo1[FrmEMG::kRadioType]->ListCount(), 1);
    EXPECT_EQ(d.Combo1[FrmEMG::kRadioType]->ListIndex(), 0);
    EXPECT_EQ(d.Combo1[FrmEMG::kRadioType]->Text(), QStringLiteral("K-26 TEST"));
    // The band list is filled, hidden and has no selection.
    ListBox* band = d.Combo1[FrmEMG::kBand];
    ASSERT_EQ(band->ListCount(), kEmgBandCount);
    for (int i = 0; i < kEmgBandCount; ++i) EXPECT_EQ(band->List(i).toStdString(), EmgBandText(i));
    EXPECT_EQ(band->ListIndex(), -1);
    EXPECT_TRUE(band->isHidden());
    EXPECT_TRUE(d.Label1[2]->isHidden());
    EXPECT_TRUE(d.CommandHelp->isHidden());
    EXPECT_FALSE(d.CommandClose->isHidden());
    // The reason is the multi-line box.
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(d.Text1[kEmgMaintenanceReason]), nullptr);
    // ShowByData again shows what the information holds now.
    SetFixedText(Data().Embedded.Seller, "WANG");
    Program().ProductName = "K-27";
    // ShowByData reads the data again and replaces the radio type item rather than adding one, so
    // the count stays 1.
    d.ShowByData();
    EXPECT_EQ(d.Text1Text(kEmgSeller), QStringLiteral("WANG"));
    EXPECT_EQ(d.Combo1[FrmEMG::kRadioType]->ListCount(), 1);
    EXPECT_EQ(d.Combo1[FrmEMG::kRadioType]->Text(), QStringLiteral("K-27"));
}

// Every box is disabled and read-only, so typing and Backspace change nothing, and both lists are
// disabled. Close unloads the dialog, and neither the embedded information nor the packed radio
// data changes.
TEST_F(FrmEmgTest, NothingCanBeEditedAndClosingChangesNothing) {
    const EmbeddedInfo info = Data().Embedded;
    const auto packed = PackRadioData(Data().Radio);
    FrmEMG d;
    d.show();
    for (int i = 0; i < kEmgBoxCount; ++i) {
        SCOPED_TRACE(i);
        QWidget* box = d.Text1[i];
        EXPECT_FALSE(box->isEnabled());
        const QString before = d.Text1Text(i);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("XY"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(d.Text1Text(i), before);
        const auto* line = qobject_cast<QLineEdit*>(box);
        const auto* multi = qobject_cast<QPlainTextEdit*>(box);
        EXPECT_TRUE(line ? line->isReadOnly() : multi && multi->isReadOnly());
    }
    for (ListBox* list : d.Combo1) EXPECT_FALSE(list->isEnabled());
    d.CommandClose->click();
    EXPECT_TRUE(d.IsUnloaded());
    EXPECT_TRUE(Data().Embedded == info);
    EXPECT_EQ(PackRadioData(Data().Radio), packed);
}

// In both languages, each box's label shares its parent and ends 30 to 70 twips left of the box.
// Label2 is used where EmgLabelOfBox gives a negative number. The label starts at or right of its
// parent's left edge and is at least as wide as its text needs.
TEST_F(FrmEmgTest, LabelsStandLeftOfTheirBoxesInsideTheWindow) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        FrmEMG d;
        for (int box = 0; box < kEmgBoxCount; ++box) {
            SCOPED_TRACE(box);
            const int n = EmgLabelOfBox(box);
            QLabel* label = n < 0 ? d.Label2 : d.Label1[n];
            ASSERT_EQ(label->parentWidget(), d.Text1[box]->parentWidget());
            const TwipsRect l = GeometryTwips(label);
            const TwipsRect b = GeometryTwips(d.Text1[box]);
            EXPECT_NEAR(b.Left - (l.Left + l.Width), 50, 20);
            EXPECT_GE(l.Left, 0);
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
        // Every control lies inside the window.
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Only visible direct children are checked, since the children of group boxes are
            // placed in their own coordinates.
            if (w->isHidden() || w->parentWidget() != &d) continue;
            EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

// Each named label captions the control it names and stands on its row,
// left of it (the second line of the maintenance reason's below the first).
TEST_F(FrmEmgTest, NamedLabelsStandBesideTheControlsTheyName) {
    // English alone is used, so that the captions can be matched against fixed strings.
    UseLanguage(1);
    FrmEMG d;
    struct Case {
        int label;
        QWidget* control;
        const char* caption;
    };
    const Case cases[] = {
        {FrmEMG::kManufactureCodeLabel, d.Text1[kEmgManufactureCode], "Manufacture Code"},
        {FrmEMG::kRadioTypeLabel, d.Combo1[FrmEMG::kRadioType], "Radio Type"},
        {FrmEMG::kBandLabel, d.Combo1[FrmEMG::kBand], "Frequency"},
        {FrmEMG::kSerialNumberLabel, d.Text1[kEmgSerialNumber], "Serial Number"},
        {FrmEMG::kProductionDateLabel, d.Text1[kEmgProductionDate], "Producted Date"},
        {FrmEMG::kMaintenanceDateLabel, d.Text1[kEmgMaintenanceDate], "Maintained Date"},
        {FrmEMG::kMaintenanceReasonLabel, d.Text1[kEmgMaintenanceReason], "Maintained"},
        {FrmEMG::kDescriptionLabel, d.Text1[kEmgMaintenanceReason], "Description"},
        {FrmEMG::kVersionLabel, d.Text1[kEmgVersion], "Version"},
        {FrmEMG::kUserCodeLabel, d.Text1[kEmgUserCode], "User Code"},
        {FrmEMG::kDealerCodeLabel, d.Text1[kEmgDealerCode], "Dealer Code"},
        {FrmEMG::kStockDateLabel, d.Text1[kEmgStockDate], "Stock Date"},
        {FrmEMG::kSellDateLabel, d.Text1[kEmgSellDate], "Sell Date"},
        {FrmEMG::kSellerLabel, d.Text1[kEmgSeller], "Seller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QLabel* label = d.Label1[static_cast<std::size_t>(c.label)];
        EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
        ASSERT_EQ(label->parentWidget(), c.control->parentWidget());
        const QRect l = label->geometry();
        const QRect box = c.control->geometry();
        EXPECT_LT(l.right(), box.left());
        EXPECT_GE(l.top(), box.top());
        EXPECT_LE(l.bottom(), box.bottom());
    }
    // The Description label lies below the Maintained label, and both stand beside the multi-line
    // reason box.
    EXPECT_LT(d.Label1[FrmEMG::kMaintenanceReasonLabel]->geometry().bottom(),
              d.Label1[FrmEMG::kDescriptionLabel]->geometry().top());
    // The band list's label is hidden with its list.
    EXPECT_TRUE(d.Label1[FrmEMG::kBandLabel]->isHidden());
    EXPECT_FALSE(d.Label1[FrmEMG::kRadioTypeLabel]->isHidden());
}

// After DefaultEmbeddedInfo, a hidden load shows each box as EmgBoxText gives it and asks nothing.
// The user code reads "001A" and the title is the English one.
TEST_F(FrmEmgTest, LoadsHiddenWithTheDefaultsAfterAStart) {
    DefaultEmbeddedInfo();
    const EmbeddedInfo info = Data().Embedded;
    std::unique_ptr<FrmEMG> d = LoadHidden<FrmEMG>();
    EXPECT_TRUE(d->isHidden());
    EXPECT_TRUE(services_.messages.asked.empty());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    for (int i = 0; i < kEmgBoxCount; ++i) EXPECT_EQ(d->Text1Text(i).toStdString(), EmgBoxText(info, i)) << i;
    EXPECT_EQ(d->Text1Text(kEmgUserCode), QStringLiteral("001A"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Embedded Message"));
}

// The registry's opener shows the dialog through the modal service. The queued action reads the
// dealer code, then closes the dialog with its own button, so the service counts no dialog left
// open.
TEST_F(FrmEmgTest, TheOpenerShowsItModally) {
    ASSERT_TRUE(FindEditor("FrmEMG") && FindEditor("FrmEMG")->Open);
    QString seen;
    services_.modal.actions.push_back([&seen](QDialog& shown) {
        auto& d = dynamic_cast<FrmEMG&>(shown);
        seen = d.Text1Text(kEmgDealerCode);
        d.CommandClose->click();
    });
    OpenEditor("FrmEMG");
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("FrmEMG")});
    EXPECT_EQ(seen, QStringLiteral("D-77"));
    EXPECT_EQ(services_.modal.leftOpen, 0);
}

}  // namespace
}  // namespace k26::test
