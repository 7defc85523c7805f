#include "link/area_comm_book.h"

#include <string>

#include "core/helpers/strict_number.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "link/area_text.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::size_t kCallIdWidth = Area(AreaId::CommBookCallIds).Length;
constexpr std::size_t kNameWidth = Area(AreaId::CommBookNames).Length;
// A name is read over its whole slot, the eighth byte included.
constexpr std::size_t kNameSlot = mem::kCommBookNameSize;

std::uint16_t CallIdAddress(std::size_t i) { return Area(AreaId::CommBookCallIds).BlockStart(i); }
std::uint16_t NameAddress(std::size_t i) { return Area(AreaId::CommBookNames).BlockStart(i); }

}  // namespace

void SetCommDataByDTMFCommuBook(DataState& data, AreaWriter& out) {
    const CommBook& book = data.Radio.CommBook;
    for (std::size_t i = 0; i < book.size(); ++i) {
        std::string id = TrimAtNull(book[i].CallId);
        // Only a call ID that reads as a number is sent; any other leaves
        // the radio's entry without one (five 0x00).
        if (!IsNumeric(id)) id.clear();
        out.PutText(CallIdAddress(i), kCallIdWidth, id, 0x00);
        // The eighth name byte is the radio's own: not written.
        out.PutText(NameAddress(i), kNameWidth, TrimAtNull(book[i].Name), 0x00);
    }
}

void GetCommDataByDTMFCommuBook(RadioImage& image, DataState& data) {
    CommBook& book = data.Radio.CommBook;
    for (std::size_t i = 0; i < book.size(); ++i) {
        CommBookEntry& e = book[i];
        e.Index = static_cast<std::int16_t>(i);
        // The call ID keeps its bytes as they are (NULs included) up to the
        // first 0xFF, which ends it as it ends a name: a slot the radio never
        // stored reads as an empty call ID, not as five 0xFF characters.
        AssignFixedText(e.CallId, ImageTextStoppingAtFF(image, CallIdAddress(i), kCallIdWidth));
        // A name of 8 or more characters keeps its first 7; a shorter one is
        // followed by a NUL.
        SetFixedText(e.Name, TrimAtNull(ImageTextStoppingAtFF(image, NameAddress(i), kNameSlot)));
    }
}

}  // namespace k26
