/*
 * Tests the comm book area, where entry i's call ID takes five bytes at 0x1980 + 5*i and its name
 * seven bytes of an eight-byte slot at 0x1C00 + 8*i. For entry 3 that gives 0x198F and 0x1C18.
 * kCommBookArea ties together the setter, the getter, the owner its writer is bound to and the
 * book inside a DataState. Each test writes a CommBook into an image, checks the bytes, and reads
 * the book back.
 */
#include "link/area_comm_book.h"

#include <gtest/gtest.h>

#include "area_test_support.h"
#include "core/data/record_defaults.h"
#include "core/state/program_state.h"

namespace k26 {
namespace {

using test::Bytes;
using test::Field;
using test::FieldString;
using test::FilledImage;
using Row = std::vector<std::uint8_t>;

const test::AreaUnderTest<CommBook> kCommBookArea{SetCommDataByDTMFCommuBook, GetCommDataByDTMFCommuBook,
                                                  AreaOwner::CommBook,
                                                  [](DataState& d) -> CommBook& { return d.Radio.CommBook; }};

// The book a new data set holds: every call ID and name empty.
CommBook EmptyBook() {
    CommBook book{};
    ClearCommBook(book);
    return book;
}

TEST(CommBookArea, EntryBytesAndReadBack) {
    struct Case {
        const char* name;
        std::string callId, bookName;
        Row idBytes, nameBytes;
        std::string idBack, nameBack;
    };
    // A letter in a call ID turns all five bytes to 0. On reading, a call ID keeps zero bytes as
    // NULs while a name stops at its first zero and is padded with a NUL and blanks, so "plain"
    // reads back 123 and two NULs but its name as given.
    const Case cases[] = {
        {"plain", std::string("123\0 ", 5), std::string("BOB\0   ", 7), {0x31, 0x32, 0x33, 0, 0},
         {0x42, 0x4F, 0x42, 0, 0, 0, 0}, std::string("123\0\0", 5), std::string("BOB\0   ", 7)},
        {"full", "12345", "ABCDEFG", {0x31, 0x32, 0x33, 0x34, 0x35}, {'A', 'B', 'C', 'D', 'E', 'F', 'G'},
         "12345", "ABCDEFG"},
        {"letter in call ID", std::string("12A\0 ", 5), std::string("X\0     ", 7), {0, 0, 0, 0, 0},
         {'X', 0, 0, 0, 0, 0, 0}, std::string(5, '\0'), std::string("X\0     ", 7)},
        {"empty", std::string("\0    ", 5), std::string("\0      ", 7), {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
         std::string(5, '\0'), std::string("\0      ", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommBook book = EmptyBook();
        book[3].CallId = Field<5>(c.callId);
        book[3].Name = Field<7>(c.bookName);
        // The 0xA5 fill makes any byte the write skips show up unchanged.
        RadioImage image = FilledImage(0xA5);
        ASSERT_TRUE(kCommBookArea.Write(book, image));
        EXPECT_EQ(Bytes(image, 0x1980 + 15, 5), c.idBytes);
        EXPECT_EQ(Bytes(image, 0x1C00 + 24, 7), c.nameBytes);
        EXPECT_EQ(image[0x1C00 + 24 + 7], 0xA5);  // the eighth byte is not written

        image[0x1C00 + 24 + 7] = 0x00;
        CommBook back{};
        kCommBookArea.Read(image, back);
        // Read numbers each entry by its slot, 3 here, whatever the record held before.
        EXPECT_EQ(back[3].Index, 3);
        EXPECT_EQ(FieldString(back[3].CallId), c.idBack);
        EXPECT_EQ(FieldString(back[3].Name), c.nameBack);
    }
}

TEST(CommBookArea, UnsetSlotsOfFFReadAsEmpty) {
    CommBook book{};
    kCommBookArea.Read(FilledImage(0xFF), book);
    // An erased image reads as an empty book, every Index still set to its slot.
    for (std::size_t i = 0; i < book.size(); ++i) {
        EXPECT_EQ(book[i].Index, static_cast<std::int16_t>(i));
        EXPECT_EQ(FieldString(book[i].CallId), std::string("\0    ", 5));
        EXPECT_EQ(FieldString(book[i].Name), std::string("\0      ", 7));
    }

    // A call ID ends at its first 0xFF, a name as well; a name of eight
    // characters keeps its first seven.
    RadioImage image = FilledImage(0xFF);
    const std::uint8_t id[] = {'1', '2', 0xFF, '4', '5'};
    for (std::size_t i = 0; i < 5; ++i) image[0x1980 + i] = id[i];
    // Eight name bytes are placed at 0x1C00, but only A to G fit the seven-character field.
    for (std::size_t i = 0; i < 8; ++i) image[0x1C00 + i] = static_cast<std::uint8_t>('A' + i);
    kCommBookArea.Read(image, book);
    EXPECT_EQ(FieldString(book[0].CallId), std::string("12\0  ", 5));
    EXPECT_EQ(FieldString(book[0].Name), "ABCDEFG");
}

TEST(CommBookArea, TwoByteNamesGoAsTheirBytesInEitherLanguage) {
    CommBook book = EmptyBook();
    book[127].Name = Field<7>("\xD5\xC5\xC8\xFD");  // two GBK characters
    // The name bytes go out and come back unchanged under language 1 and 2 alike. Under language
    // 2, CheckOneByteText would reject text like this.
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        ResetProgramState();
        Program().UiLanguage = language;
        RadioImage image;
        ASSERT_TRUE(kCommBookArea.Write(book, image));
        EXPECT_EQ(Bytes(image, 0x1C00 + 8 * 127, 7), (Row{0xD5, 0xC5, 0xC8, 0xFD, 0, 0, 0}));
        CommBook back = EmptyBook();
        kCommBookArea.Read(image, back);
        EXPECT_EQ(FieldString(back[127].Name), std::string("\xD5\xC5\xC8\xFD\0  ", 7));
    }
    ResetProgramState();
}

}  // namespace
}  // namespace k26
