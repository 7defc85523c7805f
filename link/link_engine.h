#pragma once
// The serial programming protocol as a state machine. It holds no state of
// its own (all of it is in Link()); it is fed with received bytes and reply
// time-outs by the main window's two event handlers and acts through the
// port, the reply timer and the posted interactions of link_interaction.h.
//
// A transfer starts through StartTransfer, the one entry that sets the
// transfer kind; the events then run it to its end in EndLink.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>
#include <string_view>

#include "link/frames.h"
#include "link/image_conversion.h"
#include "link/link_interaction.h"
#include "link/link_port.h"
#include "link/link_state.h"
#include "link/link_trace.h"

namespace k26 {

class LinkEngine {
public:
    // `conversion`, `data` and `trace` may be null (nothing done, nothing
    // traced). None of the objects is owned.
    LinkEngine(LinkPort& port, LinkReplyTimer& timer, LinkInteraction& ui, ImageConversion* conversion = nullptr,
               DataModelHooks* data = nullptr, LinkTrace* trace = nullptr);

    // ---- transfers ------------------------------------------------------
    // What a caller adds to the start of a transfer; both may be empty.
    struct TransferStart {
        // Asked once the port is open (the read and write confirmation);
        // false: the transfer does not start and the port is given back.
        std::function<bool()> Confirm;
        // Runs the conversation from its first frame: gets the step that
        // sends the first PROGRAM (the progress window calls it from its
        // load). Empty: PROGRAM is sent at once.
        std::function<void(std::function<void()> sendProgram)> Launch;
    };
    // Starts a transfer of `mode` (kLinkRead, kLinkWrite, kLinkInfoRead):
    // opens Program().ComPortNumber, asks Confirm, presets the image, converts
    // the data for a write, then launches. False when it did not start: an
    // unknown mode (nothing shown), a port that fails (text 2002 posted), a
    // refused confirmation or a failed conversion (the converter has shown
    // its message); the port is then closed and LinkMode is 0.
    bool StartTransfer(std::int32_t mode, const TransferStart& how = {});
    // Starts (or restarts) the conversation: opens the port when closed and
    // sends PROGRAM. Does nothing but close the progress window when no
    // transfer is prepared.
    void SendProgramCommand();
    // Ends the transfer and reports it (see transfers.cpp).
    void EndLink(bool ok);
    // Moves the progress window on (read and write).
    void UpdateProgress();
    // Refills every retry counter for the transfer's blocks.
    void ResetRetries();

    // ---- events of the main window ---------------------------------------
    // The port's whole receive buffer, once it reached the threshold.
    void MSComm1_OnComm(std::span<const std::uint8_t> received);
    // The reply timer ran out.
    void WaitTimer_Timer();
    // The port became unusable (device gone, I/O error). Line errors such as
    // framing errors are not reported here: checksums and time-outs handle
    // them.
    void MSComm1_OnPortError();

    // ---- answers of the posted windows ------------------------------------
    // A stale ticket (a window of an abandoned transfer) is ignored.
    void MessageClosed(InteractionTicket ticket);
    void RetryCancelAnswered(InteractionTicket ticket, bool retry);
    // `ok` false: Cancel. `typed` is never stored unnormalised nor logged.
    void PasswordAnswered(InteractionTicket ticket, bool ok, std::string_view typed);
    void EmbeddedInfoClosed(InteractionTicket ticket);

    // True while a window of the link waits for the user.
    bool InteractionOpen() const;

private:
    // the start of a transfer (transfers.cpp)
    // Prepares a transfer of Link().LinkMode and opens the port; false when
    // the mode is not 1, 2 or 3, or when the port fails (text 2002 posted;
    // LinkMode back to 0).
    bool OpenLink();
    // The transfer is not started after all: port closed, LinkMode 0.
    void CancelTransferStart();
    // Presets the image (InitImage).
    void PrepareImage();
    // SetCommDataOk := true, SetCommData; returns SetCommDataOk.
    bool ConvertDataForWrite();

    // senders (link_senders.cpp)
    bool SendFrame(Frame frame, int threshold);
    // A block write frame, with the threshold for its echo and the radio's
    // one-byte answer.
    bool SendWriteFrame(Frame frame);
    // The next block's frame: the one built in advance when it is the frame
    // of `address`, else built now.
    Frame NextBlockFrame(int address);
    // Builds the frame after the block just sent, when there is one.
    void PrepareNextBlockFrame();
    void SendIdentifyRequest();
    void RequestPasswordBlock();
    void SendNextReadBlock();
    void ResendReadBlock();
    void SendNextWriteBlock();
    void ResendWriteBlock();
    void SendEndCommand();
    void FinishLink();
    // The write's last block is acknowledged: END, or first the read-back
    // of the blocks whose acknowledgements are in doubt (write_check.cpp).
    void EndOfWriteBlocks();
    void BeginCheck(std::vector<std::int32_t> blocks);
    void SendCheckRead();
    void SendRewrite();
    void ResendCheckFrame();
    void HandleCheckReply(ByteView received);
    void HandleRewriteReply(ByteView received);
    // Shows how far the current pass of the read-back (or of the rewrite)
    // is, when that changed.
    void UpdateCheckProgress();
    // A reply of the write was dropped or timed out: from the block before
    // the current one on, acknowledgements may have come out of step.
    void NoteDoubt();
    void RestartLink();
    void PortFailed();

    // protocol steps (link_engine.cpp)
    void AdvanceLink();
    void HandleIdentReply(ByteView received);
    bool CheckRadioIdent();
    void HandlePasswordBlock(ByteView received);
    void HandleRepeatRequest();
    void StoreReadBlock(ByteView received);
    void StepFailed();
    int CurrentBlockIndex() const;
    int BlockLen() const;

    // posted windows
    InteractionTicket Post(InteractionKind kind, AfterMessage then);
    void PostMessage(LinkMessage message, AfterMessage then);
    void AskRetryCancel();
    bool Accept(InteractionTicket ticket, InteractionKind kind) const;
    void CloseInteraction();
    void FinishTransfer();

    LinkPort& port_;
    LinkReplyTimer& timer_;
    LinkInteraction& ui_;
    ImageConversion* conversion_;
    DataModelHooks* data_;
    FrameTracer trace_;
};

}  // namespace k26
