#pragma once
// The few button captions that are fixed in both languages instead of coming
// from the language file.
#include <string>

namespace k26 {

// Fills Program().CloseCaptions and Program().HelpCaptions.
void InitCommonCaptions();

// The caption of the current UI language; "" for a language without one.
std::string CloseCaption();
std::string HelpCaption();

}  // namespace k26
