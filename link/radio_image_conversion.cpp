/*
 * Moves data from the working image into the data state and exposes the conversions through
 * RadioImageConversion, whose overrides forward to the namespace functions. GetCommData builds the
 * new data set aside and swaps it in only after every reader has succeeded. GetEmbeddedInfo takes
 * back only the Embedded part.
 */
#include "link/radio_image_conversion.h"

#include <memory>

#include "core/data/new_data.h"
#include "core/frequency/band_text.h"
#include "core/frequency/working_band.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "link/image_control.h"
#include "link/link_state.h"
#include "link/radio_image.h"

namespace k26 {

void GetCommData() { GetCommData(ImageConverters()); }

void GetCommData(std::span<const ImageConverter> converters) {
    // Copies on the heap: a data set is tens of kilobytes.
    const auto before = std::make_unique<DataState>(Data());
    const auto programBefore = std::make_unique<ProgramState>(Program());
    const BandLimits bandBefore = WorkingBand();

    // NewData acts on the working data, so its result is copied out and the old data is put back;
    // the readers then fill that copy.
    NewData();
    auto fresh = std::make_unique<DataState>(Data());
    // Until every reader has finished, the working data stays what it was.
    Data() = *before;
    try {
        ReadImageInto(WorkingImage(), *fresh, converters);
    } catch (...) {
        Program() = *programBefore;
        WorkingBand() = bandBefore;
        throw;
    }
    Data() = std::move(*fresh);
}

void GetEmbeddedInfo() {
    auto fresh = std::make_unique<DataState>(Data());
    for (const ImageConverter& converter : ImageConverters())
        if (converter.Owner == AreaOwner::Info && converter.Read != nullptr) converter.Read(WorkingImage(), *fresh);
    Data().Embedded = fresh->Embedded;
}

void ApplyIdentModel() {
    Program().CurrentModelCode = Link().IdentModelCode;
    BuildBandText();
}

void RadioImageConversion::InitImage() { k26::InitImage(); }
void RadioImageConversion::SetCommData() { k26::SetCommData(); }
void RadioImageConversion::GetCommData() { k26::GetCommData(); }
void RadioImageConversion::ApplyIdentModel() { k26::ApplyIdentModel(); }
void RadioImageConversion::GetEmbeddedInfo() { k26::GetEmbeddedInfo(); }

RadioImageConversion& ImageConversions() {
    static RadioImageConversion conversions;
    return conversions;
}

}  // namespace k26
