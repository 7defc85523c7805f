// Which bytes each write converter writes, with every field at its largest
// legal value and every code at its window's length.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "image_test_fixture.h"
#include "link/image_control.h"
#include "link/image_converters.h"
#include "support/image_data_sets.h"

namespace k26 {
namespace {

using test::ImageTest;

// The bytes one converter changes when run alone on two backgrounds (a byte
// it writes equals at most one of them). It writes into the working image,
// so writing around the writer would show as well.
std::vector<bool> BytesWrittenBy(const ImageConverter& converter, bool& ok) {
    std::vector<bool> written(kImageSize, false);
    ok = true;
    for (std::uint8_t background : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
        WorkingImage().Bytes.fill(background);
        DataState data = test::MaxLegalDataSet();
        ok = SetCommData(data, WorkingImage(), std::span<const ImageConverter>(&converter, 1)) && ok;
        for (std::size_t a = 0; a < kImageSize; ++a)
            if (WorkingImage().Bytes[a] != background) written[a] = true;
    }
    return written;
}

TEST_F(ImageTest, EachConverterWritesOnlyItsOwnAreas) {
    std::map<std::size_t, std::string_view> writerOf;
    std::set<AreaOwner> owners;
    for (const ImageConverter& converter : ImageConverters()) {
        if (converter.Write == nullptr) continue;
        owners.insert(converter.Owner);
        bool ok = false;
        const std::vector<bool> written = BytesWrittenBy(converter, ok);
        EXPECT_TRUE(ok) << converter.Name << " failed on legal data";
        for (std::size_t a = 0; a < kImageSize; ++a) {
            if (!written[a]) continue;
            const MemoryArea& area = AreaAt(static_cast<std::uint16_t>(a));
            EXPECT_GE(a, 0x0100u) << converter.Name << " wrote " << a;
            EXPECT_TRUE(area.Owner == converter.Owner && area.Use == AreaUse::Data)
                << converter.Name << " wrote " << a << " in " << area.Name;
            const auto [it, fresh] = writerOf.emplace(a, converter.Name);
            EXPECT_TRUE(fresh) << converter.Name << " and " << it->second << " both wrote " << a;
        }
    }
    EXPECT_TRUE(ui.messages.empty());

    // Every data area of a listed converter is written by it somewhere.
    for (const MemoryArea& area : MemoryMap()) {
        if (area.Use != AreaUse::Data || !owners.count(area.Owner)) continue;
        bool any = false;
        for (std::size_t b = 0; b < area.Count && !any; ++b)
            for (std::size_t i = 0; i < area.Length && !any; ++i) any = writerOf.count(area.BlockStart(b) + i) > 0;
        EXPECT_TRUE(any) << area.Name << " is never written";
    }
}

TEST_F(ImageTest, WholeConversionOfTheLargestDataSetSucceedsAndKeepsTheHeader) {
    WorkingImage().Bytes.fill(0xA5);
    InitImage();
    Data() = test::MaxLegalDataSet();
    Link().SetCommDataOk = true;
    EXPECT_TRUE(SetCommData());
    EXPECT_TRUE(Link().SetCommDataOk);
    for (std::size_t a = 0; a < 0x0010; ++a) EXPECT_EQ(WorkingImage().Bytes[a], 0xA5) << a;
    for (std::size_t a = 0x0010; a < 0x0100; ++a) EXPECT_EQ(WorkingImage().Bytes[a], 0x00) << a;
}

}  // namespace
}  // namespace k26
