// The information read of the whole program against a simulated radio on a
// pseudo-terminal: at its end the embedded-information dialog shows the
// radio's texts, opened from the event loop once the link has ended.
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <memory>

#include "core/frequency/band_text.h"
#include "core/state/data_state.h"
#include "core/data/new_data.h"
#include "core/state/program_state.h"
#include "core/records/record_codec.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/list_box.h"
#include "frm_dialog_fixture.h"
#include "ui/main/frm_main.h"
#include "ui/main/link_window_host.h"
#include "ui/settings/frm_emg.h"
#include "radio_line_fixture.h"

namespace k26 {
namespace {

class EmbeddedInfoEndToEnd : public test::RadioLineFixture {
protected:
    void SetUp() override {
        RadioLineFixture::SetUp();
        if (HasFatalFailure()) return;
        radio_.Memory().fill(0xFF);
        Put(0x0019, "0777");
        Put(0x0020, "SN-RADIO-0042");
        Put(0x0030, "2023-03-04");
        Put(0x0040, "11-2-F-3");
        Put(0x0048, "CUST");
        Put(0x0050, "2024-05-06");
        Put(0x0060, "DEALER 9");
        Put(0x0070, "2023-04-01");
        Put(0x0080, "2023-04-15");
        Put(0x0090, "ZHANG");
        Put(0x00A0, "DISPLAY REPLACED");
        StartProgram();
    }
    // A text in the radio's memory, ended by a 0x00.
    void Put(std::size_t address, const char* text) {
        const std::size_t n = std::strlen(text);
        std::memcpy(radio_.Memory().data() + address, text, n);
        radio_.Memory()[address + n] = 0x00;
    }
};

TEST_F(EmbeddedInfoEndToEnd, AnInformationReadEndsInTheDialogWithTheRadiosTexts) {
    const auto dataBefore = PackRadioData(Data().Radio);
    std::array<QString, kEmgBoxCount> shown;
    QString radioType;
    bool portOpenWhileShown = true;
    services_.modal.actions.push_back([&](QDialog& d) {
        auto& emg = dynamic_cast<FrmEMG&>(d);
        for (int i = 0; i < kEmgBoxCount; ++i) shown[static_cast<std::size_t>(i)] = emg.Text1Text(i);
        radioType = emg.Combo1[FrmEMG::kRadioType]->currentText();
        portOpenWhileShown = window_->LinkHost().MSComm1.PortOpen();
        emg.CommandClose->click();
    });
    window_->EditorItem("FrmEMG")->trigger();
    // The read runs from the event loop: no window of its own.
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    EXPECT_TRUE(test::WaitFor([this] { return !window_->LinkHost().Busy(); }));
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("FrmEMG")});
    EXPECT_TRUE(services_.messages.asked.empty());
    // The dialog came after the link had closed the port.
    EXPECT_FALSE(portOpenWhileShown);
    const struct {
        int box;
        const char* text;
    } want[] = {
        {kEmgAreaCode, "0777"},          {kEmgSerialNumber, "SN-RADIO-0042"},
        {kEmgProductionDate, "2023-03-04"}, {kEmgManufactureCode, "11-2-F-3"},
        {kEmgUserCode, "CUST"},          {kEmgMaintenanceDate, "2024-05-06"},
        {kEmgDealerCode, "DEALER 9"},    {kEmgStockDate, "2023-04-01"},
        {kEmgSellDate, "2023-04-15"},    {kEmgSeller, "ZHANG"},
        {kEmgMaintenanceReason, "DISPLAY REPLACED"},
    };
    for (const auto& w : want) {
        EXPECT_EQ(shown[static_cast<std::size_t>(w.box)], QString::fromLatin1(w.text)) << w.box;
    }
    // The version is the program's own, the radio type the product name.
    EXPECT_EQ(shown[kEmgVersion].toStdString(), Data().Embedded.Version);
    EXPECT_EQ(radioType.toStdString(), Program().ProductName);
    // Only the embedded information changed; the link is idle again.
    EXPECT_EQ(PackRadioData(Data().Radio), dataBefore);
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
    EXPECT_FALSE(window_->LinkHost().MSComm1.PortOpen());
}

}  // namespace
}  // namespace k26
