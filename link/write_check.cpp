// The read-back that closes a write whose acknowledgements are in doubt.
//
// An acknowledgement carries no address. Once a write block timed out or a
// reply was dropped, a late answer can be taken for the next block's, and
// from then on every answer for the block after it; a block that the radio
// asked for again (0x0A) or never got is then not sent again, yet the write
// would end as a success. So before its END such a write reads back every
// block from the block before the first doubt on: read replies name their
// address and carry a checksum, so they cannot be taken for one another.
// The blocks that differ are written again and read back again, up to
// kMaxRewriteRounds rounds; a radio still wrong after that fails the write.
#include <algorithm>

#include "link/link_engine.h"

namespace k26 {

void LinkEngine::NoteDoubt() {
    LinkGlobals& link = Link();
    if (link.LinkMode != kLinkWrite || link.LinkState != kStateBlocks) return;
    const std::int32_t from = std::max(link.StartAddress, link.CurAddress - link.WriteBlockLen);
    if (link.CheckFrom < 0 || from < link.CheckFrom) link.CheckFrom = from;
}

void LinkEngine::EndOfWriteBlocks() {
    LinkGlobals& link = Link();
    if (link.CheckFrom < 0) {
        FinishLink();
        return;
    }
    std::vector<std::int32_t> blocks;
    for (std::int32_t a = link.CheckFrom; a <= kLastBlockAddress; a += link.WriteBlockLen) blocks.push_back(a);
    link.RewriteRounds = 0;
    BeginCheck(std::move(blocks));
}

void LinkEngine::BeginCheck(std::vector<std::int32_t> blocks) {
    LinkGlobals& link = Link();
    link.CheckBlocks = std::move(blocks);
    link.RewriteBlocks.clear();
    link.CheckPos = 0;
    link.LastCheckPercent = -1;
    link.LinkState = kStateCheckRead;
    SendCheckRead();
}

void LinkEngine::UpdateCheckProgress() {
    LinkGlobals& link = Link();
    const std::vector<std::int32_t>& pass = link.LinkState == kStateRewrite ? link.RewriteBlocks : link.CheckBlocks;
    if (pass.empty()) return;
    const int percent = static_cast<int>(std::min(link.CheckPos, pass.size()) * 100 / pass.size());
    if (percent == link.LastCheckPercent) return;
    link.LastCheckPercent = percent;
    ui_.SetCheckProgress(percent);
}

void LinkEngine::SendCheckRead() {
    LinkGlobals& link = Link();
    UpdateCheckProgress();
    if (link.CheckPos >= link.CheckBlocks.size()) {
        if (link.RewriteBlocks.empty()) {
            FinishLink();
            return;
        }
        if (link.RewriteRounds >= kMaxRewriteRounds) {
            // END still closes the session; the write then reports failure.
            link.WriteUnverified = true;
            FinishLink();
            return;
        }
        ++link.RewriteRounds;
        link.CheckPos = 0;
        link.LastCheckPercent = -1;
        link.LinkState = kStateRewrite;
        SendRewrite();
        return;
    }
    link.CheckRetries = kSendsPerStep;
    ResendCheckFrame();
}

void LinkEngine::SendRewrite() {
    LinkGlobals& link = Link();
    UpdateCheckProgress();
    if (link.CheckPos >= link.RewriteBlocks.size()) {
        std::vector<std::int32_t> again;
        again.swap(link.RewriteBlocks);
        BeginCheck(std::move(again));
        return;
    }
    link.CheckRetries = kSendsPerStep;
    link.RepeatRequestsLeft = kMaxRepeatRequests;
    ResendCheckFrame();
}

void LinkEngine::ResendCheckFrame() {
    const LinkGlobals& link = Link();
    if (link.LinkState == kStateCheckRead) {
        SendFrame(ReadRequestFrame(link.CheckBlocks[link.CheckPos], link.ReadBlockLen), link.ReadBlockLen + 6 + 4);
        return;
    }
    SendWriteFrame(WriteBlockFrame(WorkingImage(), link.RewriteBlocks[link.CheckPos], link.WriteBlockLen));
}

void LinkEngine::HandleCheckReply(ByteView received) {
    LinkGlobals& link = Link();
    const std::size_t s = static_cast<std::size_t>(link.SentLen);
    const std::int32_t address = link.CheckBlocks[link.CheckPos];
    if (!IsReadReply(received, s, address, link.ReadBlockLen)) return;
    timer_.Stop();
    const auto want = WorkingImage().Range(address, link.ReadBlockLen);
    const ByteView got = received.subspan(s + 4, want.size());
    trace_.NoteBlockReplyTaken(address);
    if (!std::equal(want.begin(), want.end(), got.begin(), got.end())) link.RewriteBlocks.push_back(address);
    ++link.CheckPos;
    SendCheckRead();
}

void LinkEngine::HandleRewriteReply(ByteView received) {
    LinkGlobals& link = Link();
    const std::size_t s = static_cast<std::size_t>(link.SentLen);
    if (IsAckReply(received, s)) {
        timer_.Stop();
        ++link.CheckPos;
        SendRewrite();
    } else if (IsRepeatReply(received, s)) {
        HandleRepeatRequest();
    }
}

}  // namespace k26
