// The senders of the protocol: each sets the echo length and the receive
// threshold for its reply, empties both port buffers (dropping any late or
// stray bytes of the previous exchange), sends its frame and arms the reply
// timer. A port that fails to clear or to send ends the transfer.
#include "link/link_engine.h"

namespace k26 {

bool LinkEngine::SendFrame(Frame frame, int threshold) {
    LinkGlobals& link = Link();
    link.SentLen = static_cast<std::int32_t>(frame.size());
    link.SentFrame = std::move(frame);
    const Frame& sent = link.SentFrame;
    port_.SetReceiveThreshold(threshold);
    trace_.NoteSent(sent);
    if (sent.empty() || !port_.ClearBuffers() || !port_.Write(sent)) {
        PortFailed();
        return false;
    }
    link.PortWorked = true;
    if (link.LinkMode == kLinkWrite && sent[0] == kBlockLead) link.WriteFrameSent = true;
    trace_.TraceSent(sent);
    timer_.Arm(kReplyTimeoutMs);
    return true;
}

bool LinkEngine::SendWriteFrame(Frame frame) {
    // The radio answers a write frame with one byte behind its echo.
    const int threshold = static_cast<int>(frame.size()) + 1;
    return SendFrame(std::move(frame), threshold);
}

Frame LinkEngine::NextBlockFrame(int address) {
    LinkGlobals& link = Link();
    Frame frame;
    frame.swap(link.NextFrame);
    if (!frame.empty() && link.NextFrameAddress == address) return frame;
    return link.LinkMode == kLinkWrite ? WriteBlockFrame(WorkingImage(), address, link.WriteBlockLen)
                                       : ReadRequestFrame(address, link.ReadBlockLen);
}

void LinkEngine::PrepareNextBlockFrame() {
    LinkGlobals& link = Link();
    const bool write = link.LinkMode == kLinkWrite;
    const int next = link.CurAddress + (write ? link.WriteBlockLen : link.ReadBlockLen);
    if (link.LinkState != kStateBlocks || next > (write ? kLastBlockAddress : link.EndAddress)) {
        link.NextFrame.clear();
        return;
    }
    // The image does not change while a transfer runs.
    link.NextFrame = write ? WriteBlockFrame(WorkingImage(), next, link.WriteBlockLen)
                           : ReadRequestFrame(next, link.ReadBlockLen);
    link.NextFrameAddress = next;
}

void LinkEngine::PortFailed() {
    timer_.Stop();
    if (port_.IsOpen()) port_.Close();
    LinkGlobals& link = Link();
    if (link.LinkState == kStateFinalEnd && !link.WriteUnverified) {
        // Every block was moved (and read back where the write was in
        // doubt): the closing END's answer is not needed, as an unanswered
        // END already counts as success. A read keeps what it read.
        EndLink(true);
        return;
    }
    LinkMessage message = LinkMessage::PortFailed;
    if (link.PortWorked) {
        // Part-way: not every block is known to be in the radio.
        message = link.WriteFrameSent ? LinkMessage::ConnectionLostMidWrite : LinkMessage::ConnectionLost;
        link.PartWriteTold = link.WriteFrameSent;
    }
    PostMessage(message, AfterMessage::FailTransfer);
}

void LinkEngine::SendProgramCommand() {
    LinkGlobals& link = Link();
    if (link.LinkMode != kLinkRead && link.LinkMode != kLinkWrite && link.LinkMode != kLinkInfoRead) {
        // Nothing prepared: never leave a progress window waiting.
        ui_.CloseProgress();
        return;
    }
    if (!port_.IsOpen() && !port_.Open(link.OpenedDevice, PortSettings{})) {
        PortFailed();
        return;
    }
    link.LastPercent = 0;
    link.LinkState = kStateProgramSent;
    SendFrame(ProgramFrame(), static_cast<int>(kProgramCommand.size()) + 3);
}

void LinkEngine::SendIdentifyRequest() { SendFrame(IdentifyFrame(), 1 + static_cast<int>(kIdentReplyLength)); }

void LinkEngine::RequestPasswordBlock() {
    const LinkGlobals& link = Link();
    SendFrame(ReadRequestFrame(kPasswordBlockAddress, link.ReadBlockLen), link.ReadBlockLen + 6 + 4);
}

void LinkEngine::SendNextReadBlock() {
    LinkGlobals& link = Link();
    link.CurAddress += link.ReadBlockLen;
    if (link.CurAddress > link.EndAddress) {
        FinishLink();
        return;
    }
    if (link.LinkMode != kLinkInfoRead) UpdateProgress();
    if (SendFrame(NextBlockFrame(link.CurAddress), link.ReadBlockLen + 6 + 4)) PrepareNextBlockFrame();
}

void LinkEngine::ResendReadBlock() {
    const LinkGlobals& link = Link();
    if (link.CurAddress > kLastBlockAddress) {
        FinishLink();
        return;
    }
    SendFrame(ReadRequestFrame(link.CurAddress, link.ReadBlockLen), link.ReadBlockLen + 6 + 4);
}

void LinkEngine::SendNextWriteBlock() {
    LinkGlobals& link = Link();
    link.CurAddress += link.WriteBlockLen;
    link.RepeatRequestsLeft = kMaxRepeatRequests;
    UpdateProgress();
    if (link.CurAddress > kLastBlockAddress) {
        EndOfWriteBlocks();
        return;
    }
    if (SendWriteFrame(NextBlockFrame(link.CurAddress))) PrepareNextBlockFrame();
}

void LinkEngine::ResendWriteBlock() {
    const LinkGlobals& link = Link();
    if (link.CurAddress > kLastBlockAddress) {
        FinishLink();
        return;
    }
    SendWriteFrame(WriteBlockFrame(WorkingImage(), link.CurAddress, link.WriteBlockLen));
}

void LinkEngine::SendEndCommand() { SendFrame(EndFrame(), static_cast<int>(kEndCommand.size()) + 1); }

void LinkEngine::FinishLink() {
    Link().LinkState = kStateFinalEnd;
    SendEndCommand();
}

void LinkEngine::RestartLink() {
    Link().LinkState = kStateRestartEnd;
    SendEndCommand();
}

}  // namespace k26
