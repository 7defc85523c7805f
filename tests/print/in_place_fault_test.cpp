// A disk that fails while an earlier file of two links is written over in
// place, by the faults the output file lets a test put in: a write that
// fails once the first bytes went, a sync that fails, and another program
// writing into the file before it is read back. The job fails, and the box
// says, in either language, why and that the file now holds part of the
// report; both links hold the same. A write that fails before its first
// byte leaves the earlier file as it was and says only why.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "file_entries.h"
#include "output_places.h"
#include "core/files/user_file_testing.h"
#include "print_fixture.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

// The fault in writing the earlier file over while this lives: `fault`
// gets each step of that and the bytes written so far.
class FaultSet {
public:
    explicit FaultSet(std::function<int(FileStep, std::uintmax_t)> fault) {
        SetFileStepHook([fault = std::move(fault)](const FileStepAt& at) {
            return at.InPlace ? fault(at.Step, at.Written) : 0;
        });
    }
    ~FaultSet() { SetFileStepHook({}); }
    FaultSet(const FaultSet&) = delete;
    FaultSet& operator=(const FaultSet&) = delete;
};

enum class Fault { FirstWrite, LaterWrite, Sync, WrittenIntoBeforeReadBack };

const char* NameOf(Fault fault) {
    switch (fault) {
        case Fault::FirstWrite: return "the first write fails";
        case Fault::LaterWrite: return "a write fails after the first bytes";
        case Fault::Sync: return "the sync fails";
        case Fault::WrittenIntoBeforeReadBack: return "another program writes into the file";
    }
    return "";
}

class InPlaceFaultTest : public PrintTest {
protected:
    InPlaceFaultTest() {
        // A report written in more than one piece.
        FillAllChannels();
        fs::create_directories(folder_);
        fs::create_directories(temporary_);
    }

    // The earlier file at `name`, with a second link.
    void PlaceEarlier() const {
        fs::remove(name_);
        fs::remove(second_);
        WriteBytes(name_, earlier_);
        fs::create_hard_link(name_, second_);
    }

    const fs::path folder_ = configDir_ / "shared";
    const fs::path name_ = folder_ / "report.pdf";
    const fs::path second_ = folder_ / "second.pdf";
    const fs::path temporary_ = configDir_ / "tmp";
    const std::string earlier_ = std::string(70000, 'e');
};

TEST_F(InPlaceFaultTest, AFailureAfterTheFirstWrittenByteSaysTheFileHoldsPartOfTheReport) {
    for (const Fault fault : {Fault::FirstWrite, Fault::LaterWrite, Fault::Sync, Fault::WrittenIntoBeforeReadBack}) {
        for (const int language : {1, 2}) {
            SCOPED_TRACE(std::string(NameOf(fault)) + (language == 2 ? ", in Chinese" : ", in English"));
            UseLanguage(language);
            PlaceEarlier();
            int writes = 0;
            const FaultSet set([&](FileStep step, std::uintmax_t written) {
                switch (fault) {
                    case Fault::FirstWrite: return step == FileStep::Write ? EIO : 0;
                    case Fault::LaterWrite:
                        if (step == FileStep::Write && ++writes > 1) {
                            EXPECT_GT(written, 0u);
                            return EIO;
                        }
                        return 0;
                    case Fault::Sync: return step == FileStep::Sync ? EIO : 0;
                    case Fault::WrittenIntoBeforeReadBack:
                        if (step == FileStep::ReadBack) {
                            // A byte in the middle changed, as a program that
                            // takes no lock would change it.
                            const int fd = ::open(name_.c_str(), O_RDWR | O_CLOEXEC);
                            const auto middle = static_cast<off_t>(written / 2);
                            char byte = 0;
                            EXPECT_EQ(::pread(fd, &byte, 1, middle), 1);
                            byte = static_cast<char>(~byte);
                            EXPECT_EQ(::pwrite(fd, &byte, 1, middle), 1);
                            ::close(fd);
                        }
                        return 0;
                }
                return 0;
            });
            const TemporaryFolderAt during(temporary_);
            PrintReportTo(name_, kAllItems);

            const std::string why = fault == Fault::WrittenIntoBeforeReadBack
                                        ? InLanguage("the written file does not read back whole", "写入的文件读回时不完整")
                                        : InLanguage("Input/output error", "输入/输出错误");
            const std::string now = ReadBytes(name_);
            if (fault == Fault::FirstWrite) {
                ExpectFailureReported(name_, why);
                EXPECT_TRUE(now == earlier_) << "the earlier file is gone";
            } else {
                EXPECT_EQ(PrintState().PrintOk, 0);
                EXPECT_EQ(services_.messages.texts().join(QStringLiteral("\n---\n")).toStdString(),
                          FailedToPrintTo(name_, why) +
                              InLanguage(" The file now holds only part of the report; what it held before is lost.",
                                         "该文件现在只含报表的一部分，其原有内容已丢失。"));
                EXPECT_FALSE(now == earlier_) << "the box says the earlier file is lost, but it is there";
            }
            EXPECT_TRUE(ReadBytes(second_) == now) << "the second link holds another file";
            EXPECT_TRUE(fs::is_empty(temporary_));
        }
    }
    // The box said nothing of a fault where there was none.
    UseLanguage(1);
    PlaceEarlier();
    PrintReportTo(name_, kAllItems);
    EXPECT_EQ(PrintState().PrintOk, -1);
    EXPECT_TRUE(services_.messages.asked.empty());
}

}  // namespace
}  // namespace k26::test
