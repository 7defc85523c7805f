#include "platform/message_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>

#include "platform/line_breaks.h"
#include "platform/modal_parent.h"

namespace k26 {

namespace {

// A box is first made this wide (half the screen, at most 500 pixels) and
// widens for a longer run of its text only up to a limit: a run this wide
// fits any box.
int LineRoom(const QWidget& box) {
    const QScreen* shownOn = box.screen();
    return std::min(shownOn ? shownOn->availableGeometry().width() / 2 : 500, 500);
}

// Whether `box` shows its text as it stands: plain text, or an automatic
// format that does not take it for rich text. Rich text and Markdown are
// markup, and a place to break inside it (in an href= or a src=) would
// change what the markup says.
bool ShowsPlainText(const QMessageBox& box) {
    switch (box.textFormat()) {
        case Qt::PlainText: return true;
        case Qt::AutoText: return !Qt::mightBeRichText(box.text());
        default: return false;
    }
}

// A run of `box`'s plain text too wide for the box (a long file name)
// broken rather than cut at the box's edge. The text can be selected and
// copied (or pasted from the selection): what comes from it leaves the
// places to break out. A text with such places of its own keeps them as
// they are, so that every one taken out of a copy is one of those added.
void BreakLongRuns(QMessageBox& box) {
    if (!ShowsPlainText(box)) return;
    const QString text = box.text();
    if (text.contains(kLineBreakPlace)) return;
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QString broken = WithLineBreakPlaces(text, label ? label->fontMetrics() : box.fontMetrics(), LineRoom(box));
    if (broken == text) return;
    box.setText(broken);
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &box, [&box](QClipboard::Mode mode) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString copied = clipboard->text(mode);
        if (!copied.contains(kLineBreakPlace) || !box.text().contains(copied)) return;
        clipboard->setText(QString(copied).remove(kLineBreakPlace), mode);
    });
}

// A Yes/No box offers no way out but its two buttons: Esc and the close box
// do nothing there (QMessageBox would take them as No).
class K26MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapable = true;

    void SetPlainText(const QString& text) {
        setTextFormat(Qt::PlainText);
        setText(text);
        BreakLongRuns(*this);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escapable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

LongRunsBrokenInMessageBoxes::LongRunsBrokenInMessageBoxes() { QCoreApplication::instance()->installEventFilter(this); }

LongRunsBrokenInMessageBoxes::~LongRunsBrokenInMessageBoxes() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool LongRunsBrokenInMessageBoxes::eventFilter(QObject* watched, QEvent* event) {
    // Before the box takes its size for the text it shows.
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) BreakLongRuns(*box);
    }
    return false;
}

MsgResult QtMessageBoxes::Show(const QString& text, MsgButtons buttons, MsgIcon icon) {
    K26MessageBox box(ModalParent());
    box.setWindowTitle(QStringLiteral("K_26"));
    box.SetPlainText(text);
    box.setIcon(QtIcon(icon));

    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            escape = QMessageBox::Ok;
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            escape = QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            first = QMessageBox::Yes;
            box.escapable = false;
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            first = QMessageBox::Yes;
            escape = QMessageBox::Cancel;
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            first = QMessageBox::Retry;
            escape = QMessageBox::Cancel;
            break;
    }
    box.setDefaultButton(first);
    if (escape != QMessageBox::NoButton) box.setEscapeButton(escape);

    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Retry: return MsgResult::Retry;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        default: break;
    }
    // Closed without a button (only possible where there is an escape).
    return escape == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

}  // namespace k26
