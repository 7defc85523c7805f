#pragma once
// Shared pieces of the data set tests: a private temporary folder, a fresh
// program, data and band state around each test, a fake screen, and files
// built byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/frequency/working_band.h"
#include "core/records/channel_record.h"
#include "core/records/record_codec.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text_fill.h"
#include "tests/support/fake_ui.h"
#include "tests/support/test_temp_dir.h"

namespace k26::test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class TempFolder {
public:
    TempFolder() : root_(MakeTestTempDir("k26_data_")) {}
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing "/", as the program folders are kept.
    std::string Folder() const { return root_.string() + "/"; }
    std::string Path(std::string_view name) const { return (root_ / name).string(); }

private:
    fs::path root_;
};

inline Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void ResetAllState() {
    ResetProgramState();
    ResetDataState();
    ResetWorkingBand();
}

// A used channel at a stored frequency ("014500000" = 145 MHz).
inline ChannelRecord TestChannel(int id, std::string_view rxStored = "014500000") {
    ChannelRecord c{};
    c.Id = static_cast<std::int16_t>(id);
    c.Used = 1;
    SetExactText(c.RxFreq, rxStored);
    c.TxOffset.fill('0');
    SetFixedText(c.Name, "CH" + std::to_string(id));
    c.PttIdCode.fill('0');
    c.Step = 5;
    return c;
}

// Puts `channels` into the working table as its used slots.
inline void SetWorkingChannels(const std::vector<ChannelRecord>& channels) {
    DataState& d = Data();
    for (std::size_t i = 0; i < channels.size(); ++i) d.Channels[i] = channels[i];
    d.Radio.ChannelCount = static_cast<std::int16_t>(channels.size());
}

// The ids of the working table's used slots, in slot order.
inline std::vector<int> WorkingIds() {
    std::vector<int> ids;
    for (int i = 0; i < Data().Radio.ChannelCount; ++i) ids.push_back(Data().Channels[i].Id);
    return ids;
}

// Fresh state before and after each test, with the fake screen installed.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override { ResetAllState(); }

    FakeUi ui;
    TempFolder dir;
};

}  // namespace k26::test
