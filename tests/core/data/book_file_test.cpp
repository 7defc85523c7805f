// Communication-book files: the packed layout, the round trip, files that
// are longer, shorter or missing, and targets that cannot be written.
#include "core/data/book_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/data/record_defaults.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

// 128 entries of 14 bytes each make up the 1792-byte packed book.
constexpr std::size_t kBookBytes = 1792;
// A two-byte little-endian index, a five-byte call id and a seven-byte name, as the layout test
// below reads them.
constexpr std::size_t kEntryBytes = 14;

// ClearCommBook gives each entry its slot number as index and blank fields; the layout test below
// spells out the bytes.
CommBook NewBook() {
    CommBook book{};
    ClearCommBook(book);
    return book;
}

template <std::size_t N>
FixedText<N> Raw(std::string_view bytes) {
    // Value-initialised, so a view shorter than N leaves zero bytes behind it; longer input is cut
    // at N, and NULs and high bytes go in exactly as given.
    FixedText<N> f{};
    for (std::size_t i = 0; i < N && i < bytes.size(); ++i) f[i] = bytes[i];
    return f;
}

// Every kind of value a book can hold: full fields, short ones with their
// NUL, blanks only, a NUL in front, bytes above 127, text after the NUL,
// odd indexes.
CommBook MixedBook() {
    CommBook book = NewBook();
    const struct {
        std::int16_t index;
        std::string_view callId, name;
    } kinds[] = {
        {0, std::string_view("12345", 5), std::string_view("ABCDEFG", 7)},
        {1, std::string_view("1234\0", 5), std::string_view("AB 1\0  ", 7)},
        {2, std::string_view("\0\0   ", 5), std::string_view("\0      ", 7)},
        {3, std::string_view("     ", 5), std::string_view("       ", 7)},
        {-1, std::string_view("9\0XYZ", 5), std::string_view("Z\0abc~\\", 7)},
        {32767, std::string_view("\xC4\xE3\xBA\xC3\0", 5), std::string_view("\xFF\x80\x01\x7F\0  ", 7)},
        {-32768, std::string_view("00000", 5), std::string_view("0000000", 7)},
    };
    // The entries land at slots 3, 13, ..., 63, so cleared entries lie between them and take part
    // in every comparison too.
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        CommBookEntry& e = book[10 * i + 3];
        e.Index = kinds[i].index;
        e.CallId = Raw<5>(kinds[i].callId);
        e.Name = Raw<7>(kinds[i].name);
    }
    return book;
}

Bytes RandomBytes(std::size_t n, unsigned seed) {
    // A fixed seed makes the bytes repeatable; the cast keeps the low 8 bits of each draw.
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& v : b) v = static_cast<std::uint8_t>(rng());
    return b;
}

class BookFileTest : public DataTest {};

TEST_F(BookFileTest, ExportThenImportIsByteIdentical) {
    const CommBook book = MixedBook();
    const std::string path = dir.Path("mixed.cb");
    ASSERT_TRUE(ExportBookFile(path, book));
    const Bytes first = ReadBytes(path);
    ASSERT_EQ(first.size(), kBookBytes);
    // The exported file is exactly the packed record, with nothing added.
    EXPECT_EQ(first, PackCommBook(book));

    CommBook read = NewBook();
    ASSERT_TRUE(ImportBookFile(path, read));
    EXPECT_TRUE(read == book);
    // Writing back what was read gives the same bytes, so neither side normalises any text field.
    ASSERT_TRUE(ExportBookFile(dir.Path("again.cb"), read));
    EXPECT_EQ(ReadBytes(dir.Path("again.cb")), first);
    // A successful export and import show no message box.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BookFileTest, ANewBookFileHoldsTheEntriesInPlace) {
    const std::string path = dir.Path("new.cb");
    ASSERT_TRUE(WriteBookFile(path, NewBook()));
    const Bytes b = ReadBytes(path);
    ASSERT_EQ(b.size(), kBookBytes);
    // For each slot: index i, then a call id of NUL and four blanks, then a name of NUL and six
    // blanks.
    for (std::size_t i = 0; i < 128; ++i) {
        SCOPED_TRACE(i);
        const std::size_t at = kEntryBytes * i;
        // Low byte first: the index is little-endian.
        EXPECT_EQ(b[at] | (b[at + 1] << 8), static_cast<int>(i));
        EXPECT_EQ(b[at + 2], 0x00);
        for (std::size_t k = 3; k < 7; ++k) EXPECT_EQ(b[at + k], 0x20);
        EXPECT_EQ(b[at + 7], 0x00);
        for (std::size_t k = 8; k < 14; ++k) EXPECT_EQ(b[at + k], 0x20);
    }
    // Entry 5 begins at byte 70.
    CommBook book = NewBook();
    // 0x1234 must come out as 0x34 0x12, followed by the call id bytes "1234" and its NUL.
    book[5].Index = 0x1234;
    book[5].CallId = Raw<5>(std::string_view("1234\0", 5));
    ASSERT_TRUE(WriteBookFile(path, book));
    const Bytes c = ReadBytes(path);
    // Entry 5 starts at 5 * 14 = 70; its first seven bytes are the index and the call id.
    const Bytes entry5(c.begin() + 70, c.begin() + 77);
    EXPECT_EQ(entry5, (Bytes{0x34, 0x12, 0x31, 0x32, 0x33, 0x34, 0x00}));
}

TEST_F(BookFileTest, ALongerFileKeepsItsTailAndIsReadForItsFirstRecord) {
    const std::string path = dir.Path("long.cb");
    // 301 random bytes lie past the record.
    const Bytes old = RandomBytes(kBookBytes + 301, 7);
    WriteBytes(path, old);
    const CommBook book = MixedBook();
    ASSERT_TRUE(WriteBookFile(path, book));
    const Bytes now = ReadBytes(path);
    // Only the first 1792 bytes are overwritten, so the length stays and the tail is untouched.
    ASSERT_EQ(now.size(), old.size());
    EXPECT_EQ(Bytes(now.begin(), now.begin() + kBookBytes), PackCommBook(book));
    EXPECT_EQ(Bytes(now.begin() + kBookBytes, now.end()), Bytes(old.begin() + kBookBytes, old.end()));

    // Reading uses just the first record and ignores the tail.
    const std::optional<CommBook> read = ReadBookFile(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == book);
    // A shorter existing file is replaced by the record.
    WriteBytes(path, RandomBytes(100, 8));
    ASSERT_TRUE(WriteBookFile(path, book));
    EXPECT_EQ(ReadBytes(path), PackCommBook(book));
}

TEST_F(BookFileTest, AnyContentIsImportedAsItIs) {
    // seed % 3 gives sizes of 1792, 1793 and 1794; any bytes import and pack back to the first
    // 1792, so no field is checked or altered on import.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const Bytes bytes = RandomBytes(kBookBytes + seed % 3, seed);
        const std::string path = dir.Path("random.cb");
        WriteBytes(path, bytes);
        CommBook book = NewBook();
        ASSERT_TRUE(ImportBookFile(path, book));
        EXPECT_EQ(PackCommBook(book), Bytes(bytes.begin(), bytes.begin() + kBookBytes));
    }
}

TEST_F(BookFileTest, AFileThatCannotBeReadChangesNothing) {
    const struct {
        const char* name;
        const char* path;
        std::function<void(const TempFolder&)> prepare;
    } cases[] = {
        {"missing", "missing.cb", [](const TempFolder&) {}},
        {"empty", "empty.cb", [](const TempFolder& t) { WriteBytes(t.Path("empty.cb"), {}); }},
        {"one byte short", "short.cb",
         [](const TempFolder& t) { WriteBytes(t.Path("short.cb"), RandomBytes(kBookBytes - 1, 3)); }},
        {"a folder", "folder.cb", [](const TempFolder& t) { fs::create_directories(t.Path("folder.cb")); }},
        {"below a regular file", "plain/x.cb",
         [](const TempFolder& t) { WriteBytes(t.Path("plain"), RandomBytes(kBookBytes, 4)); }},
        {"a dangling link", "link.cb",
         [](const TempFolder& t) { fs::create_symlink(t.Path("nowhere.cb"), t.Path("link.cb")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.prepare(folder);
        const std::string path = folder.Path(c.path);
        // symlink_status counts a dangling link as existing, so the check below proves the import
        // neither removes the link nor creates its target.
        const bool existed = fs::exists(fs::symlink_status(path));
        // Contents are kept only for regular files, to show a refused import does not alter them.
        const Bytes before = fs::is_regular_file(path) ? ReadBytes(path) : Bytes{};
        ui.messages.clear();
        // The book is filled first, so it can be seen to stay as it was when the import fails.
        CommBook book = MixedBook();
        EXPECT_FALSE(ImportBookFile(path, book));
        EXPECT_TRUE(book == MixedBook());
        // Exactly one message box, with the short error text only.
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"file error."});
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), existed);
        EXPECT_FALSE(fs::exists(folder.Path("nowhere.cb")));
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(ReadBytes(path), before);
        }
    }
}

// Tests run as root, whom permissions do not stop: a file is refused for
// carrying no write permission, and the other failures put a folder or a
// regular file where the path needs the other.
TEST_F(BookFileTest, AnExportThatCannotCompleteLeavesTheOldFile) {
    const Bytes good = PackCommBook(MixedBook());
    // The second line of the box: what is wrong with the file it names.
    const struct {
        const char* name;
        const char* path;
        std::function<void(const TempFolder&)> prepare;
        const char* says;
    } cases[] = {
        {"read-only file", "ro.cb",
         [&](const TempFolder& t) {
             WriteBytes(t.Path("ro.cb"), good);
             // Replacing the permissions leaves only read bits; the export refuses such a file and
             // reports Permission denied.
             fs::permissions(t.Path("ro.cb"), fs::perms::owner_read | fs::perms::group_read,
                             fs::perm_options::replace);
         },
         "The book file could not be written (Permission denied): "},
        {"a folder", "folder.cb", [](const TempFolder& t) { fs::create_directories(t.Path("folder.cb")); },
         "The book file is not a regular file: "},
        {"below a regular file", "plain/x.cb", [&](const TempFolder& t) { WriteBytes(t.Path("plain"), good); },
         "The book file could not be written (Not a directory): "},
        {"missing folder", "none/x.cb", [](const TempFolder&) {},
         "The book file could not be written (No such file or directory): "},
        {"a folder name", "sub/", [](const TempFolder& t) { fs::create_directories(t.Path("sub")); },
         "The book file is not a regular file: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A bystander file in the same folder whose bytes must survive each failing export.
        WriteBytes(folder.Path("other.cb"), good);
        c.prepare(folder);
        std::vector<std::pair<std::string, Bytes>> files;
        // Every path below the folder, with the bytes of each regular file, is recorded before and
        // after the export.
        for (const auto& e : fs::recursive_directory_iterator(folder.Folder())) {
            files.emplace_back(e.path().string(), e.is_regular_file() ? ReadBytes(e.path().string()) : Bytes{});
        }
        ui.messages.clear();
        EXPECT_FALSE(ExportBookFile(folder.Path(c.path), NewBook()));
        // The box text is "file error.", a newline, the reason, then the path as it was passed.
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"file error.\n" + std::string(c.says) + folder.Path(c.path)});
        std::vector<std::pair<std::string, Bytes>> after;
        for (const auto& e : fs::recursive_directory_iterator(folder.Folder())) {
            after.emplace_back(e.path().string(), e.is_regular_file() ? ReadBytes(e.path().string()) : Bytes{});
        }
        // Directory iteration order is unspecified, so both lists are sorted before comparing.
        std::sort(files.begin(), files.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, files);  // nothing changed, nothing left behind
    }
    // The message follows the UI language.
    ui.messages.clear();
    // Both lines of the box, the system error text included, follow the language.
    Program().UiLanguage = 2;
    EXPECT_FALSE(ExportBookFile(dir.Path("none/x.cb"), NewBook()));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"文件错误。\n通讯录文件无法写入（没有那个文件或目录）：" + dir.Path("none/x.cb")});
}

// A link that leads round in a circle names no file: it is refused and stays.
TEST_F(BookFileTest, ALinkThatLoopsIsLeftAsItIs) {
    const std::string path = dir.Path("loop.cb");
    // The link points at itself, so no file can be reached through it.
    fs::create_symlink(path, path);
    EXPECT_FALSE(WriteBookFile(path, MixedBook()));
    ASSERT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), fs::path(path));
    std::size_t entries = 0;
    // Only the loop link remains in the folder: the failed write leaves no new or temporary file.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Folder())) ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(BookFileTest, AnExportKeepsTheFilesPermissionsAndLinks) {
    const std::string path = dir.Path("kept.cb");
    WriteBytes(path, RandomBytes(kBookBytes, 9));
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // Owner read and write plus group read are set on the target, then reached through a link.
    fs::permissions(path, perms, fs::perm_options::replace);
    fs::create_symlink(path, dir.Path("link.cb"));
    const CommBook book = MixedBook();
    // The write goes through the link; the link stays a link and the target gets the new bytes.
    ASSERT_TRUE(WriteBookFile(dir.Path("link.cb"), book));
    EXPECT_TRUE(fs::is_symlink(dir.Path("link.cb")));
    EXPECT_EQ(ReadBytes(path), PackCommBook(book));
    // The target keeps the permissions it had before the write.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, perms);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Folder())) ++entries;
    // Two entries, the file and the link, so no temporary file is left behind.
    EXPECT_EQ(entries, 2u);
}

}  // namespace
}  // namespace k26::test
