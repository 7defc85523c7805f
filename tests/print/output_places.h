#pragma once
// The places the file tests print to: the system's temporary folder moved
// to a folder of the test's own, a file system filled up, a folder locked.
#include <filesystem>
#include <optional>
#include <string>

#include "support/environment_variables.h"
#include "support/locked_folder.h"
#include "support/small_file_system.h"

namespace k26::test {

// TMPDIR, which names the system's temporary folder, is `value` while this
// lives (not set for nothing); nothing is made.
class TemporaryFolderNamed {
public:
    explicit TemporaryFolderNamed(const std::optional<std::string>& value);

private:
    EnvironmentVariables variable_;
};

// The system's temporary folder (TMPDIR) is `folder` while this lives; the
// folder is made when missing.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const std::filesystem::path& folder);

private:
    TemporaryFolderNamed named_;
};

// The checked report file `report` put into `name` as a job to a file puts
// it there; throws PrintError as the job fails.
void WriteReportInto(const std::filesystem::path& name, const std::filesystem::path& report);

// Writes `file` until its file system takes no more bytes.
void FillUp(const std::filesystem::path& file);

// Fills the disk `diskFolder` lies on, or else a small temporary folder of
// its own that `temporary` then holds.
void FillUpOneOf(bool diskFull, const std::filesystem::path& diskFolder, std::optional<SmallFileSystem>& temporary);

}  // namespace k26::test
