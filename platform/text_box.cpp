#include "platform/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <optional>

#include "platform/focus_rules.h"

namespace k26 {

// Filters whatever the user brings in: QLineEdit hands every edit (typed
// key, paste, drop, input-method commit, insert()) to its validator, with
// the whole new text. The part that differs from the text before is the
// inserted part; only that part is filtered and limited, so characters that
// code stored earlier stay as they are.
class TextBoxValidator : public QValidator {
public:
    explicit TextBoxValidator(TextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        if (box_->fromCode_) return Acceptable;
        const std::optional<QString> result = box_->FilterChange(box_->last_, input, &pos);
        if (!result) return Invalid;
        if (box_->acceptor_ && *result != box_->last_ && !box_->acceptor_(*result)) return Invalid;
        input = *result;
        return Acceptable;
    }

private:
    TextBox* box_;
};

bool IsClipboardKey(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Copy) ||
        e->matches(QKeySequence::Paste))
        return true;
    // The letters themselves, whatever the platform's key bindings say.
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) &&
                      !(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    return ctrl && (e->key() == Qt::Key_X || e->key() == Qt::Key_C || e->key() == Qt::Key_V);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Connected first, so `last_` always holds the text as it stands before
    // the next edit, also while later handlers run.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        last_ = t;
        if (onChange_) onChange_();
    });
    setValidator(new TextBoxValidator(this));
    last_ = text();
}

void TextBox::SetText(const QString& text) {
    fromCode_ = true;
    QLineEdit::setText(text);
    fromCode_ = false;
    last_ = QLineEdit::text();
}

std::optional<QString> TextBox::FilterChange(const QString& before, const QString& proposed,
                                             int* cursor) const {
    const qsizetype oldLen = before.size();
    const qsizetype newLen = proposed.size();
    qsizetype prefix = 0;
    while (prefix < oldLen && prefix < newLen && before[prefix] == proposed[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldLen - prefix && suffix < newLen - prefix &&
           before[oldLen - 1 - suffix] == proposed[newLen - 1 - suffix])
        ++suffix;
    const QString inserted = proposed.mid(prefix, newLen - prefix - suffix);
    if (inserted.isEmpty()) return proposed;  // only a deletion

    QString kept = filter_.Apply(inserted);
    if (maxLength_ > 0) {
        const qsizetype rest = newLen - inserted.size();
        const qsizetype room = std::max<qsizetype>(0, maxLength_ - rest);
        if (kept.size() > room) kept.truncate(room);
    }
    if (kept.isEmpty()) return std::nullopt;  // nothing of it is taken: no change at all
    if (kept == inserted) return proposed;
    if (cursor) *cursor = static_cast<int>(prefix + kept.size());
    return proposed.left(prefix) + kept + proposed.right(suffix);
}

void TextBox::SetOnGotFocus(Handler handler) {
    onGotFocus_ = std::move(handler);
    InstallFocusHandlers();
}

void TextBox::SetOnLostFocus(Handler handler) {
    onLostFocus_ = std::move(handler);
    InstallFocusHandlers();
}

void TextBox::InstallFocusHandlers() {
    SetFocusHandlers(
        this, [this] { if (onGotFocus_) onGotFocus_(); },
        [this] { if (onLostFocus_) onLostFocus_(); });
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (refuseClipboardKeys_ && IsClipboardKey(event)) {
        event->accept();
        return;
    }
    const bool ctrlOrAlt = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ctrlOrAlt) {
        event->accept();
        if (onEnter_) onEnter_();
        else if (enterMovesFocus_) SendTab(this);
        return;
    }
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (tabAfterChar_ && !event->text().isEmpty() && event->text().at(0).unicode() >= 32 &&
        event->text().at(0).unicode() != 127 && text() != before)
        SendTab(this);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // However the focus comes (a key, code, a window opening or coming back
    // to the front), except back from a popup of its own.
    if (selectAllOnFocus_ && event->reason() != Qt::PopupFocusReason) selectAll();
}

}  // namespace k26
