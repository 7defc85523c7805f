// The tables of saving a user's file (SavedFileTest) for the data file with
// its channel file, and for the book file.
#include "tests/core/saved_files.h"

namespace k26::test {

INSTANTIATE_TEST_SUITE_P(DataFiles, SavedFileTest, ::testing::Values(Saved::DataPair, Saved::BookFile), SavedName);

}  // namespace k26::test
