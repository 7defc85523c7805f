/*
 * Test fixture that clears the dialog file name around each test, sets the default band, and
 * points the program at a language file by number.
 */
#include "ui_fixture.h"

#include "core/frequency/band_text.h"
#include "core/state/program_state.h"
#include "ui/main/file_commands.h"

namespace k26::test {

void UiFixture::SetUp() {
    DialogFileName().clear();
    SetDefaultBand();
}

void UiFixture::TearDown() { DialogFileName().clear(); }

void UiFixture::UseLanguage(int language) {
    Program().UiLanguage = language;
    Program().LanguageFilePath = language == 2 ? "language/chinese.ini" : "language/english.ini";
}

}  // namespace k26::test
