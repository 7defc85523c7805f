#pragma once
// The serial-port dialog. Its list offers the machine's serial devices plus
// the configured device when it exists unlisted (so a pseudo-terminal can be
// chosen), rebuilt every second while the dialog is open so that a port
// plugged in or pulled out shows up or goes; the selection stays on its port
// while that port exists, and falls back to the first entry when it goes.
// The list's entry can also be typed in: a device path the list does not
// hold (a pseudo-terminal opened after the dialog, a by-id link) is taken
// when it is an existing character device. OK makes the chosen device the
// port of the next transfer and stores it as "comPort" in mysetup.ini;
// Cancel changes nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace k26 {

class ListBox;

// Interval of the list's refresh.
inline constexpr int kReShowComPortMs = 1000;

class FrmComSet : public Dialog {
    Q_OBJECT
public:
    // The ports on offer given the configured device, in the order to show.
    using PortLister = std::function<std::vector<std::string>(const std::string& configured)>;

    // `lister` empty: the machine's serial ports (ListSerialPorts).
    explicit FrmComSet(PortLister lister = {}, QWidget* parent = nullptr);

    // Selecting an entry: PortID := its device, "" when none is selected.
    void Combo1_Click();
    // No entry selected and nothing typed: Program().ComPortNumber := "",
    // mysetup.ini as it was. Otherwise the typed device, else the selected
    // one, becomes Program().ComPortNumber and is written as comPort (a
    // failed write says "file error."). Unloads; a typed path that is no
    // device says text 2002 and leaves the dialog open.
    void CommandOK_Click();
    // Unloads; nothing changes.
    void CommandCancel_Click();
    // The refresh: the list built anew, the selection kept on PortID when
    // it is still listed, else on the first entry; typing in progress stays.
    void ReShowComPortTimer_Timer();

    void done(int result) override;

    // The device of the selected entry; "" when nothing is selected.
    std::string PortID;

    QLabel* Label1 = nullptr;
    ListBox* Combo1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* ReShowComPortTimer = nullptr;

private:
    std::vector<std::string> Ports() const;
    // The entry's text as typed or picked, blanks trimmed.
    QString TypedDevice() const;
    // Rebuilds the list unless it holds these ports already; true when it
    // was rebuilt.
    bool FillList(const std::vector<std::string>& ports);
    // Selects `device`, else the first entry; nothing for an empty list.
    void SelectPort(const std::string& device);

    PortLister lister_;
};

// The Settings menu's port command: the dialog, shown modally.
void ShowPortDialog(QWidget* parent = nullptr);

}  // namespace k26
