#include "platform/settings_store.h"

#include <QSettings>

namespace k26 {

namespace {

// Organisation and application are both "K_26", so the file lands in the
// program's own per-user folder ~/.config/K_26/.
QSettings Open(const QString& path) {
    if (path.isEmpty()) return QSettings(QStringLiteral("K_26"), QStringLiteral("K_26"));
    return QSettings(path, QSettings::IniFormat);
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString path) : path_(std::move(path)) {}

QString QtSettingsStore::GetSetting(const QString& section, const QString& key,
                                    const QString& defaultValue) const {
    QSettings settings = Open(path_);
    settings.beginGroup(section);
    return settings.value(key, defaultValue).toString();
}

void QtSettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    QSettings settings = Open(path_);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

}  // namespace k26
