#include "ui/main/frm_com_set.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "core/state/config_files.h"
#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "core/texts/private_profile.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/serial_port_list.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {

namespace {

constexpr const char* kSettingsSection = "language";
constexpr const char* kPortKey = "comPort";

QStringList ToList(const std::vector<std::string>& ports) {
    QStringList list;
    for (const std::string& port : ports) list.append(QString::fromStdString(port));
    return list;
}

}  // namespace

FrmComSet::FrmComSet(PortLister lister, QWidget* parent) : Dialog(parent), lister_(std::move(lister)) {
    setObjectName(QStringLiteral("FrmComSet"));
    SetClientSizeTwips(4680, 1800);

    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), {240, 360, 1000, 255});
    Combo1 = NewControl<ListBox>(this, QStringLiteral("Combo1"), {1320, 300, 3120, 330});
    // A device the list does not hold (a simulated radio on a new
    // pseudo-terminal, a by-id link) can be typed in.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    {
        const auto buttons = AddOkCancel(this, {720, 1140, 1200, 390}, {2760, 1140, 1200, 390}, [this] { CommandOK_Click(); },
                                         [this] { CommandCancel_Click(); });
        CommandOK = buttons.OK;
        CommandCancel = buttons.Cancel;
    }
    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    ReShowComPortTimer->setInterval(kReShowComPortMs);
    connect(ReShowComPortTimer, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });
    Combo1->SetOnClick([this] { Combo1_Click(); });
    DisableAutoDefault(this);

    // The load. (The fixed list of one old system version has no
    // counterpart here: the list always comes from the machine.)
    setWindowTitle(LangText(1401));
    Label1->setText(LangText(1402));
    FillList(Ports());
    SelectPort(Program().ComPortNumber);
    ReShowComPortTimer->start();
}

std::vector<std::string> FrmComSet::Ports() const {
    const std::string& configured = Program().ComPortNumber;
    return lister_ ? lister_(configured) : ListSerialPorts(configured);
}

bool FrmComSet::FillList(const std::vector<std::string>& ports) {
    const QStringList items = ToList(ports);
    // The same ports: nothing to rebuild (and a list the user has opened
    // stays open).
    if (Combo1->ListCount() > 0 && Combo1->Items() == items) return false;
    Combo1->SetItems(items);
    return true;
}

void FrmComSet::SelectPort(const std::string& device) {
    if (Combo1->ListCount() == 0) {
        Combo1->SetListIndex(-1);
        return;
    }
    Combo1->SetText(ComboTextMatching(*Combo1, QString::fromStdString(device)));
}

void FrmComSet::Combo1_Click() { PortID = Combo1->ListIndex() < 0 ? std::string() : Combo1->Text().toStdString(); }

QString FrmComSet::TypedDevice() const { return Combo1->lineEdit()->text().trimmed(); }

void FrmComSet::ReShowComPortTimer_Timer() {
    // What the user is typing survives a rebuild of the list.
    const QString typed = Combo1->lineEdit()->text();
    const bool typing = typed != Combo1->Text();
    if (!FillList(Ports())) return;
    SelectPort(PortID);
    if (typing) Combo1->lineEdit()->setText(typed);
}

void FrmComSet::CommandOK_Click() {
    ProgramState& p = Program();
    const QString typed = TypedDevice();
    if (Combo1->ListIndex() < 0 && typed.isEmpty()) {
        p.ComPortNumber.clear();
        Unload(QDialog::Accepted);
        return;
    }
    const std::string device = (typed.isEmpty() ? Combo1->Text() : typed).toStdString();
    // A typed device must be one: an existing character device (the list's
    // own rule for the configured device).
    if (Combo1->FindExact(QString::fromStdString(device)) < 0 && MergeSerialPortList({}, device).empty()) {
        MsgBoxUtf8(GetLangText(2002));
        Combo1->setFocus(Qt::OtherFocusReason);
        Combo1->lineEdit()->selectAll();
        return;
    }
    p.ComPortNumber = device;
    if (!WritePrivateProfileString(StartupSettingsFile(), kSettingsSection, kPortKey, device))
        MsgBoxUtf8(InUiLanguage(MessageTable().MsgFileError));
    Unload(QDialog::Accepted);
}

void FrmComSet::CommandCancel_Click() { Unload(QDialog::Rejected); }

void FrmComSet::done(int result) {
    ReShowComPortTimer->stop();
    Dialog::done(result);
}

void ShowPortDialog(QWidget* parent) { OpenModal<FrmComSet>(FrmComSet::PortLister{}, parent ? parent : ModalParent()); }

}  // namespace k26
