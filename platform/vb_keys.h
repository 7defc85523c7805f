#pragma once
// Key codes as the dialogs' key rules name them: the Windows virtual-key
// codes (the letter C is 67, the Ctrl key 17, Enter 13), the shift state as
// bits (1 Shift, 2 Ctrl, 4 Alt), and the character code of a typed key (Enter
// 13, Ctrl+C 3).
#include <Qt>

class QKeyEvent;

namespace k26 {

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The virtual-key code of a Qt key; 0 for keys without one.
int VbKeyCode(int qtKey);
// The shift state of a key press; a modifier key being pressed counts
// itself, so pressing Ctrl alone gives 2.
int VbShiftState(Qt::KeyboardModifiers modifiers, int qtKey);
// The character code the key press types (13 for Enter, 8 for Backspace, 27
// for Esc, 1..26 for Ctrl+A..Ctrl+Z); 0 when it types none.
int VbKeyAscii(const QKeyEvent& event);
// Enter (either key) without Ctrl, Alt or Meta: the key that moves on or
// opens, never a command.
bool IsPlainEnter(const QKeyEvent& event);

}  // namespace k26
