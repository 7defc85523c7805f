#pragma once
// Whether a PDF file came out whole. A printer engine that could not write
// all of its document (a disk that filled) may still say it ended well; the
// file itself then tells: its cross-reference table lies inside it and it
// closes with "%%EOF".
#include <filesystem>

namespace k26 {

// True when `file` begins as a PDF, ends with "%%EOF" (followed by any
// number of blanks and line ends), and the "startxref" offset before it
// points, inside the file, at the cross-reference table.
bool PdfFileIsWhole(const std::filesystem::path& file);
// The same of the regular file open for reading as `fd`, read where it
// lies whatever the fd's offset.
bool PdfFileIsWhole(int fd);

}  // namespace k26
