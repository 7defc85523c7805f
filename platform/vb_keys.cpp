/*
 * Translates Qt key events into the header's numeric scheme: key codes, shift bits and typed
 * character codes. VbKeyCode maps a key identifier alone. VbShiftState combines the modifier flags
 * with the key itself. VbKeyAscii decides from the event's key, modifiers and text which
 * character, if any, a press types. IsPlainEnter picks out Enter without Ctrl, Alt or Meta. The
 * functions share no state.
 */
#include "platform/vb_keys.h"

#include <QKeyEvent>

namespace k26 {

int VbKeyCode(int qtKey) {
    // Qt's codes for A to Z and 0 to 9 are their uppercase ASCII values, the same as the
    // virtual-key codes: Qt::Key_C is 67.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // the same codes
    // The F-keys run contiguously in both schemes: F1 maps to 112, and F5 to 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab and gets Tab's code.
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: return 0;
    }
}

int VbShiftState(Qt::KeyboardModifiers modifiers, int qtKey) {
    int shift = 0;
    // The bits are OR-ed together: Ctrl+Shift with any key gives 1 | 2 = 3.
    if ((modifiers & Qt::ShiftModifier) || qtKey == Qt::Key_Shift) shift |= kShiftMask;
    if ((modifiers & Qt::ControlModifier) || qtKey == Qt::Key_Control) shift |= kCtrlMask;
    if ((modifiers & Qt::AltModifier) || qtKey == Qt::Key_Alt) shift |= kAltMask;
    return shift;
}

int VbKeyAscii(const QKeyEvent& event) {
    const int key = event.key();
    const auto mods = event.modifiers();
    // These four keys are matched before any modifier test, so they give their codes even with
    // Ctrl or Alt held.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Escape) return 27;
    if (key == Qt::Key_Tab) return 9;
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        // Ctrl without Alt turns a letter into its control code, so Ctrl+C gives 'C' - 'A' + 1 =
        // 3. Ctrl with any other key types nothing.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        return 0;
    }
    // Any press with Alt held types nothing, Ctrl+Alt included.
    if (mods & Qt::AltModifier) return 0;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const int code = text.at(0).unicode();
    // Only the first UTF-16 unit of the text counts; codes below 32 and DEL (127) count as typing
    // nothing.
    return (code >= 32 && code != 127) ? code : 0;
}

bool IsPlainEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace k26
