#pragma once
// The communication book: 128 call IDs with names.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/record_types.h"

namespace k26 {

constexpr std::size_t kCommBookSize = 128;

struct CommBookEntry {
    std::int16_t Index{};     // the entry's own position 0..127
    FixedText<5> CallId{};    // up to 5 digits
    FixedText<7> Name{};      // up to 7 of A-Z, 0-9 and blank

    bool operator==(const CommBookEntry&) const = default;
};

// Entries 0 to 127; also the content of a communication-book file.
using CommBook = std::array<CommBookEntry, kCommBookSize>;

}  // namespace k26
