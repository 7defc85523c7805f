#include "link/area_comm_book.h"

#include <string>

#include "core/fixed_text.h"
#include "core/strict_number.h"
#include "link/area_codec.h"
#include "link/memory_map.h"

namespace k26 {
namespace {

constexpr std::size_t kCallIdWidth = Area(AreaId::CommBookCallIds).Length;
constexpr std::size_t kNameWidth = Area(AreaId::CommBookNames).Length;
// A name is read over its whole slot, the eighth byte included.
constexpr std::size_t kNameSlot = mem::kCommBookNameSize;

std::size_t CallIdAddress(std::size_t i) { return Area(AreaId::CommBookCallIds).BlockStart(i); }
std::size_t NameAddress(std::size_t i) { return Area(AreaId::CommBookNames).BlockStart(i); }

void WriteBook(const CommBook& book, RadioImage& image) {
    AreaWriter out(image, AreaOwner::CommBook);
    for (std::size_t i = 0; i < book.size(); ++i) {
        std::string id = TrimAtNull(FieldView(book[i].CallId));
        // Only a call ID that reads as a number is sent; anything else
        // leaves the radio's entry without one.
        if (!IsNumeric(id)) id.clear();
        PutText(out, CallIdAddress(i), kCallIdWidth, id, 0x00);
        // The eighth name byte is the radio's own; it is not written.
        PutText(out, NameAddress(i), kNameWidth, TrimAtNull(FieldView(book[i].Name)), 0x00);
    }
}

}  // namespace

bool WriteCommBookArea(const CommBook& book, RadioImage& image) {
    try {
        WriteBook(book, image);
        return true;
    } catch (const ImageWriteError&) {
        return false;
    }
}

void ReadCommBookArea(const RadioImage& image, CommBook& book) {
    for (std::size_t i = 0; i < book.size(); ++i) {
        CommBookEntry& e = book[i];
        e.Index = static_cast<std::int16_t>(i);
        // The call ID keeps its bytes as they are (NULs included) up to the
        // first 0xFF, which ends it as it ends a name: a slot the radio never
        // stored reads as an empty call ID.
        e.CallId = ToField<kCallIdWidth>(ReadTextUntil(image, CallIdAddress(i), kCallIdWidth, kStopAtFF));
        const std::string name = TrimAtNull(ReadTextUntil(image, NameAddress(i), kNameSlot, kStopAtFF));
        e.Name = ToFieldWithNul<kNameWidth>(name);
    }
}

}  // namespace k26
