/*
 * Keeps at most one wait notice, held in a function-local QPointer that becomes null once the
 * dialog is deleted. A call with waiting set reuses a notice already shown, so its text keeps the
 * first file name. A call without it deletes the notice.
 */
#include "platform/file_wait_notice.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/texts/message_tables.h"
#include "core/texts/place_fill.h"
#include "platform/modal_parent.h"

namespace k26 {
namespace {

QPointer<QDialog>& Notice() {
    static QPointer<QDialog> notice;
    return notice;
}

}  // namespace

void FileWaitNotice(std::string_view file, bool waiting) {
    QPointer<QDialog>& notice = Notice();
    if (!waiting) {
        // Harmless when no notice is shown, since deleting a null pointer does nothing.
        delete notice.data();
        return;
    }
    if (!notice) {
        const std::string text = FillPlaces(InUiLanguage(MessageTable().MsgWaitingForFile), {std::string(file)});
        // Nothing to press: the wait ends by itself, within seconds.
        notice = new QDialog(ModalParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        notice->setWindowTitle(QStringLiteral("K_26"));
        auto* layout = new QVBoxLayout(notice);
        layout->addWidget(new QLabel(QString::fromStdString(text), notice));
        // A bar that moves, for a wait of no known length.
        auto* bar = new QProgressBar(notice);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        layout->addWidget(bar);
        notice->setWindowModality(Qt::ApplicationModal);
        notice->show();
    }
    // Runs on every waiting call, not only the first, so windows keep repainting while user input
    // stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* ShownFileWaitNotice() { return Notice().data(); }

}  // namespace k26
