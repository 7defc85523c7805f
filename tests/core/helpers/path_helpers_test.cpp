/*
 * Checks FileNameOfPath, which keeps what follows the last slash or backslash, and
 * SystemTemporaryFolder, which reads the environment. For each case, test::EnvironmentVariables
 * sets TMPDIR, TMP, TEMP and TEMPDIR to that case's values, where std::nullopt stands for unset.
 * The folder name is then compared as a string.
 */
#include "core/helpers/path_helpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/environment_variables.h"

namespace k26 {
namespace {

TEST(FileNameOfPath, GivesThePartAfterTheLastSeparator) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/tech/radio.dat", "radio.dat"},
        {"C:\\data\\radio.dat", "radio.dat"},
        {"radio.dat", "radio.dat"},
        {"/home/tech/", ""},
        {"C:\\data\\", ""},
        {"", ""},
        {"/a\\b/c.dat", "c.dat"},
        {"/a/b\\c.dat", "c.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNameOfPath(c.path), c.name);
    }
}

// The temporary folder is TMPDIR's, else /tmp, whatever TMP, TEMP and
// TEMPDIR (which other programs read) name; the folder is not looked at.
TEST(SystemTemporaryFolder, IsTmpdirsElseTmp) {
    const struct {
        std::optional<std::string> tmpdir;
        const char* folder;
    } cases[] = {
        {"/home/tech/tmp", "/home/tech/tmp"},
        {"/home/tech/it's here", "/home/tech/it's here"},
        {"/home/tech/no such folder", "/home/tech/no such folder"},
        {std::nullopt, "/tmp"},
        {"", "/tmp"},
    };
    // Every TMPDIR case runs once with the other three variables unset and once naming another
    // folder. An empty TMPDIR must still give /tmp in both runs.
    const std::optional<std::string> others[] = {std::nullopt, "/srv/other tmp"};
    for (const auto& c : cases) {
        for (const auto& other : others) {
            SCOPED_TRACE("TMPDIR " + c.tmpdir.value_or("not set") + ", TMP, TEMP and TEMPDIR " +
                         other.value_or("not set"));
            const test::EnvironmentVariables set(
                {{"TMPDIR", c.tmpdir}, {"TMP", other}, {"TEMP", other}, {"TEMPDIR", other}});
            EXPECT_EQ(SystemTemporaryFolder().string(), c.folder);
        }
    }
}

}  // namespace
}  // namespace k26
