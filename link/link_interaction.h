#pragma once
// What the protocol engine asks of the user. The engine runs inside the
// serial and timer events, where no modal window may be opened (the port
// would deliver nothing while it is open), so every request is POSTED: the
// Post* call only queues the window and returns at once; the window, once
// closed, gives its answer back through the matching LinkEngine method with
// the ticket it got. While such a window is open the engine drops received
// data and ignores time-outs; when it closes it clears the receive buffer.
#include <string>

#include "link/link_state.h"

namespace k26 {

// Text ids of the link in the language file.
inline constexpr int kTextPortFailed = 2002;
inline constexpr int kTextLinkFailed = 2003;  // Retry/Cancel question
inline constexpr int kTextReadDone = 2004;
inline constexpr int kTextWriteDone = 2005;
inline constexpr int kTextReadFailed = 2006;
inline constexpr int kTextWriteFailed = 2007;
inline constexpr int kTextInfoReadFailed = 2008;
// Section "OPTION": the port stopped working after it had worked in this
// transfer, and what a write stopped part-way leaves in the radio.
inline constexpr int kOptionConnectionLost = 60330;
inline constexpr int kOptionWriteIncomplete = 60331;

// The OK-only messages of the link.
enum class LinkMessage {
    PortFailed,      // text 2002: the port did not open or never worked
    ConnectionLost,  // the port stopped working during the transfer
    ConnectionLostMidWrite,  // the same in a write that stopped part-way
    ReadDone,        // text 2004
    WriteDone,       // text 2005
    ReadFailed,      // text 2006
    WriteFailed,     // text 2007
    WriteFailedPartWay,  // the same in a write that had begun sending blocks
    InfoReadFailed,  // text 2008
    ModelWrong,      // MsgModelWrong
    VersionWrong,    // MsgVersionWrong
    RadioKilled,     // MsgRadioKilled
    RadioStunned,    // MsgRadioStunned
};

class LinkInteraction {
public:
    virtual ~LinkInteraction() = default;

    // An OK-only box with `text` (no icon); answer: LinkEngine::MessageClosed.
    virtual void PostMessage(InteractionTicket ticket, LinkMessage message, const std::string& text) = 0;
    // The link-failure box (text 2003), buttons Retry and Cancel, no icon;
    // answer: LinkEngine::RetryCancelAnswered.
    virtual void PostRetryCancel(InteractionTicket ticket, const std::string& text) = 0;
    // The password dialog; it opens with the last password typed
    // (Link().EnteredPassword) and shows it masked; answer:
    // LinkEngine::PasswordAnswered.
    virtual void PostPasswordEntry(InteractionTicket ticket) = 0;
    // The embedded-information dialog, after EmbeddedInfo was filled;
    // answer: LinkEngine::EmbeddedInfoClosed.
    virtual void PostEmbeddedInfo(InteractionTicket ticket) = 0;

    // The progress window of a read or a write (not modal requests: they
    // act at once). SetProgressValue shows a percentage 0..100;
    // CloseProgress unloads the window when it is loaded.
    virtual void SetProgressValue(int percent) = 0;
    virtual void CloseProgress() = 0;
    // The read-back that closes a write whose acknowledgements were in
    // doubt (write_check.cpp): the progress window says that the written
    // data is being checked and shows how far that check is, 0..100.
    virtual void SetCheckProgress(int percent) = 0;
};

}  // namespace k26
