#pragma once
// The program-wide state of the window-less code: one object reached through
// one accessor, so that every test can start from a fresh state.
#include <array>
#include <cstdint>
#include <string>

namespace k26 {

struct ProgramState {
    // 1 = English, 2 = Chinese; indexes every bilingual table.
    int UiLanguage = 1;
    // "english.ini" or "chinese.ini".
    std::string LanguageFileName = "english.ini";
    // Relative to ProgramFolder: "language/" followed by the file name.
    std::string LanguageFilePath = "language/english.ini";
    // Folder of the executable, holding the read-only resources
    // (language/, Init/); ends with "/".
    std::string ProgramFolder;
    // Per-user folder for the files the program writes (mysetup.ini,
    // Setting.ini); ends with "/".
    std::string ConfigFolder;
    // Captions of the Close and Help buttons, indexed by UiLanguage (element
    // 0 stays empty); filled by InitCommonCaptions.
    std::array<std::string, 3> CloseCaptions;
    std::array<std::string, 3> HelpCaptions;

    // The configured serial device that a transfer opens, a device path such
    // as "/dev/ttyUSB0"; "" for none. Stored as comPort in mysetup.ini.
    std::string ComPortNumber;
    // What the radio reported in its last identification reply; the start
    // values are those of the one model this program serves.
    std::string RadioModelName = "NV-3700";
    std::string RadioVersion = "V100";
    // -1 when the radio reports itself killed or stunned, else 0.
    std::int16_t RadioKilled = 0;
    std::int16_t RadioStunned = 0;
};

ProgramState& Program();
// Puts every field back to its start value.
void ResetProgramState();

}  // namespace k26
