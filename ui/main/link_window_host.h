#pragma once
// What the main window hosts for the radio link: the serial control and the
// reply timer, their adapters, and the protocol engine fed by their events.
// It is also the engine's screen (its posted windows, queued on the event
// loop, as no modal window may open inside the serial and timer events) and
// its view of the data set.
#include <QObject>
#include <functional>
#include <string>

#include "link/image_conversion.h"
#include "link/link_engine.h"
#include "link/link_interaction.h"
#include "platform/reply_timer.h"
#include "platform/serial_comm.h"
#include "platform/serial_link_port.h"
#include "platform/serial_link_timer.h"

namespace k26 {

class LinkWindowHost final : public QObject, public LinkInteraction, public DataModelHooks {
    Q_OBJECT
public:
    // `owner` owns the host (as a child) and is the parent of its windows.
    explicit LinkWindowHost(QWidget* owner);
    ~LinkWindowHost() override;

    LinkEngine& Engine() { return engine_; }
    // True while a transfer runs or one of its windows is open.
    bool Busy() const;

    // Shown at the end of an information read in place of the embedded
    // information's editor (FrmEMG of the registry); with neither, the read
    // ends as soon as the data is in.
    std::function<void()> ShowEmbeddedInfo;

    // LinkInteraction: every window is queued with a zero-delay timer.
    void PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) override;
    void PostRetryCancel(InteractionTicket ticket, const std::string& text) override;
    void PostPasswordEntry(InteractionTicket ticket) override;
    void PostEmbeddedInfo(InteractionTicket ticket) override;
    void SetProgressValue(int percent) override;
    void CloseProgress() override;
    void SetCheckProgress(int percent) override;

    // DataModelHooks over the working data.
    std::string BandText() override;
    std::int16_t IdentFlag() override;
    void SetIdentFlag(std::int16_t flag) override;
    void AdoptReadData() override;

    // The controls, under their designer names.
    SerialComm MSComm1;
    ReplyTimer WaitTimer;

private:
    QWidget* owner_;
    SerialLinkPort port_{MSComm1};
    SerialLinkTimer timer_{WaitTimer};
    LinkEngine engine_;
};

}  // namespace k26
