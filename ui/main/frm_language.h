#pragma once
// The language dialog: switches the user interface between English and
// Chinese for the rest of the run (the next start chooses by the locale
// again).
#include <functional>

#include "platform/dialog.h"

class QLabel;
class QPushButton;

namespace k26 {

class ListBox;

class FrmLanguage : public Dialog {
    Q_OBJECT
public:
    // `relabel` runs after OK changed the language (the main window's
    // relabelling).
    explicit FrmLanguage(std::function<void()> relabel, QWidget* parent = nullptr);

    void CommandOK_Click();
    void CommandCancel_Click();

    QLabel* Label1 = nullptr;
    ListBox* Combo1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    std::function<void()> relabel_;
};

}  // namespace k26
