// The receive dispatch, the reply time-out and the steps of the protocol.
//
// LinkState  meaning                       reply that moves it on
//   0        idle                          none
//   1        PROGRAM sent                  two fixed letters, 0x06
//   2        identify sent                 identification that passes the check
//   3        password block requested      block 0x0040 whose password matches
//   4        block transfer                read: the block asked for; write: 0x06
//                                          (0x0A: send the frame again)
//   5        write read back (doubtful     the block asked for
//            acknowledgements, see write_check.cpp)
//   6        a block that read back wrong  0x06 (0x0A: send the frame again)
//            written again
//   45       END sent before a restart     0x06 (unanswered: the box; Retry
//                                          then sends PROGRAM)
//   69       END sent after the last block 0x06
// A reply is only recognised in the step that asked for it, and only behind
// the exact echo of the frame that asked for it.
#include "link/link_engine.h"

#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "link/identification.h"
#include "link/password_step.h"

namespace k26 {

LinkEngine::LinkEngine(LinkPort& port, LinkReplyTimer& timer, LinkInteraction& ui, ImageConversion* conversion,
                       DataModelHooks* data, LinkTrace* trace)
    : port_(port), timer_(timer), ui_(ui), conversion_(conversion), data_(data), trace_(trace) {}

// ---- receive dispatch ------------------------------------------------------

void LinkEngine::MSComm1_OnComm(std::span<const std::uint8_t> received) {
    // Data that arrives while a window of the link is open is dropped; the
    // buffer is cleared again when the window closes.
    if (InteractionOpen()) return;
    LinkGlobals& link = Link();
    if (link.LinkMode == kLinkIdle) return;
    trace_.TraceReceived(received, link.SentFrame);
    // Nothing sent yet (the threshold is still 1): dropped.
    if (link.LinkState == kStateIdle) return;
    // Bytes in front of the echo (a late answer, noise) or another echo:
    // a malformed reply, dropped like any other; the time-out resends.
    if (!EchoMatches(received, link.SentFrame)) {
        NoteDoubt();
        return;
    }
    const std::size_t s = static_cast<std::size_t>(link.SentLen);

    switch (link.LinkState) {
        case kStateProgramSent:
            if (IsProgramAck(received, s, link.ProgramAckLetters)) AdvanceLink();
            break;
        case kStateIdentSent:
            HandleIdentReply(received);
            break;
        case kStatePasswordBlock:
            HandlePasswordBlock(received);
            break;
        case kStateBlocks:
            if (link.LinkMode == kLinkWrite) {
                if (IsAckReply(received, s))
                    AdvanceLink();
                else if (IsRepeatReply(received, s))
                    HandleRepeatRequest();
                else
                    NoteDoubt();
            } else if (IsReadReply(received, s, link.CurAddress, link.ReadBlockLen)) {
                StoreReadBlock(received);
                AdvanceLink();
            }
            break;
        case kStateCheckRead:
            HandleCheckReply(received);
            break;
        case kStateRewrite:
            HandleRewriteReply(received);
            break;
        case kStateRestartEnd:
        case kStateFinalEnd:
            if (IsAckReply(received, s)) AdvanceLink();
            break;
        default:
            break;
    }
}

void LinkEngine::HandleIdentReply(ByteView received) {
    static DataModelHooks noHooks;
    const LinkGlobals& link = Link();
    if (!ParseIdentReply(received, static_cast<std::size_t>(link.SentLen), data_ ? *data_ : noHooks)) return;
    if (CheckRadioIdent()) AdvanceLink();
}

bool LinkEngine::CheckRadioIdent() {
    timer_.Stop();
    // A refused identity states its fault, then the transfer ends.
    switch (JudgeRadioIdent(Link().LinkMode)) {
        case IdentVerdict::Good: return true;
        case IdentVerdict::ModelWrong: PostMessage(LinkMessage::ModelWrong, AfterMessage::FailTransfer); break;
        case IdentVerdict::VersionWrong: PostMessage(LinkMessage::VersionWrong, AfterMessage::FailTransfer); break;
        case IdentVerdict::RadioKilled: PostMessage(LinkMessage::RadioKilled, AfterMessage::FailTransfer); break;
        case IdentVerdict::RadioStunned: PostMessage(LinkMessage::RadioStunned, AfterMessage::FailTransfer); break;
    }
    return false;
}

void LinkEngine::HandlePasswordBlock(ByteView received) {
    LinkGlobals& link = Link();
    const std::size_t s = static_cast<std::size_t>(link.SentLen);
    if (!IsPasswordBlock(received, s, link.ReadBlockLen)) return;
    // The block is not stored: a read fetches it again as an ordinary block.
    const PasswordBytes radio = PasswordBytesOf(received, s);
    if (PasswordMatchesBytes(radio, link.EnteredPassword)) {
        AdvanceLink();
        return;
    }
    timer_.Stop();
    link.PasswordDialogOk = 0;
    const InteractionTicket ticket = Post(InteractionKind::Password, AfterMessage::Nothing);
    link.Pending.RadioPassword = radio;
    ui_.PostPasswordEntry(ticket);
}

void LinkEngine::HandleRepeatRequest() {
    timer_.Stop();
    LinkGlobals& link = Link();
    if (link.RepeatRequestsLeft <= 0) {
        // A radio that keeps asking for the same frame fails the block as a
        // silent one does, instead of holding the transfer for ever.
        StepFailed();
        return;
    }
    --link.RepeatRequestsLeft;
    if (link.LinkState == kStateRewrite)
        ResendCheckFrame();
    else
        ResendWriteBlock();
}

void LinkEngine::StoreReadBlock(ByteView received) {
    const LinkGlobals& link = Link();
    const auto target = WorkingImage().Range(link.CurAddress, link.ReadBlockLen);
    const std::size_t first = static_cast<std::size_t>(link.SentLen) + 4;
    for (std::size_t i = 0; i < target.size() && first + i < received.size(); ++i) target[i] = received[first + i];
    trace_.NoteBlockReplyTaken(link.CurAddress);
}

void LinkEngine::AdvanceLink() {
    timer_.Stop();
    LinkGlobals& link = Link();
    switch (link.LinkState) {
        case kStateProgramSent:
            link.SessionOpen = true;
            link.LinkState = kStateIdentSent;
            if (link.LinkMode == kLinkRead || link.LinkMode == kLinkWrite) ui_.SetProgressValue(0);
            SendIdentifyRequest();
            break;
        case kStateIdentSent:
            link.LinkState = kStatePasswordBlock;
            RequestPasswordBlock();
            break;
        case kStatePasswordBlock:
        case kStateBlocks:
            link.LinkState = kStateBlocks;
            if (link.LinkMode == kLinkWrite)
                SendNextWriteBlock();
            else
                SendNextReadBlock();
            break;
        case kStateRestartEnd:
            link.SessionOpen = false;
            link.LinkState = kStateProgramSent;
            SendProgramCommand();
            break;
        case kStateFinalEnd:
            EndLink(!link.WriteUnverified);
            break;
        default:
            break;
    }
}

// ---- reply time-out --------------------------------------------------------

int LinkEngine::BlockLen() const {
    const LinkGlobals& link = Link();
    return link.LinkMode == kLinkWrite ? link.WriteBlockLen : link.ReadBlockLen;
}

int LinkEngine::CurrentBlockIndex() const {
    const LinkGlobals& link = Link();
    const int len = BlockLen();
    if (len <= 0 || link.CurAddress < link.StartAddress) return -1;
    const int index = (link.CurAddress - link.StartAddress) / len;
    return index < static_cast<int>(link.BlockRetries.size()) ? index : -1;
}

void LinkEngine::WaitTimer_Timer() {
    timer_.Stop();
    if (InteractionOpen()) return;
    LinkGlobals& link = Link();
    if (link.LinkMode == kLinkIdle) return;
    switch (link.LinkState) {
        case kStateProgramSent:
            if (--link.ProgramRetries > 0)
                SendProgramCommand();
            else
                StepFailed();
            break;
        case kStateIdentSent:
            if (--link.IdentRetries > 0)
                SendIdentifyRequest();
            else
                StepFailed();
            break;
        case kStatePasswordBlock:
            if (--link.PasswordRetries > 0)
                RequestPasswordBlock();
            else
                StepFailed();
            break;
        case kStateBlocks: {
            NoteDoubt();
            const int index = CurrentBlockIndex();
            if (index >= 0 && --link.BlockRetries[static_cast<std::size_t>(index)] > 0) {
                if (link.LinkMode == kLinkWrite)
                    ResendWriteBlock();
                else
                    ResendReadBlock();
            } else {
                StepFailed();
            }
            break;
        }
        case kStateCheckRead:
        case kStateRewrite:
            if (--link.CheckRetries > 0)
                ResendCheckFrame();
            else
                StepFailed();
            break;
        case kStateRestartEnd:
            AskRetryCancel();
            break;
        case kStateFinalEnd:
            // A missing acknowledgement of the closing END counts as success
            // (unless the read-back found the radio wrong).
            EndLink(!link.WriteUnverified);
            break;
        default:
            break;
    }
}

void LinkEngine::StepFailed() {
    if (Link().LinkMode == kLinkInfoRead)
        EndLink(false);
    else
        AskRetryCancel();
}

void LinkEngine::MSComm1_OnPortError() {
    if (InteractionOpen()) return;
    const LinkGlobals& link = Link();
    // Before the first send the next send reports the port itself.
    if (link.LinkMode == kLinkIdle || link.LinkState == kStateIdle) return;
    PortFailed();
}

// ---- posted windows --------------------------------------------------------

bool LinkEngine::InteractionOpen() const { return Link().Pending.Kind != InteractionKind::None; }

InteractionTicket LinkEngine::Post(InteractionKind kind, AfterMessage then) {
    LinkGlobals& link = Link();
    timer_.Stop();
    link.Pending = PendingInteraction{};
    link.Pending.Kind = kind;
    link.Pending.Then = then;
    link.Pending.Ticket = ++link.LastTicket;
    return link.Pending.Ticket;
}

namespace {

// Added to the message that ends a write stopped part-way.
std::string PartWayNote() { return "\n" + GetOptionText(kOptionWriteIncomplete); }

std::string MessageText(LinkMessage message) {
    const MessageTables& t = MessageTable();
    switch (message) {
        case LinkMessage::PortFailed: return GetLangText(kTextPortFailed);
        case LinkMessage::ConnectionLost: return GetOptionText(kOptionConnectionLost);
        case LinkMessage::ConnectionLostMidWrite: return GetOptionText(kOptionConnectionLost) + PartWayNote();
        case LinkMessage::ReadDone: return GetLangText(kTextReadDone);
        case LinkMessage::WriteDone: return GetLangText(kTextWriteDone);
        case LinkMessage::ReadFailed: return GetLangText(kTextReadFailed);
        case LinkMessage::WriteFailed: return GetLangText(kTextWriteFailed);
        case LinkMessage::WriteFailedPartWay: return GetLangText(kTextWriteFailed) + PartWayNote();
        case LinkMessage::InfoReadFailed: return GetLangText(kTextInfoReadFailed);
        case LinkMessage::ModelWrong: return InUiLanguage(t.MsgModelWrong);
        case LinkMessage::VersionWrong: return InUiLanguage(t.MsgVersionWrong);
        case LinkMessage::RadioKilled: return InUiLanguage(t.MsgRadioKilled);
        case LinkMessage::RadioStunned: return InUiLanguage(t.MsgRadioStunned);
    }
    return {};
}

}  // namespace

void LinkEngine::PostMessage(LinkMessage message, AfterMessage then) {
    const InteractionTicket ticket = Post(InteractionKind::Message, then);
    ui_.PostMessage(ticket, message, MessageText(message));
}

void LinkEngine::AskRetryCancel() {
    const InteractionTicket ticket = Post(InteractionKind::RetryCancel, AfterMessage::Nothing);
    ui_.PostRetryCancel(ticket, GetLangText(kTextLinkFailed));
}

bool LinkEngine::Accept(InteractionTicket ticket, InteractionKind kind) const {
    const PendingInteraction& pending = Link().Pending;
    return pending.Kind == kind && pending.Ticket == ticket;
}

void LinkEngine::CloseInteraction() {
    Link().Pending = PendingInteraction{};
    // Whatever arrived while the window was open is stale.
    if (port_.IsOpen()) port_.ClearInput();
}

void LinkEngine::FinishTransfer() {
    LinkGlobals& link = Link();
    link.LinkState = kStateIdle;
    link.LinkMode = kLinkIdle;
}

void LinkEngine::MessageClosed(InteractionTicket ticket) {
    if (!Accept(ticket, InteractionKind::Message)) return;
    const AfterMessage then = Link().Pending.Then;
    CloseInteraction();
    switch (then) {
        case AfterMessage::FailTransfer: EndLink(false); break;
        case AfterMessage::FinishTransfer: FinishTransfer(); break;
        case AfterMessage::Nothing: break;
    }
}

void LinkEngine::RetryCancelAnswered(InteractionTicket ticket, bool retry) {
    if (!Accept(ticket, InteractionKind::RetryCancel)) return;
    CloseInteraction();
    if (!retry) {
        EndLink(false);
        return;
    }
    LinkGlobals& link = Link();
    ResetRetries();
    // PROGRAM was never acknowledged (the radio off, the cable out): no
    // session to end, and a radio outside one answers no END. Or the END
    // before a restart went unanswered: a radio that missed it is still in
    // its session, one that acted on it (its answer lost) has left it and
    // answers no END again. Both answer PROGRAM: start again with it.
    if ((link.LinkState == kStateProgramSent && !link.SessionOpen) || link.LinkState == kStateRestartEnd) {
        link.SessionOpen = false;
        SendProgramCommand();
        return;
    }
    // The restarted transfer's first block step adds one block length and so
    // lands on the block that failed: no block is skipped.
    if (link.LinkState == kStateBlocks) link.CurAddress -= BlockLen();
    RestartLink();
}

void LinkEngine::PasswordAnswered(InteractionTicket ticket, bool ok, std::string_view typed) {
    if (!Accept(ticket, InteractionKind::Password)) return;
    LinkGlobals& link = Link();
    const PasswordBytes radio = link.Pending.RadioPassword;
    CloseInteraction();
    if (!ok) {
        EndLink(false);
        return;
    }
    link.PasswordDialogOk = -1;
    StoreEnteredPassword(typed);
    if (PasswordMatchesBytes(radio, link.EnteredPassword)) {
        ResetRetries();
        RestartLink();
    } else {
        // No second attempt within the transfer.
        EndLink(false);
    }
}

void LinkEngine::EmbeddedInfoClosed(InteractionTicket ticket) {
    if (!Accept(ticket, InteractionKind::EmbeddedInfo)) return;
    CloseInteraction();
    FinishTransfer();
}

}  // namespace k26
