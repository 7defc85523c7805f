#include "platform/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/focus_rules.h"

namespace k26 {

// Filters whatever the user brings in: QLineEdit hands every edit (typed
// key, paste, drop, input-method commit, insert()) to its validator, with
// the whole new text and the cursor behind what came in. The box knows
// where the edit began (the selection or the cursor before it), so it
// knows the edit; only what it inserts is filtered and limited, so
// characters that code stored earlier stay as they are.
class TextBoxValidator : public QValidator {
public:
    explicit TextBoxValidator(TextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        box_->pending_.reset();
        if (box_->fromCode_ || input == box_->last_) return Acceptable;
        TextEdit edit;
        const std::optional<QString> result = box_->FilterChange(box_->last_, input, box_->editStart_, &pos, &edit);
        if (!result) return Invalid;
        const bool changes = *result != box_->last_;
        if (changes && box_->acceptor_ && !box_->acceptor_(*result, edit)) return Invalid;
        input = *result;
        if (changes) box_->pending_ = std::move(edit);
        return Acceptable;
    }

private:
    TextBox* box_;
};

namespace {

// The characters (code points) in the first `units` UTF-16 units of `s`.
std::size_t CharactersIn(const QString& s, qsizetype units) {
    return static_cast<std::size_t>(QStringView(s).left(std::clamp<qsizetype>(units, 0, s.size())).toUcs4().size());
}

// The UTF-16 units of the first `characters` characters of `s`.
qsizetype UnitsOf(const QString& s, std::size_t characters) {
    qsizetype units = 0;
    for (std::size_t c = 0; c < characters && units < s.size(); ++c)
        units += s.at(units).isHighSurrogate() && units + 1 < s.size() ? 2 : 1;
    return units;
}

}  // namespace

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
        std::optional<TextEdit> made = std::exchange(pending_, std::nullopt);
        if (made && ApplyEdit(last_.toStdString(), *made) != t.toStdString()) made.reset();
        if (fromCode_) made.reset();
        last_ = t;
        if (onEdit_) onEdit_(made);
        if (onChange_) onChange_();
    });
    // The selection and the cursor as they stand once an edit is made, so
    // as the next edit finds them.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { NoteEditStart(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { NoteEditStart(); });
    setValidator(new TextBoxValidator(this));
    last_ = text();
}

void TextBox::NoteEditStart() { editStart_ = hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::SetText(const QString& text) {
    fromCode_ = true;
    QLineEdit::setText(text);
    fromCode_ = false;
    last_ = QLineEdit::text();
    NoteEditStart();
}

int TextBox::WidthForText(int textPixels) const {
    // QLineEdit keeps this much between its margins and its text on either
    // side, and tells it nowhere.
    constexpr int kLineEditTextMargin = 2;
    ensurePolished();  // as its own size hint: a style sheet applies from the polish
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int inside = textPixels + 1 + 2 * kLineEditTextMargin + text.left() + text.right() + contents.left() +
                       contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inside, height()), this).width();
}

std::optional<QString> TextBox::FilterChange(const QString& before, const QString& proposed, int start, int* cursor,
                                             TextEdit* edit) const {
    const std::string b = before.toStdString();
    const std::string a = proposed.toStdString();
    const qsizetype pos = cursor ? *cursor : proposed.size();
    // An edit no start and cursor explain (an undo) is taken as the least
    // change, so that what it brings in is filtered all the same.
    TextEdit e = EditAt(b, a, CharactersIn(before, start), CharactersIn(proposed, pos)).value_or(Difference(b, a));
    const QString inserted = QString::fromStdString(e.Inserted);
    if (edit) *edit = e;
    if (inserted.isEmpty()) return proposed;  // only a deletion

    QString kept = filter_.Apply(inserted);
    if (maxLength_ > 0) {
        const qsizetype rest = proposed.size() - inserted.size();
        const qsizetype room = std::max<qsizetype>(0, maxLength_ - rest);
        if (kept.size() > room) kept.truncate(room);
        if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    }
    if (kept.isEmpty()) return std::nullopt;  // nothing of it is taken: no change at all
    if (kept == inserted) return proposed;
    const qsizetype at = UnitsOf(proposed, e.At);
    e.Inserted = kept.toStdString();
    if (edit) *edit = e;
    if (cursor) *cursor = static_cast<int>(at + kept.size());
    return proposed.left(at) + kept + proposed.mid(at + inserted.size());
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
        event->text().at(0).unicode() <= 126 && text() != before)
        SendTab(this);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // However the focus comes (a key, code, a window opening or coming back
    // to the front), except back from a popup of its own.
    if (selectAllOnFocus_ && event->reason() != Qt::PopupFocusReason) selectAll();
}

}  // namespace k26
