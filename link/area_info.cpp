#include "link/area_info.h"

#include <algorithm>
#include <string>

#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "link/image_codec.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

// A dealer text: its bytes up to the first 0x00 (at most the field's
// width), trimmed, then ended by a NUL when there is room for one. Only 0x00
// ends it, so a field of 0xFF bytes keeps them.
template <std::size_t N>
void ReadDealerText(const RadioImage& image, AreaId id, FixedText<N>& field) {
    static_assert(N > 0);
    const std::uint16_t address = AreaStart(id);
    const std::size_t width = std::min<std::size_t>(N, Area(id).Length);
    std::string s;
    for (std::size_t i = 0; i < width && image[address + i] != 0x00; ++i) {
        s.push_back(static_cast<char>(image[address + i]));
    }
    SetFixedText(field, TrimAtNull(s));
}

}  // namespace

void ReadEmbeddedInfo(const RadioImage& image, EmbeddedInfo& info) {
    info.InfoByte = image[mem::kInfoByte];

    // The area code ends before the first 0x00 or 0xFF and is followed by a
    // NUL, so an unset area gives a single NUL.
    info.AreaCode = ImageTextStoppingAtEmpty(image, mem::kAreaCode, Area(AreaId::AreaCode).Length);
    if (info.AreaCode.empty() || info.AreaCode.back() != '\0') info.AreaCode.push_back('\0');

    ReadDealerText(image, AreaId::SerialNumber, info.SerialNumber);
    ReadDealerText(image, AreaId::ProductionDate, info.ProductionDate);
    ReadDealerText(image, AreaId::ManufactureCode, info.ManufactureCode);
    ReadDealerText(image, AreaId::UserCode, info.UserCode);
    // The radio's programming password lies between these texts; it is
    // never read here.
    ReadDealerText(image, AreaId::MaintenanceDate, info.MaintenanceDate);
    ReadDealerText(image, AreaId::DealerCode, info.DealerCode);
    ReadDealerText(image, AreaId::StockDate, info.StockDate);
    ReadDealerText(image, AreaId::SellDate, info.SellDate);
    ReadDealerText(image, AreaId::Seller, info.Seller);
    ReadDealerText(image, AreaId::MaintenanceReason, info.MaintenanceReason);
}

void GetEmbeddedInfoInto(RadioImage& image, DataState& data) { ReadEmbeddedInfo(image, data.Embedded); }

}  // namespace k26
