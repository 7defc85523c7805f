/*
 * Holds the single table of converters and builds their error message. Table order is the write
 * order, while ReadStep sets the read order. SetCommData skips EmbeddedInfo because it has no
 * writer.
 */
#include "link/image_converters.h"

#include "link/area_comm_book.h"
#include "link/area_dtmf.h"
#include "link/area_five_tone.h"
#include "link/area_info.h"
#include "link/area_keys_scan_alert.h"
#include "link/area_options.h"
#include "link/area_two_tone.h"
#include "link/image_frequency.h"

namespace k26 {

namespace {

// Write order. Keys, scan and alert come first, then the channels; each later
// converter runs only while every earlier one succeeded.
const ImageConverter kConverters[] = {
    {"KeyFunctions", AreaOwner::Keys, SetCommDataByKeyFunctions, GetCommDataByKeyFunctions, 2},
    {"Scan", AreaOwner::Scan, SetCommDataByScan, GetCommDataByScan, 3},
    {"Alert", AreaOwner::Alert, SetCommDataByAlert, GetCommDataByAlert, 4},
    {"Frequency", AreaOwner::Frequency, SetCommDataByFrequency, GetCommDataByFrequency, 1},
    {"EmbeddedInfo", AreaOwner::Info, nullptr, GetEmbeddedInfoInto, 5},
    {"Option", AreaOwner::Option, SetCommDataByOption, GetCommDataByOption, 6},
    {"5Tone", AreaOwner::FiveTone, SetCommDataBy5Tone, GetCommDataBy5Tone, 7},
    {"2Tone", AreaOwner::TwoTone, SetCommDataBy2Tone, GetCommDataBy2Tone, 8},
    {"DTMF", AreaOwner::Dtmf, SetCommDataByDTMF, GetCommDataByDTMF, 9},
    {"DTMFCommuBook", AreaOwner::CommBook, SetCommDataByDTMFCommuBook, GetCommDataByDTMFCommuBook, 10},
};

}  // namespace

// Returns a view of the static table, so it stays valid for the whole run.
std::span<const ImageConverter> ImageConverters() { return kConverters; }

std::string WriteErrorText(const ImageConverter& converter) {
    // "Frequency" gives "SetCommDataByFrequencyError".
    return "SetCommDataBy" + std::string(converter.Name) + "Error";
}

}  // namespace k26
