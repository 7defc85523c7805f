// Writes the model template: a data file and its channel file holding the
// default band (136 to 174 MHz), the default settings and one VFO channel.
// Usage: k26_make_template <path of K-26.dat>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "core/data/data_file.h"
#include "core/data/new_data.h"
#include "core/data/record_defaults.h"
#include "core/frequency/band_text.h"
#include "core/state/data_state.h"
#include "core/texts/fixed_text_fill.h"

namespace {

// The fields a new data set keeps from the template get an empty text or
// an empty code here.
void EmptyKeptFields(k26::RadioData& data) {
    k26::FiveToneSettings& f = data.Settings.FiveTone;
    for (k26::FiveToneEntry& e : f.Entries) k26::FillEmptyText(e.Name);
    for (k26::FiveToneCode& c : f.InfoCodes) k26::FillEmptyText(c.Name);
    for (k26::FiveToneEntry* e : {&f.PttIdBot, &f.PttIdEot}) {
        e->EmptyFlag = 1;
        e->Spare = 0;
        e->Standard = 0;
        e->Length = 0;
        e->ToneLength = 70;
        k26::FillBlanks(e->Code);
        k26::FillEmptyText(e->Name);
    }
    for (k26::TwoToneEntry& e : data.Settings.TwoTone.Entries) k26::FillEmptyText(e.Name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of the template .dat>\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);

    k26::SetDefaultBand();
    k26::RadioData& data = k26::Data().Radio;
    k26::SetAllDefaults(data);
    EmptyKeptFields(data);
    data.ChannelCount = 1;
    k26::CreateDefaultChannel();

    // The files are written in place; start from nothing so that no bytes
    // of an older, longer template stay behind.
    const auto channelPath = k26::ChannelFileName(path);
    if (!channelPath) {
        std::fprintf(stderr, "%s: no channel file name for %s\n", argv[0], path.c_str());
        return 1;
    }
    fs::remove(path, ec);
    fs::remove(*channelPath, ec);
    if (!k26::WriteDataFiles(path, data, std::span(k26::Data().Channels))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
        return 1;
    }
    return 0;
}
