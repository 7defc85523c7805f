// Data set to image to data set gives the same data, except for what the
// image does not carry and the normalisations of its converters, all named
// in kNotCarried below. Only the areas of the converters in the table are
// compared, so a converter added to the table is covered here at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/texts/fixed_text.h"
#include "image_test_fixture.h"
#include "link/image_control.h"
#include "link/image_converters.h"
#include "link/radio_image_conversion.h"
#include "support/image_data_sets.h"

namespace k26 {
namespace {

using test::ImageTest;

// Fixed texts that read back padded differently compare by their text.
template <std::size_t N>
void SameText(FixedText<N>& expected, const FixedText<N>& read) {
    // SameText copies the read text into expected only when both agree after TrimAtNull, so a
    // difference in padding alone drops out of the later whole-struct comparison. Texts that
    // differ in content leave expected as it was, and the comparison still fails.
    if (TrimAtNull(expected) == TrimAtNull(read)) expected = read;
}

// One allowance of the round trip. `apply` overwrites or recomputes fields of expected from the
// read-back data set, so ExpectSameAreas no longer sees that difference. `what` holds its
// description.
struct Exclusion {
    const char* what;
    std::function<void(DataState& expected, const DataState& read)> apply;
};

// The one list of what a round trip may change.
const Exclusion kNotCarried[] = {
    {"the model code comes from the new data set",
     [](DataState& e, const DataState& r) { e.Radio.ModelCode = r.Radio.ModelCode; }},
    {"options 1706, 1708 and 1715 are not sent",
     [](DataState& e, const DataState& r) {
         // Options is compared as a whole under the option area, so these three fields are taken
         // from what was read rather than skipped field by field.
         e.Radio.Settings.Options.Opt1706 = r.Radio.Settings.Options.Opt1706;
         e.Radio.Settings.Options.Opt1708 = r.Radio.Settings.Options.Opt1708;
         e.Radio.Settings.Options.Opt1715 = r.Radio.Settings.Options.Opt1715;
     }},
    {"the DTMF PTT-ID mode is not sent",
     [](DataState& e, const DataState& r) { e.Radio.Settings.Dtmf.PttIdMode = r.Radio.Settings.Dtmf.PttIdMode; }},
    {"5-tone PTT-ID entries carry no empty flag, spare byte or name; entries no spare byte",
     [](DataState& e, const DataState& r) {
         // f is the expected side and g the read side; only f is written.
         FiveToneSettings& f = e.Radio.Settings.FiveTone;
         const FiveToneSettings& g = r.Radio.Settings.FiveTone;
         // The pairs hold pointers, so writing through x changes the expected BOT and EOT entries
         // themselves, not copies of them.
         for (auto [x, y] : {std::pair{&f.PttIdBot, &g.PttIdBot}, std::pair{&f.PttIdEot, &g.PttIdEot}}) {
             x->EmptyFlag = y->EmptyFlag;
             x->Spare = y->Spare;
             x->Name = y->Name;
         }
         // Entries are walked from 1 to kFiveToneEntryCount inclusive, so index 0 keeps the value
         // the data set gave it.
         for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) f.Entries[k].Spare = g.Entries[k].Spare;
     }},
    {"5-tone codes and blank-padded entry names (2-tone, 5-tone) come back with other padding",
     [](DataState& e, const DataState& r) {
         FiveToneSettings& f = e.Radio.Settings.FiveTone;
         const FiveToneSettings& g = r.Radio.Settings.FiveTone;
         // Each code or name is adopted only when it matches after trimming, so a changed
         // character still shows as a failure.
         for (int j = 1; j <= static_cast<int>(kFiveToneInfoCodeCount); ++j) SameText(f.InfoCodes[j].Code, g.InfoCodes[j].Code);
         SameText(f.PttIdBot.Code, g.PttIdBot.Code);
         SameText(f.PttIdEot.Code, g.PttIdEot.Code);
         for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) {
             SameText(f.Entries[k].Code, g.Entries[k].Code);
             SameText(f.Entries[k].Name, g.Entries[k].Name);
         }
         // Only the names of the 2-tone entries get this padding allowance; their other fields are
         // compared unchanged.
         for (int k = 1; k <= static_cast<int>(kTwoToneEntryCount); ++k)
             SameText(e.Radio.Settings.TwoTone.Entries[k].Name, r.Radio.Settings.TwoTone.Entries[k].Name);
     }},
    {"communication book entries are numbered by position",
     [](DataState& e, const DataState&) {
         // The expected entries are renumbered by their position whatever they held before; the
         // entry at position 3, for example, gets Index 3.
         for (std::size_t i = 0; i < kCommBookSize; ++i) e.Radio.CommBook[i].Index = static_cast<std::int16_t>(i);
     }},
    {"the embedded information is never written",
     [](DataState& e, const DataState& r) { e.Embedded = r.Embedded; }},
    {"channels come back dense in id order, only those in use (and the VFO, always)",
     [](DataState& e, const DataState&) {
         // This rebuilds the expected channel list. It takes the first ChannelCount records,
         // forces the VFO to used, keeps the used ones, sorts them by Id and writes them back over
         // the front with the new count. For example, ids 7 (used), 3 (unused) and 4 (used) become
         // 4, 7 with a count of 2.
         std::vector<ChannelRecord> kept;
         for (int p = 0; p < e.Radio.ChannelCount; ++p) {
             ChannelRecord c = e.Channels[static_cast<std::size_t>(p)];
             if (c.Id == kChannelIdVFO) c.Used = 1;
             if (c.Used == 1) kept.push_back(c);
         }
         // stable_sort keeps records with equal Ids in the order they were kept.
         std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
         e.Radio.ChannelCount = static_cast<std::int16_t>(kept.size());
         // kept holds at most ChannelCount records, so it fits over the front of Channels. Records
         // past the new count keep their old values, but only the first ChannelCount records are
         // compared.
         std::copy(kept.begin(), kept.end(), e.Channels.begin());
     }},
    {"channel fields the slot does not carry; the DCS high bits follow the codes",
     [](DataState& e, const DataState& r) {
         // The loop runs to the shorter count, so a count mismatch is left to the ASSERT_EQ in
         // ExpectSameAreas. The pairing by position relies on the dense rebuild, which comes
         // earlier in this array, having already run.
         for (int p = 0; p < std::min(e.Radio.ChannelCount, r.Radio.ChannelCount); ++p) {
             ChannelRecord& c = e.Channels[static_cast<std::size_t>(p)];
             const ChannelRecord& d = r.Channels[static_cast<std::size_t>(p)];
             c.SignalRelation = d.SignalRelation;
             c.Spare1 = d.Spare1;
             c.Spare2 = d.Spare2;
             c.Spare3 = d.Spare3;
             c.Spare4 = d.Spare4;
             c.PttId = d.PttId;
             c.ExtraDisplay = d.ExtraDisplay;
             // The high parts are recomputed from the codes by integer division. A TxDcs of 300
             // gives 1, and 255 gives 0.
             c.TxDcsHigh = static_cast<std::int16_t>(c.TxDcs / 256);
             c.RxDcsHigh = static_cast<std::int16_t>(c.RxDcs / 256);
             // PttIdCode is adopted only for ids above kLastMemoryChannelId, and ScanSkip only for
             // the VFO. For the other channels these fields must survive the round trip.
             if (c.Id > kLastMemoryChannelId) c.PttIdCode = d.PttIdCode;
             if (c.Id == kChannelIdVFO) c.ScanSkip = d.ScanSkip;
         }
     }},
};

// An owner counts only when some converter in the table has both Write and Read set. An owner
// whose converters lack either function is not compared.
bool Listed(AreaOwner owner) {
    for (const ImageConverter& c : ImageConverters())
        if (c.Owner == owner && c.Write != nullptr && c.Read != nullptr) return true;
    return false;
}

void ExpectSameAreas(const DataState& expected, const DataState& read) {
    const RadioData& e = expected.Radio;
    const RadioData& r = read.Radio;
    if (Listed(AreaOwner::Frequency)) {
        EXPECT_EQ(r.Band, e.Band);
        // ASSERT_EQ returns from this helper on a count mismatch, so the channels below are never
        // compared out of step.
        ASSERT_EQ(r.ChannelCount, e.ChannelCount);
        for (std::size_t p = 0; p < static_cast<std::size_t>(e.ChannelCount); ++p)
            EXPECT_TRUE(read.Channels[p] == expected.Channels[p]) << "channel id " << expected.Channels[p].Id;
    }
    if (Listed(AreaOwner::Keys)) {
        EXPECT_EQ(r.Settings.KeyFunctions, e.Settings.KeyFunctions);
    }
    if (Listed(AreaOwner::Scan)) {
        EXPECT_EQ(r.Settings.Scan, e.Settings.Scan);
    }
    if (Listed(AreaOwner::Alert)) {
        EXPECT_EQ(r.Settings.Alert, e.Settings.Alert);
    }
    if (Listed(AreaOwner::Option)) {
        // The option area also owns AniOn and SendTime of the DTMF settings, so those two are
        // checked here.
        EXPECT_EQ(r.Settings.Options, e.Settings.Options);
        EXPECT_EQ(r.Settings.Dtmf.AniOn, e.Settings.Dtmf.AniOn);
        EXPECT_EQ(r.Settings.Dtmf.SendTime, e.Settings.Dtmf.SendTime);
    }
    if (Listed(AreaOwner::FiveTone)) {
        EXPECT_EQ(r.Settings.FiveTone, e.Settings.FiveTone);
        EXPECT_EQ(r.FiveToneDecodeTime, e.FiveToneDecodeTime);
    }
    if (Listed(AreaOwner::TwoTone)) {
        EXPECT_EQ(r.Settings.TwoTone, e.Settings.TwoTone);
    }
    if (Listed(AreaOwner::Dtmf)) {
        // A copy of the read DTMF settings takes the two option-area fields from expected, so they
        // are judged only once, under the option area.
        DtmfSettings dtmf = r.Settings.Dtmf;
        dtmf.AniOn = e.Settings.Dtmf.AniOn;        // option area
        dtmf.SendTime = e.Settings.Dtmf.SendTime;  // option area
        EXPECT_EQ(dtmf, e.Settings.Dtmf);
    }
    if (Listed(AreaOwner::CommBook)) {
        EXPECT_EQ(r.CommBook, e.CommBook);
    }
}

TEST_F(ImageTest, DataSetSurvivesARoundTripThroughTheImage) {
    struct Case { const char* name; DataState (*make)(); };
    // Both data sets go through the same steps; SCOPED_TRACE names the one that fails.
    const Case cases[] = {{"sample", test::SampleDataSet}, {"largest", test::MaxLegalDataSet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data state and the screen's messages are reset for each case, so nothing from the
        // previous case carries over.
        ResetDataState();
        ui.messages.clear();
        Data() = c.make();
        InitImage();
        Link().SetCommDataOk = true;
        ASSERT_TRUE(SetCommData());
        // expected is taken after the write, so any normalisation the write makes to Data() counts
        // as the expected value.
        DataState expected = Data();  // as the write left it (the own ID is normalised)

        // GetCommData replaces Data() with what it reads from the image.
        GetCommData();
        const DataState read = Data();
        // The exclusions run in array order; the channel-field exclusion depends on the dense
        // channel rebuild that precedes it.
        for (const Exclusion& x : kNotCarried) x.apply(expected, read);
        ExpectSameAreas(expected, read);
        // Neither the write nor the read may post any message to the screen.
        EXPECT_TRUE(ui.messages.empty());
    }
}

}  // namespace
}  // namespace k26
