// The modified test against every field of the data set: the rows are made
// from the records' packed field lists, one per leaf field, so that a field
// the test forgets to compare shows up without anyone naming it. Only the
// fields that by design do not count are named.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/records/record_codec.h"
#include "support/image_data_sets.h"
#include "tests/core/data_fixture.h"

namespace k26::test {
namespace {

// The packed offsets at which `edit` changes the record.
template <typename T>
std::set<std::size_t> OffsetsChangedBy(const T& base, const std::function<void(T&)>& edit) {
    T changed = base;
    edit(changed);
    const Bytes a = PackRecord(base);
    const Bytes b = PackRecord(changed);
    std::set<std::size_t> offsets;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) offsets.insert(i);
    return offsets;
}

// Every text of the record at its full width with visible characters, so
// that a change of any character of it is a change of what is shown.
template <typename T>
T WithFullTexts(const T& record) {
    Bytes packed = PackRecord(record);
    for (const PackedField& f : PackedFields<T>()) {
        if (f.Kind != PackedFieldKind::Text) continue;
        for (std::size_t i = 0; i < f.Size; ++i) packed[f.Offset + i] = static_cast<std::uint8_t>('1' + (i % 9));
    }
    return *UnpackRecord<T>(packed);
}

// The record with the one field at `f` changed.
template <typename T>
T WithFieldChanged(const T& record, const PackedField& f) {
    Bytes packed = PackRecord(record);
    // A text's first character, a number's lowest bit: either way another
    // value of that field alone.
    packed[f.Offset] = f.Kind == PackedFieldKind::Text ? static_cast<std::uint8_t>(packed[f.Offset] == 'A' ? 'B' : 'A')
                                                        : static_cast<std::uint8_t>(packed[f.Offset] ^ 0x01);
    return *UnpackRecord<T>(packed);
}

std::string Row(const char* record, const PackedField& f) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s field at byte %zu (%zu bytes)", record, f.Offset, f.Size);
    return buf;
}

class DataModifiedEveryField : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Data() = MaxLegalDataSet();
        Data().Radio = WithFullTexts(Data().Radio);
        for (ChannelRecord& c : Data().Channels) c = WithFullTexts(c);
        Program().CurrentModelCode = Data().Radio.ModelCode;
        CopyWorkingToSaved();
        ASSERT_FALSE(IsDataModified());
    }
};

TEST_F(DataModifiedEveryField, EveryFieldOfTheRadioDataCounts) {
    const RadioData base = Data().Radio;
    // Not compared by design: the model code (the current model is compared
    // instead), the book entries' own positions, and the empty flag and
    // name of the two 5-tone PTT-ID codes (no editor shows or changes any of
    // them).
    std::set<std::size_t> ignored;
    const std::function<void(RadioData&)> notCompared[] = {
        [](RadioData& r) { r.ModelCode ^= 1; },
        [](RadioData& r) {
            for (CommBookEntry& e : r.CommBook) e.Index ^= 1;
        },
        [](RadioData& r) {
            for (FiveToneEntry* e : {&r.Settings.FiveTone.PttIdBot, &r.Settings.FiveTone.PttIdEot}) {
                e->EmptyFlag ^= 1;
                e->Name[0] = static_cast<char>(e->Name[0] ^ 1);
            }
        },
    };
    for (const auto& edit : notCompared) {
        const auto offsets = OffsetsChangedBy(base, edit);
        ASSERT_FALSE(offsets.empty());
        ignored.insert(offsets.begin(), offsets.end());
    }
    const std::vector<PackedField> fields = PackedFields<RadioData>();
    ASSERT_GT(fields.size(), 1000u);
    std::size_t counted = 0;
    for (const PackedField& f : fields) {
        Data().Radio = WithFieldChanged(base, f);
        ASSERT_FALSE(Data().Radio == base) << Row("RadioData", f);
        const bool expected = ignored.count(f.Offset) == 0;
        EXPECT_EQ(IsDataModified(), expected) << Row("RadioData", f);
        counted += expected ? 1 : 0;
    }
    EXPECT_GT(counted, fields.size() / 2);
    Data().Radio = base;
    EXPECT_FALSE(IsDataModified());
}

TEST_F(DataModifiedEveryField, EveryFieldOfAChannelCounts) {
    ASSERT_GT(Data().Radio.ChannelCount, 0);
    const ChannelRecord base = Data().Channels[0];
    ASSERT_EQ(base.Used, 1);
    // Not compared by design: the bits the radio reports above the DCS
    // codes, its spare byte, and the PTT-ID flag that is not sent to it.
    std::set<std::size_t> ignored;
    const std::function<void(ChannelRecord&)> notCompared[] = {
        [](ChannelRecord& c) { c.TxDcsHigh ^= 1; },
        [](ChannelRecord& c) { c.RxDcsHigh ^= 1; },
        [](ChannelRecord& c) { c.RadioSpare ^= 1; },
        [](ChannelRecord& c) { c.PttId ^= 1; },
    };
    for (const auto& edit : notCompared) {
        const auto offsets = OffsetsChangedBy(base, edit);
        ASSERT_FALSE(offsets.empty());
        ignored.insert(offsets.begin(), offsets.end());
    }
    const std::vector<PackedField> fields = PackedFields<ChannelRecord>();
    ASSERT_GT(fields.size(), 40u);
    for (const PackedField& f : fields) {
        Data().Channels[0] = WithFieldChanged(base, f);
        EXPECT_EQ(IsDataModified(), ignored.count(f.Offset) == 0) << Row("ChannelRecord", f);
    }
    Data().Channels[0] = base;
    EXPECT_FALSE(IsDataModified());
}

}  // namespace
}  // namespace k26::test
