#pragma once
// The system's description of an error, in the UI language.
#include <string>

namespace k26 {

// The description of the errno value `error`: the system's own in English,
// whatever the user's locale, as every other text of the English program;
// in Chinese from a table of the errors a file, a device or a pipe gives,
// else in English too.
std::string SystemErrorText(int error);

}  // namespace k26
