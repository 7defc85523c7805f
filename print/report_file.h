#pragma once
// A job printed to a file. Qt's engine tells of a failed write only by the
// broken file it leaves, and for a device or a pipe not even by that. So
// the engine writes into a temporary regular file, which is read back and
// checked, and the program opens the file the user named itself and copies
// the checked bytes into it, every write and the close checked, whatever the
// name stands for: a regular file, a device, a pipe.
#include <QString>
#include <filesystem>

class QPrinter;

namespace k26 {

class ReportFile {
public:
    // Opens the printer's output file and points the printer at a temporary
    // file in the system's temporary folder (the folder of a device is no
    // place for one). A regular file is made or emptied; a device or a pipe is opened as it
    // is, without waiting, so a pipe that nobody reads fails here. Throws
    // PrintError when the output or the temporary file cannot be opened.
    explicit ReportFile(QPrinter& printer);
    // The printer gets its output file name back (it must not be printing).
    // Unless committed, the temporary file is removed, and so is a regular
    // output file this made or emptied; a device or a pipe is left as it is.
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Once the engine has ended the document: checks that the temporary
    // file holds a whole PDF and copies it into the output. Throws
    // PrintError when it does not, or when a write or the close fails (a
    // full disk or device, a pipe whose reader has gone).
    void Commit();

private:
    // Closes the output and removes what the job made (see the destructor).
    void Discard();
    void RemoveTemporary();

    QPrinter& printer_;
    const QString outputName_;
    const std::filesystem::path output_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    // The output is a regular file this made or emptied.
    bool regular_ = false;
    bool committed_ = false;
};

}  // namespace k26
