#include "ui/main/file_commands.h"

#include <QFileInfo>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/data/new_data.h"
#include "core/helpers/path_helpers.h"
#include "core/state/program_state.h"
#include "core/state/ui_services.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "platform/services.h"

namespace k26 {
namespace {

// The question New, Read and Exit ask before they drop modified data.
std::string SaveFirstQuestion() { return GetMsgText("9001"); }

// Writes the working data to the current file; on failure the data layer
// has said "file error.".
bool SaveCurrentFile() { return SaveDataFile(); }

// A name typed without an extension would be saved as typed, and Open
// (which lists *.dat) would not show it afterwards.
QString WithDataExtension(const QString& path) {
    const QFileInfo info(path);
    if (info.fileName().contains(QLatin1Char('.'))) return path;
    return path + QStringLiteral(".dat");
}

void RefreshCaption() { Ui().ShowListByData(); }

}  // namespace

QString& DialogFileName() {
    static QString name;
    return name;
}

QString DialogFilter(const QString& pipes) { return FileFilterFromPipes(pipes); }

bool SaveAsCommand(const QString& filter) {
    FileDialogRequest request;
    request.Filter = DialogFilter(filter);
    request.FileName = QString::fromStdString(Program().CurrentFileName);
    request.DefaultSuffix = QStringLiteral("dat");
    DialogFileName() = request.FileName;
    const std::optional<QString> chosen = FileDialogs().SaveFile(request);
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = WithDataExtension(*chosen);
    DialogFileName() = path;

    const std::string previous = Program().CurrentFileName;
    Program().CurrentFileName = path.toStdString();
    const bool saved = SaveCurrentFile();
    if (!saved) Program().CurrentFileName = previous;
    RefreshCaption();
    return saved;
}

bool SaveCommand(const QString& filter) {
    if (Program().IsUntitled) return SaveAsCommand(filter);
    const std::string question =
        "\"" + FileNameOfPath(Program().CurrentFileName) + "\"" + InUiLanguage(MessageTable().MsgOverwrite);
    if (MsgBoxUtf8(question, MsgButtons::OkCancel, MsgIcon::Question) != MsgResult::Ok) return false;
    return SaveCurrentFile();
}

bool SaveFirstIfModified(const std::string& question, const QString& filter) {
    if (!IsDataModified()) return true;
    switch (MsgBoxUtf8(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        case MsgResult::Yes: return SaveCommand(filter);
        case MsgResult::No: return true;
        default: return false;
    }
}

void NewCommand(const QString& filter) {
    if (!SaveFirstIfModified(SaveFirstQuestion(), filter)) return;
    if (Program().InitModeFlag == 0 &&
        MsgBoxUtf8(InUiLanguage(MessageTable().MsgClearAll), MsgButtons::OkCancel, MsgIcon::Exclamation) !=
            MsgResult::Ok)
        return;
    NewFile();
}

void InitCommand(const QString& filter) {
    // Cleared again however New ends, so that no later New keeps the
    // template's channels by accident.
    struct InitMode {
        InitMode() { Program().InitModeFlag = -1; }
        ~InitMode() { Program().InitModeFlag = 0; }
    } mode;
    NewCommand(filter);
}

void OpenCommand(const QString& filter) {
    if (!SaveFirstIfModified(InUiLanguage(MessageTable().MsgSaveChanges), filter)) return;
    FileDialogRequest request;
    request.Filter = DialogFilter(filter);
    request.FileName = DialogFileName();
    const std::optional<QString> chosen = FileDialogs().OpenFile(request);
    if (!chosen || chosen->isEmpty()) return;
    DialogFileName() = *chosen;
    OpenDataFile(chosen->toStdString());
}

bool ExitCommand(const QString& filter) { return SaveFirstIfModified(SaveFirstQuestion(), filter); }

}  // namespace k26
