/*
 * Drives the conversions between the data set and the radio image. InitImage presets the image
 * from kPreset. SetCommData runs each writer through an AreaWriter limited to its owner's areas
 * and stops at the first exception. ReadImageInto runs the readers in ReadStep order into the data
 * set it is given.
 */
#include "link/image_control.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/state/ui_services.h"
#include "link/link_state.h"
#include "link/memory_map.h"

namespace k26 {

namespace {

// A half-open range [first, end) filled with one value.
struct PresetRange {
    std::uint32_t first;
    std::uint32_t end;  // one past the last byte
    std::uint8_t value;
};

// The two 0xFF ranges hold the four bitmaps, in which a set bit means empty
// or skipped.
constexpr PresetRange kPreset[] = {
    {mem::kInfoFirst, mem::kChannelPresentBitmap, 0x00},
    {mem::kChannelPresentBitmap, AreaStart(AreaId::Gap0140), 0xFF},
    {AreaStart(AreaId::Gap0140), AreaStart(AreaId::TwoToneBitmap), 0x00},
    {AreaStart(AreaId::TwoToneBitmap), AreaStart(AreaId::Alert1), 0xFF},
    {AreaStart(AreaId::Alert1), kImageSize, 0x00},
};

}  // namespace

void InitImage(RadioImage& image) {
    // Bytes before mem::kInfoFirst are in no range, so the preset leaves them as they stand.
    for (const PresetRange& r : kPreset)
        std::fill(image.Bytes.begin() + r.first, image.Bytes.begin() + r.end, r.value);
}

void InitImage() { InitImage(WorkingImage()); }

bool SetCommData(DataState& data, RadioImage& image, std::span<const ImageConverter> converters) {
    for (const ImageConverter& converter : converters) {
        // A converter without a writer, such as the information area, is read-only and skipped
        // here.
        if (converter.Write == nullptr) continue;
        AreaWriter out(image, converter.Owner);
        try {
            converter.Write(data, out);
        } catch (const std::exception&) {
            Link().SetCommDataOk = false;
            Ui().ShowMessage(WriteErrorText(converter), MsgButtons::Ok, MsgIcon::None);
            return false;
        }
    }
    return true;
}

bool SetCommData() { return SetCommData(Data(), WorkingImage()); }

void ReadImageInto(RadioImage& image, DataState& fresh, std::span<const ImageConverter> converters) {
    std::vector<const ImageConverter*> order;
    for (const ImageConverter& converter : converters)
        if (converter.Read != nullptr) order.push_back(&converter);
    // stable_sort keeps table order for equal steps. With the current table, Frequency, the fourth
    // writer, is read first.
    std::stable_sort(order.begin(), order.end(),
                     [](const ImageConverter* a, const ImageConverter* b) { return a->ReadStep < b->ReadStep; });
    for (const ImageConverter* converter : order) converter->Read(image, fresh);
}

}  // namespace k26
