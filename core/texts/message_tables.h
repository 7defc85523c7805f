#pragma once
// The fixed messages of the program in English and Chinese. Each message is
// an array of three texts indexed by the UI language: element 1 English,
// element 2 Chinese, element 0 empty. They never change after start-up.
#include <array>
#include <string>

namespace k26 {

using BilingualText = std::array<std::string, 3>;

struct MessageTables {
    // Caption of the progress window, indexed [LinkMode][UiLanguage]:
    // LinkMode 1 a read, 2 a write; row 0 stays empty.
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
    // Why a data file could not be opened, after "file error.": the subject
    // (the data file or its channel file) followed by what is wrong with it;
    // %1 is the file's path, %2 and %3 its size and the size needed, or %2
    // the channel count it names.
    BilingualText MsgDataFileSubject;
    BilingualText MsgChannelFileSubject;
    BilingualText MsgFileIsMissing;
    BilingualText MsgFileNotRegular;
    BilingualText MsgFileUnreadable;
    BilingualText MsgFileTooShort;
    BilingualText MsgChannelCountWrong;
    BilingualText MsgNoChannelFileName;
    // Why a data file, its channel file or a book file could not be
    // written, after "file error.": the subject followed by why; %1 is the
    // file's path, %2 the reason.
    BilingualText MsgBookFileSubject;
    BilingualText MsgFileNotWritten;
    // The reasons of the writer's own, and what a failure left.
    BilingualText MsgWrittenNotReadBack;
    BilingualText MsgRoomNotReserved;
    BilingualText MsgRoomNotPromised;
    BilingualText MsgFileLocked;
    BilingualText MsgFileHoldsPart;
    BilingualText MsgChannelFileNotPutBack;
    // Shown while another program keeps a file locked that is to be
    // written; %1 is the file.
    BilingualText MsgWaitingForFile;
};

// Fills the tables; safe to call again (they hold the same texts).
void InitMessageTables();

// The tables; filled on first use if InitMessageTables has not run yet.
const MessageTables& MessageTable();

// The text of `message` in the current UI language (Program().UiLanguage);
// an unknown language gets the English text rather than an empty box.
const std::string& InUiLanguage(const BilingualText& message);

// The progress window's caption for a read (1) or a write (2) in the current
// UI language; "" for any other mode.
std::string ProgressTitle(int linkMode);

// The filter of the data-file dialogs: "Data File (*.dat)|*.dat" in the
// current language.
std::string DataFileFilter();

}  // namespace k26
