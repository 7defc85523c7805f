#pragma once
// The embedded-information dialog: the radio's dealer and service texts as
// the last information read left them, read-only, with the product name as
// the radio type. Its captions are fixed texts in English or Chinese. It
// changes no data; Close (or the close box) only closes it.
//
// The load fills every control from the data and shows nothing, so the
// report can build the dialog hidden and read it.
#include <QString>
#include <array>

#include "core/settings/frm_emg_texts.h"
#include "platform/dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace k26 {

class ListBox;

class FrmEMG : public Dialog {
    Q_OBJECT
public:
    enum : int {
        kRadioType = 0,  // Combo1(0): the product name
        kBand = 1,       // Combo1(1): the band texts, hidden
        kComboCount = 2,
    };
    // Label1, by its designer index: the label of each box and list but the
    // area code's (Label2).
    enum : int {
        kManufactureCodeLabel = 0,
        kRadioTypeLabel = 1,
        kBandLabel = 2,  // the band list's, hidden
        kSerialNumberLabel = 3,
        kProductionDateLabel = 4,
        kMaintenanceDateLabel = 5,
        kMaintenanceReasonLabel = 6,
        kDescriptionLabel = 7,  // the maintenance reason's second line
        kVersionLabel = 8,
        kUserCodeLabel = 9,
        kDealerCodeLabel = 10,  // the first in the dealer frame
        kStockDateLabel = 11,
        kSellDateLabel = 12,
        kSellerLabel = 13,
    };

    explicit FrmEMG(QWidget* parent = nullptr);

    // Fills the radio type and the boxes from the embedded information.
    void ShowByData();
    void CommandClose_Click();

    // The text box `i` holds (box 4 is the multi-line one).
    QString Text1Text(int i) const;

    // --- Controls (designer names) ---
    std::array<QWidget*, kEmgBoxCount> Text1{};  // read-only boxes
    std::array<ListBox*, kComboCount> Combo1{};
    QLabel* Label2 = nullptr;
    std::array<QLabel*, kEmgLabel1Count> Label1{};
    QGroupBox* Frame1 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;  // never shown

private:
    // The build, in its steps.
    void BuildControls();
    void BuildBoxes();
    void BuildLists();
    void BuildLabels();
    void BuildButtons();
    void Form_Load();
    void SetEmgCaptions();
};

}  // namespace k26
