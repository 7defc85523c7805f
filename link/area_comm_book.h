#pragma once
// The communication book in the radio image: 128 call IDs of 5 bytes at
// 0x1980 and 128 names of 8 bytes at 0x1C00 (7 written, 8 read).
#include "core/comm_book.h"
#include "link/radio_image.h"

namespace k26 {

// False when a name or call ID character has no one-byte code.
bool WriteCommBookArea(const CommBook& book, RadioImage& image);
// Rebuilds every entry (index, call ID, name); accepts any content.
void ReadCommBookArea(const RadioImage& image, CommBook& book);

}  // namespace k26
