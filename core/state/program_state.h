#pragma once
// The program-wide state of the window-less code: one object reached through
// one accessor, so that every test can start from a fresh state.
#include <array>
#include <cstdint>
#include <string>

namespace k26 {

// The values of ProgramState::UiLanguage.
inline constexpr int kUiLanguageEnglish = 1;
inline constexpr int kUiLanguageChinese = 2;

struct ProgramState {
    // 1 = English, 2 = Chinese; indexes every bilingual table.
    int UiLanguage = kUiLanguageEnglish;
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

    // --- Start-up settings (mysetup.ini); the serial device is below ---
    // Chooses the fixed port list of one old system version; always 0 here,
    // so the start-up port check always runs.
    std::int16_t IsVista = 0;
    // IsFirstRun as read at start-up; its only effect is that the key is
    // written back as "0".
    bool FirstRunFlag = false;
    // FactoryFres: non-zero keeps every channel of the model template.
    std::int16_t FactoryFresFlag = 0;
    // -1 only while the Init command builds a new data set.
    std::int16_t InitModeFlag = 0;

    // Product name of the radio model: caption and tree root.
    std::string ProductName = "K-26";
    // Model code of the current data.
    std::int16_t CurrentModelCode = 7;

    // Id of the channel the channel editor works on.
    std::int16_t EditedChannelId = 0;
    // Grid row last opened for editing.
    std::int16_t SelectedGridRow = 0;
    // Element 0: a channel was copied or cut on the channel grid, so a
    // paste may follow. Cleared by NewData.
    std::array<bool, 3> GridCopyFlags{};

    // Path of the current data file; "new.dat" while the data has no file.
    std::string CurrentFileName = "new.dat";
    // Path of the communication-book file.
    std::string CommBookFileName = "new.cb";
    // True while the data has no file of its own (File Save acts as Save As).
    bool IsUntitled = true;

    // The band text of the caption and the report, "Rx(136 - 174 MHz) Tx(136
    // - 174 MHz)"; rebuilt with the working band by BuildBandText.
    std::string BandInfoText;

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
