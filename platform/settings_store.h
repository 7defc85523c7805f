#pragma once
// The per-user settings store and its real implementation over QSettings.
#include <QString>

namespace k26 {

// Text values by section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString GetSetting(const QString& section, const QString& key,
                               const QString& defaultValue = QString()) const = 0;
    virtual void SaveSetting(const QString& section, const QString& key, const QString& value) = 0;
};

// QSettings of application "K_26" (~/.config/K_26/K_26.conf), or of the
// INI file `path` when one is given.
class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(QString path = QString());
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const override;
    void SaveSetting(const QString& section, const QString& key, const QString& value) override;

private:
    QString path_;
};

}  // namespace k26
