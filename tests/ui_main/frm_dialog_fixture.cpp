/*
 * Holds the dialog fixture's settings-file lookup and two waits that run Qt's event loop in slices
 * of up to 5 ms until a condition holds or the deadline passes.
 */
#include "frm_dialog_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "core/state/config_files.h"
#include "platform/dialog.h"

namespace k26::test {

std::string FrmDialogFixture::SettingsFile() const { return StartupSettingsFile(); }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void WaitUntilClosed(QDialog& dialog) {
    // Windows of the program's Dialog type count as closed once unloaded; any other QDialog counts
    // as closed once it is hidden.
    auto* own = qobject_cast<Dialog*>(&dialog);
    const bool closed = WaitFor([&] { return own ? own->IsUnloaded() : !dialog.isVisible(); });
    if (!closed) ADD_FAILURE() << "the dialog never closed";
}

}  // namespace k26::test
