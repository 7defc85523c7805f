// K-26 programming software for the NV-3700 radio.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>

#include "core/data_file.h"
#include "core/print_texts.h"
#include "core/message_tables.h"
#include "core/data_state.h"
#include "core/fixed_text_fill.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "platform/qt_translations.h"
#include "platform/services.h"
#include "platform/list_box.h"
#include "platform/serial_port_list.h"
#include "print/frm_print_list.h"
#include "ui/channels/channel_editor_opener.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_model.h"
#include "ui/channels/frm_scan.h"
#include "ui/main/frm_com_set.h"
#include "ui/dtmf_twotone/frm_2tone.h"
#include "ui/dtmf_twotone/frm_dtmf.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/frm_special.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_password.h"
#include "ui/main/frm_progress.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_commu_book.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"

namespace {

// The folder of the executable, where language/ and Init/ are found.
std::string ProgramFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// For the screenshot check of scripts/screenshot only: K26_SCREENSHOT names
// a PNG file; once the window has settled, the screen is saved there and the
// program ends. K26_SCREENSHOT_MENU (0, 1, ...) opens that menu first;
// K26_SCREENSHOT_MESSAGE=1 shows the save question's message box over it.
// K26_SCREENSHOT_DIALOG names a dialog of the map below, shown (not
// modally) over the window before the grab; a name with a suffix shows the
// dialog in a state of its own (a builder's other target, a list that comes
// up with a choice, codes longer than their column).
using DialogFactory = std::function<QDialog*(QWidget*)>;
const std::map<std::string, DialogFactory>& ScreenshotDialogs() {
    static const std::map<std::string, DialogFactory> dialogs = {
        {"FrmOption", [](QWidget* p) -> QDialog* { return new k26::FrmOption(p); }},
        // The display mode's sub list comes up with its item 1.
        {"FrmOption.sub", [](QWidget* p) -> QDialog* {
             auto* d = new k26::FrmOption(p);
             d->Combo1[0]->SetListIndex(1);
             return d;
         }},
        {"FrmKeySet", [](QWidget* p) -> QDialog* { return new k26::FrmKeySet(p); }},
        {"FrmAlert", [](QWidget* p) -> QDialog* { return new k26::FrmAlert(p); }},
        {"Frm5Tone", [](QWidget* p) -> QDialog* { return new k26::Frm5Tone(p); }},
        // The builders work on the 5-tone dialog's edit copy: one is built, unseen, first.
        {"Frm5ToneDefTS", [](QWidget* p) -> QDialog* { return new k26::Frm5ToneDefTS(new k26::Frm5Tone(p)); }},
        {"FrmSpecial", [](QWidget* p) -> QDialog* { auto* f = new k26::Frm5Tone(p); return new k26::FrmSpecial(*f, 0, f); }},
        {"FrmSpecial.1", [](QWidget* p) -> QDialog* { auto* f = new k26::Frm5Tone(p); return new k26::FrmSpecial(*f, 1, f); }},
        {"FrmSpecial.2", [](QWidget* p) -> QDialog* { auto* f = new k26::Frm5Tone(p); return new k26::FrmSpecial(*f, 2, f); }},
        {"Frm5Tone.codes", [](QWidget* p) -> QDialog* {
             // Codes of 40, 24 and 5 digits in the first rows.
             auto& entries = k26::Data().Radio.Settings.FiveTone.Entries;
             const char* codes[] = {"1234567890ABCDEF1234567890ABCDEF12345678", "DCDCDCDCDCDCDCDCDCDCDCDC", "12345"};
             for (int k = 1; k <= 3; ++k) {
                 entries[k].EmptyFlag = 0;
                 entries[k].Length = static_cast<std::uint8_t>(std::strlen(codes[k - 1]));
                 entries[k].ToneLength = 70;
                 k26::SetFixedText(entries[k].Code, codes[k - 1]);
             }
             return new k26::Frm5Tone(p);
         }},
        {"FrmDTMF", [](QWidget* p) -> QDialog* { return new k26::FrmDTMF(p); }},
        {"FrmDTMFSpecial", [](QWidget* p) -> QDialog* { return new k26::FrmDTMFSpecial(*new k26::FrmDTMF(p)); }},
        {"Frm2Tone", [](QWidget* p) -> QDialog* { return new k26::Frm2Tone(p); }},
        {"FrmCommuBook", [](QWidget* p) -> QDialog* { return new k26::FrmCommuBook(p); }},
        {"FrmEMG", [](QWidget* p) -> QDialog* { return new k26::FrmEMG(p); }},
        {"FrmPrintList", [](QWidget* p) -> QDialog* { return new k26::FrmPrintList(p); }},
        // The channel editor on the grid's first row.
        {"FrmCHEdit", [](QWidget* p) -> QDialog* {
             k26::Program().EditedChannelId = 1;
             return new k26::FrmCHEdit(p);
         }},
        {"FrmComSet", [](QWidget* p) -> QDialog* { return new k26::FrmComSet({}, p); }},
        {"FrmModel", [](QWidget* p) -> QDialog* { return new k26::FrmModel(p); }},
        {"FrmScan", [](QWidget* p) -> QDialog* { return new k26::FrmScan(p); }},
        {"FrmPassWord", [](QWidget* p) -> QDialog* { return new k26::FrmPassWord(p); }},
        {"FrmLanguage", [](QWidget* p) -> QDialog* { return new k26::FrmLanguage(nullptr, p); }},
        {"frmAbout", [](QWidget* p) -> QDialog* { return new k26::FrmAbout(p); }},
        {"FrmProgress", [](QWidget* p) -> QDialog* { return new k26::FrmProgress(1, [] {}, p); }},
    };
    return dialogs;
}

// With K26_SCREENSHOT, K26_SCREENSHOT_DATA names a data file opened first, as
// File > Open opens it.
void OpenScreenshotData() {
    const char* path = std::getenv("K26_SCREENSHOT");
    const char* data = std::getenv("K26_SCREENSHOT_DATA");
    if (path && *path && data && *data) k26::OpenDataFile(data);
}

void ScheduleScreenshot(k26::FrmMain& window) {
    const char* path = std::getenv("K26_SCREENSHOT");
    if (!path || !*path) return;
    const QString file = QString::fromLocal8Bit(path);
    const char* message = std::getenv("K26_SCREENSHOT_MESSAGE");
    if (message && std::string(message) == "1") {
        QTimer::singleShot(700, &window, [] {
            k26::MsgBoxUtf8(k26::InUiLanguage(k26::MessageTable().MsgSaveChanges), k26::MsgButtons::YesNoCancel,
                            k26::MsgIcon::Question);
        });
    }
    if (const char* name = std::getenv("K26_SCREENSHOT_DIALOG")) {
        const auto it = ScreenshotDialogs().find(name);
        if (it != ScreenshotDialogs().end()) {
            DialogFactory make = it->second;
            QTimer::singleShot(700, &window, [&window, make] {
                QDialog* dialog = make(&window);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->show();
            });
        }
    }
    if (const char* menu = std::getenv("K26_SCREENSHOT_MENU")) {
        const int index = std::atoi(menu);
        QTimer::singleShot(700, &window, [&window, index] {
            const QList<QAction*> menus = window.menuBar()->actions();
            if (index >= 0 && index < menus.size()) window.menuBar()->setActiveAction(menus[index]);
        });
    }
    QTimer::singleShot(1500, &window, [&window, file] {
        QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        if (shot.isNull()) shot = window.grab();
        shot.save(file, "PNG");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top)) box->done(0);
        }
        window.close();  // the ordinary unload: position and switches are saved
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication takes the user's locale; numbers are always read and
    // written with ".".
    std::setlocale(LC_NUMERIC, "C");

    k26::StartupEnvironment env;
    env.ProgramFolder = ProgramFolder(argv[0]);
    env.ListPorts = [](const std::string& configured) { return k26::ListSerialPorts(configured); };
    env.InitPrintTexts = &k26::InitPrintTexts;
    k26::Main(env);
    // Standard buttons and file dialogs in the language chosen at start-up.
    k26::UseQtTranslations(k26::Program().UiLanguage);
    k26::InstallChannelEditorOpener();
    k26::InstallFrmModelOpener();
    k26::InstallFrmScanOpener();
    k26::InstallFrmOptionOpener();
    k26::InstallFrmKeySetOpener();
    k26::InstallFrmAlertOpener();
    k26::InstallFrm5ToneOpener();
    k26::InstallFrmDTMFOpener();
    k26::InstallFrm2ToneOpener();
    k26::InstallFrmCommuBookOpener();
    k26::InstallFrmEMGOpener();
    k26::InstallFrmPrintListOpener();

    OpenScreenshotData();
    k26::FrmMain window;
    window.show();
    ScheduleScreenshot(window);
    return app.exec();
}
