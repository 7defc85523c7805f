#pragma once
// The icons of the main window and its toolbar, drawn by the program itself
// so that they look the same on every desktop.
#include <QIcon>
#include <QString>

namespace k26 {

QIcon MainWindowIcon();
// The icon of the toolbar button with that key ("TNewFile", "TCommRead",
// ...); an empty icon for an unknown key.
QIcon ToolbarIcon(const QString& key);

}  // namespace k26
