#pragma once
// The window-less rules of the communication-book section: three column
// groups of number, call ID and name; entries run down the columns.
#include <array>
#include <string>
#include <vector>

#include "core/records/comm_book.h"

namespace k26 {

inline constexpr int kBookLines = 50;
// Where the three items of each column group stand (percent of W).
inline constexpr std::array<std::array<double, 3>, 3> kBookColumns = {{{10, 18, 28}, {38, 46, 56}, {66, 74, 84}}};

// The entries of book line k (0..49): k, k + 50 and k + 100 while that is a
// book position (so lines 0..27 hold three, lines 28..49 two).
std::vector<int> BookLineEntries(int line);

// The three texts of entry `position`: its number, its call ID and its
// name, the texts cut at their NUL and shown in the current code page.
std::array<std::string, 3> BookEntryTexts(const CommBook& book, int position);

}  // namespace k26
