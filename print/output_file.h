#pragma once
// The file a report to a file ends up in, written only once the report is
// whole.
//
// A name nothing has yet (a dangling link's target included) gets a new
// file, made beside it under a hidden name and renamed into place.
//
// An earlier regular file (or the target of a link to one) is replaced in
// one step by a new file beside it only where that new file is the same
// file to everyone who used the earlier one: a single link, no access list
// or other extended attribute, and the earlier owner, group and mode, which
// the new file must take (a user's own file; any file for root). Else,
// and when the rename is refused, the earlier file is written over in
// place, so that its owner, group, links and attributes stay: the room for
// the report is reserved first and the file is written only once the
// report is whole. Either way a job that fails leaves the earlier file as
// it was, and a link stays the same link.
//
// A device or a pipe is opened as it is and written directly, every write
// and the close checked.
#include <sys/types.h>

#include <filesystem>

#include "core/print/print_failure.h"

namespace k26 {

class OutputFile {
public:
    // Opens `name`, or makes the new file beside what it names. Throws
    // PrintError, naming `name` and why, when that cannot be done: a file
    // that takes no writes, a folder that does not exist or takes no new
    // file (unless the earlier file itself takes writes), a pipe nobody
    // reads (the open does not wait for a reader).
    explicit OutputFile(const std::filesystem::path& name);
    // Unless committed, a new file this made is removed; the earlier file,
    // a device or a pipe is left as it is.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes every byte of the checked file `report` to the output. Throws
    // PrintError, naming the file and why, when a write, the room for it,
    // the sync, the check of what was written, the rename or the close
    // fails (a full disk or device, a pipe whose reader has gone).
    void Commit(const std::filesystem::path& report);

private:
    enum class Way {
        // A device or a pipe, or what cannot be followed: written directly.
        Direct,
        // A new file beside the target, renamed over it.
        Replace,
        // The earlier file itself, written over once the report is whole
        // and the room for it is reserved.
        InPlace,
    };
    // The earlier file open as `earlier_`: replaced, or else written over.
    void ChooseWayOverEarlier();
    void TakeInPlace();
    void CommitInPlace(const std::filesystem::path& report, off_t size);
    void ReserveRoom(off_t size);
    // A regular file written: synced, read back as `size` bytes of a whole
    // report, and closed.
    void SyncCheckAndClose(off_t size);
    void CloseWritten();
    // The failure of this output for the system's `error`, and its throw.
    PrintFailure Failed(int error) const;
    [[noreturn]] void Fail(const char* what, int error) const;
    [[noreturn]] void Fail(const char* what, PrintFailureReason reason) const;
    void DropFresh();
    void Close();

    std::filesystem::path name_;
    Way way_ = Way::Direct;
    // Direct: the output; Replace: the new file; InPlace: the earlier file.
    int fd_ = -1;
    // Whether fd_ also reads, so that what was written can be read back.
    bool fdReads_ = false;
    // Replace over an earlier file: that file, open for writing, should the
    // rename be refused.
    int earlier_ = -1;
    bool earlierReads_ = false;
    // Replace: the name the new file takes, and the new file.
    std::filesystem::path target_;
    std::filesystem::path fresh_;
    bool committed_ = false;
};

}  // namespace k26
