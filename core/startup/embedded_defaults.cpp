/*
 * Builds the default embedded information from a date: the year, month and day become zero-padded
 * digit texts used in the serial number and manufacture code, and the locale's short date fills
 * the four date fields.
 */
#include "core/startup/embedded_defaults.h"

#include <array>
#include <cstdio>

#include "core/state/data_state.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

std::string TwoDigits(int v) {
    std::array<char, 16> buf{};
    std::snprintf(buf.data(), buf.size(), "%02d", v);
    return buf.data();
}

std::string FourDigits(int v) {
    std::array<char, 16> buf{};
    std::snprintf(buf.data(), buf.size(), "%04d", v);
    return buf.data();
}

}  // namespace

std::string ShortDateText(const std::tm& date) {
    std::array<char, 64> buf{};
    const std::size_t n = std::strftime(buf.data(), buf.size(), "%x", &date);
    // strftime returns 0 when the text does not fit, which gives an empty date.
    return std::string(buf.data(), n);
}

void DefaultEmbeddedInfo(const std::tm& today) {
    EmbeddedInfo& e = Data().Embedded;
    const std::string year = FourDigits(today.tm_year + 1900);
    const std::string month = TwoDigits(today.tm_mon + 1);
    const std::string day = TwoDigits(today.tm_mday);
    // A date text keeps room for its NUL.
    const std::string date = ShortDateText(today).substr(0, e.ProductionDate.size() - 1);

    e.InfoByte = 0;
    SetFixedText(e.SerialNumber, year + month + day + "00000001");
    SetFixedText(e.ProductionDate, date);
    SetFixedText(e.MaintenanceDate, date);
    SetFixedText(e.StockDate, date);
    SetFixedText(e.SellDate, date);
    // A tm_mon of 2 gives month "03" and the code "03-1-E-1".
    SetFixedText(e.ManufactureCode, month + "-1-E-1");
    SetFixedText(e.UserCode, "001A");
    FillEmptyText(e.DealerCode);
    FillEmptyText(e.Seller);
    FillEmptyText(e.MaintenanceReason);
    e.Version = "V1.00";
    e.AreaCode = "0595";
}

void DefaultEmbeddedInfo() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // If localtime fails, a zeroed tm is used: year "1900", month "01", day "00".
    DefaultEmbeddedInfo(local ? *local : std::tm{});
}

}  // namespace k26
