#include "ui/main/window_geometry.h"

#include <QString>

#include "core/strict_number.h"
#include "platform/services.h"

namespace k26 {
namespace {

const QString kSection = QStringLiteral("Settings");

double ReadValue(const SettingsStore& store, const char* key, double fallback) {
    const QString text = store.GetSetting(kSection, QString::fromLatin1(key));
    const auto value = ParseNumber(text.toStdString());
    // Read as a single-precision number, as it was written.
    return value ? static_cast<double>(static_cast<float>(*value)) : fallback;
}

void WriteValue(SettingsStore& store, const char* key, double value) {
    // QString::number always writes "." as the decimal separator.
    store.SaveSetting(kSection, QString::fromLatin1(key), QString::number(value, 'g', 9));
}

}  // namespace

WindowPlacement LoadWindowPlacement(const SettingsStore& store, const WindowPlacement& defaults) {
    WindowPlacement p;
    p.Left = ReadValue(store, "MainLeft", defaults.Left);
    p.Top = ReadValue(store, "MainTop", defaults.Top);
    p.Width = ReadValue(store, "MainWidth", defaults.Width);
    p.Height = ReadValue(store, "MainHeight", defaults.Height);
    return p;
}

void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement) {
    WriteValue(store, "MainLeft", placement.Left);
    WriteValue(store, "MainTop", placement.Top);
    WriteValue(store, "MainWidth", placement.Width);
    WriteValue(store, "MainHeight", placement.Height);
}

bool IsOnSomeScreen(const QRect& rect, const QList<QRect>& screens) {
    if (rect.width() <= 0 || rect.height() <= 0) return false;
    // The title bar area: enough of it must be on a screen to grab it.
    const QRect top(rect.left(), rect.top(), rect.width(), qMin(rect.height(), 30));
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(top);
        if (common.width() >= qMin(rect.width(), 50) && common.height() >= qMin(top.height(), 10)) return true;
    }
    return false;
}

}  // namespace k26
