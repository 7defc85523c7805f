#pragma once
// The one writer of every file the program writes for the user: the data
// file and its channel file, the book file, the settings files and the
// printed report.
//
// A name nothing has yet (a dangling link's target included) gets a new
// file, written and synced before it takes the name; the folder is synced
// after.
//
// An earlier regular file (or the target of a link to one) is replaced in
// one step by such a new file only where that new file is the same file to
// everyone who used the earlier one: a single link, the earlier owner,
// group and mode, which the new file must take (a user's own file; any file
// for root), the same extended attributes by name and value (a security
// label or an access list the folder gives both alike), and a folder that
// lets the name go again. Else, and when the rename is refused, the earlier
// file is written over in place, so that its owner, group, links and
// attributes stay: once the disk has room for all of it as a new file, and
// on a file system that writes a file over beside its old bytes (copy on
// write) only with a copy of the earlier file kept to put back.
//
// Either way the earlier file is locked against another writer from before
// the first step until the writer ends (another program writing it waits
// for it, or this one for that one), and the file written is read back
// against the content (by its size alone where the user may not read it).
//
// A write that fails leaves no file at a name nothing had, and a link the
// same link. An earlier file it was to replace stays as it was. One it
// writes over in place is put back from the copy kept, or from its earlier
// bytes where the writer was asked to keep them (a small file); where that
// fails too, or nothing was kept, the failure says that the file holds part
// of the content.
//
// A device or a pipe is written directly where the writer is asked to,
// every write and the close checked; else it is refused.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/files/file_failure.h"
#include "core/files/fresh_file.h"

namespace k26 {

// What a file is to hold from now on.
struct FileContent {
    // The bytes it starts with; or, where `From` names a regular file, that
    // file's bytes.
    std::span<const std::uint8_t> Bytes;
    std::filesystem::path From;
    // What an earlier file holds after these bytes stays (a data file is
    // never shortened).
    bool KeepsTail = false;
};

struct UserFileOptions {
    // A device or a pipe is written directly; else a name that is neither a
    // regular file nor free is refused.
    bool WritesDevices = false;
    // The earlier bytes are kept, to be written back should writing the
    // file over in place fail after its first byte: for small files.
    bool KeepsEarlierBytes = false;
    // Called again and again while another program keeps the file locked
    // (true), and once when that wait is over (false).
    std::function<void(bool waiting)> Waiting;
};

class UserFile {
public:
    // Looks at `name` and opens what is there for writing. Throws
    // FileWriteError, naming `name` and why, when that cannot be done: a
    // file that takes no writes, a folder that does not exist or takes no
    // new file (unless the earlier file itself takes writes), a pipe nobody
    // reads (the open does not wait for a reader).
    explicit UserFile(const std::filesystem::path& name, UserFileOptions options = {});
    // Unless finished, anything the writer made is removed, and what was
    // there is left as it was.
    ~UserFile();
    UserFile(const UserFile&) = delete;
    UserFile& operator=(const UserFile&) = delete;

    // Writes `content` into the file: Prepare, then Finish. Throws
    // FileWriteError, naming the file and why, when a step fails (a full
    // disk or device, a pipe whose reader has gone, another program keeping
    // the file locked).
    void Commit(const FileContent& content);

    // Every step that leaves the file as it was: the earlier file locked,
    // the way chosen, a new file written, synced and read back, or the room
    // for writing the earlier file over counted and reserved. `content`
    // must stay until Finish. Throws as Commit.
    void Prepare(const FileContent& content);
    // The step that changes the file: the new file given its name, or the
    // earlier file written over, synced and read back. Throws as Commit.
    void Finish();

    // After Finish: the file as it was before, where a file written together
    // with this one failed. Only for a writer that keeps the earlier bytes
    // (a new file made is removed again). False where that cannot be done;
    // then `failure` says why, and whether the file holds the new content or
    // part of it.
    bool PutBack(FileFailure& failure);

    enum class Way {
        // A device or a pipe, or what cannot be followed: written directly.
        Direct,
        // A name nothing has yet: a new file given that name.
        NewFile,
        // An earlier file: a new file renamed over it.
        Replace,
        // The earlier file itself, written over.
        InPlace,
    };
    // The way the writer takes (once prepared) or took.
    Way TakenWay() const { return way_; }

private:
    // A file open for writing, and whether it reads too, so that what was
    // written can be read back.
    struct OpenFile {
        int Fd = -1;
        bool Reads = false;
    };
    class Source;

    void OpenTarget();
    void LockEarlier();
    bool EarlierStillNamed() const;
    void PrepareNew();
    bool PrepareReplace();
    void PrepareInPlace();
    void WriteDirect();
    void WriteInPlace();
    void CountAndReserveRoom(off_t size);
    void KeepEarlier(off_t size);
    bool PutBackInPlace();
    bool PutBackReplaced();
    // The new file's bytes: the content and, where it keeps the tail, what
    // the earlier file holds after it.
    int WriteFresh();
    // The file written, synced and read back as the content followed by
    // the earlier file's tail; throws where it does not.
    void SyncAndCheck(const OpenFile& file, bool inPlace);

    FileFailure Failed(int error) const;
    [[noreturn]] void Fail(const char* what, int error) const;
    [[noreturn]] void Fail(const char* what, FileFailureReason reason) const;
    void CloseAll();

    std::filesystem::path name_;
    UserFileOptions options_;
    Way way_ = Way::Direct;
    std::unique_ptr<Source> source_;
    bool keepsTail_ = false;
    // Direct: the device or the pipe.
    OpenFile direct_;
    // NewFile, Replace: the new file beside the target.
    FreshFile fresh_;
    // Replace, InPlace: the earlier file, locked while the writer lives.
    OpenFile earlier_;
    struct stat earlierStatus_ {};
    // The earlier file's bytes after the content that stay.
    off_t tail_ = 0;
    // NewFile, Replace, InPlace: the name the file has at the end.
    std::filesystem::path target_;
    // What puts the earlier file back: in place, a copy that shares its
    // blocks (a file system that copies on write); its bytes.
    int clone_ = -1;
    std::optional<std::vector<char>> earlierBytes_;
    // InPlace: a byte of the earlier file has been written over.
    bool overwritten_ = false;
    bool prepared_ = false;
    bool finished_ = false;
};

// One file written whole by a writer of `options` (UserFile::Commit):
// nothing where it was, else why not.
std::optional<FileFailure> WriteUserFile(const std::filesystem::path& name, const FileContent& content,
                                         UserFileOptions options = {});

}  // namespace k26
