/*
 * Checks the helpers between the stored channel fields and the edit boxes. FreqDataToText and
 * OffsetDataToText read the 9-digit stored form, and FreqTextToData writes it. The Clamp, Snap and
 * Fit functions bring a value into the working band and onto the raster, and OffsetFromRx derives
 * an offset from the receive frequency. Messages go to a fake screen, so each test checks both the
 * result texts and the boxes shown, with their icons and buttons.
 */
#include "core/frequency/frequency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/frequency/working_band.h"
#include "core/helpers/path_helpers.h"
#include "core/state/program_state.h"
#include "support/fake_ui.h"

namespace k26 {
namespace {

namespace fs = std::filesystem;

// The first text matches what the fixture writes under key 2001 of the OTHER section of the
// language file; the second is expected whatever the language file holds.
constexpr const char* kBandWarning = "Frequency out of band!";
constexpr const char* kNotNumeric = "Not IsNumeric";

// A fresh working band (136 to 174 MHz both ways), a language file holding
// the band warning, and a screen that records the messages.
class Frequency : public ::testing::Test {
protected:
    // Program state and the working band are shared globals, reset on entry and on exit so that no
    // test's changes reach the next.
    void SetUp() override {
        ResetProgramState();
        ResetWorkingBand();
        std::random_device rd;
        // Two random numbers in the folder name keep concurrent runs from sharing or deleting each
        // other's files.
        dir_ = SystemTemporaryFolder() / ("k26_freq_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "language");
        std::ofstream(dir_ / "language" / "english.ini", std::ios::binary)
            << "[OTHER]\n2001=" << kBandWarning << "\n";
        // The program folder is the new temporary folder with a trailing slash, and the language
        // file path below is relative to it.
        Program().ProgramFolder = dir_.string() + "/";
        Program().LanguageFilePath = "language/english.ini";
    }
    void TearDown() override {
        // The folder is removed before the state that names it is reset.
        fs::remove_all(dir_);
        ResetProgramState();
        ResetWorkingBand();
    }

    // Texts shown so far; afterwards the record starts anew.
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> t = ui_.texts();
        ui_.messages.clear();
        return t;
    }
    std::vector<std::string> Warned(bool warned) const {
        // The band warning is the only message a clamp or fit is expected to show.
        return warned ? std::vector<std::string>{kBandWarning} : std::vector<std::string>{};
    }

    test::FakeUi ui_;
    fs::path dir_;
};

TEST_F(Frequency, StoredFrequencyToText) {
    const struct {
        const char* stored;
        const char* text;
    } cases[] = {
        {"014512500", "145.12500"}, {"013600000", "136.00000"}, {"000000000", "000.00000"},
        {"999999999", "9999.99999"}, {"FFFFFFFFF", ""},          {"", ""},
        {"47000000", "4700.00000"},  // short text: four MHz digits, then the rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(FreqDataToText(c.stored), c.text);
    }
    // Readable stored text shows no message.
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(Frequency, StoredFrequencyThatIsNoNumberShowsTheLowEdge) {
    // A non-digit shows Not IsNumeric in a plain OK box and returns the receive low edge in plain
    // form, 136 rather than 136.00000.
    EXPECT_EQ(FreqDataToText("0145x2500"), "136");
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, kNotNumeric);
    EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(ui_.messages[0].icon, MsgIcon::None);

    // The fallback follows RxLow at the time of the call; lower-case f is not taken as the all-F
    // form.
    WorkingBand().RxLow = 136.5;
    EXPECT_EQ(FreqDataToText("fffffffff"), "136.5");
    EXPECT_EQ(FreqDataToText("1.2345678"), "136.5");  // numeric, but not as a stored frequency
    EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kNotNumeric, kNotNumeric, kNotNumeric}));
}

TEST_F(Frequency, StoredOffsetToText) {
    const struct {
        const char* stored;
        const char* text;
        bool reported;
    } cases[] = {
        {"000500000", "5.00000", false}, {"001000000", "10.00000", false}, {"000012500", "0.12500", false},
        {"FFFFFFFFF", "0.00000", false}, {"", "0.00000", false},          {"00050000x", "0.00000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(OffsetDataToText(c.stored), c.text);
        EXPECT_EQ(TakeMessages(), c.reported ? std::vector<std::string>{kNotNumeric} : std::vector<std::string>{});
    }
}

// The untold texts are the same texts, and a value that is no number is
// reported to nobody.
TEST_F(Frequency, UntoldTextsAreTheSameTextsWithoutTheReport) {
    WorkingBand().RxLow = 136.5;
    // The reporting form runs first and its messages are dropped, so the untold form is compared
    // against it and must add no message.
    for (const char* stored : {"014512500", "FFFFFFFFF", "", "0145x2500", "000500000", "00050000x"}) {
        SCOPED_TRACE(stored);
        const std::string frequency = FreqDataToText(stored);
        const std::string offset = OffsetDataToText(stored);
        TakeMessages();
        EXPECT_EQ(FreqDataToTextUntold(stored), frequency);
        EXPECT_EQ(OffsetDataToTextUntold(stored), offset);
        EXPECT_TRUE(ui_.messages.empty());
    }
}

TEST_F(Frequency, TextToStoredForm) {
    const struct {
        const char* text;
        const char* stored;
    } cases[] = {
        {"145.125", "014512500"},
        {"145.1234567", "014512345"},  // decimals beyond the fifth dropped, not rounded
        {"145.123459", "014512345"},
        {"145", "014500000"},
        {"12", "001200000"},
        {"0.0", "000000000"},
        {"155.0000", "015500000"},
        {"000.0000", "000000000"},
        {"145.12500", "014512500"},
        {"1450", "145000000"},  // four or more digits without ".": whole MHz as well
        {"9999.99999", "999999999"},
        {"", ""},
        {"abc", ""},
        {"14a.125", ""},
        // No 9-digit form: negative, or 10000 MHz and more.
        {"-001.00000", ""},
        {"-1", ""},
        {"10000", ""},
        {"10000.00000", ""},
        {"99999999999", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FreqTextToData(c.text), c.stored);
    }
}

TEST_F(Frequency, ClampMovesToTheNearerEdgeAndWarnsOnlyWhenAsked) {
    const struct {
        double in;
        double out;
        bool moved;
    } cases[] = {
        {130, 136, true},      {180, 174, true},      {174, 174, false},
        {136, 136, false},     {135.99999, 136, true}, {174.00001, 174, true},
        {145.003, 145.0025, false},  // inside: onto the raster
    };
    for (bool warn : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.in << (warn ? " warn" : " silent"));
            EXPECT_DOUBLE_EQ(ClampRxFrequency(c.in, warn), c.out);
            EXPECT_EQ(TakeMessages(), Warned(warn && c.moved));
            EXPECT_DOUBLE_EQ(ClampTxFrequency(c.in, warn), c.out);
            EXPECT_EQ(TakeMessages(), Warned(warn && c.moved));
        }
    }
    // The band warning comes in an exclamation box with only OK.
    const auto& m = ui_.messages;
    ClampRxFrequency(0, true);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m[0].buttons, MsgButtons::Ok);
}

TEST_F(Frequency, EachDirectionReadsItsOwnPair) {
    // Receive is held to 136 to 174 and transmit to 400 to 470, so 450 moves for receive but stays
    // for transmit; each LowWithWarning form returns the low edge of its own pair and warns only
    // when asked.
    WorkingBand() = {136, 174, 400, 470};
    EXPECT_DOUBLE_EQ(ClampRxFrequency(450, false), 174);
    EXPECT_DOUBLE_EQ(ClampTxFrequency(450, false), 450);
    EXPECT_DOUBLE_EQ(ClampTxFrequency(150, false), 400);
    EXPECT_DOUBLE_EQ(RxLowWithWarning(false), 136);
    EXPECT_DOUBLE_EQ(TxLowWithWarning(false), 400);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_DOUBLE_EQ(TxLowWithWarning(true), 400);
    EXPECT_EQ(TakeMessages(), Warned(true));
}

TEST_F(Frequency, FitGivesABandAndRasterText) {
    WorkingBand() = {136, 174, 400, 470};
    const struct {
        const char* text;
        const char* rx;
        const char* tx;
        bool rxWarned;
        bool txWarned;
    } cases[] = {
        {"145.125", "145.12500", "400.00000", false, true},
        {"145.003", "145.00250", "400.00000", false, true},
        {"145.1234567", "145.12250", "400.00000", false, true},
        {"136.02499", "136.02500", "400.00000", false, true},
        {"450", "174.00000", "450.00000", true, false},
        {"130", "136.00000", "400.00000", true, true},
        {"abc", "136.00000", "400.00000", true, true},
        {"", "136.00000", "400.00000", true, true},
        {"1e3", "136.00000", "400.00000", true, true},
        {"99999999999999999999999", "174.00000", "470.00000", true, true},
        {"-99999999999999999999999", "136.00000", "400.00000", true, true},
    };
    for (bool warn : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << '"' << c.text << '"' << (warn ? " warn" : " silent"));
            EXPECT_EQ(FitRxFreqText(c.text, warn), c.rx);
            EXPECT_EQ(TakeMessages(), Warned(warn && c.rxWarned));
            EXPECT_EQ(FitTxFreqText(c.text, warn), c.tx);
            EXPECT_EQ(TakeMessages(), Warned(warn && c.txWarned));
        }
    }
}

TEST_F(Frequency, FitOfAFittedTextIsTheSameTextWithWholeMhzEdges) {
    // The fixed seed keeps the 200000 cases the same on each run. The range of 120 to 190 MHz
    // reaches past both edges, so the clamped edges must also fit to themselves.
    std::mt19937 rng(2001);
    std::uniform_int_distribution<FreqUnits> units(12000000, 19000000);
    for (int i = 0; i < 200000; ++i) {
        const std::string typed = UnitsToMhzText(units(rng), 3);
        const std::string once = FitRxFreqText(typed, false);
        ASSERT_EQ(FitRxFreqText(once, false), once) << typed;
    }
}

TEST_F(Frequency, TheHighEdgeHoldsWhenItIsThe24_99KHzPoint) {
    // With the low edge at 136.00001, 174 is 3799999 units in, the 2499 point of its block, and
    // stepping up would pass the high edge, so it stays without a warning.
    WorkingBand() = {136.00001, 174, 136.00001, 174};
    EXPECT_EQ(FitRxFreqText("174.00000", true), "174.00000");
    EXPECT_EQ(FitTxFreqText("174", true), "174.00000");
    EXPECT_DOUBLE_EQ(ClampRxFrequency(174, true), 174);
    EXPECT_DOUBLE_EQ(SnapRxFrequency(174), 174);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(FitRxFreqText("173.97500", false), "173.97501");  // inside, the step still happens
}

TEST_F(Frequency, OffsetFollowsTheTransmitBand) {
    WorkingBand() = {136, 200, 136, 174};
    const struct {
        const char* offset;
        const char* rx;
        int direction;
        const char* result;
        bool warned;
    } cases[] = {
        {"5", "145.00000", 2, "005.00000", false},
        {"5", "145.00000", 1, "005.00000", false},  // transmit 140
        {"5", "145.00000", 0, "005.00000", false},  // 0 adds as 2 does
        {"5", "145.00000", 7, "005.00000", false},  // any other subtracts
        {"10", "170.00000", 2, "004.00000", true},
        {"10", "140.00000", 1, "004.00000", true},
        {"0.003", "145.00000", 2, "000.00250", false},  // transmit onto the raster
        {"1", "180.00000", 2, "-006.00000", true},     // clamp moved transmit below receive
        // At the band edges the direction decides whether the fit moves
        // the transmit frequency: 0 goes up as 2 does, any other value down.
        {"10", "170.00000", 0, "004.00000", true},
        {"10", "140.00000", 0, "010.00000", false},
        {"10", "140.00000", 2, "010.00000", false},
        {"10", "170.00000", 1, "010.00000", false},
        {"10", "140.00000", 7, "004.00000", true},
        {"10", "170.00000", 7, "010.00000", false},
        {"10", "140.00000", -1, "004.00000", true},
        {"x", "145.00000", 2, "000.00000", false},
        {"5", "", 2, "000.00000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.rx << " " << c.direction);
        EXPECT_EQ(OffsetFromRx(c.offset, c.rx, c.direction), c.result);
        EXPECT_EQ(TakeMessages(), Warned(c.warned));
    }
    // A negative offset has no stored form: it is not stored as another value.
    EXPECT_EQ(FreqTextToData(OffsetFromRx("1", "180.00000", 2)), "");
}

TEST_F(Frequency, WarningsComeInTheOrderOfTheSteps) {
    // The steps of storing a channel whose Rx, Tx and offset are all off.
    FreqDataToText("0145x2500");
    // The first Fit moves 130 to the low edge, so rx is 136.00000 here.
    const std::string rx = FitRxFreqText("130", true);
    FitRxFreqText("150", true);  // fits: no message
    FitTxFreqText("", true);
    OffsetDataToText("bad");
    // 136 plus 40 is 176, past the 174 high edge, so this warns as the fifth message.
    OffsetFromRx("40", rx, 2);
    EXPECT_EQ(ui_.texts(),
              (std::vector<std::string>{kNotNumeric, kBandWarning, kBandWarning, kNotNumeric, kBandWarning}));
    const MsgIcon icons[] = {MsgIcon::None, MsgIcon::Exclamation, MsgIcon::Exclamation, MsgIcon::None,
                             MsgIcon::Exclamation};
    for (std::size_t i = 0; i < ui_.messages.size(); ++i) EXPECT_EQ(ui_.messages[i].icon, icons[i]) << i;
}

TEST_F(Frequency, WarningTextFollowsTheLanguageFile) {
    Program().LanguageFilePath = "language/missing.ini";
    // 1 MHz lies below the band, so a warning box is due even without its text.
    FitRxFreqText("1", true);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{""});  // the box still comes, without text
}

// Limits from a damaged file may be anything a double holds.
TEST_F(Frequency, DamagedBandLimitsNeitherOverflowNorCrash) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // NaN everywhere, infinities in both orders, pairs whose span overflows a double, the largest
    // and lowest doubles, and a low edge above the high edge.
    const BandLimits bands[] = {
        {nan, nan, nan, nan},
        {-inf, inf, inf, -inf},
        {1e300, -1e300, -1e308, 1e308},
        {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(), 0, 0},
        {500, 100, 174, 136},  // low above high
    };
    const char* typed[] = {"145.125", "", "abc", "-5", "99999999999999999999", "0"};
    for (const auto& band : bands) {
        WorkingBand() = band;
        SCOPED_TRACE(testing::Message() << band.RxLow << " " << band.RxHigh << " " << band.TxLow << " "
                                        << band.TxHigh);
        for (const char* t : typed) {
            // Every result, from fits in both directions and from OffsetFromRx with the typed text
            // as the offset or as the receive frequency, must parse as MHz and store as 9 digits
            // or nothing.
            for (const std::string& fitted : {FitRxFreqText(t, true), FitTxFreqText(t, true),
                                              OffsetFromRx(t, "145", 2), OffsetFromRx("5", t, 1)}) {
                ASSERT_TRUE(MhzTextToUnits(fitted).has_value()) << fitted;
                const std::string stored = FreqTextToData(fitted);
                EXPECT_TRUE(stored.empty() || stored.size() == 9) << stored;
            }
        }
        // The double forms must stay finite whatever the band holds, and the stored-text fallback
        // must still parse as a number.
        EXPECT_TRUE(std::isfinite(ClampRxFrequency(1e300, false)));
        EXPECT_TRUE(std::isfinite(ClampTxFrequency(-inf, false)));
        EXPECT_TRUE(std::isfinite(SnapRxFrequency(nan)));
        EXPECT_TRUE(std::isfinite(RxLowWithWarning(false)));
        EXPECT_TRUE(MhzTextToUnits(FreqDataToText("bad")).has_value());
    }
}

}  // namespace
}  // namespace k26
