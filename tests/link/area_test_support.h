#pragma once
// Small builders shared by the area tests of the radio image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/record_types.h"
#include "core/state/data_state.h"
#include "link/image_codec.h"
#include "link/image_converters.h"
#include "link/radio_image.h"

namespace k26::test {

// A fixed-width field holding exactly `text` (NULs included), then blanks.
template <std::size_t N>
FixedText<N> Field(std::string_view text) {
    FixedText<N> f;
    f.fill(' ');
    for (std::size_t i = 0; i < N && i < text.size(); ++i) f[i] = text[i];
    return f;
}

template <std::size_t N>
std::string FieldString(const FixedText<N>& f) {
    return std::string(f.data(), N);
}

// `count` bytes of the image from `address`.
inline std::vector<std::uint8_t> Bytes(const RadioImage& image, std::size_t address, std::size_t count) {
    return {image.Bytes.begin() + static_cast<std::ptrdiff_t>(address),
            image.Bytes.begin() + static_cast<std::ptrdiff_t>(address + count)};
}

inline RadioImage FilledImage(std::uint8_t value) {
    RadioImage image;
    image.Bytes.fill(value);
    return image;
}

// A data set on the heap (it holds two channel tables).
inline std::unique_ptr<DataState> NewDataState() { return std::make_unique<DataState>(); }

// Runs a write converter as the conversion control does, through a writer
// bound to its owner's areas; false when it fails.
inline bool RunWrite(ImageWriteFn write, AreaOwner owner, DataState& data, RadioImage& image) {
    AreaWriter out(image, owner);
    try {
        write(data, out);
        return true;
    } catch (const ImageWriteError&) {
        return false;
    }
}

// One settings area under test: its two converters, their owner and the
// part of the data set they convert. Each call starts from a new data set,
// so nothing from an earlier call carries over.
template <typename Part>
struct AreaUnderTest {
    ImageWriteFn write;
    ImageReadFn read;
    AreaOwner owner;
    Part& (*part)(DataState&);

    // Writes `value` through a writer bound to the owner's areas; false when
    // the write fails. `record`, when given, gets the part as the write left
    // it (a writer may normalise what it writes).
    bool Write(const Part& value, RadioImage& image, Part* record = nullptr) const {
        auto data = NewDataState();
        part(*data) = value;
        const bool ok = RunWrite(write, owner, *data, image);
        if (record != nullptr) *record = part(*data);
        return ok;
    }
    // Reads a copy of `image` into a data set whose part holds `value`
    // beforehand, so that a field the reader leaves alone shows; `value`
    // gets the result.
    void Read(RadioImage image, Part& value) const {
        auto data = NewDataState();
        part(*data) = value;
        read(image, *data);
        value = part(*data);
    }
};

}  // namespace k26::test
