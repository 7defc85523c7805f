#pragma once
// The window that says the program waits for another one that keeps a file
// locked, shown while the wait lasts. Meanwhile the program's windows are
// kept painted, but take no input: nothing the user did could start while a
// file is half written.
#include <string_view>

class QWidget;

namespace k26 {

// `waiting`: shows the notice for `file` (once) and paints what needs it;
// else closes the notice.
void FileWaitNotice(std::string_view file, bool waiting);

// The notice while it is shown, for tests; nullptr otherwise.
QWidget* ShownFileWaitNotice();

}  // namespace k26
