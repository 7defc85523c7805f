#include "core/data/data_file_error.h"

#include "core/state/ui_services.h"
#include "core/texts/message_tables.h"
#include "core/texts/place_fill.h"

namespace k26 {

std::string DataFileErrorMessage(const DataFileError& error) {
    const MessageTables& t = MessageTable();
    std::string message = InUiLanguage(t.MsgFileError);
    const BilingualText* what = nullptr;
    switch (error.Problem) {
        case DataFileProblem::None: return message;
        case DataFileProblem::NoChannelFileName: what = &t.MsgNoChannelFileName; break;
        case DataFileProblem::Missing: what = &t.MsgFileIsMissing; break;
        case DataFileProblem::NotRegular: what = &t.MsgFileNotRegular; break;
        case DataFileProblem::Unreadable: what = &t.MsgFileUnreadable; break;
        case DataFileProblem::TooShort: what = &t.MsgFileTooShort; break;
        case DataFileProblem::BadChannelCount: what = &t.MsgChannelCountWrong; break;
    }
    const std::string subject = InUiLanguage(error.ChannelFile ? t.MsgChannelFileSubject : t.MsgDataFileSubject);
    const bool count = error.Problem == DataFileProblem::BadChannelCount;
    const std::string second = count ? std::to_string(error.ChannelCount) : std::to_string(error.Size);
    message += "\n" + subject + FillPlaces(InUiLanguage(*what), {error.Path, second, std::to_string(error.Needed)});
    return message;
}

void ShowFileError(const DataFileError& error) {
    Ui().ShowMessage(DataFileErrorMessage(error), MsgButtons::Ok, MsgIcon::None);
}

}  // namespace k26
