#include "platform/file_wait_notice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

#include "core/texts/message_tables.h"
#include "core/texts/place_fill.h"
#include "platform/modal_parent.h"

namespace k26 {
namespace {

QPointer<QProgressDialog>& Notice() {
    static QPointer<QProgressDialog> notice;
    return notice;
}

}  // namespace

void FileWaitNotice(std::string_view file, bool waiting) {
    QPointer<QProgressDialog>& notice = Notice();
    if (!waiting) {
        delete notice.data();
        return;
    }
    if (!notice) {
        const std::string text = FillPlaces(InUiLanguage(MessageTable().MsgWaitingForFile), {std::string(file)});
        notice = new QProgressDialog(ModalParent());
        notice->setWindowTitle(QStringLiteral("K_26"));
        notice->setLabelText(QString::fromStdString(text));
        notice->setCancelButton(nullptr);
        // A bar that moves, for a wait of no known length.
        notice->setRange(0, 0);
        notice->setMinimumDuration(0);
        notice->setWindowModality(Qt::ApplicationModal);
        notice->show();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* ShownFileWaitNotice() { return Notice().data(); }

}  // namespace k26
