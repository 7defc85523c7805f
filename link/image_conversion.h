#pragma once
// What a transfer needs of the data side: the converters between the data
// records and the radio image, and the few data-model values the link reads
// or sets. The program installs the real ones; the defaults do nothing.
#include <cstdint>
#include <string>

namespace k26 {

class ImageConversion {
public:
    virtual ~ImageConversion() = default;

    // Presets the image before a transfer.
    virtual void InitImage() {}
    // Converts the working data into the image before a write. A converter
    // that fails shows its message and clears Link().SetCommDataOk.
    virtual void SetCommData() {}
    // Rebuilds the working data from the image after a read.
    virtual void GetCommData() {}
    // Makes the model reported by the radio the model of the data.
    virtual void ApplyIdentModel() {}
    // Fills the embedded information from the image after an information read.
    virtual void GetEmbeddedInfo() {}
};

class DataModelHooks {
public:
    virtual ~DataModelHooks() = default;

    // The band text of the working data (taken when the radio identifies).
    virtual std::string BandText() { return {}; }
    // The identification flag of the feature switches (0 or 1).
    virtual std::int16_t IdentFlag() { return 0; }
    virtual void SetIdentFlag(std::int16_t /*flag*/) {}
    // After a successful read: the data just read is untitled, named
    // "new.dat", and counts as saved.
    virtual void AdoptReadData() {}
};

}  // namespace k26
