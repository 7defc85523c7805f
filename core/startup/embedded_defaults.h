#pragma once
// The start-up defaults of the embedded dealer and service information.
#include <ctime>
#include <string>

namespace k26 {

// A date in the user's short date form (the LC_TIME category of the C
// library's locale).
std::string ShortDateText(const std::tm& date);

// Data().Embedded := the defaults for the date `today`: serial number
// YYYYMMDD00000001, the four dates as ShortDateText, manufacture code
// "MM-1-E-1", user code "001A", version "V1.00", area code "0595", the other
// texts empty.
void DefaultEmbeddedInfo(const std::tm& today);
// The same for the current local date.
void DefaultEmbeddedInfo();

}  // namespace k26
