/*
 * Builds the files for save tests, one kind at a time (data file with its channel file, book file,
 * startup settings, feature switches): their names in a folder, the bytes of an earlier version,
 * and the bytes a save should leave. A test calls PlaceEarlier to put the earlier bytes down, Save
 * to run the program's own save with known new data, then Now and OpensNew to judge what each file
 * holds and whether the program's readers get the new data back. Earlier, New, Now and files_ are
 * indexed alike, one entry per file. StepsSeen logs each file step the save reports and can hand a
 * fault code back, and SaveTest holds three spare ids for saves run as other users.
 */
#include "tests/core/saved_files.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/data/book_file.h"
#include "core/data/data_file.h"
#include "core/data/record_defaults.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/feature_switches.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text_fill.h"
#include "core/texts/private_profile.h"
#include "tests/core/data_fixture.h"

namespace k26::test {

namespace {

// Copies the characters only, with no terminating zero.
SavedBytes Text(std::string_view text) { return SavedBytes(text.begin(), text.end()); }

// Takes bytes by value so the caller's copy is left as it was.
SavedBytes Joined(SavedBytes bytes, const SavedBytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

// Three channels to match EarlierChannels; unlike NewRadio, ModelCode stays as SetAllDefaults
// leaves it.
RadioData EarlierRadio() {
    RadioData radio{};
    SetAllDefaults(radio);
    radio.ChannelCount = 3;
    return radio;
}

std::vector<ChannelRecord> EarlierChannels() { return {TestChannel(1), TestChannel(2), TestChannel(3)}; }

RadioData NewRadio(int channels) {
    RadioData radio{};
    SetAllDefaults(radio);
    radio.ChannelCount = static_cast<std::int16_t>(channels);
    // What the save writes: the current model code with the data.
    radio.ModelCode = Program().CurrentModelCode;
    return radio;
}

// Ids run from 1 to count with names NEW1, NEW2, …; a count of zero gives an empty list.
std::vector<ChannelRecord> NewChannels(int count) {
    std::vector<ChannelRecord> channels;
    for (int id = 1; id <= count; ++id) {
        ChannelRecord channel = TestChannel(id, "015000000");
        SetFixedText(channel.Name, "NEW" + std::to_string(id));
        channels.push_back(channel);
    }
    return channels;
}

// Records are packed back to back in the order given.
SavedBytes Packed(const std::vector<ChannelRecord>& channels) {
    ByteWriter writer;
    for (const ChannelRecord& channel : channels) Pack(writer, channel);
    return writer.Take();
}

// The book is cleared first, so only entry 0 carries the call id and name that tell the earlier
// book from the new one.
CommBook Book(std::string_view callId, std::string_view name) {
    CommBook book{};
    ClearCommBook(book);
    SetFixedText(book[0].CallId, callId);
    SetFixedText(book[0].Name, name);
    return book;
}
CommBook EarlierBook() { return Book("11111", "EARLIER"); }
CommBook NewBook() { return Book("22222", "NEWBOOK"); }

// Each position differs between the earlier and new switches, so a file holding either is
// recognised whichever field it is read by.
constexpr FeatureSwitches kEarlierSwitches{1, 0, 1, 0, 0};
constexpr FeatureSwitches kNewSwitches{0, 1, 0, 1, 1};

SavedBytes Packed(const FeatureSwitches& f) {
    ByteWriter writer;
    // Writes the five switches in this fixed order; the file format depends on it.
    for (const std::int16_t value : {f.FiveToneOn, f.TwoToneOn, f.DtmfOn, f.IdentFlag, f.Revealed}) writer.I16(value);
    return writer.Take();
}

constexpr std::string_view kSection = "Setup";
constexpr std::string_view kKey = "Language";
// CRLF line ends and a comment line: the new text differs only in the value, so a rewrite that
// changes anything else is seen as Other.
constexpr std::string_view kEarlierIni = "[Setup]\r\nLanguage=1\r\n; kept as it was\r\n";
constexpr std::string_view kNewIni = "[Setup]\r\nLanguage=2\r\n; kept as it was\r\n";
// LF line ends; this is the whole file when the key is set with no earlier file present.
constexpr std::string_view kAddedIni = "[Setup]\nLanguage=2\n";

// Binary mode keeps CR bytes as they are; a file that cannot be opened reads as empty.
SavedBytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return SavedBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Falls back to an empty name for a value outside the enum.
const char* NameOf(Holds holds) {
    switch (holds) {
        case Holds::Missing: return "missing";
        case Holds::Earlier: return "earlier";
        case Holds::New: return "new";
        case Holds::Other: return "neither earlier nor new";
    }
    return "";
}

}  // namespace

const char* NameOf(Saved saved) {
    switch (saved) {
        case Saved::DataPair: return "the data file and its channel file";
        case Saved::BookFile: return "the book file";
        case Saved::StartupSettings: return "the startup settings";
        case Saved::FeatureSwitches: return "the feature switches";
    }
    return "";
}

// Gives gtest the suffix for each parameterised test name.
std::string SavedName(const ::testing::TestParamInfo<Saved>& info) {
    switch (info.param) {
        case Saved::DataPair: return "DataPair";
        case Saved::BookFile: return "BookFile";
        case Saved::StartupSettings: return "StartupSettings";
        case Saved::FeatureSwitches: return "FeatureSwitches";
    }
    return "Unknown";
}

// gtest calls PrintTo to show a Saved parameter in failure messages.
void PrintTo(Saved saved, std::ostream* out) { *out << NameOf(saved); }

// For the data pair, index 0 (radio.fre) holds the channels and index 1 (radio.dat) the radio
// data, matching the order in Earlier and New.
SavedFiles::SavedFiles(Saved saved, std::filesystem::path folder, SavedSizes sizes)
    : saved_(saved), folder_(std::move(folder)), sizes_(sizes) {
    switch (saved_) {
        case Saved::DataPair: files_ = {folder_ / "radio.fre", folder_ / "radio.dat"}; break;
        case Saved::BookFile: files_ = {folder_ / "book.cb"}; break;
        case Saved::StartupSettings: files_ = {folder_ / "mysetup.ini"}; break;
        case Saved::FeatureSwitches: files_ = {folder_ / "Setting.ini"}; break;
    }
}

// Stays in the same folder, because a hard link cannot cross file systems.
std::filesystem::path SavedFiles::SecondName(const std::filesystem::path& file) {
    return file.parent_path() / ("second-" + file.filename().string());
}

std::vector<SavedBytes> SavedFiles::Earlier() const {
    // ShortEarlier gives every file 100 'e' bytes in place of real earlier content.
    if (sizes_.ShortEarlier) return std::vector<SavedBytes>(files_.size(), SavedBytes(100, 'e'));
    switch (saved_) {
        case Saved::DataPair:
            // The trailing 300 't' bytes and the text "earlier" make each earlier file longer than
            // its packed data, so the save has a tail to keep.
            return {Joined(Packed(EarlierChannels()), SavedBytes(300, 't')),
                    Joined(PackRadioData(EarlierRadio()), Text("earlier"))};
        case Saved::BookFile: return {Joined(PackCommBook(EarlierBook()), Text("book tail"))};
        case Saved::StartupSettings: return {Text(kEarlierIni)};
        case Saved::FeatureSwitches: return {Joined(Packed(kEarlierSwitches), Text("tail"))};
    }
    return {};
}

// overEarlier says whether the save runs over the earlier files or into an empty place.
std::vector<SavedBytes> SavedFiles::New(bool overEarlier) const {
    std::vector<SavedBytes> content;
    switch (saved_) {
        case Saved::DataPair:
            content = {Packed(NewChannels(sizes_.NewChannels)), PackRadioData(NewRadio(sizes_.NewChannels))};
            break;
        case Saved::BookFile: content = {PackCommBook(NewBook())}; break;
        // The whole file is written anew: the key set in its section, or
        // the section added at the end of a file without it.
        case Saved::StartupSettings:
            // With no earlier file, or over the 100 'e' bytes, the section is added at the end
            // after a newline; otherwise only the value changes.
            if (!overEarlier) return {Text(kAddedIni)};
            if (sizes_.ShortEarlier) return {Joined(Earlier()[0], Text("\n" + std::string(kAddedIni)))};
            return {Text(kNewIni)};
        case Saved::FeatureSwitches: content = {Packed(kNewSwitches)}; break;
    }
    if (!overEarlier) return content;
    // A longer earlier file keeps the bytes after the new content.
    const std::vector<SavedBytes> earlier = Earlier();
    // For example, earlier feature switches are the packed switches followed by "tail"; the new
    // ones are shorter, so the expected file is the new switches followed by that "tail". Content
    // at least as long as the earlier file is left as it is.
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (earlier[i].size() > content[i].size()) {
            content[i].insert(content[i].end(), earlier[i].begin() + static_cast<std::ptrdiff_t>(content[i].size()),
                              earlier[i].end());
        }
    }
    return content;
}

// Removes first so no old file or second name is left behind; create_hard_link throws if the name
// exists. Both names then share one file, so a write in place shows under both, while a save that
// puts a new file in place leaves the second name holding the earlier bytes.
void SavedFiles::PlaceEarlier(bool secondNames) const {
    Remove();
    const std::vector<SavedBytes> earlier = Earlier();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        WriteBytes(files_[i].string(), earlier[i]);
        if (secondNames) std::filesystem::create_hard_link(files_[i], SecondName(files_[i]));
    }
}

// The error_code overloads let a missing file or second name pass without throwing.
void SavedFiles::Remove() const {
    for (const std::filesystem::path& file : files_) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        std::filesystem::remove(SecondName(file), ec);
    }
}

// symlink_status does not follow links, so a link or folder at a file's name counts as Other, not
// as what it points to. Earlier is tested before New.
std::vector<Holds> SavedFiles::Now(bool overEarlier) const {
    const std::vector<SavedBytes> earlier = Earlier();
    const std::vector<SavedBytes> now = New(overEarlier);
    std::vector<Holds> holds;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::symlink_status(files_[i], ec);
        if (!std::filesystem::exists(status) || !std::filesystem::is_regular_file(status)) {
            holds.push_back(std::filesystem::exists(status) ? Holds::Other : Holds::Missing);
            continue;
        }
        const SavedBytes bytes = ReadAll(files_[i]);
        holds.push_back(bytes == earlier[i] ? Holds::Earlier : bytes == now[i] ? Holds::New : Holds::Other);
    }
    return holds;
}

// Sets global program state for the data pair. Returns all UI texts joined by "\n---\n"; a failed
// save with no text gives "not written", so an empty result means it saved with no messages.
std::string SavedFiles::Save(FakeUi& ui) const {
    ui.messages.clear();
    bool saved = false;
    switch (saved_) {
        case Saved::DataPair: {
            Data().Radio = NewRadio(sizes_.NewChannels);
            const std::vector<ChannelRecord> channels = NewChannels(sizes_.NewChannels);
            // Needs Data().Channels to hold at least sizes_.NewChannels entries.
            std::copy(channels.begin(), channels.end(), Data().Channels.begin());
            Program().CurrentFileName = Name().string();
            saved = SaveDataFile();
            break;
        }
        case Saved::BookFile: saved = ExportBookFile(Name().string(), NewBook()); break;
        case Saved::StartupSettings: saved = WritePrivateProfileString(Name().string(), kSection, kKey, "2"); break;
        case Saved::FeatureSwitches: saved = WriteFeatureSwitchesFile(Name().string(), kNewSwitches); break;
    }
    std::string said;
    for (const std::string& text : ui.texts()) said += (said.empty() ? "" : "\n---\n") + text;
    if (saved) return said;
    return said.empty() ? "not written" : said;
}

// Checks through the program's own readers, so the file must parse, not just match bytes.
bool SavedFiles::OpensNew() const {
    switch (saved_) {
        case Saved::DataPair: {
            const std::optional<DataFileContent> content = ReadDataFiles(Name().string());
            return content && content->Radio == NewRadio(sizes_.NewChannels) &&
                   content->Channels == NewChannels(sizes_.NewChannels);
        }
        case Saved::BookFile: return ReadBookFile(Name().string()) == NewBook();
        case Saved::StartupSettings: return ReadPrivateProfileString(Name().string(), kSection, kKey, 16) == "2";
        case Saved::FeatureSwitches: return ReadFeatureSwitchesFile(Name().string()) == kNewSwitches;
    }
    return false;
}

// Stops at the shorter of the two lists.
std::string Describe(const SavedFiles& files, const std::vector<Holds>& holds) {
    std::string said;
    for (std::size_t i = 0; i < holds.size() && i < files.Files().size(); ++i) {
        said += (i == 0 ? "" : ", ") + files.Files()[i].filename().string() + ": " + NameOf(holds[i]);
    }
    return said;
}

const char* NameOf(FileStep step) {
    switch (step) {
        case FileStep::Reserve: return "Reserve";
        case FileStep::Write: return "Write";
        case FileStep::Truncate: return "Truncate";
        case FileStep::Sync: return "Sync";
        case FileStep::ReadBack: return "ReadBack";
        case FileStep::Link: return "Link";
        case FileStep::Rename: return "Rename";
        case FileStep::SyncFolder: return "SyncFolder";
        case FileStep::PutBack: return "PutBack";
    }
    return "";
}

std::ostream& operator<<(std::ostream& out, const SeenStep& step) {
    return out << step.File << " " << NameOf(step.Step) << (step.InPlace ? " in place" : "");
}

// The hook captures this, and the destructor clears it; with no fault function every step is
// answered with 0.
StepsSeen::StepsSeen(std::function<int(const SeenStep&)> fault) {
    SetFileStepHook([this, fault = std::move(fault)](const FileStepAt& at) {
        steps_.push_back({at.Step, at.InPlace, at.Written, at.File.filename().string()});
        return fault ? fault(steps_.back()) : 0;
    });
}

StepsSeen::~StepsSeen() { SetFileStepHook({}); }

// Only when three ids are found: the first two become two users, each using its id as both uid and
// gid, with the third as a shared group.
SaveTest::SaveTest() {
    if (ids_.size() == 3) {
        shared_ = ids_[2];
        member_ = {ids_[0], ids_[0], {shared_}};
        other_ = {ids_[1], ids_[1], {shared_}};
    }
}

// Gives the reason the test cannot act as other users, or nothing when it can.
std::optional<std::string> SaveTest::CannotActAsOthers() const {
    if (ids_.size() < 3) {
        return "the test needs 3 ids no user or group has, and the system has " + std::to_string(ids_.size());
    }
    return CannotActAsOtherUsers(ids_);
}

// Runs job as that user with a 60 second limit and access to folder; if it does not run, a
// non-fatal failure is logged and a marker text is returned, so any comparison of the result also
// fails.
std::string AsUser(const OtherUser& user, const std::filesystem::path& folder, const std::function<std::string()>& job) {
    std::string failure;
    const std::optional<std::string> said = RunAsUser(user, job, std::chrono::seconds(60), failure, {folder});
    EXPECT_TRUE(said) << "as user " << user.Uid << ": " << failure;
    return said.value_or("(did not run: " + failure + ")");
}

// Removes anything already at the name, so the folder starts empty.
std::filesystem::path SaveTest::NewFolder(const std::string& name) const {
    const std::filesystem::path folder = configDir_ / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace k26::test
