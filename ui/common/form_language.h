#pragma once
// Relabelling a form from the text ids its controls carry, the captions
// that dialogs share, and the right-button hook of text boxes.
//
// A control carries its caption id in the dynamic property "Tag" (a text,
// as a designer would type it) and its tool tip id in "ToolTipTag". A menu
// item or tool tip designed with the id itself as its text also works: the
// first relabelling moves that id into the tag, so every later relabelling
// (after a language switch) finds it again. Tool tips therefore follow a
// language switch as captions do.
#include <QString>

class QObject;
class QWidget;

namespace k26 {

inline constexpr char kTagProperty[] = "Tag";
inline constexpr char kToolTipTagProperty[] = "ToolTipTag";
// Tab controls: the tabs' caption and tool tip ids, one per tab, as
// QStringList properties.
inline constexpr char kTabTagsProperty[] = "TabTags";
inline constexpr char kTabToolTipTagsProperty[] = "TabToolTipTags";

void SetTag(QObject* object, const QString& tag);
void SetTag(QObject* object, int id);
QString Tag(const QObject* object);

// The text of a language id as Qt shows it (UTF-8 decoded).
QString LangText(int id);
// The same without the access-key marker, for tool tips.
QString LangToolTip(int id);
// The text of an id of the signalling editors' own section (OPTION).
QString OptionText(int id);

// Relabels `form` and every control, menu and action below it from their
// ids: the form's caption from its own tag, the form's font from texts 20
// (name) and 21 (size) for every control that inherits it, labels, buttons,
// group boxes and tabs from their tags, menus and actions by the menu rule,
// tool tips from their tool tip ids. Whatever fails (no tag, an id that is
// not a number, 0) is skipped; the control keeps its text. Never fails.
void LoadFormLanguage(QWidget* form);

// The font of the current language (texts 20 and 21) as the font of every
// window that sets none of its own: the dialogs then show their captions in
// the font their layout was measured with. Run at start-up and after the
// language changes.
void UseLanguageFont();

// Children named "CommandOK" and "CommandCancel" get texts 101 and 102.
void SetOkCancelCaptions(QWidget* form);
// Children named "CommandClose" and "CommandHelp" get the fixed Close and
// Help captions of the current language.
void SetCloseHelpCaptions(QWidget* form);

// Keeps the right mouse button away from a text box: its press never reaches
// the box, so its context menu never opens; typing, left-button selection
// and keyboard shortcuts are unchanged. Returns 0. Hooking twice is the same
// as once; UnhookTextBox puts the box back as it was and returns 0.
int HookTextBox(QWidget* box);
int UnhookTextBox(QWidget* box);
bool IsTextBoxHooked(const QWidget* box);

}  // namespace k26
