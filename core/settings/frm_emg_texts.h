#pragma once
// What the embedded-information dialog shows, without a window: its fixed
// captions in English and Chinese, the band texts of its hidden band list,
// and the text of each box from the embedded information. Kept free of Qt.
#include <array>
#include <string>
#include <string_view>

#include "core/records/embedded_info.h"

namespace k26 {

// The boxes, by their designer index: Text1(i) shows kEmgBoxFields[i].
constexpr int kEmgBoxCount = 12;
enum EmgBox : int {
    kEmgAreaCode = 0,
    kEmgSerialNumber = 1,
    kEmgProductionDate = 2,
    kEmgMaintenanceDate = 3,
    kEmgMaintenanceReason = 4,  // the multi-line box
    kEmgVersion = 5,
    kEmgManufactureCode = 6,
    kEmgUserCode = 7,
    kEmgDealerCode = 8,
    kEmgStockDate = 9,
    kEmgSellDate = 10,
    kEmgSeller = 11,
};

// The captioned parts of the dialog. Labels 1(0) to 1(13) are kEmgLabel1 + n.
enum EmgCaption : int {
    kEmgForm = 0,
    kEmgFrame1 = 1,
    kEmgLabel2 = 2,
    kEmgLabel1 = 3,
    kEmgCaptionCount = kEmgLabel1 + 14,
};
constexpr int kEmgLabel1Count = 14;

// The caption in the language of `uiLanguage`: English for 1, Chinese for
// any other value (label 1(7) has no Chinese caption).
std::string_view EmgCaptionText(int caption, int uiLanguage);

// The 32 texts of the hidden band list, in list order.
constexpr int kEmgBandCount = 32;
std::string_view EmgBandText(int index);

// The label index of each box (Label1(n); -1 for Label2) and of the radio
// type list (Label1(1)), as the dialog pairs them.
int EmgLabelOfBox(int box);

// The text box `box` shows, as UTF-8: the field up to its NUL, without
// trailing blanks, decoded in the code page of the current UI language; the
// version as it is held.
std::string EmgBoxText(const EmbeddedInfo& info, int box);

}  // namespace k26
