#pragma once
// The radio's dealer and service information as read from the radio. Held in
// memory only: no file stores it and it is never written to the radio.
#include <cstdint>
#include <string>

#include "core/records/record_types.h"

namespace k26 {

struct EmbeddedInfo {
    std::int16_t InfoByte{};            // one byte of the information area; not shown
    FixedText<16> SerialNumber{};
    FixedText<16> ProductionDate{};
    FixedText<16> MaintenanceDate{};
    FixedText<96> MaintenanceReason{};
    std::string Version;                // firmware version; not read from the radio
    std::string AreaCode;               // sales area code
    FixedText<8> ManufactureCode{};
    FixedText<4> UserCode{};
    FixedText<16> DealerCode{};
    FixedText<16> StockDate{};
    FixedText<16> SellDate{};
    FixedText<16> Seller{};

    bool operator==(const EmbeddedInfo&) const = default;
};

}  // namespace k26
