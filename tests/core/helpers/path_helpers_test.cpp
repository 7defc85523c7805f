#include "core/helpers/path_helpers.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace k26
