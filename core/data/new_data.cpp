/*
 * Builds a new data set. NewData clears program flags, sets placeholder file names, applies
 * SetAllDefaults to the working record and puts one default VFO channel in slot 0.
 * LoadInitTemplate then reads a template from the program folder's Init folder into the saved copy
 * and copies it back to the working data. Every load path ends with the working data and saved
 * copy equal, or with the defaults copied into the saved copy when the template cannot be read, so
 * the new set counts as unmodified.
 */
#include "core/data/new_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>

#include "core/data/data_file.h"
#include "core/data/record_defaults.h"
#include "core/frequency/frequency.h"
#include "core/frequency/working_band.h"
#include "core/helpers/rounding.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/state/ui_services.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {
namespace {

// "000.0000": at least three integer digits and four decimals.
std::string CentreText(double mhz) {
    // 400 bytes exceed the longest four-decimal fixed form of a double: sign, 309 integer digits,
    // point and four decimals.
    std::array<char, 400> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), mhz, std::chars_format::fixed, 4);
    if (r.ec != std::errc()) return {};
    std::string t(buf.data(), r.ptr);
    const bool negative = !t.empty() && t[0] == '-';
    const std::size_t digitsStart = negative ? 1 : 0;
    const std::size_t point = t.find('.');
    if (point == std::string::npos) return t;  // not a finite number
    const std::size_t intDigits = point - digitsStart;
    // Zeros go after any minus sign: 50.5 gives "50.5000" and becomes "050.5000", -5 becomes
    // "-005.0000", and 1234.5 stays "1234.5000".
    if (intDigits < 3) t.insert(digitsStart, 3 - intDigits, '0');
    return t;
}


// The template's data into the saved copy, with the current model code.
void TakeTemplate(DataFileContent& content) {
    DataState& d = Data();
    // The saved copy takes the template's record first, then its model code is replaced with the
    // program's, so a template written for another code does not change the current model.
    d.SavedRadioData = content.Radio;
    d.SavedRadioData.ModelCode = Program().CurrentModelCode;
    // Only as many slots as the template holds are overwritten; later slots of SavedChannels keep
    // what they held.
    std::copy(content.Channels.begin(), content.Channels.end(), d.SavedChannels.begin());
}

}  // namespace

std::string ProductNameOfModel(const std::string& modelName) {
    return modelName == "NV-3700" ? "K-26" : "";
}

ChannelRecord DefaultVfoChannel() {
    ChannelRecord c{};
    c.Id = kChannelIdVFO;
    c.Used = 1;
    c.ScanSkip = 1;
    const BandLimits& band = WorkingBand();
    // Example: RxLow 136 and RxHigh 174.4 give (174 + 136) / 2 = 155, stored from the text
    // "155.0000".
    const double centre = (RoundHalfEven(band.RxHigh) + band.RxLow) / 2;
    // A band whose centre has no stored form leaves the VFO without a
    // frequency.
    if (!SetExactText(c.RxFreq, FreqTextToData(CentreText(centre)))) {
        SetExactText(c.RxFreq, kNoFrequencyText);
    }
    c.TxOffset.fill('0');
    c.ShiftDir = 0;
    FillEmptyText(c.Name);
    c.PttIdCode.fill('0');
    c.TxCtcss = 20;  // 127.3 Hz
    c.RxCtcss = 20;
    return c;
}

void CreateDefaultChannel() { Data().Channels[0] = DefaultVfoChannel(); }

void NewData() {
    ProgramState& p = Program();
    // Kill and stun states and the grid copy flags are cleared before the data is rebuilt; the
    // file names are placeholders until the first save, which IsUntitled marks.
    p.RadioKilled = 0;
    p.RadioStunned = 0;
    p.GridCopyFlags.fill(false);
    p.IsUntitled = true;
    p.CurrentFileName = "new.dat";
    p.CommBookFileName = "new.cb";
    SetAllDefaults(Data().Radio);
    // A count of 1 makes the VFO channel of the next line the only used slot, so a failed template
    // read saves exactly these defaults.
    Data().Radio.ChannelCount = 1;
    CreateDefaultChannel();
    LoadInitTemplate();
}

void NewFile() {
    NewData();
    Ui().ShowListByData();
}

void LoadInitTemplate() {
    const ProgramState& p = Program();
    // For "NV-3700" this is Init/K-26.dat; any other model yields the name Init/.dat.
    const std::string own = p.ProgramFolder + "Init/" + ProductNameOfModel(p.RadioModelName) + ".dat";
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) {
        LoadInitFile(own);
    } else {
        LoadTemplateFile(p.ProgramFolder + "Init/NV-3700.dat");
    }
}

bool LoadInitFile(const std::string& path) {
    std::optional<DataFileContent> content = ReadDataFiles(path);
    if (!content) {
        // The defaults become the saved state.
        CopyWorkingToSaved();
        return false;
    }
    TakeTemplate(*content);
    DataState& d = Data();
    const ProgramState& p = Program();
    if (p.FactoryFresFlag == 0 && p.InitModeFlag == 0) {
        // Only the template's VFO channel survives.
        bool found = false;
        const std::size_t n = UsedSlots(d.SavedRadioData.ChannelCount);
        // Slot 0 receives each VFO channel met, so with several the last one found wins; a
        // template without one ends with a count of 0.
        for (std::size_t i = 0; i < n; ++i) {
            if (d.SavedChannels[i].Id == kChannelIdVFO) {
                d.SavedChannels[0] = d.SavedChannels[i];
                found = true;
            }
        }
        d.SavedRadioData.ChannelCount = found ? 1 : 0;
    }
    // The working data and the program's model code come from the saved copy, and the band text is
    // rebuilt from it.
    CopySavedToWorking();
    return true;
}

bool LoadTemplateFile(const std::string& path) {
    std::optional<DataFileContent> content = ReadDataFiles(path);
    if (!content) {
        CopyWorkingToSaved();
        return false;
    }
    TakeTemplate(*content);
    // The template's record must reach the working data before CreateDefaultChannel, because the
    // VFO centre is taken from WorkingBand(); the last copy makes the saved copy match, VFO
    // included.
    CopySavedToWorking();
    Data().Radio.ChannelCount = 1;
    CreateDefaultChannel();
    CopyWorkingToSaved();
    return true;
}

}  // namespace k26
