#pragma once
// The conversions between the working data and the working image, as the
// transfers call them (link/image_conversion.h).
#include <span>

#include "link/image_conversion.h"
#include "link/image_converters.h"

namespace k26 {

// Rebuilds the working data from the working image: a new data set (NewData)
// is built, every reader fills it in read order, and only then does it
// become the working data. Whatever the image does not carry comes from the
// new data set. Should a reader ever throw, the working data, the program
// state and the working band stay as they were.
void GetCommData();
// The same with the readers of `converters`.
void GetCommData(std::span<const ImageConverter> converters);

// Fills Data().Embedded from the information area of the working image,
// through the information reader of the converter table.
void GetEmbeddedInfo();

// The model the radio reported becomes the current model
// (Program().CurrentModelCode := Link().IdentModelCode); then the band text
// and the working band are rebuilt from the band limits just read.
void ApplyIdentModel();

// The real conversions for the link engine.
class RadioImageConversion final : public ImageConversion {
public:
    void InitImage() override;
    void SetCommData() override;
    void GetCommData() override;
    void ApplyIdentModel() override;
    void GetEmbeddedInfo() override;
};

// One instance for the program to hand to the link engine.
RadioImageConversion& ImageConversions();

}  // namespace k26
