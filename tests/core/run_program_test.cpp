// The programs the tests run (mkfs, mount, setfacl) get each argument as it
// is: a path holding a quote, blanks, a "$" or a ";" is one argument that
// names that path, never part of a shell line.
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/test_temp_dir.h"

namespace k26::test {
namespace {

namespace fs = std::filesystem;

TEST(RunProgram, EachArgumentReachesTheProgramAsItIs) {
    const fs::path folder = MakeTestTempDir("k26_run_program_");
    const std::set<std::string> names = {"it's here", "two  blanks", "$HOME", "a;b", "`x`", "\"quoted\"", "new\nline"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(RunProgram("touch", {(folder / name).string()}));
    }
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(folder)) made.insert(entry.path().filename().string());
    EXPECT_EQ(made, names);
    fs::remove_all(folder);
}

TEST(RunProgram, SaysWhetherTheProgramRanAndSucceeded) {
    EXPECT_TRUE(RunProgram("true", {}));
    EXPECT_FALSE(RunProgram("false", {}));
    EXPECT_FALSE(RunProgram("k26-no-such-program", {}));
    EXPECT_TRUE(ProgramOnPath("true"));
    EXPECT_FALSE(ProgramOnPath("k26-no-such-program"));
    // A name, not a path.
    EXPECT_FALSE(ProgramOnPath("/bin/true"));
    EXPECT_FALSE(ProgramOnPath(""));
}

}  // namespace
}  // namespace k26::test
