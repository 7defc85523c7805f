#include "core/texts/system_error_text.h"

#include <string.h>

#include <cerrno>
#include <map>

#include "core/state/program_state.h"

namespace k26 {
namespace {

// The Chinese descriptions of the errors a file the user named, a device or
// a pipe can give a writer (opening, writing, syncing, reserving room,
// renaming, closing, and the temporary folder's); the English ones are the
// system's own.
const std::map<int, std::string>& ChineseErrorTexts() {
    static const std::map<int, std::string> texts = {
        // Room and the file system.
        {ENOSPC, "设备上没有空间"},
        {EDQUOT, "超出磁盘配额"},
        {EFBIG, "文件过大"},
        {EROFS, "只读文件系统"},
        {EIO, "输入/输出错误"},
        {EXDEV, "无效的跨设备链接"},
        {EOPNOTSUPP, "不支持的操作"},
        {EOVERFLOW, "对已定义的数据类型来说值过大"},
        {ESTALE, "失效的文件句柄"},
        {EUCLEAN, "结构需要清理"},
        // The key of an encrypted folder.
        {ENOKEY, "所需的密钥不可用"},
        {EKEYEXPIRED, "密钥已过期"},
        {EKEYREVOKED, "密钥已被吊销"},
        // Rights.
        {EACCES, "权限不够"},
        {EPERM, "不允许的操作"},
        // Names.
        {ENOENT, "没有那个文件或目录"},
        {ENOTDIR, "不是目录"},
        {EISDIR, "是一个目录"},
        {EEXIST, "文件已存在"},
        {ELOOP, "符号连接的层数过多"},
        {ENAMETOOLONG, "文件名过长"},
        {ETXTBSY, "文本文件忙"},
        // Devices and pipes.
        {ENXIO, "没有那个设备或地址"},
        {ENODEV, "没有那个设备"},
        {ENOMEDIUM, "找不到介质"},
        {EBUSY, "设备或资源忙"},
        {EPIPE, "断开的管道"},
        {EAGAIN, "资源暂时不可用"},
        // A file system over the network, or one whose server has gone.
        {ENOTCONN, "传输端点尚未连接"},
        {ECONNRESET, "连接被对方重设"},
        {ECONNABORTED, "软件导致连接中断"},
        {ETIMEDOUT, "连接超时"},
        {EREMOTEIO, "远程 I/O 错误"},
        {EHOSTDOWN, "主机关闭"},
        {EHOSTUNREACH, "没有到主机的路由"},
        {ENETDOWN, "网络已关闭"},
        {ENETUNREACH, "网络不可达"},
        // The system itself.
        {EINTR, "被中断的系统调用"},
        {ENOMEM, "无法分配内存"},
        {EMFILE, "打开的文件过多"},
        {ENFILE, "系统中打开的文件过多"},
        {EINVAL, "无效的参数"},
    };
    return texts;
}

}  // namespace

std::string SystemErrorText(int error) {
    if (Program().UiLanguage == kUiLanguageChinese) {
        const auto chinese = ChineseErrorTexts().find(error);
        if (chinese != ChineseErrorTexts().end()) return chinese->second;
    }
    // In English whatever the user's locale, as every other text of the
    // English program.
    if (const char* text = ::strerrordesc_np(error)) return text;
    return "error " + std::to_string(error);
}

}  // namespace k26
