#pragma once
// Edits of a text box readable in failure messages.
#include <optional>
#include <ostream>

#include "core/texts/text_edit.h"

namespace k26 {

inline void PrintTo(const TextEdit& e, std::ostream* os) {
    *os << "{at " << e.At << ", removed " << e.Removed << ", inserted \"" << e.Inserted << "\"}";
}

}  // namespace k26
