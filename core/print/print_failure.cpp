/*
 * Turns a file-writing failure into a print failure, and that into one user message in the UI
 * language. PrintFailureOf copies the file, errno and part-written flag and maps each file reason
 * onto a print reason. WhyText picks the reason's text. PrintFailureMessage wraps that text with
 * the file name and, where the file was overwritten in part, adds the part-of-report note.
 */
#include "core/print/print_failure.h"

#include <cerrno>

#include "core/print/print_texts.h"
#include "core/state/program_state.h"
#include "core/texts/message_tables.h"
#include "core/texts/place_fill.h"
#include "core/texts/system_error_text.h"

namespace k26 {
namespace {

std::string WhyText(const PrintFailure& failure) {
    const PrintTextTable& t = PrintTexts();
    switch (failure.Reason) {
        case PrintFailureReason::None: break;
        case PrintFailureReason::System: return SystemErrorText(failure.Error);
        case PrintFailureReason::TemporaryFolder:
            return FillPlaces(InUiLanguage(t.PrintTextInTemporaryFolder),
                              {SystemErrorText(failure.Error), failure.Folder});
        case PrintFailureReason::TemporaryIncomplete:
            return FillPlaces(InUiLanguage(t.PrintTextTemporaryIncomplete), {failure.Folder});
        // As for every file the program writes.
        case PrintFailureReason::NotReadBackWhole: return InUiLanguage(MessageTable().MsgWrittenNotReadBack);
        case PrintFailureReason::RoomNotReserved: return InUiLanguage(t.PrintTextRoomNotReserved);
        case PrintFailureReason::FileLocked: return InUiLanguage(t.PrintTextFileLocked);
        case PrintFailureReason::RoomNotPromised: return InUiLanguage(MessageTable().MsgRoomNotPromised);
    }
    return {};
}

}  // namespace

std::string PrintFailureMessage(const PrintFailure& failure) {
    const PrintTextTable& t = PrintTexts();
    const std::string why = WhyText(failure);
    // Without a file name or a reason text (Reason None) the bare job-failed text is used, so a
    // message with an empty %1 or %2 is never shown.
    if (failure.File.empty() || why.empty()) return InUiLanguage(t.PrintTextJobFailed);
    const std::string message = FillPlaces(InUiLanguage(t.PrintTextJobFailedTo), {failure.File, why});
    if (!failure.HoldsPartOfReport) return message;
    // The whole message becomes %1 of the part-of-report text, so the note follows it.
    return FillPlaces(InUiLanguage(t.PrintTextHoldsPartOfReport), {message});
}

PrintFailure PrintFailureOf(const FileFailure& failure) {
    PrintFailure printed;
    printed.File = failure.File;
    printed.Error = failure.Error;
    printed.HoldsPartOfReport = failure.HoldsPart;
    switch (failure.Reason) {
        case FileFailureReason::System: printed.Reason = PrintFailureReason::System; break;
        // A job to a file writes a device or a pipe as it is: nothing is
        // refused for its kind.
        case FileFailureReason::NotRegular:
            printed.Reason = PrintFailureReason::System;
            // With the System reason, this shows the system's text for EINVAL for a file that is
            // not regular.
            printed.Error = EINVAL;
            break;
        case FileFailureReason::NotReadBackWhole: printed.Reason = PrintFailureReason::NotReadBackWhole; break;
        case FileFailureReason::RoomNotReserved: printed.Reason = PrintFailureReason::RoomNotReserved; break;
        case FileFailureReason::RoomNotPromised: printed.Reason = PrintFailureReason::RoomNotPromised; break;
        case FileFailureReason::FileLocked: printed.Reason = PrintFailureReason::FileLocked; break;
    }
    return printed;
}

}  // namespace k26
