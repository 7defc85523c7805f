#include "core/data/data_file_error.h"

#include "core/state/ui_services.h"
#include "core/texts/message_tables.h"

namespace k26 {
namespace {

// `text` with "%1", "%2" and "%3" replaced by the arguments, in one pass,
// so that a "%2" inside a path stays as it is.
std::string Fill(const std::string& text, const std::string& a1, const std::string& a2, const std::string& a3) {
    const std::string* args[] = {&a1, &a2, &a3};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
            out += *args[text[i + 1] - '1'];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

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
    message += "\n" + subject +
               Fill(InUiLanguage(*what), error.Path,
                    count ? std::to_string(error.ChannelCount) : std::to_string(error.Size), std::to_string(error.Needed));
    return message;
}

void ShowFileError(const DataFileError& error) {
    Ui().ShowMessage(DataFileErrorMessage(error), MsgButtons::Ok, MsgIcon::None);
}

}  // namespace k26
