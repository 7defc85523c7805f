#pragma once
// The DTMF special-call builder: makes an ANI code (party code, separator,
// own ID) or a PTT-ID code (separator, own ID) from the separator and own ID
// the DTMF settings dialog shows, and writes it into that dialog's code box
// that last had the focus. Nothing reaches the data before that dialog's OK.
//
// The builder knows that dialog only as the owner below, which the dialog
// implements; so the dialog includes the builder and not the reverse.
#include <QString>
#include <array>

#include "platform/dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace k26 {

class ListBox;
class TextBox;

// What the builder uses of the dialog that opens it.
class DtmfSpecialCallOwner {
public:
    // The window the builder stands over.
    virtual QWidget* BuilderParent() = 0;
    // The separator and the own ID as the dialog shows them now.
    virtual QString SeparatorShown() const = 0;
    virtual QString OwnIdShown() const = 0;
    // Writes a built code into the code box that last had the focus, when
    // that box takes built codes.
    virtual void PutBuiltCode(const QString& code) = 0;

protected:
    ~DtmfSpecialCallOwner() = default;
};

class FrmDTMFSpecial : public Dialog {
    Q_OBJECT
public:
    // The kinds in the list.
    enum : int { kAni = 0, kPttId = 1 };

    // Builds and loads the dialog over `owner`; does not show it.
    explicit FrmDTMFSpecial(DtmfSpecialCallOwner& owner);

    // The code OK writes for the controls as they stand; empty when no kind
    // is selected.
    QString BuiltCode() const;

    void Combo1_Click();
    void Text1_LostFocus();
    void CommandOK_Click();
    void CommandCancel_Click();

    // --- Controls (designer names) ---
    std::array<ListBox*, 1> Combo1{};  // the kind of code
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // shown for ANI only
    TextBox* Text1 = nullptr;     // the party code
    QLabel* Label2 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();

    DtmfSpecialCallOwner& owner_;
};

}  // namespace k26
