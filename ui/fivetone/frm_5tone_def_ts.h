#pragma once
// The user-defined tone standard: the frequency of each digit 0 to F in Hz,
// accepted from 288.5 to 3106.0. It edits the UserToneTable of
// Data().SettingsEditCopy; only the 5-tone dialog's OK takes it further.
// OK stores the 16 boxes, Cancel stores nothing.
#include <array>

#include "platform/dialog.h"

class QLabel;
class QPushButton;

namespace k26 {

class TextBox;

class Frm5ToneDefTS : public Dialog {
    Q_OBJECT
public:
    static constexpr int kDigits = 16;

    explicit Frm5ToneDefTS(QWidget* parent = nullptr);

    void Text1_LostFocus(int index);
    void CommandOK_Click();
    void CommandCancel_Click();

    std::array<QLabel*, kDigits> Label1{};
    std::array<TextBox*, kDigits> Text1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void InitDefTSForm();
    void ShowDefTSTable();
};

}  // namespace k26
