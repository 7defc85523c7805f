/*
 * Swaps Qt's own translation catalog for the interface language, keeping at most one installed.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace k26 {

bool UseQtTranslations(int uiLanguage) {
    // QPointer turns null if the translator dies with its parent, the application, so no destroyed
    // object is deleted.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // The old catalog is already gone, so Qt's texts fall back to English.
    if (uiLanguage != 2) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace k26
