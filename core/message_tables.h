#pragma once
// The fixed messages of the program in English and Chinese. Each message is
// a table of three texts indexed by the UI language: element 1 English,
// element 2 Chinese, element 0 empty and never shown. Texts are UTF-8.
#include <array>
#include <cstddef>
#include <string>

namespace k26 {

using BilingualText = std::array<std::string, 3>;

struct MessageTable {
    // Indexed (link mode, language): link mode 1 = read, 2 = write; row 0
    // stays empty.
    std::array<BilingualText, 3> MsgProgressTitle;
    BilingualText MsgCompletion;
    BilingualText MsgReadConfirm;
    BilingualText MsgWriteConfirm;
    BilingualText MsgModelWrong;
    BilingualText MsgRadioKilled;
    BilingualText MsgRadioStunned;
    BilingualText MsgVersionWrong;
    BilingualText MsgClearAll;
    BilingualText MsgFileError;
    BilingualText MsgOverwrite;
    BilingualText MsgSaveChanges;
    BilingualText MsgDataFile;
};

// Fills Program().Messages; called once at start-up.
void InitMessageTables();

// Element Program().UiLanguage of a table; "" for a language outside 1..2.
std::string TextOfLanguage(const BilingualText& table);

// The progress window's caption for a link mode (1 read, 2 write) in the
// current language; "" for any other mode.
std::string ProgressTitle(int linkMode);

// The filter of the data-file dialogs: "Data File (*.dat)|*.dat" in the
// current language.
std::string DataFileFilter();

}  // namespace k26
