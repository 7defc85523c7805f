#pragma once
// A one-line text box with the input rules of the dialogs:
// - a character filter and a length limit that act on every way text comes
//   in (typing, paste, drag and drop, input methods, insert()), through a
//   validator rather than key events. The box knows each edit exactly: the
//   text before and after it, where the selection or cursor stood before
//   it and where the cursor stands after it. Text set from code (SetText/setText)
//   is stored whole and unfiltered: a stored value may be longer than what
//   the user can type (QLineEdit::setMaxLength would cut it, so it is not
//   used).
// - Ctrl+X, Ctrl+C and Ctrl+V (and their Shift+Delete, Ctrl+Insert and
//   Shift+Insert forms) refused unless switched off;
// - Enter moves the focus to the next control as Tab does, unless the box
//   has its own Enter handler;
// - optionally the focus moves on after every accepted typed character of
//   codes 32 to 126 (one above them, or what an input method brings, leaves
//   the focus where it is), and
//   the whole text is selected when the box gets the focus, however it comes
//   (the keyboard, code, its window opening or being activated again; a
//   mouse click then places the cursor, as it always did).
// Defaults: printable ASCII (32..126), no length limit, clipboard keys
// refused, Enter moves on, no select-all.
#include <QLineEdit>
#include <functional>
#include <optional>

#include "core/texts/text_edit.h"
#include "platform/char_filter.h"

namespace k26 {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit TextBox(QWidget* parent = nullptr);

    // Text from code: stored as given, never filtered or cut. Runs the
    // change handler when the text changes.
    void SetText(const QString& text);
    void setText(const QString& text) { SetText(text); }  // hides QLineEdit's
    QString Text() const { return text(); }
    // The width that shows a text `textPixels` wide whole, the cursor
    // behind its last character: the style's frame round the box's margins.
    int WidthForText(int textPixels) const;

    void SetFilter(const CharFilter& filter) { filter_ = filter; }
    // A last say over input: the text an input would make (after the filter
    // and the length limit), and the edit that makes it of the text before,
    // are refused as a whole when this gives false. Text from code is not
    // asked.
    using Acceptor = std::function<bool(const QString& proposed, const TextEdit& edit)>;
    void SetAcceptor(Acceptor acceptor) { acceptor_ = std::move(acceptor); }
    // Runs after every change of the text, before the change handler, with
    // the edit that made it of the text before: the user's input as the
    // acceptor took it. Nothing for text from code, and for a change no
    // input the box took made (an undo the acceptor refused).
    using EditHandler = std::function<void(const std::optional<TextEdit>& edit)>;
    void SetOnEdit(EditHandler handler) { onEdit_ = std::move(handler); }
    const CharFilter& Filter() const { return filter_; }
    // How long input can make the text; 0 = no limit. Deleting is always
    // possible, also in a stored text longer than the limit.
    void SetMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int) = delete;  // would cut stored values

    void SetRefuseClipboardKeys(bool refuse) { refuseClipboardKeys_ = refuse; }
    // Enter runs `handler` instead of moving the focus; an empty handler
    // puts the focus move back.
    void SetOnEnter(Handler handler) { onEnter_ = std::move(handler); }
    // false: Enter does nothing at all (no focus move, no dialog default).
    void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }
    void SetTabAfterChar(bool tab) { tabAfterChar_ = tab; }
    void SetSelectAllOnFocus(bool select) { selectAllOnFocus_ = select; }

    // Runs after every change of the text, by the user or by code.
    void SetOnChange(Handler handler) { onChange_ = std::move(handler); }
    // Focus moves between the controls of the box's own window only.
    void SetOnGotFocus(Handler handler);
    void SetOnLostFocus(Handler handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class TextBoxValidator;
    // What `proposed` becomes when the text was `before` and the edit began
    // at `start` (the selection's start, else the cursor, before it): the
    // inserted part filtered and cut to the room left; nothing when none of
    // it is taken. `cursor` comes in behind the inserted part and goes out
    // behind what is kept of it; `edit` is what the result makes of `before`.
    std::optional<QString> FilterChange(const QString& before, const QString& proposed, int start, int* cursor,
                                        TextEdit* edit) const;
    // Where the next edit begins: the selection's start, else the cursor.
    void NoteEditStart();
    void InstallFocusHandlers();

    CharFilter filter_ = CharFilter::PrintableAscii();
    int maxLength_ = 0;
    bool refuseClipboardKeys_ = true;
    bool enterMovesFocus_ = true;
    bool tabAfterChar_ = false;
    bool selectAllOnFocus_ = false;
    bool fromCode_ = false;
    QString last_;  // the text before the change being validated
    int editStart_ = 0;  // as NoteEditStart leaves it before that change
    std::optional<TextEdit> pending_;  // the edit validated for the change being made
    Acceptor acceptor_;
    EditHandler onEdit_;
    Handler onEnter_;
    Handler onChange_;
    Handler onGotFocus_;
    Handler onLostFocus_;
};

// Whether a key event is one of the clipboard keys (cut, copy, paste in any
// of their usual forms).
bool IsClipboardKey(const QKeyEvent* event);

}  // namespace k26
