// The whole program against a simulated radio on a pseudo-terminal, through
// the real serial control: read into the grid, save, open, write back (in
// both languages, texts of both code pages), and a read from a radio with a
// programming password.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/frequency/band_text.h"
#include "core/data/data_file.h"
#include "core/data/data_modified.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "core/data/new_data.h"
#include "core/state/program_state.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "link/radio_image_conversion.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "support/image_data_sets.h"
#include "frm_dialog_fixture.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_password.h"
#include "ui/main/link_window_host.h"
#include "radio_line_fixture.h"

namespace k26 {
namespace {

using Memory = std::array<std::uint8_t, kRadioImageSize>;

class ProgramEndToEnd : public test::RadioLineFixture {
protected:
    void SetUp() override {
        RadioLineFixture::SetUp();
        if (HasFatalFailure()) return;
        // The radio holds the sample data set, converted as a write would.
        sample_ = test::SampleDataSet();
        Data() = sample_;
        ResetWorkingImage();
        Link().SetCommDataOk = true;
        ImageConversions().InitImage();
        ImageConversions().SetCommData();
        ASSERT_TRUE(Link().SetCommDataOk);
        radioMemory_ = WorkingImage().Bytes;
        std::copy(radioMemory_.begin(), radioMemory_.end(), radio_.Memory().begin());
        ResetWorkingImage();
        StartProgram();
    }

    // Runs a transfer command under its (scripted) progress window, then
    // waits for its result box.
    void RunTransfer(QAction* command) {
        services_.modal.actions.push_back([](QDialog& d) { test::WaitUntilClosed(d); });
        command->trigger();
        EXPECT_TRUE(test::WaitFor([this] { return !window_->LinkHost().Busy(); }));
    }
    QString Cell(int row, int col) const { return window_->MSFlexGrid1->TextMatrix(row, col); }
    QStringList Texts() const { return services_.messages.texts(); }
    static QString Lang(int id) { return QString::fromStdString(GetLangText(id)); }
    static QString Msg(const BilingualText& t) { return QString::fromStdString(InUiLanguage(t)); }
    // Every channel of the sample is in the working data as it was.
    void ExpectSampleChannels() const {
        ASSERT_EQ(Data().Radio.ChannelCount, sample_.Radio.ChannelCount);
        for (int i = 0; i < sample_.Radio.ChannelCount; ++i) {
            const ChannelRecord& want = sample_.Channels[static_cast<std::size_t>(i)];
            const int slot = FindChannelSlotById(want);
            ASSERT_GE(slot, 0) << "channel " << want.Id;
            EXPECT_EQ(Data().Channels[static_cast<std::size_t>(slot)].RxFreq, want.RxFreq) << "channel " << want.Id;
        }
    }

    // The data set is still the new one of the set-up.
    static void ExpectNoChannelsRead() { EXPECT_LE(Data().Radio.ChannelCount, 1); }

    DataState sample_;
    Memory radioMemory_{};
};

TEST_F(ProgramEndToEnd, ReadSaveOpenAndWriteBack) {
    // Read: the confirmation, the transfer under the progress window, the
    // result; the grid shows the radio's channels.
    RunTransfer(window_->mnuProRead);
    EXPECT_EQ(Texts(), (QStringList{Msg(MessageTable().MsgReadConfirm), Lang(2004)}));
    EXPECT_EQ(services_.modal.shown, QStringList{QStringLiteral("FrmProgress")});
    ExpectSampleChannels();
    EXPECT_FALSE(Cell(1, 1).isEmpty());
    EXPECT_FALSE(Cell(7, 1).isEmpty());
    EXPECT_TRUE(Cell(2, 1).isEmpty());
    EXPECT_TRUE(Program().IsUntitled);
    EXPECT_FALSE(IsDataModified());

    // Save after the read goes to Save As.
    const std::string file = (configDir_ / "radio.dat").string();
    services_.files.answers.push_back(QString::fromStdString(file));
    window_->mnuFileSave->trigger();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Program().CurrentFileName, file);
    EXPECT_TRUE(window_->windowTitle().contains(QStringLiteral("radio.dat")));

    // Open it again: the same data, unmodified.
    NewData();
    services_.files.answers.push_back(QString::fromStdString(file));
    services_.messages.asked.clear();
    window_->mnuFileOpen->trigger();
    EXPECT_TRUE(Texts().isEmpty());
    ExpectSampleChannels();
    EXPECT_FALSE(IsDataModified());
    EXPECT_FALSE(Program().IsUntitled);

    // Write it to a radio whose memory was wiped.
    line_.Stop();
    radio_.Memory().fill(0xFF);
    radio_.ClearLog();
    line_.Start();
    services_.messages.asked.clear();
    RunTransfer(window_->MnuProWrite);
    EXPECT_EQ(Texts(), (QStringList{Msg(MessageTable().MsgWriteConfirm), Lang(2005)}));
    line_.Stop();
    int written = 0;
    for (const sim::ReceivedFrame& frame : radio_.Log()) {
        if (frame.kind != sim::FrameKind::Write) continue;
        ++written;
        for (int a = frame.address; a < frame.address + frame.length; ++a)
            ASSERT_EQ(radio_.Memory()[static_cast<std::size_t>(a)], radioMemory_[static_cast<std::size_t>(a)])
                << "address " << a;
    }
    EXPECT_GT(written, 0);
}

// A late acknowledgement, a stray byte in front of an echo and a block the
// radio asks for again, right behind them: the write still leaves every
// byte of the data in the radio when it reports success.
TEST_F(ProgramEndToEnd, AWriteOverAFaultyLineLeavesTheRadioRight) {
    struct Case {
        const char* what;
        sim::Fault first;
        int lateMs;
    };
    for (const Case c : {Case{"late acknowledgement", sim::Fault::Late, 301},
                         Case{"stray byte before the echo", sim::Fault::StrayBeforeEcho, 0}}) {
        SCOPED_TRACE(c.what);
        Data() = sample_;
        line_.Stop();
        radio_.Memory().fill(0xFF);
        radio_.ClearLog();
        radio_.ClearFaults();
        if (c.lateMs > 0) radio_.SetLateDelayMs(c.lateMs);
        radio_.AddFault(sim::FrameKind::Write, c.first, 1, 0x0500);
        radio_.AddFault(sim::FrameKind::Write, sim::Fault::RepeatRequest, 1, 0x0510);
        line_.Start();
        services_.messages.asked.clear();
        RunTransfer(window_->MnuProWrite);
        line_.Stop();
        EXPECT_EQ(Texts(), (QStringList{Msg(MessageTable().MsgWriteConfirm), Lang(2005)}));
        for (std::size_t a = 0x100; a < kRadioImageSize; ++a)
            ASSERT_EQ(radio_.Memory()[a], radioMemory_[a]) << "address " << a;
        for (std::size_t a = 0; a < 0x100; ++a) ASSERT_EQ(radio_.Memory()[a], 0xFF) << "address " << a;
        // The block the radio asked for again was sent again.
        const auto& log = radio_.Log();
        EXPECT_GE(std::count_if(log.begin(), log.end(),
                                [](const sim::ReceivedFrame& f) {
                                    return f.kind == sim::FrameKind::Write && f.address == 0x0510;
                                }),
                  2);
    }
}

// A radio whose names, book names and power-on message hold GBK or
// Windows-1252 characters, read with the program in either language, is
// written back unedited as it was read, byte for byte.
TEST_F(ProgramEndToEnd, ARadioWithTextsOfEitherCodePageIsReadAndWrittenBackInEitherLanguage) {
    for (const bool gbk : {false, true}) {
        // The radio's memory: the data set as a write makes it.
        Data() = test::CodePageTextDataSet(gbk);
        ResetWorkingImage();
        Link().SetCommDataOk = true;
        ImageConversions().InitImage();
        ImageConversions().SetCommData();
        ASSERT_TRUE(Link().SetCommDataOk);
        const Memory memory = WorkingImage().Bytes;
        for (const int language : {1, 2}) {
            SCOPED_TRACE(std::string(gbk ? "GBK" : "Windows-1252") + (language == 2 ? ", Chinese" : ", English"));
            UseLanguage(language);
            NewData();
            line_.Stop();
            std::copy(memory.begin(), memory.end(), radio_.Memory().begin());
            line_.Start();
            services_.messages.asked.clear();
            RunTransfer(window_->mnuProRead);
            EXPECT_EQ(Texts(), (QStringList{Msg(MessageTable().MsgReadConfirm), Lang(2004)}));

            // Written unedited to a radio whose memory was wiped.
            line_.Stop();
            radio_.Memory().fill(0xFF);
            line_.Start();
            services_.messages.asked.clear();
            RunTransfer(window_->MnuProWrite);
            line_.Stop();
            EXPECT_EQ(Texts(), (QStringList{Msg(MessageTable().MsgWriteConfirm), Lang(2005)}));
            for (std::size_t a = 0x100; a < kRadioImageSize; ++a)
                ASSERT_EQ(radio_.Memory()[a], memory[a]) << "address " << a;
        }
    }
}

TEST_F(ProgramEndToEnd, APasswordProtectedRadioAsksForThePassword) {
    line_.Stop();
    radio_.SetPassword("K26");
    line_.Start();
    services_.modal.actions.push_back([](QDialog& d) { test::WaitUntilClosed(d); });
    services_.modal.actions.push_back([](QDialog& d) {
        auto& dialog = dynamic_cast<FrmPassWord&>(d);
        QTest::keyClicks(dialog.Text1, QStringLiteral("K26"));
        dialog.CommandOK_Click();
    });
    window_->mnuProRead->trigger();
    EXPECT_TRUE(test::WaitFor([this] { return !window_->LinkHost().Busy(); }));
    EXPECT_EQ(services_.modal.shown, (QStringList{QStringLiteral("FrmProgress"), QStringLiteral("FrmPassWord")}));
    EXPECT_EQ(Texts(), (QStringList{Msg(MessageTable().MsgReadConfirm), Lang(2004)}));
    ExpectSampleChannels();
}

TEST_F(ProgramEndToEnd, ACableLostBeforeTheFirstSendEndsTheReadWithItsFailure) {
    services_.modal.actions.push_back([this](QDialog& d) {
        // The window shows, the start is queued: the cable goes now.
        line_.Stop();
        pty_.CloseMaster();
        test::WaitUntilClosed(d);
    });
    window_->mnuProRead->trigger();
    EXPECT_TRUE(test::WaitFor([this] { return !window_->LinkHost().Busy(); }));
    ASSERT_FALSE(Texts().isEmpty());
    EXPECT_EQ(Texts().front(), Msg(MessageTable().MsgReadConfirm));
    EXPECT_EQ(Texts().back(), Lang(2006));
    EXPECT_FALSE(window_->LinkHost().MSComm1.PortOpen());
    ExpectNoChannelsRead();
}

TEST_F(ProgramEndToEnd, AnUnfinishedSaveFirstStopsTheReadBeforeThePortOpens) {
    const QString saveFirst = QString::fromStdString(GetMsgText("9001"));
    const struct {
        const char* name;
        MsgResult answer;
        int saveDialogs;
    } cases[] = {{"cancel", MsgResult::Cancel, 0}, {"yes, save as cancelled", MsgResult::Yes, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data().Channels[0].RxFreq.fill('4');
        ASSERT_TRUE(IsDataModified());
        services_.messages.asked.clear();
        services_.files.asked.clear();
        services_.messages.answers.push_back(c.answer);
        services_.files.answers.push_back(std::nullopt);
        window_->mnuProRead->trigger();
        EXPECT_EQ(Texts(), QStringList{saveFirst});
        EXPECT_EQ(static_cast<int>(services_.files.asked.size()), c.saveDialogs);
        EXPECT_TRUE(IsDataModified());
        EXPECT_EQ(Link().LinkMode, kLinkIdle);
        EXPECT_FALSE(window_->LinkHost().MSComm1.PortOpen());
        services_.files.answers.clear();
    }
    line_.Stop();
    EXPECT_TRUE(radio_.Log().empty());
}

TEST_F(ProgramEndToEnd, CancelAtTheConfirmationLeavesThePortClosed) {
    services_.messages.answers.push_back(MsgResult::Cancel);
    window_->mnuProRead->trigger();
    EXPECT_EQ(Texts(), QStringList{Msg(MessageTable().MsgReadConfirm)});
    EXPECT_EQ(Link().LinkMode, kLinkIdle);
    EXPECT_FALSE(window_->LinkHost().MSComm1.PortOpen());
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    EXPECT_TRUE(radio_.Log().empty());
}

}  // namespace
}  // namespace k26
