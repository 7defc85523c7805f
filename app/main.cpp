// K-26 programming software for the NV-3700 radio.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/data/data_file.h"
#include "core/print/print_texts.h"
#include "core/startup/startup.h"
#include "core/state/program_state.h"
#include "core/texts/message_tables.h"
#include "platform/qt_translations.h"
#include "platform/serial_port_list.h"
#include "platform/services.h"
#include "ui/common/editor_registry.h"
#include "ui/editors/editor_table.h"
#include "ui/main/frm_main.h"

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

// With K26_SCREENSHOT, K26_SCREENSHOT_DATA names a data file opened first, as
// File > Open opens it.
void OpenScreenshotData() {
    const char* path = std::getenv("K26_SCREENSHOT");
    const char* data = std::getenv("K26_SCREENSHOT_DATA");
    if (path && *path && data && *data) k26::OpenDataFile(data);
}

// For the screenshot check of scripts/screenshot only: K26_SCREENSHOT names
// a PNG file; once the window has settled, the screen is saved there and the
// program ends. K26_SCREENSHOT_MENU (0, 1, ...) opens that menu first;
// K26_SCREENSHOT_MESSAGE=1 shows the save question's message box over it.
// K26_SCREENSHOT_DIALOG names a dialog of the editor registry, shown (not
// modally) over the window before the grab; "<name>.<key>" shows one of the
// row's states (a builder's other target, a list that comes up with a
// choice, codes longer than their column), as the editor registry names
// them.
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
        if (std::optional<k26::EditorFactory> make = k26::FindEditorState(name)) {
            QTimer::singleShot(700, &window, [&window, make = *make] {
                // A builder's editor stays, unseen, a child of the window.
                k26::EditorWindow built = make(&window);
                if (QDialog* owner = built.Owner.release(); owner && !owner->parent()) owner->setParent(&window);
                QDialog* dialog = built.Dialog.release();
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
        // A screenshot saves nothing, so the exit asks nothing, also when a
        // dialog's state changed the data.
        k26::CopyWorkingToSaved();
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
    // Menus, tree, openers and the report read the editor registry.
    k26::InstallEditorTable();

    OpenScreenshotData();
    k26::FrmMain window;
    window.show();
    ScheduleScreenshot(window);
    return app.exec();
}
