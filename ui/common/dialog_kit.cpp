/*
 * Builds buttons that Enter never presses, and a dialog's OK and Cancel pair from them, captioned
 * with LangText of ids 101 and 102. AddOkCancel goes through AddButton, which goes through
 * NewButton, so both buttons get the same default settings.
 */
#include "ui/common/dialog_kit.h"

#include <QPushButton>

#include "ui/common/form_language.h"

namespace k26 {
namespace {

QPushButton* AddButton(QWidget* form, const char* name, int captionId, const TwipsPlace& place,
                       std::function<void()> onClick) {
    QPushButton* button = NewButton(form, QString::fromLatin1(name), place);
    button->setText(LangText(captionId));
    // The handler is moved into the lambda, and the form is the connection's context, so the
    // connection ends with the form; an empty handler connects nothing.
    if (onClick) QObject::connect(button, &QPushButton::clicked, form, [handler = std::move(onClick)] { handler(); });
    return button;
}

}  // namespace

QPushButton* NewButton(QWidget* parent, const QString& name, const TwipsPlace& place) {
    auto* button = NewControl<QPushButton>(parent, name, place);
    // Both flags are cleared because a QDialog makes an auto-default button the default while it
    // has focus, and Enter would then press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

OkCancelButtons AddOkCancel(QWidget* form, const TwipsPlace& okPlace, const TwipsPlace& cancelPlace,
                            std::function<void()> onOK, std::function<void()> onCancel) {
    OkCancelButtons buttons;
    buttons.OK = AddButton(form, "CommandOK", 101, okPlace, std::move(onOK));
    buttons.Cancel = AddButton(form, "CommandCancel", 102, cancelPlace, std::move(onCancel));
    return buttons;
}

}  // namespace k26
