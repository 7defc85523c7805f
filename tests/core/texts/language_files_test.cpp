// The shipped language files against the table of text ids: every id has a
// text in both languages, the files are clean, and no source file uses an id
// that the table (and so the files) lacks.
#include "core/helpers/strict_number.h"
#include "core/state/program_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/private_profile.h"
#include "core/texts/text_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace k26 {
namespace {

namespace fs = std::filesystem;

// Both roots come from K26_SOURCE_DIR and K26_BINARY_DIR, which the build must define. The
// cleanliness checks read the source copies; the id lookup test reads the copy under the built bin
// folder.
const fs::path kSourceLanguage = fs::path(K26_SOURCE_DIR) / "resources" / "language";
const fs::path kBuiltProgramFolder = fs::path(K26_BINARY_DIR) / "bin";
// English is index 0 and Chinese index 1 in the per-file key maps of the cleanliness test, which
// loops over exactly two files, so a third file needs those bounds changed too.
const char* const kLanguageFiles[] = {"english.ini", "chinese.ini"};

// Binary mode keeps CR bytes and any UTF-8 mark, so comparisons are byte for byte; a file that
// cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks one encoded character at a time. A byte below 0x80 is one character; otherwise the lead
// byte's high bits give how many continuation bytes follow and the smallest code point that length
// may carry. Any other lead byte, a stray continuation byte included, fails.
bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t more = 0;
        unsigned lowest = 0;
        if ((lead & 0xE0) == 0xC0) {
            more = 1, lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, lowest = 0x10000;
        } else {
            return false;
        }
        // The character needs bytes i..i+more, so i+more must be below the size: for "\xE4\xB8", i
        // is 0, more is 2 and the size is 2, so it fails here.
        if (i + more >= s.size()) return false;
        // The lead keeps 5, 4 or 3 payload bits for 1, 2 or 3 continuation bytes: 0x3F shifted
        // right by more gives 0x1F, 0x0F or 0x07.
        unsigned cp = lead & (0x3Fu >> more);
        for (std::size_t k = 1; k <= more; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        // Rejects overlong forms, values past U+10FFFF and UTF-16 surrogates: "\xC0\xAF" decodes
        // to 0x2F, below the two-byte minimum 0x80, and "\xED\xA0\x80" decodes to 0xD800.
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

// The buffer size the reader gets for a section: MSG texts have their own, and every other section
// shares one.
std::size_t BufferOf(TextSection section) {
    return section == TextSection::Msg ? kMsgTextBuffer : kOtherTextBuffer;
}

// The ids a source text passes as literals to the three text readers.
struct UsedId {
    TextSection section;
    std::string key;
};
// All numeric matches come first in source order, then all message matches, so the result need not
// follow the order of the calls. Only a literal argument is found: a call passing a variable is
// skipped, and the leading \b keeps names like MyGetLangText from matching.
std::vector<UsedId> LiteralTextIds(const std::string& code) {
    static const std::regex numeric(R"(\b(GetLangText|GetOptionText)\s*\(\s*([0-9]+)\s*\))");
    static const std::regex message(R"(\bGetMsgText\s*\(\s*\"([^\"]*)\"\s*\))");
    std::vector<UsedId> ids;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), numeric); it != std::sregex_iterator(); ++it) {
        // Group 1 names the reader and group 2 holds the digits as written, so a leading zero
        // stays in the key and then fails the table lookup.
        ids.push_back({(*it)[1] == "GetLangText" ? TextSection::Other : TextSection::Option, (*it)[2]});
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), message); it != std::sregex_iterator(); ++it) {
        ids.push_back({TextSection::Msg, (*it)[1]});
    }
    return ids;
}

// A linear scan of the whole table on every call; the key compares as text, so "0101" does not
// find "101".
bool InTable(TextSection section, std::string_view key) {
    for (const TextIdEntry& e : TextIdTable()) {
        if (e.Section == section && e.Key == key) return true;
    }
    return false;
}

TEST(TextIdTable, HasEachKeyOncePerSectionInFileForm) {
    std::set<std::pair<int, std::string_view>> seen;
    for (const TextIdEntry& e : TextIdTable()) {
        SCOPED_TRACE(std::string(e.Key));
        // Section and key together must be unique, so the same key may stand in two sections.
        EXPECT_TRUE(seen.insert({static_cast<int>(e.Section), e.Key}).second) << "listed twice";
        EXPECT_FALSE(e.UsedBy.empty());
        // A key in OTHER or OPTION that is not a number makes std::stoi throw, which GoogleTest
        // reports as a failure of this test.
        if (e.Section == TextSection::Msg) {
            EXPECT_EQ(e.Key.size(), 4u);
        } else {
            // Written as GetLangText writes an int: decimal, no leading zero.
            EXPECT_EQ(e.Key, std::to_string(std::stoi(std::string(e.Key))));
        }
    }
}

TEST(LanguageFiles, GiveATextForEveryIdInBothLanguages) {
    // Starts from a fresh program state; the final reset keeps later tests from inheriting these
    // paths.
    ResetProgramState();
    Program().ProgramFolder = kBuiltProgramFolder.string() + "/";
    for (const char* file : kLanguageFiles) {
        SCOPED_TRACE(file);
        // The build copies the files next to the executables; the copy must be current.
        ASSERT_EQ(ReadBytes(kBuiltProgramFolder / "language" / file), ReadBytes(kSourceLanguage / file));
        Program().LanguageFilePath = std::string("language/") + file;
        for (const TextIdEntry& e : TextIdTable()) {
            SCOPED_TRACE(std::string(TextSectionName(e.Section)) + " " + std::string(e.Key));
            std::string text;
            switch (e.Section) {
                case TextSection::Other: text = GetLangText(std::stoi(std::string(e.Key))); break;
                case TextSection::Option: text = GetOptionText(std::stoi(std::string(e.Key))); break;
                case TextSection::Msg: text = GetMsgText(e.Key); break;
            }
            // An empty result counts as missing, so a text that is present but empty fails the
            // same way.
            EXPECT_FALSE(text.empty()) << "missing or empty";
        }
    }
    ResetProgramState();
}

// For each file, keysOf maps every section name to its set of keys.
TEST(LanguageFiles, AreCleanAndHoldTheSameIds) {
    std::map<std::string, std::set<std::string>> keysOf[2];
    for (int f = 0; f < 2; ++f) {
        const std::string file = kLanguageFiles[f];
        SCOPED_TRACE(file);
        const std::string bytes = ReadBytes(kSourceLanguage / file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_TRUE(IsValidUtf8(bytes)) << "not valid UTF-8";
        std::istringstream lines(bytes);
        std::string line, section;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            SCOPED_TRACE("line " + std::to_string(number) + ": " + line);
            // CR is stripped after the trace is made, so CR LF files parse like LF files while the
            // trace still shows the raw line.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Only a semicolon in the first column marks a comment here; an indented one reaches
            // the key checks.
            if (line.empty() || line[0] == ';') continue;
            if (line[0] == '[') {
                ASSERT_EQ(line.back(), ']');
                section = line.substr(1, line.size() - 2);
                EXPECT_TRUE(section == "OTHER" || section == "OPTION" || section == "MSG");
                EXPECT_EQ(keysOf[f].count(section), 0u) << "section twice";
                // Creates the section's entry even when it has no keys, so the duplicate check
                // sees it and an empty section still counts in the final comparison.
                keysOf[f][section];
                continue;
            }
            const auto eq = line.find('=');
            ASSERT_NE(eq, std::string::npos) << "neither a key, a section nor a comment";
            ASSERT_FALSE(section.empty()) << "key outside a section";
            // The key is everything before the first '=', untrimmed, so "101 =x" yields "101 ",
            // which the table lookup rejects; the value may itself hold '='.
            const std::string key = line.substr(0, eq);
            const std::string value = line.substr(eq + 1);
            EXPECT_TRUE(keysOf[f][section].insert(key).second) << "key twice";
            ASSERT_FALSE(value.empty());
            // The reader trims blanks around values and drops matching quotes, as the profile
            // tests show, so a value with these at either end would not come back as written.
            EXPECT_NE(value.front(), ' ');
            EXPECT_NE(value.back(), ' ');
            EXPECT_NE(value.front(), '\t');
            EXPECT_NE(value.back(), '\t');
            EXPECT_TRUE(value.front() != '"' && value.front() != '\'' && value.back() != '"' &&
                        value.back() != '\'')
                << "quoted value";
            // An unknown section name, already flagged above, falls to Other here.
            const TextSection s = section == "MSG" ? TextSection::Msg
                                  : section == "OPTION" ? TextSection::Option
                                                        : TextSection::Other;
            // The reader returns at most one byte less than its buffer (a 255-byte buffer cuts a
            // 300-byte value to 254), so a value must be shorter than the buffer to come back
            // whole.
            EXPECT_LT(value.size(), BufferOf(s)) << "longer than the reader returns";
            EXPECT_TRUE(InTable(s, key)) << "id not in the table of text ids";
        }
        // Font size: a whole number of points.
        const std::string size =
            ReadPrivateProfileString((kSourceLanguage / file).string(), "OTHER", "21", kOtherTextBuffer);
        EXPECT_TRUE(IsNumeric(size) && size.find('.') == std::string::npos) << size;
    }
    // Map equality compares section names and every key set, so both files need the same sections
    // with the same ids, while their values may differ.
    EXPECT_EQ(keysOf[0], keysOf[1]) << "the two files hold different ids";
}

TEST(LanguageFiles, Utf8CheckRejectsBrokenText) {
    EXPECT_TRUE(IsValidUtf8("plain 中文 \xF0\x9F\x98\x80"));
    // "a\x80" "b" is split into two literals because a hex escape takes every following hex digit,
    // and 'b' is one.
    for (const char* bad : {"\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "a\x80" "b", "\xB6\xE0"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

// Spaces inside the parentheses are allowed. A variable argument, a name that merely ends in
// GetLangText and a message call without a literal are all skipped, which leaves four ids.
TEST(LanguageFiles, FindLiteralIdsInCode) {
    const std::string code = R"(
        label->setText(GetLangText(1101));  GetLangText( 20 ) + GetOptionText(60069);
        ask(GetMsgText("900C")); GetLangText(id); MyGetLangText(5); GetMsgText(key);)";
    const auto ids = LiteralTextIds(code);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0].key, "1101");
    EXPECT_EQ(ids[1].key, "20");
    EXPECT_EQ(ids[2].section, TextSection::Option);
    EXPECT_EQ(ids[2].key, "60069");
    EXPECT_EQ(ids[3].section, TextSection::Msg);
    EXPECT_EQ(ids[3].key, "900C");
}

TEST(LanguageFiles, CoverEveryIdTheSourcesUse) {
    int files = 0;
    for (const char* dir : {"core", "link", "platform", "ui", "print", "app"}) {
        const fs::path root = fs::path(K26_SOURCE_DIR) / dir;
        // A listed folder that does not exist is skipped, and only .cpp and .h files are read.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            for (const UsedId& id : LiteralTextIds(ReadBytes(entry.path()))) {
                EXPECT_TRUE(InTable(id.section, id.key))
                    << entry.path() << " uses " << TextSectionName(id.section) << " " << id.key
                    << ", which core/texts/text_ids.cpp and the language files lack";
            }
        }
    }
    // At least one file must have been scanned, so a wrong source root cannot pass with nothing
    // checked.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace k26
