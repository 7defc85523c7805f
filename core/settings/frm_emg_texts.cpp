/*
 * Fixed tables of dialog captions and band texts, looked up by index, plus the pairing of each box
 * with its embedded-information field. Every lookup checks its index and gives an empty text (or
 * -1 for a label) outside its table, so a caller may pass any value. Box texts are cut at the
 * field's NUL and decoded through DecodeFieldText; only the version is returned unchanged.
 */
#include "core/settings/frm_emg_texts.h"

#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"

namespace k26 {
namespace {

struct Bilingual {
    std::string_view English;
    std::string_view Chinese;
};

// One entry per EmgCaption, in that order: form, frame, Label2, then Label1(0) to Label1(13) at 3
// to 16; the Chinese text of Label1(7), entry 10, is empty, so that caption shows blank in
// Chinese.
constexpr Bilingual kCaptions[kEmgCaptionCount] = {
    {"Embedded Message", "嵌入信息"},
    {"Dealer Information", "经销商信息"},
    {"Area Code", "销售区号"},
    // Label1(0) to Label1(13)
    {"Manufacture Code", "生产批号"},
    {"Radio Type", "机型"},
    {"Frequency", "频段"},
    {"Serial Number", "序列号"},
    {"Producted Date", "出厂日期"},
    {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},
    {"Description", ""},
    {"Version", "固件版本"},
    {"User Code", "客户代码"},
    {"Dealer Code", "经销商代码"},
    {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},
    {"Seller", "经手人"},
};

// Looked up only by list index; several texts repeat (indexes 3 and 7, for one), so a text does
// not identify its index.
constexpr std::string_view kBands[kEmgBandCount] = {
    "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)",
    "Rx(33 - 42.9950 MHz) Tx(33 - 42.9950 MHz)",
    "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)",
    "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)",
    "Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)",
    "Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)",
    "Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)",
    "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)",
    "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)",
    "Rx(220 - 259.9950 MHz) Tx(220 - 259.9950 MHz)",
    "Rx(200 - 229.9950 MHz) Tx(200 - 229.9950 MHz)",
    "Rx(230 - 249.9950 MHz) Tx(230 - 249.9950 MHz)",
    "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)",
    "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)",
    "Rx(216 - 279.9950 MHz) Tx(222 - 224.9950 MHz)",
    "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)",
    "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)",
    "Rx(350 - 369.9950 MHz) Tx(350 - 369.9950 MHz)",
    "Rx(350 - 389.9950 MHz) Tx(350 - 389.9950 MHz)",
    "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)",
    "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)",
    "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)",
    "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)",
    "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)",
    "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)",
    "Rx(400 - 489.9950 MHz) Tx(400 - 489.9950 MHz)",
    "Rx(430 - 439.9950 MHz) Tx(430 - 439.9950 MHz)",
    "Rx(420 - 449.9950 MHz) Tx(420 - 449.9950 MHz)",
    "Rx(350 - 511.9950 MHz) Tx(400 - 489.9950 MHz)",
    "Rx(440 - 511.9950 MHz) Tx(440 - 511.9950 MHz)",
    "Rx(410 - 429.9950 MHz) Tx(410 - 429.9950 MHz)",
    "Rx(400 - 429.9950 MHz) Tx(400 - 429.9950 MHz)",
};

// Label1(n) of each box; Label2 (-1) for the area code.
constexpr int kBoxLabels[kEmgBoxCount] = {-1, 3, 4, 5, 6, 8, 0, 9, 10, 11, 12, 13};

// Cuts the fixed field at its NUL, then decodes the bytes to UTF-8.
template <std::size_t N>
std::string Shown(const FixedText<N>& field) {
    return DecodeFieldText(TrimAtNull(field));
}

}  // namespace

std::string_view EmgCaptionText(int caption, int uiLanguage) {
    if (caption < 0 || caption >= kEmgCaptionCount) return {};
    // Any value but 1 selects Chinese, so 0 and out-of-range language codes alike get the Chinese
    // text.
    return uiLanguage == 1 ? kCaptions[caption].English : kCaptions[caption].Chinese;
}

std::string_view EmgBandText(int index) {
    if (index < 0 || index >= kEmgBandCount) return {};
    return kBands[index];
}

int EmgLabelOfBox(int box) {
    if (box < 0 || box >= kEmgBoxCount) return -1;
    // Box 0 (the area code) gives -1, meaning Label2; box 6 (the manufacture code) gives
    // Label1(0).
    return kBoxLabels[box];
}

std::string EmgBoxText(const EmbeddedInfo& info, int box) {
    switch (box) {
        // The area code is trimmed and decoded the same way as the boxes that go through Shown.
        case kEmgAreaCode: return DecodeFieldText(TrimAtNull(info.AreaCode));
        case kEmgSerialNumber: return Shown(info.SerialNumber);
        case kEmgProductionDate: return Shown(info.ProductionDate);
        case kEmgMaintenanceDate: return Shown(info.MaintenanceDate);
        case kEmgMaintenanceReason: return Shown(info.MaintenanceReason);
        // The version is neither trimmed nor decoded.
        case kEmgVersion: return info.Version;
        case kEmgManufactureCode: return Shown(info.ManufactureCode);
        case kEmgUserCode: return Shown(info.UserCode);
        case kEmgDealerCode: return Shown(info.DealerCode);
        case kEmgStockDate: return Shown(info.StockDate);
        case kEmgSellDate: return Shown(info.SellDate);
        case kEmgSeller: return Shown(info.Seller);
        default: return {};
    }
}

}  // namespace k26
