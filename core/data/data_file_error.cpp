/*
 * Builds the text shown when a data, channel or book file fails. It starts with "file error.",
 * then a line with the file's subject and its problem, then, for a failed write, what it left
 * behind. Each text comes from the bilingual message tables in the UI language, and FillPlaces
 * puts the path, sizes or counts into its places.
 */
#include "core/data/data_file_error.h"

#include "core/state/ui_services.h"
#include "core/texts/message_tables.h"
#include "core/texts/place_fill.h"
#include "core/texts/system_error_text.h"

namespace k26 {
namespace {

// DataFile, and any value not listed, fall through to the data file subject.
const BilingualText& SubjectText(FileSubject subject) {
    const MessageTables& t = MessageTable();
    switch (subject) {
        case FileSubject::DataFile: break;
        case FileSubject::ChannelFile: return t.MsgChannelFileSubject;
        case FileSubject::BookFile: return t.MsgBookFileSubject;
    }
    return t.MsgDataFileSubject;
}

// Why a file could not be written, in the UI language: the system's
// reason, or the writer's own.
std::string FileFailureText(const FileFailure& failure) {
    const MessageTables& t = MessageTable();
    switch (failure.Reason) {
        case FileFailureReason::System: break;
        // Told by its own line (ProblemText).
        case FileFailureReason::NotRegular: break;
        case FileFailureReason::NotReadBackWhole: return InUiLanguage(t.MsgWrittenNotReadBack);
        case FileFailureReason::RoomNotReserved: return InUiLanguage(t.MsgRoomNotReserved);
        case FileFailureReason::RoomNotPromised: return InUiLanguage(t.MsgRoomNotPromised);
        case FileFailureReason::FileLocked: return InUiLanguage(t.MsgFileLocked);
    }
    // System and NotRegular both end here and give the system's text for the stored error number.
    return SystemErrorText(failure.Error);
}

// The line that says what is wrong with the file, after its subject.
std::string ProblemText(const DataFileError& error) {
    const MessageTables& t = MessageTable();
    const BilingualText* what = nullptr;
    switch (error.Problem) {
        case DataFileProblem::None: return {};
        case DataFileProblem::NoChannelFileName: what = &t.MsgNoChannelFileName; break;
        case DataFileProblem::Missing: what = &t.MsgFileIsMissing; break;
        case DataFileProblem::NotRegular: what = &t.MsgFileNotRegular; break;
        case DataFileProblem::Unreadable: what = &t.MsgFileUnreadable; break;
        case DataFileProblem::TooShort: what = &t.MsgFileTooShort; break;
        case DataFileProblem::BadChannelCount: what = &t.MsgChannelCountWrong; break;
        case DataFileProblem::NotWritten:
            // A target that is not a regular file gets the same line as a read of one.
            if (error.Write.Reason == FileFailureReason::NotRegular) {
                what = &t.MsgFileNotRegular;
                break;
            }
            return FillPlaces(InUiLanguage(t.MsgFileNotWritten), {error.Path, FileFailureText(error.Write)});
    }
    // The places are the path, then the size or channel count, then the size needed. A 100-byte
    // data file gives {path, "100", "8667"}; a count of 300 gives {path, "300", "0"}.
    const bool count = error.Problem == DataFileProblem::BadChannelCount;
    const std::string second = count ? std::to_string(error.ChannelCount) : std::to_string(error.Size);
    return FillPlaces(InUiLanguage(*what), {error.Path, second, std::to_string(error.Needed)});
}

}  // namespace

std::string DataFileErrorMessage(const DataFileError& error) {
    const MessageTables& t = MessageTable();
    std::string message = InUiLanguage(t.MsgFileError);
    if (error.Problem == DataFileProblem::None) return message;
    message += "\n" + InUiLanguage(SubjectText(error.Subject)) + ProblemText(error);
    // Only a failed write can have left part of a file, or an earlier file, changed.
    if (error.Problem != DataFileProblem::NotWritten) return message;
    if (error.Write.HoldsPart) message += "\n" + InUiLanguage(t.MsgFileHoldsPart);
    if (error.ChannelFileNotPutBack) {
        message += "\n" + FillPlaces(InUiLanguage(t.MsgChannelFileNotPutBack), {error.ChannelFilePath});
    }
    return message;
}

void ShowFileError(const DataFileError& error) {
    Ui().ShowMessage(DataFileErrorMessage(error), MsgButtons::Ok, MsgIcon::None);
}

}  // namespace k26
