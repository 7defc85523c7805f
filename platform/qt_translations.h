#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs)
// in the language of the user interface. Qt ships them as catalogs
// (qtbase_*.qm, Debian package qt6-translations-l10n); English needs none.

namespace k26 {

// Installs the catalog of `uiLanguage` (2 Chinese) in place of the one
// installed before, or none for English (1, and any other value). False when
// the Chinese catalog cannot be found or read: Qt's texts then stay English.
bool UseQtTranslations(int uiLanguage);

}  // namespace k26
