#pragma once
// Communication-book files (".cb"): one record of 1792 bytes at the start of
// the file, the 128 book entries packed as the data file packs them (14
// bytes each: index, call ID, name), entry i at offset 14 i. No header and
// no check of the content.
//
// Reading takes the first 1792 bytes; a longer file is read for them alone.
// Writing replaces the first 1792 bytes and keeps whatever a longer existing
// file holds after them, by the one writer of user files (UserFile): the
// file keeps what the user had, and when anything fails it is as it was.
#include <optional>
#include <string>

#include "core/data/data_file_error.h"
#include "core/records/comm_book.h"

namespace k26 {

// The book the file holds; nothing when the path is no regular file, cannot
// be opened or read, or holds fewer than 1792 bytes.
std::optional<CommBook> ReadBookFile(const std::string& path);

// Writes `book` to `path`, creating it when missing. False, with the file
// (when there was one) unchanged, when the path is not a regular file, the
// file is marked read-only (no write permission for anyone) or cannot be
// opened, or the new content cannot be written; then `why`, when given,
// says why.
bool WriteBookFile(const std::string& path, const CommBook& book, DataFileError* why = nullptr);

// The two file steps of the book dialog: each reports a failure with
// "file error." in the current UI language (an export with the file and why
// on the next line). The import replaces `book` only
// when the whole file was read; nothing is created by it.
bool ImportBookFile(const std::string& path, CommBook& book);
bool ExportBookFile(const std::string& path, const CommBook& book);

}  // namespace k26
