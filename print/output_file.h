#pragma once
// The file a report to a file ends up in, written only once the report is
// whole. A regular file, a symbolic link to one, or a name nothing has yet
// gets a new file beside the link's target, written, synced and read back,
// then renamed over that target in one step: until then the earlier file is
// kept as it was, and a link stays the same link. A device or a pipe is
// opened as it is and written directly, every write and the close checked.
#include <filesystem>

namespace k26 {

class OutputFile {
public:
    // Opens `name`, or makes the new file beside what it names. Throws
    // PrintError when that cannot be done: a file that takes no writes, a
    // folder that does not exist or takes no new file (unless the earlier
    // file itself takes writes), a pipe nobody reads (the open does not
    // wait for a reader).
    explicit OutputFile(const std::filesystem::path& name);
    // Unless committed, a new file this made is removed; the earlier file,
    // a device or a pipe is left as it is.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes every byte of the checked file `report` to the output. Throws
    // PrintError when a write, the sync, the check of what was written, the
    // rename or the close fails (a full disk or device, a pipe whose reader
    // has gone).
    void Commit(const std::filesystem::path& report);

private:
    enum class Way {
        // A device or a pipe, or what cannot be followed: written directly.
        Direct,
        // A new file beside the target, renamed over it.
        Replace,
        // An earlier file whose folder takes no new file: written over
        // only once the report is whole and the room for it is taken.
        InPlace,
    };
    void Close();

    Way way_ = Way::Direct;
    int fd_ = -1;
    // Replace: the name the new file takes, and the new file.
    std::filesystem::path target_;
    std::filesystem::path fresh_;
    bool committed_ = false;
};

}  // namespace k26
