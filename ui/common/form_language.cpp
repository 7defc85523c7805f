#include "ui/common/form_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <optional>

#include "core/helpers/number_helpers.h"
#include "core/helpers/strict_number.h"
#include "core/texts/common_captions.h"
#include "core/texts/lang_text.h"
#include "platform/focus_rules.h"

namespace k26 {
namespace {

// A text that reads as a number, rounded to a 16-bit whole number (ties to
// even); nothing for an empty, non-numeric or out-of-range text.
std::optional<int> IdOf(const QString& text) {
    const std::string s = text.toStdString();
    if (!IsNumeric(s)) return std::nullopt;
    const auto value = ParseNumber(s);
    if (!value) return std::nullopt;
    const double r = std::nearbyint(*value);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int>(r);
}

// The value of the leading digits of a text (blanks and a sign allowed in
// front, one decimal point), 0 when it has none; so "12abc" is 12.
int LeadingNumber(const QString& text) {
    const std::string s = text.toStdString();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0;
    const auto value = IdOf(QString::fromStdString(s.substr(start, i - start)));
    return value ? *value : 0;
}

QString PropertyText(const QObject* object, const char* name) {
    const QVariant v = object->property(name);
    return v.isValid() ? v.toString() : QString();
}

// Menus keep the id in the tag; an id designed as the caption moves there.
std::optional<int> MenuId(QObject* object, const QString& caption) {
    const QString tag = PropertyText(object, kTagProperty);
    if (IsNumeric(tag.toStdString())) return IdOf(tag);
    if (IsNumeric(caption.toStdString())) {
        object->setProperty(kTagProperty, caption);
        return IdOf(caption);
    }
    return std::nullopt;
}

// The tool tip id: kept in its own property, so a designed id that is
// replaced by its text is found again at the next relabelling.
int ToolTipId(QObject* object, const QString& toolTip) {
    const QString kept = PropertyText(object, kToolTipTagProperty);
    if (!kept.isEmpty()) return LeadingNumber(kept);
    const int id = LeadingNumber(toolTip);
    if (id > 0) object->setProperty(kToolTipTagProperty, QString::number(id));
    return id;
}

// `font` with the family and size of the language; what the language
// file lacks stays as it was.
QFont InLanguageFont(QFont font) {
    const QString family = LangText(20);
    if (!family.isEmpty()) font.setFamily(family);
    if (const auto size = IdOf(LangText(21)); size && *size > 0) font.setPointSize(*size);
    return font;
}

void RelabelFont(QWidget* form) { form->setFont(InLanguageFont(form->font())); }

void RelabelTabs(QTabBar* tabs) {
    const QStringList captions = tabs->property(kTabTagsProperty).toStringList();
    const QStringList tips = tabs->property(kTabToolTipTagsProperty).toStringList();
    for (int i = 0; i < tabs->count(); ++i) {
        if (i < captions.size())
            if (const auto id = IdOf(captions[i])) tabs->setTabText(i, LangText(*id));
        if (i < tips.size())
            if (const auto id = IdOf(tips[i])) tabs->setTabToolTip(i, LangToolTip(*id));
    }
}

void RelabelAction(QAction* action) {
    if (action->isSeparator() || action->menu()) return;  // a menu's own action: done with the menu
    if (const auto id = MenuId(action, action->text())) action->setText(LangText(*id));
    // Qt makes up a tool tip from the text; only an id given as tool tip counts.
    if (action->property(kToolTipTagProperty).isValid() || IsNumeric(action->toolTip().toStdString())) {
        if (const int id = ToolTipId(action, action->toolTip()); id > 0) action->setToolTip(LangToolTip(id));
    }
}

void RelabelWidget(QWidget* w) {
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        if (const auto id = MenuId(menu, menu->title())) menu->setTitle(LangText(*id));
        return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        RelabelTabs(tabs);
        return;
    }
    const QString tag = PropertyText(w, kTagProperty);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (const auto id = IdOf(tag)) label->setText(LangText(*id));
    } else if (const int id = LeadingNumber(tag); id > 0) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(LangText(id));
        else if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(LangText(id));
    }
    // A toolbar button shows its action's tool tip; the action is relabelled.
    if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->defaultAction()) return;
    if (const int tipId = ToolTipId(w, w->toolTip()); tipId > 0) w->setToolTip(LangToolTip(tipId));
}

void SetCaptionOfChild(QWidget* form, const char* name, const QString& caption) {
    for (auto* button : form->findChildren<QAbstractButton*>(QString::fromLatin1(name)))
        button->setText(caption);
}

constexpr char kHookedProperty[] = "k26HookedTextBox";

// Swallows every right-button press and every context-menu request of the
// hooked boxes before the box sees them.
class RightButtonFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
                break;
            case QEvent::ContextMenu: return true;
            default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

RightButtonFilter* Filter() {
    static RightButtonFilter* filter = new RightButtonFilter(QCoreApplication::instance());
    return filter;
}

}  // namespace

void SetTag(QObject* object, const QString& tag) { object->setProperty(kTagProperty, tag); }
void SetTag(QObject* object, int id) { SetTag(object, QString::number(id)); }
QString Tag(const QObject* object) { return PropertyText(object, kTagProperty); }

QString LangText(int id) { return QString::fromStdString(GetLangText(id)); }
QString LangToolTip(int id) { return QString::fromStdString(StripAccessKey(GetLangText(id))); }
QString OptionText(int id) { return QString::fromStdString(GetOptionText(id)); }

void LoadFormLanguage(QWidget* form) {
    if (!form) return;
    if (const auto id = IdOf(Tag(form))) form->setWindowTitle(LangText(*id));
    RelabelFont(form);
    for (QObject* child : form->findChildren<QObject*>()) {
        if (auto* action = qobject_cast<QAction*>(child)) RelabelAction(action);
        else if (auto* w = qobject_cast<QWidget*>(child)) RelabelWidget(w);
    }
}

void UseLanguageFont() { QApplication::setFont(InLanguageFont(QApplication::font())); }

void SetOkCancelCaptions(QWidget* form) {
    if (!form) return;
    SetCaptionOfChild(form, "CommandOK", LangText(101));
    SetCaptionOfChild(form, "CommandCancel", LangText(102));
}

void SetCloseHelpCaptions(QWidget* form) {
    if (!form) return;
    SetCaptionOfChild(form, "CommandClose", QString::fromStdString(CloseCaption()));
    SetCaptionOfChild(form, "CommandHelp", QString::fromStdString(HelpCaption()));
}

int HookTextBox(QWidget* box) {
    if (!box || IsTextBoxHooked(box)) return 0;
    SuppressContextMenu(box);
    box->installEventFilter(Filter());
    box->setProperty(kHookedProperty, true);
    return 0;
}

int UnhookTextBox(QWidget* box) {
    if (!box || !IsTextBoxHooked(box)) return 0;
    box->removeEventFilter(Filter());
    RestoreContextMenu(box);
    box->setProperty(kHookedProperty, QVariant());
    return 0;
}

bool IsTextBoxHooked(const QWidget* box) { return box && box->property(kHookedProperty).toBool(); }

}  // namespace k26
