#pragma once
// The band limits dialog: the receive and transmit limits of the radio.
//
// OK forces the four entries into the supported band they mostly belong to
// (core/channels/band_choice.h), puts reversed pairs in order, stores the limits and
// refits every channel into the new band, which redraws the main window's
// caption and grid. Cancel (and Esc) change nothing. The dialog never shows
// a message of its own.
#include <array>

#include "core/records/band_limits.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace k26 {

class ListBox;
class TextBox;

class FrmModel : public Dialog {
    Q_OBJECT
public:
    // Builds and loads the dialog (captions, model list, the stored limits);
    // does not show it.
    explicit FrmModel(QWidget* parent = nullptr);

    // Every control of the dialog but the band list, one row each.
    static const ControlTable& Table();

    void CommandOK_Click();
    void CommandCancel_Click();

    // --- Controls (designer names) ---
    std::array<QLabel*, 2> Label1{};    // model label; a second one never shown
    std::array<ListBox*, 2> Combo1{};   // the model list (disabled); a list never shown
    std::array<QLabel*, 6> Label2{};    // "RX(", "-", "Mhz)", "TX(", "-", "Mhz)"
    std::array<TextBox*, 4> Text1{};    // Rx low, Rx high, Tx low, Tx high
    QPlainTextEdit* Text2 = nullptr;    // the supported bands, read-only
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();
    void FillModelLists();
    void ShowBandLimits();
    // Fits and orders the four boxes; returns the limits they now show.
    BandLimits ValidateBandLimits();

    ControlRows rows_{Table()};
};

}  // namespace k26
