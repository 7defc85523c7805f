// A transfer from opening the port to closing it: what each kind moves, its
// start, its end and the progress it shows.
//
// LinkMode  kind              blocks              failure text  on success
//   1       read all          0x0010 .. 0x3FF0    2006          data rebuilt, text 2004
//   2       write             0x0100 .. 0x3FF0    2007          text 2005
//   3       information read  0x0010 .. 0x00F0    2008          embedded information shown
// Addresses 0x0000..0x000F are never transferred; a write never changes
// 0x0000..0x00FF.
#include <string>

#include "core/state/program_state.h"
#include "core/state/ui_services.h"
#include "link/link_engine.h"
#include "link/program_ack.h"

namespace k26 {

bool LinkEngine::StartTransfer(std::int32_t mode, const TransferStart& how) {
    if (mode != kLinkRead && mode != kLinkWrite && mode != kLinkInfoRead) return false;
    Link().LinkMode = mode;
    if (!OpenLink()) return false;
    if (how.Confirm && !how.Confirm()) {
        CancelTransferStart();
        return false;
    }
    PrepareImage();
    if (mode == kLinkWrite && !ConvertDataForWrite()) {
        // The converter has shown its message; the radio is not touched.
        CancelTransferStart();
        return false;
    }
    if (how.Launch)
        how.Launch([this] { SendProgramCommand(); });
    else
        SendProgramCommand();
    return true;
}

bool LinkEngine::OpenLink() {
    LinkGlobals& link = Link();
    switch (link.LinkMode) {
        case kLinkRead:
            link.EndAddress = kLastBlockAddress;
            link.StartAddress = 0x0010;
            link.CurAddress = 0x0010 - link.ReadBlockLen;
            break;
        case kLinkWrite:
            link.EndAddress = kLastBlockAddress;
            link.StartAddress = 0x0100;
            link.CurAddress = 0x0100 - link.WriteBlockLen;
            break;
        case kLinkInfoRead:
            link.EndAddress = 0x00FF;
            link.StartAddress = 0x0010;
            link.CurAddress = 0x0010 - link.ReadBlockLen;
            break;
        default:
            return false;
    }
    timer_.Stop();
    link.LinkState = kStateIdle;
    // A transfer that still runs (an information read) is abandoned, with
    // any window of it that waits for the user.
    link.Pending = PendingInteraction{};
    if (port_.IsOpen()) port_.Close();

    link.SessionOpen = false;
    link.NextFrame.clear();
    link.PortWorked = false;
    link.WriteFrameSent = false;
    link.PartWriteTold = false;
    link.CheckFrom = -1;
    link.CheckBlocks.clear();
    link.RewriteBlocks.clear();
    link.RewriteRounds = 0;
    link.WriteUnverified = false;
    link.ProgramAckLetters = ReadProgramAckSetting();

    link.OpenedDevice = Program().ComPortNumber;
    port_.SetReceiveThreshold(1);
    ResetRetries();
    if (link.OpenedDevice.empty() || !port_.Open(link.OpenedDevice, PortSettings{})) {
        link.LinkMode = kLinkIdle;
        PostMessage(LinkMessage::PortFailed, AfterMessage::Nothing);
        return false;
    }
    link.LastPercent = 0;
    return true;
}

void LinkEngine::CancelTransferStart() {
    timer_.Stop();
    if (port_.IsOpen()) port_.Close();
    LinkGlobals& link = Link();
    link.LinkState = kStateIdle;
    link.LinkMode = kLinkIdle;
}

void LinkEngine::PrepareImage() {
    if (conversion_) conversion_->InitImage();
}

bool LinkEngine::ConvertDataForWrite() {
    LinkGlobals& link = Link();
    link.SetCommDataOk = true;
    if (conversion_) conversion_->SetCommData();
    return link.SetCommDataOk;
}

void LinkEngine::ResetRetries() {
    LinkGlobals& link = Link();
    link.ProgramRetries = kSendsPerStep;
    link.IdentRetries = kSendsPerStep;
    link.PasswordRetries = kSendsPerStep;
    link.RepeatRequestsLeft = kMaxRepeatRequests;
    const int len = BlockLen();
    const int last = link.EndAddress < kLastBlockAddress ? link.EndAddress : kLastBlockAddress;
    const int blocks = (len > 0 && last >= link.StartAddress) ? (last - link.StartAddress) / len + 1 : 0;
    link.BlockRetries.assign(static_cast<std::size_t>(blocks), kSendsPerStep);
}

void LinkEngine::UpdateProgress() {
    LinkGlobals& link = Link();
    const long long done = link.CurAddress - link.StartAddress;
    const long long span = static_cast<long long>(link.EndAddress) - link.StartAddress + 16;
    if (span <= 0) return;
    const long long numerator = done > 0 ? done * 100 : 0;
    // Nearest whole percent, halves to even.
    long long p = numerator / span;
    const long long twice = 2 * (numerator % span);
    if (twice > span || (twice == span && (p % 2) != 0)) ++p;
    if (p - link.LastPercent >= 1) {
        link.LastPercent = static_cast<std::int16_t>(p);
        if (link.LinkMode == kLinkRead || link.LinkMode == kLinkWrite) ui_.SetProgressValue(static_cast<int>(p));
    }
}

void LinkEngine::EndLink(bool ok) {
    ui_.CloseProgress();
    timer_.Stop();
    if (port_.IsOpen()) port_.Close();

    const LinkGlobals& link = Link();
    const std::int32_t mode = link.LinkMode;
    if (!ok) {
        // Once a block went out the radio may hold part of the new data,
        // whatever stopped the write; that is said once.
        const bool partWay = link.WriteFrameSent && !link.PartWriteTold;
        switch (mode) {
            case kLinkRead: PostMessage(LinkMessage::ReadFailed, AfterMessage::FinishTransfer); return;
            case kLinkWrite:
                PostMessage(partWay ? LinkMessage::WriteFailedPartWay : LinkMessage::WriteFailed,
                            AfterMessage::FinishTransfer);
                return;
            case kLinkInfoRead: PostMessage(LinkMessage::InfoReadFailed, AfterMessage::FinishTransfer); return;
            default: FinishTransfer(); return;
        }
    }
    switch (mode) {
        case kLinkRead:
            if (conversion_) {
                conversion_->GetCommData();
                conversion_->ApplyIdentModel();
            }
            if (data_) data_->AdoptReadData();
            Ui().ShowListByData();
            PostMessage(LinkMessage::ReadDone, AfterMessage::FinishTransfer);
            return;
        case kLinkWrite:
            PostMessage(LinkMessage::WriteDone, AfterMessage::FinishTransfer);
            return;
        case kLinkInfoRead: {
            if (conversion_) conversion_->GetEmbeddedInfo();
            // LinkMode stays 3 until the dialog is closed.
            const InteractionTicket ticket = Post(InteractionKind::EmbeddedInfo, AfterMessage::FinishTransfer);
            ui_.PostEmbeddedInfo(ticket);
            return;
        }
        default:
            FinishTransfer();
            return;
    }
}

}  // namespace k26
