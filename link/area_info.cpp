#include "link/area_info.h"

#include <string>

#include "core/fixed_text.h"
#include "link/area_codec.h"
#include "link/settings_area_map.h"

namespace k26 {
namespace {

// A dealer text: its bytes up to the first 0x00 (at most the field's
// width), trimmed, then ended by a NUL when there is room for one.
template <std::size_t N>
void ReadDealerText(const RadioImage& image, std::size_t address, FixedText<N>& field) {
    std::string s;
    for (std::size_t i = 0; i < N && image.bytes[address + i] != 0x00; ++i) {
        s.push_back(static_cast<char>(image.bytes[address + i]));
    }
    field = ToFieldWithNul<N>(TrimAtNull(s));
}

}  // namespace

void ReadEmbeddedInfoArea(const RadioImage& image, EmbeddedInfo& info) {
    info.InfoByte = image.bytes[kInfoByteArea.Address];

    // The area code ends before the first 0x00 or 0xFF and is followed by a
    // NUL, so an unset area gives a single NUL.
    info.AreaCode = ReadTextUntil(image, kAreaCodeArea.Address, kAreaCodeArea.Length, kStopAtNulOrFF);
    if (info.AreaCode.empty() || info.AreaCode.back() != '\0') info.AreaCode.push_back('\0');

    ReadDealerText(image, 0x0020, info.SerialNumber);
    ReadDealerText(image, 0x0030, info.ProductionDate);
    ReadDealerText(image, 0x0040, info.ManufactureCode);
    ReadDealerText(image, 0x0048, info.UserCode);
    // 0x004C-0x004F hold the radio's programming password: never read here.
    ReadDealerText(image, 0x0050, info.MaintenanceDate);
    ReadDealerText(image, 0x0060, info.DealerCode);
    ReadDealerText(image, 0x0070, info.StockDate);
    ReadDealerText(image, 0x0080, info.SellDate);
    ReadDealerText(image, 0x0090, info.Seller);
    ReadDealerText(image, 0x00A0, info.MaintenanceReason);
}

}  // namespace k26
