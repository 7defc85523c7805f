#pragma once
// The bilingual texts of the printed report and of its selection dialog.
// Each text is an array of three indexed by the UI language: element 1
// English, element 2 Chinese, element 0 empty. They are filled once at
// start-up and never change afterwards.
#include <array>
#include <optional>
#include <string>

#include "core/texts/message_tables.h"  // BilingualText

namespace k26 {

struct PrintTextTable {
    BilingualText PrintTextFileName;
    BilingualText PrintTextSelectAll;
    BilingualText PrintTextClearAll;
    BilingualText PrintTextSet;
    // The report items 0 to 8, in the order of their check boxes.
    BilingualText PrintTextChannel;
    BilingualText PrintTextVhfChannel;
    BilingualText PrintTextRadioChannel;
    BilingualText PrintTextOption;
    BilingualText PrintTextDtmf;
    BilingualText PrintText2Tone;
    BilingualText PrintText5Tone;
    BilingualText PrintTextCommBook;
    BilingualText PrintTextEmbedded;
    BilingualText PrintTextTitle;
    BilingualText PrintTextOk;
    BilingualText PrintTextCancel;
    BilingualText PrintTextModelType;
    BilingualText PrintTextFrequency;
    // Indexed [value + 1][UiLanguage]: row 1 the "off" text, row 2 the "on"
    // text; row 0 stays empty (value -1 prints nothing).
    std::array<BilingualText, 3> OnOffText;
    BilingualText PrintTextSelectItems;
    // Reported when a job fails after the print dialog was confirmed (a
    // cancelled print dialog reports nothing).
    BilingualText PrintTextJobFailed;
    // The same for a job to a file: %1 the file, %2 why (print_failure.h).
    BilingualText PrintTextJobFailedTo;
    // Why: %1 the system's error, %2 the temporary folder.
    BilingualText PrintTextInTemporaryFolder;
    // Why: %1 the temporary folder.
    BilingualText PrintTextTemporaryIncomplete;
    // Why, in the words of a report and a job; the writer's other reasons
    // are told as for every file the program writes (message_tables.h).
    BilingualText PrintTextRoomNotReserved;
    BilingualText PrintTextFileLocked;
    // After the message of a failed job: %1 that message.
    BilingualText PrintTextHoldsPartOfReport;
};

// Fills the table; safe to call again (it holds the same texts).
void InitPrintTexts();

// The table; filled on first use if InitPrintTexts has not run yet.
const PrintTextTable& PrintTexts();

// The on/off text of value v (0 off, 1 on, -1 empty) in the current
// language; nothing for any other value, which has no text.
std::optional<std::string> OnOffText(int value);
// The same, with the value's decimal number where it has no text, so that
// a stored value out of range is printed rather than ending the report.
std::string OnOffOrNumber(int value);

}  // namespace k26
