#pragma once
// The About box: the program's title and version, a description and a
// disclaimer in the current language, an OK button (Enter and Esc press it)
// and the system-information button. This system has no system-information
// tool, so that button only says so.
#include <string>

#include "platform/dialog.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace k26 {

// The program's version: major, minor, revision.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 4;

// The application title, shown as the About box's title line.
inline constexpr const char* kApplicationTitle = "K_26";

// What the system-information button says, in every UI language.
inline constexpr const char* kSysInfoUnavailable = "此时系统信息不可用";

// "1.0.4": major.minor.revision in decimal.
std::string VersionText();

class FrmAbout : public Dialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);

    // Unloads the dialog.
    void cmdOK_Click();
    void cmdSysInfo_Click() { StartSysInfo(); }
    // Reports that no system-information tool is available; the About box
    // stays open.
    void StartSysInfo();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    // Enter presses the focused button, else OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void Form_Load();
};

// The Help menu's About command: the box, owned by `owner`, shown modally.
void ShowAboutBox(QWidget* owner = nullptr);

}  // namespace k26
