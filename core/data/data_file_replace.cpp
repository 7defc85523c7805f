/*
 * Replaces a set of files in two passes: every UserFile is prepared first, then each is finished
 * in the given order. failed.Index is set before each step, so when a FileWriteError is caught it
 * names the file whose step threw. The files already finished are then put back.
 */
#include "core/data/data_file_replace.h"

#include <memory>

#include "core/files/user_file.h"
#include "core/state/ui_services.h"

namespace k26 {

std::optional<ReplaceFailure> ReplaceFiles(const std::vector<FileReplacement>& files) {
    std::vector<std::unique_ptr<UserFile>> writers;
    std::vector<FileContent> contents(files.size());
    ReplaceFailure failed;
    std::size_t finished = 0;
    try {
        for (std::size_t i = 0; i < files.size(); ++i) {
            failed.Index = i;
            UserFileOptions options;
            // Small files: their earlier bytes are kept to be put back.
            options.KeepsEarlierBytes = true;
            options.Waiting = [&file = files[i].Path](bool waiting) { Ui().WaitForFile(file, waiting); };
            writers.push_back(std::make_unique<UserFile>(files[i].Path, std::move(options)));
            contents[i].Bytes = files[i].Records;
            contents[i].KeepsTail = true;
            writers[i]->Prepare(contents[i]);
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            failed.Index = i;
            writers[i]->Finish();
            finished = i + 1;
        }
        return std::nullopt;
    } catch (const FileWriteError& error) {
        failed.Failure = error.Failure();
    }
    // Those already finished are put back, the latest first.
    for (std::size_t j = finished; j-- > 0;) {
        FileFailure left;
        if (!writers[j]->PutBack(left)) failed.NotPutBack.push_back(j);
    }
    return failed;
}

}  // namespace k26
