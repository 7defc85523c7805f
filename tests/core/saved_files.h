#pragma once
// The files the program saves for the user, for the tests of how each of
// them is saved: the data file with its channel file, the book file, the
// startup settings (mysetup.ini) and the feature switches (Setting.ini).
// Each has an earlier content a test places and a new content its save
// writes, so that a test tells, file by file, which of the two a name
// holds. The tables of tests/core/data run over every kind; the folders of
// the settings files instantiate them for theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/files/user_file_testing.h"
#include "tests/support/core_test_fixture.h"
#include "tests/support/fake_ui.h"
#include "tests/support/other_user.h"

namespace k26::test {

using SavedBytes = std::vector<std::uint8_t>;

enum class Saved { DataPair, BookFile, StartupSettings, FeatureSwitches };
const char* NameOf(Saved saved);
// The kind as a test's name shows it.
std::string SavedName(const ::testing::TestParamInfo<Saved>& info);
void PrintTo(Saved saved, std::ostream* out);

// What a file of a save holds.
enum class Holds { Missing, Earlier, New, Other };

// The sizes a case needs: the channels of the new data, and earlier files
// of a single block each (100 bytes, not what the program wrote).
struct SavedSizes {
    int NewChannels = 5;
    bool ShortEarlier = false;
};

class SavedFiles {
public:
    SavedFiles(Saved saved, std::filesystem::path folder, SavedSizes sizes = {});

    Saved Kind() const { return saved_; }
    const std::filesystem::path& Folder() const { return folder_; }
    // The files the save writes, in the order they are put in place: the
    // channel file before the data file.
    const std::vector<std::filesystem::path>& Files() const { return files_; }
    // The name the user saves to: the data file of the pair.
    const std::filesystem::path& Name() const { return files_.back(); }
    // The second name of `file` where the case gives it one.
    static std::filesystem::path SecondName(const std::filesystem::path& file);

    // What each file holds before the save: longer than the new content,
    // so that a tail that stays shows (but where ShortEarlier).
    std::vector<SavedBytes> Earlier() const;
    // What each holds after a save over the earlier files (the tail kept
    // where the file keeps one), or at a name nothing had.
    std::vector<SavedBytes> New(bool overEarlier) const;
    // Writes the earlier files anew, with a second name each where asked.
    void PlaceEarlier(bool secondNames = false) const;
    // Removes the files and their second names.
    void Remove() const;
    // What each file holds now.
    std::vector<Holds> Now(bool overEarlier) const;

    // Saves the new content as the program does: "" where it was saved;
    // else what the box said ("file error." and the file and why), or, for
    // the settings files that the program writes without a word,
    // "not written".
    std::string Save(FakeUi& ui) const;
    // Whether the program reads the new content from the files as it opens
    // them.
    bool OpensNew() const;

private:
    Saved saved_;
    std::filesystem::path folder_;
    SavedSizes sizes_;
    std::vector<std::filesystem::path> files_;
};

// "channel file: earlier, data file: new".
std::string Describe(const SavedFiles& files, const std::vector<Holds>& holds);

// A step of the writer of user files, as a test records it.
struct SeenStep {
    FileStep Step = FileStep::Write;
    bool InPlace = false;
    std::uintmax_t Written = 0;
    std::string File;  // the file's name, without its folder
    bool operator==(const SeenStep&) const = default;
};
const char* NameOf(FileStep step);
std::ostream& operator<<(std::ostream& out, const SeenStep& step);

// The writer's steps recorded while this lives, each first given to
// `fault` (an errno value fails it, 0 lets it go on).
class StepsSeen {
public:
    explicit StepsSeen(std::function<int(const SeenStep&)> fault = {});
    ~StepsSeen();
    StepsSeen(const StepsSeen&) = delete;
    StepsSeen& operator=(const StepsSeen&) = delete;
    const std::vector<SeenStep>& Steps() const { return steps_; }

private:
    std::vector<SeenStep> steps_;
};

// What `job` gives, run in a child as `user` that reaches `folder`; a
// failure of the test where the child could not run it.
std::string AsUser(const OtherUser& user, const std::filesystem::path& folder, const std::function<std::string()>& job);

// A test of saving: a fresh program around it, a fake screen, folders of
// its own for its cases, and users no account has.
class SaveTest : public CoreTest {
protected:
    SaveTest();

    // A new, empty folder of the test's own.
    std::filesystem::path NewFolder(const std::string& name) const;
    // Why the users below cannot act here; nothing where they can.
    std::optional<std::string> CannotActAsOthers() const;

    FakeUi ui_;
    const std::vector<unsigned> ids_ = UnusedIds(3);
    // Two users of a group they share, each with a group of its own too.
    OtherUser member_, other_;
    gid_t shared_ = 0;
};

// Each test over the kinds: the tables of tests/core/data, which each
// folder instantiates for the kinds it holds.
class SavedFileTest : public SaveTest, public ::testing::WithParamInterface<Saved> {
protected:
    SavedFiles In(const std::filesystem::path& folder, SavedSizes sizes = {}) const {
        return SavedFiles(GetParam(), folder, sizes);
    }
};

}  // namespace k26::test
