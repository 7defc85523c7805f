#include "core/print/print_failure.h"

#include <string.h>

#include <cerrno>
#include <map>

#include "core/print/print_texts.h"
#include "core/state/program_state.h"
#include "core/texts/place_fill.h"

namespace k26 {
namespace {

// The Chinese descriptions of the errors a printed file meets; the English
// ones are the system's own.
const std::map<int, std::string>& ChineseErrorTexts() {
    static const std::map<int, std::string> texts = {
        {ENOSPC, "设备上没有空间"},
        {EDQUOT, "超出磁盘配额"},
        {EACCES, "权限不够"},
        {EPERM, "不允许的操作"},
        {EROFS, "只读文件系统"},
        {EIO, "输入/输出错误"},
        {ENOENT, "没有那个文件或目录"},
        {ENOTDIR, "不是目录"},
        {EISDIR, "是一个目录"},
        {EPIPE, "断开的管道"},
        {ENXIO, "没有那个设备或地址"},
        {EFBIG, "文件过大"},
        {ETXTBSY, "文本文件忙"},
        {ELOOP, "符号连接的层数过多"},
        {ENAMETOOLONG, "文件名过长"},
        {EBUSY, "设备或资源忙"},
        {EEXIST, "文件已存在"},
        {EMFILE, "打开的文件过多"},
    };
    return texts;
}

// The system's description of `error` in the UI language.
std::string SystemErrorText(int error) {
    if (Program().UiLanguage == 2) {
        const auto chinese = ChineseErrorTexts().find(error);
        if (chinese != ChineseErrorTexts().end()) return chinese->second;
    }
    // In English whatever the user's locale, as every other text of the
    // English program.
    if (const char* text = ::strerrordesc_np(error)) return text;
    return "error " + std::to_string(error);
}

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
        case PrintFailureReason::NotReadBackWhole: return InUiLanguage(t.PrintTextNotReadBackWhole);
        case PrintFailureReason::RoomNotReserved: return InUiLanguage(t.PrintTextRoomNotReserved);
        case PrintFailureReason::FileLocked: return InUiLanguage(t.PrintTextFileLocked);
    }
    return {};
}

}  // namespace

std::string PrintFailureMessage(const PrintFailure& failure) {
    const PrintTextTable& t = PrintTexts();
    const std::string why = WhyText(failure);
    if (failure.File.empty() || why.empty()) return InUiLanguage(t.PrintTextJobFailed);
    const std::string message = FillPlaces(InUiLanguage(t.PrintTextJobFailedTo), {failure.File, why});
    if (!failure.HoldsPartOfReport) return message;
    return FillPlaces(InUiLanguage(t.PrintTextHoldsPartOfReport), {message});
}

}  // namespace k26
