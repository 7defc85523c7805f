/*
 * Tests the profile reader and writer against real files in a fresh temporary folder per test.
 * Table-driven cases put a file's bytes in place, call ReadPrivateProfileString or
 * WritePrivateProfileString and compare the result. The writer cases also read the value back and
 * check that only the one file is left. Further tests cover the default value, key and section
 * listing, refused writes, and how a replaced file keeps its permissions and its symlink.
 */
#include "core/texts/private_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/helpers/path_helpers.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

class PrivateProfile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep separate runs from sharing a folder; TearDown
        // removes the folder with everything in it.
        dir_ = SystemTemporaryFolder() / ("k26_profile_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
        path_ = (dir_ / "test.ini").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Put(const std::string& bytes) {
        // Truncates, so each case starts from exactly the given bytes.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Get() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Used after writes to show that no temporary file was left beside test.ini.
    std::vector<std::string> DirEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
    std::string path_;
};

struct ReadCase {
    const char* what;
    std::string file;  // "\x01" = no file at all
    const char* section;
    const char* key;
    std::size_t buffer;
    std::string expected;
};

// No case uses this single byte as a file's whole content, so it can mark the missing-file case.
const std::string kNoFile = "\x01";

// A 300-byte value of ASCII letters, and one where a 3-byte character (U+4E2D)
// straddles byte 254 (bytes 253..255) and another straddles byte 511.
std::string Letters(std::size_t n) {
    std::string s;
    // Cycles a to z, so every byte is one ASCII character and any cut point falls on a character
    // boundary.
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}
const std::string kZhong = "\xE4\xB8\xAD";

TEST_F(PrivateProfile, ReadsValuesByTheProfileRules) {
    const std::string v254 = Letters(254);
    const std::string v300 = Letters(300);
    const std::string v511 = Letters(511);
    const std::string v600 = Letters(600);
    // With a 255-byte buffer the reader keeps at most 254 bytes, indices 0..253. This character
    // starts at 253, so a cut at 254 would split it, and the reader backs off to 253 letters.
    const std::string straddle254 = Letters(253) + kZhong + "tail";  // char at bytes 253..255
    // 251 letters plus 3 bytes end exactly at 254, so the character stays and only the trailing
    // "x" is cut.
    const std::string exact254 = Letters(251) + kZhong;              // char ends at byte 254
    // The same with the 512-byte MSG buffer: 511 bytes fit, but the character at 510..512 would be
    // split, which leaves 510 letters.
    const std::string straddle511 = Letters(510) + kZhong + "tail";  // char at bytes 510..512
    // A UTF-8 mark before the first line is skipped and CR LF works. Only lines starting with ';'
    // after optional blanks are comments, and names compare case-insensitively. The first of
    // duplicate keys wins, and only the first of duplicate sections is searched. Blanks around
    // names and values are trimmed, matching quotes are dropped, and keys compare as text, so 0101
    // is not 101.
    const ReadCase cases[] = {
        {"plain", "[OTHER]\n101=OK\n", "OTHER", "101", 255, "OK"},
        {"254 bytes come back whole", "[OTHER]\n1=" + v254 + "\n", "OTHER", "1", 255, v254},
        {"300 bytes cut to 254", "[OTHER]\n1=" + v300 + "\n", "OTHER", "1", 255, v300.substr(0, 254)},
        {"511 bytes whole in MSG", "[MSG]\n9001=" + v511 + "\n", "MSG", "9001", 512, v511},
        {"600 bytes cut to 511", "[MSG]\n9001=" + v600 + "\n", "MSG", "9001", 512, v600.substr(0, 511)},
        {"cut backs off a split character (254)", "[O]\nk=" + straddle254 + "\n", "O", "k", 255,
         Letters(253)},
        {"character ending at the limit stays", "[O]\nk=" + exact254 + "x\n", "O", "k", 255, exact254},
        {"cut backs off a split character (511)", "[MSG]\n900C=" + straddle511 + "\n", "MSG", "900C",
         512, Letters(510)},
        {"buffer of one gives nothing", "[O]\nk=abc\n", "O", "k", 1, ""},
        {"UTF-8 mark before the first section", "\xEF\xBB\xBF[OTHER]\n20=Arial\n", "OTHER", "20", 255,
         "Arial"},
        {"UTF-8 mark before a key outside sections", "\xEF\xBB\xBFk=v\n[S]\nk=w\n", "S", "k", 255, "w"},
        {"CR LF line ends", "[OTHER]\r\n101=OK\r\n102=Cancel\r\n", "OTHER", "101", 255, "OK"},
        {"CR LF last line without end", "[OTHER]\r\n102=Cancel", "OTHER", "102", 255, "Cancel"},
        {"semicolon inside a value", "[O]\nk=a;b ; c\n", "O", "k", 255, "a;b ; c"},
        {"comment line is no key", "[O]\n;k=comment\nk=real\n", "O", "k", 255, "real"},
        {"indented comment line is no key", "[O]\n  ;k=comment\n", "O", "k", 255, ""},
        {"duplicate key: first wins", "[O]\nk=first\nk=second\n", "O", "k", 255, "first"},
        {"duplicate section: first is searched", "[O]\na=1\n[P]\nb=2\n[O]\nk=late\n", "O", "k", 255, ""},
        {"duplicate section: first one's value", "[O]\nk=1\n[o]\nk=2\n", "O", "k", 255, "1"},
        {"section name case", "[other]\n101=OK\n", "OTHER", "101", 255, "OK"},
        {"key name case", "[MSG]\n900c=x\n", "MSG", "900C", 512, "x"},
        {"blanks around = and value", "[O]\n  k \t=  \tsome value \t \n", "O", "k", 255, "some value"},
        {"blanks inside section brackets", "[ O ]\nk=v\n", "O", "k", 255, "v"},
        {"empty value", "[O]\nk=\n", "O", "k", 255, ""},
        {"= inside the value", "[O]\nk=a=b\n", "O", "k", 255, "a=b"},
        {"matching quotes removed", "[O]\nk=\"quoted\"\n", "O", "k", 255, "quoted"},
        {"unmatched quote kept", "[O]\nk=\"half\n", "O", "k", 255, "\"half"},
        {"key in another section only", "[A]\nk=v\n[B]\nx=y\n", "B", "k", 255, ""},
        {"key before any section", "k=v\n[O]\n", "O", "k", 255, ""},
        {"missing key", "[OTHER]\n101=OK\n", "OTHER", "2001", 255, ""},
        {"missing section", "[OTHER]\n101=OK\n", "MSG", "101", 255, ""},
        {"missing file", kNoFile, "OTHER", "101", 255, ""},
        {"empty file", "", "OTHER", "101", 255, ""},
        {"number key is text, not a number", "[O]\n0101=x\n", "O", "101", 255, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before every case, so a missing-file case never sees the previous case's file;
        // fs::remove on an absent path just returns false.
        fs::remove(path_);
        if (c.file != kNoFile) Put(c.file);
        EXPECT_EQ(ReadPrivateProfileString(path_, c.section, c.key, c.buffer), c.expected);
    }
}

TEST_F(PrivateProfile, DefaultIsReturnedForMissingKeysOnly) {
    Put("[S]\nk=v\n");
    EXPECT_EQ(ReadPrivateProfileString(path_, "S", "k", 255, "dflt"), "v");
    EXPECT_EQ(ReadPrivateProfileString(path_, "S", "none", 255, "dflt"), "dflt");
    // The default is cut like a value: a 3-byte buffer keeps two bytes, "df".
    EXPECT_EQ(ReadPrivateProfileString(path_, "S", "none", 3, "dflt"), "df");
}

TEST_F(PrivateProfile, ListsKeysAndSections) {
    Put("\xEF\xBB\xBF[A]\r\nx=1\r\n;c=2\r\ny=3\r\n[B]\r\nz=4\r\n[a]\r\nw=5\r\n");
    // Sections match case-insensitively, but only the first match counts: "a" finds [A]'s x and y,
    // never w, and the commented c is skipped.
    EXPECT_EQ(ReadPrivateProfileKeys(path_, "a"), (std::vector<std::string>{"x", "y"}));
    // Section names come back as spelled and in file order, case variants included.
    EXPECT_EQ(ReadPrivateProfileSections(path_), (std::vector<std::string>{"A", "B", "a"}));
    EXPECT_TRUE(ReadPrivateProfileKeys(path_, "C").empty());
}

struct WriteCase {
    const char* what;
    std::string before;  // kNoFile = no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST_F(PrivateProfile, WritesOneValueAndKeepsEverythingElse) {
    // The writer changes only the value's bytes: blanks before the key and around '=' stay, while
    // trailing blanks after the old value go. A new key goes right after the section's last key
    // line, or after its header when it has none, ahead of blank and comment lines. New lines take
    // the file's line end, or LF for a new or empty file, and a last line without an end gets one
    // first.
    const WriteCase cases[] = {
        {"value replaced, other lines kept byte for byte",
         "; start settings\r\n[language]\r\nSkin=blue ; note\r\n  comPort =  3  \r\nFactoryFres=0\r\n",
         "language", "comPort", "5",
         "; start settings\r\n[language]\r\nSkin=blue ; note\r\n  comPort =  5\r\nFactoryFres=0\r\n"},
        {"key found case-insensitively keeps its spelling", "[Language]\nCOMPORT=1\n", "language",
         "comPort", "2", "[Language]\nCOMPORT=2\n"},
        {"first of duplicate keys replaced", "[s]\nk=1\nk=2\n", "s", "k", "9", "[s]\nk=9\nk=2\n"},
        {"key added after the section's last key", "[a]\nx=1\n\n; about b\n[b]\ny=2\n", "a", "z", "3",
         "[a]\nx=1\nz=3\n\n; about b\n[b]\ny=2\n"},
        {"key added to an empty section", "[a]\n[b]\ny=2\n", "a", "z", "3", "[a]\nz=3\n[b]\ny=2\n"},
        {"key added to the first of duplicate sections", "[a]\nx=1\n[a]\ny=2\n", "A", "z", "3",
         "[a]\nx=1\nz=3\n[a]\ny=2\n"},
        {"key added after a last line without end", "[a]\r\nx=1", "a", "z", "3", "[a]\r\nx=1\r\nz=3\r\n"},
        {"section created with the file's line ends", "[a]\r\nx=1\r\n", "b", "y", "2",
         "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        {"section created after a last line without end", "[a]\nx=1", "b", "y", "2",
         "[a]\nx=1\n[b]\ny=2\n"},
        {"file created", kNoFile, "language", "comPort", "0", "[language]\ncomPort=0\n"},
        {"empty file", "", "language", "comPort", "0", "[language]\ncomPort=0\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[a]\nx=1\n", "a", "x", "2", "\xEF\xBB\xBF[a]\nx=2\n"},
        {"commented key is not replaced", "[a]\n;x=1\n", "a", "x", "2", "[a]\nx=2\n;x=1\n"},
        {"empty value", "[a]\nx=1\n", "a", "x", "", "[a]\nx=\n"},
        {"value with ; and UTF-8", "[a]\nx=1\n", "a", "x", "中;文", "[a]\nx=中;文\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path_);
        if (c.before != kNoFile) Put(c.before);
        ASSERT_TRUE(WritePrivateProfileString(path_, c.section, c.key, c.value));
        EXPECT_EQ(Get(), c.after);
        // The written value must read back unchanged through a 512-byte buffer.
        EXPECT_EQ(ReadPrivateProfileString(path_, c.section, c.key, 512), c.value);
        // Compares the whole folder listing, so any leftover file fails.
        EXPECT_EQ(DirEntries(), std::vector<std::string>{"test.ini"}) << "temporary file left behind";
    }
}

TEST_F(PrivateProfile, RefusesWritesThatWouldBreakTheFile) {
    const std::string before = "[a]\nx=1\n";
    Put(before);
    // Refused writes: a line break or CR in the value, '=' in the key, ']' in the section name, an
    // empty section name and a key of only blanks.
    EXPECT_FALSE(WritePrivateProfileString(path_, "a", "x", "two\nlines"));
    EXPECT_FALSE(WritePrivateProfileString(path_, "a", "x", "cr\rhere"));
    EXPECT_FALSE(WritePrivateProfileString(path_, "a", "x=y", "1"));
    EXPECT_FALSE(WritePrivateProfileString(path_, "a]b", "x", "1"));
    EXPECT_FALSE(WritePrivateProfileString(path_, "", "x", "1"));
    EXPECT_FALSE(WritePrivateProfileString(path_, "a", " ", "1"));
    // A refused write leaves the file byte for byte as it was.
    EXPECT_EQ(Get(), before);
    // A folder that does not exist: nothing is created.
    EXPECT_FALSE(WritePrivateProfileString((dir_ / "none" / "x.ini").string(), "a", "x", "1"));
    EXPECT_FALSE(fs::exists(dir_ / "none"));
    EXPECT_EQ(DirEntries(), std::vector<std::string>{"test.ini"});
}

TEST_F(PrivateProfile, ReplacementKeepsPermissionsAndFollowsLinks) {
    Put("[a]\nx=1\n");
    // Only owner read and write, so the check below sees whether the replaced file kept this exact
    // mode.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    const fs::path link = dir_ / "link.ini";
    fs::create_symlink(path_, link);
    // Writing through the link must change the target and leave the link a symlink rather than a
    // regular file.
    ASSERT_TRUE(WritePrivateProfileString(link.string(), "a", "x", "2"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Get(), "[a]\nx=2\n");
    // Masked with perms::all so that only the permission bits are compared.
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace k26
