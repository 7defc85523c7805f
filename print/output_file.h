#pragma once
// The file a report to a file ends up in, written only once the report is
// whole.
//
// A name nothing has yet (a dangling link's target included) gets a new
// file, made beside it under a hidden name and renamed into place.
//
// An earlier regular file (or the target of a link to one) is replaced in
// one step by a new file beside it only where that new file is the same
// file to everyone who used the earlier one: a single link, the earlier
// owner, group and mode, which the new file must take (a user's own file;
// any file for root), the same extended attributes by name and value (a
// security label or an access list the folder gives both alike), and a
// folder that lets the name go again. Else, and when the rename is
// refused, the earlier file is written over in place, so that its owner,
// group, links and attributes stay: once the report is whole and the disk
// has room for all of it as a new file, locked against another job writing
// it over. Either way the file written is read back against the report's
// bytes (by its size alone where the user may not read it).
//
// A job that fails leaves no file at a name nothing had, and a link the
// same link. An earlier file it was to replace stays as it was; one it
// writes over in place stays as it was up to the first byte written into
// it, and a failure after that says that the file holds part of the report.
//
// A device or a pipe is opened as it is and written directly, every write
// and the close checked.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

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
    // the lock, the sync, the check of what was written, the rename or the
    // close fails (a full disk or device, a pipe whose reader has gone,
    // another job writing the same file over).
    void Commit(const std::filesystem::path& report);

private:
    enum class Way {
        // A device or a pipe, or what cannot be followed: written directly.
        Direct,
        // A name nothing has yet: a new file beside it, renamed into place.
        NewFile,
        // An earlier file: a new file beside it, renamed over it.
        Replace,
        // The earlier file itself, written over.
        InPlace,
    };
    // A file open for writing, and whether it reads too, so that what was
    // written can be read back.
    struct OpenFile {
        int Fd = -1;
        bool Reads = false;
    };
    // The earlier file open as `earlier_`: replaced, or else written over.
    void ChooseWayOverEarlier();
    void CommitInPlace(const std::filesystem::path& report, off_t size);
    void LockEarlier();
    void ReserveRoom(off_t size);
    // The regular file `file`, written: synced, read back as the bytes of
    // `report` (or its `size` where it cannot be read), and closed.
    void SyncCheckAndClose(OpenFile& file, const std::filesystem::path& report, off_t size);
    void CloseWritten(OpenFile& file);
    // The failure of this output for the system's `error`, and its throw.
    PrintFailure Failed(int error) const;
    [[noreturn]] void Fail(const char* what, int error) const;
    [[noreturn]] void Fail(const char* what, PrintFailureReason reason) const;
    void DropFresh();
    void Close();

    std::filesystem::path name_;
    Way way_ = Way::Direct;
    // Direct: the device or the pipe.
    OpenFile direct_;
    // NewFile, Replace: the new file beside the target, and its name.
    OpenFile fresh_;
    std::filesystem::path freshName_;
    // Replace (should the rename be refused), InPlace: the earlier file.
    OpenFile earlier_;
    // NewFile, Replace, InPlace: the name the report's file has at the end.
    std::filesystem::path target_;
    // InPlace: a byte of the earlier file has been written over.
    bool overwritten_ = false;
    bool committed_ = false;
};

// A failing disk's faults in writing an earlier file over in place, for the
// tests of what the user is told then. The fault set is called before each
// write into the file, with the bytes written so far, before its sync and
// before it is read back; an errno value it gives fails that step as the
// system would, 0 lets it go on. An empty one (the program's) does nothing.
enum class InPlaceStep { Write, Sync, ReadBack };
using InPlaceFault = std::function<int(InPlaceStep step, std::uintmax_t written)>;
void SetInPlaceFault(InPlaceFault fault);

// How long a job waits for another that keeps the earlier file locked
// before it fails; the tests of that failure shorten it. What it was.
std::chrono::milliseconds SetLockWait(std::chrono::milliseconds wait);

}  // namespace k26
