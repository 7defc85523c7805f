/*
 * Checks RecordField, a handle that reads and writes one int-valued slot of a record. It can be
 * built from a pointer to member, from an array element through Element, or from a getter and
 * setter pair through Of. Small and Other show that a handle bound to one record type throws
 * std::logic_error on another type. A default-constructed handle tests false and throws when used.
 */
#include "core/helpers/record_field.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace k26 {
namespace {

struct Small {
    std::int16_t Wide = 0;
    std::uint8_t Byte = 0;
    bool Flag = false;
};
struct Other {
    std::int16_t Wide = 0;
};

TEST(RecordField, AMemberIsReadAndWrittenOnAnyRecordOfItsType) {
    const RecordField wide = &Small::Wide;
    const RecordField byte = &Small::Byte;
    Small a, b;
    wide.Set(a, -300);
    byte.Set(a, 200);
    EXPECT_EQ(a.Wide, -300);
    EXPECT_EQ(a.Byte, 200);
    EXPECT_EQ(wide.Get(a), -300);
    EXPECT_EQ(byte.Get(a), 200);
    EXPECT_EQ(wide.Get(b), 0);  // the other record is untouched
    // A value the member cannot hold is converted as a plain cast does.
    byte.Set(a, 256 + 7);
    EXPECT_EQ(a.Byte, 7);
    EXPECT_TRUE(wide);
    EXPECT_FALSE(RecordField{});
}

TEST(RecordField, ElementsOfAnArrayRecordAndOtherWaysInAndOut) {
    using Keys = std::array<std::uint8_t, 15>;
    const RecordField slot = RecordField::Element<Keys>(14);
    Keys keys{};
    slot.Set(keys, 20);
    EXPECT_EQ(keys[14], 20);
    EXPECT_EQ(slot.Get(keys), 20);
    EXPECT_EQ(keys[13], 0);

    // The getter divides by ten and the setter multiplies by ten, so setting 12 stores 120 and
    // reading gives 12 again.
    const RecordField tenths = RecordField::Of<Small>([](const Small& s) { return s.Wide / 10; },
                                                      [](Small& s, int v) { s.Wide = static_cast<std::int16_t>(v * 10); });
    Small s;
    tenths.Set(s, 12);
    EXPECT_EQ(s.Wide, 120);
    EXPECT_EQ(tenths.Get(s), 12);
}

TEST(RecordField, UsedOnAnotherRecordOrEmptyItThrows) {
    const RecordField wide = &Small::Wide;
    Other o;
    EXPECT_THROW(wide.Set(o, 1), std::logic_error);
    EXPECT_THROW((void)wide.Get(o), std::logic_error);
    // The failed Set must leave the other record's member as it was.
    EXPECT_EQ(o.Wide, 0);
    Small s;
    EXPECT_THROW(RecordField{}.Set(s, 1), std::logic_error);
}

}  // namespace
}  // namespace k26
