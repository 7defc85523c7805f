/*
 * Simulates the radio's side of the cable. Bytes from the program are queued back as their echo,
 * gathered in rx_, and cut into frames by Parse. Handle picks the matching fault rule, Answer
 * builds the reply from memory and identity, and Damage alters it. The reply is then queued at the
 * frame's arrival plus the latency. TakeDue hands out due bytes in time order and records where
 * each answer's last byte falls in the handed-out stream. TakeDue itself, or Delivered when the
 * line reports, then stamps the logged frame with when its whole answer reached the program.
 */
#include "sim/sim_radio.h"

#include <algorithm>
#include <cstdio>

namespace k26::sim {
namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kRepeat = 0x0A;
constexpr std::uint8_t kNak = 0x15;
constexpr std::string_view kProgram = "PROGRAM";
constexpr std::string_view kEnd = "END";
// Held back by a LateTail reply: of a block reply, the last four data bytes
// (where the programming password stands at 0x0040), the checksum and 0x06.
constexpr std::size_t kLateTailBytes = 6;

// Sums in an unsigned int and truncates, giving the sum mod 256: 0xFF + 0x02 = 0x101 gives 0x01.
std::uint8_t BlockSum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint8_t>(sum);
}

// Fixes the checksum of a block reply 'W' hi lo L data cs 06 after a change.
void RefitChecksum(std::vector<std::uint8_t>& reply) {
    // The checksum at size-2 covers bytes 1 to size-3 (hi, lo, L, data). Below 3 bytes the subspan
    // length would underflow.
    if (reply.size() < 3) return;
    reply[reply.size() - 2] =
        BlockSum(std::span<const std::uint8_t>(reply).subspan(1, reply.size() - 3));
}

// How far `rx` matches the start of `word`: 0 no, 1 a prefix, 2 all of it.
int MatchWord(const std::vector<std::uint8_t>& rx, std::string_view word) {
    // Only the overlapping bytes are compared. Against PROGRAM, "PRO" gives 1, "PROX" gives 0, and
    // "PROGRAMR" gives 2, leaving the trailing byte in rx_ for the next frame.
    const std::size_t n = std::min(rx.size(), word.size());
    for (std::size_t i = 0; i < n; ++i)
        if (rx[i] != static_cast<std::uint8_t>(word[i])) return 0;
    return rx.size() >= word.size() ? 2 : 1;
}

}  // namespace

std::string FrameName(const ReceivedFrame& frame) {
    char buf[16];
    switch (frame.kind) {
        case FrameKind::Program: return "PROGRAM";
        case FrameKind::Identify: return "02";
        case FrameKind::End: return "END";
        // The address is hi*256+lo, at most 0xFFFF, so the text fits the 16-byte buffer.
        case FrameKind::Read: std::snprintf(buf, sizeof buf, "R %04X", frame.address); return buf;
        case FrameKind::Write: std::snprintf(buf, sizeof buf, "W %04X", frame.address); return buf;
    }
    return "?";
}

// Memory starts as all 0xFF, so the password bytes read as four 0xFF until SetPassword.
SimRadio::SimRadio(const TimeSource& clock) : clock_(clock) { memory_.fill(0xFF); }

void SimRadio::SetModelName(std::string_view name, std::uint8_t pad) {
    // Pads the whole field first, then overwrites from the start, so a longer name is cut at 7
    // bytes.
    ident_.name.fill(pad);
    for (std::size_t i = 0; i < name.size() && i < ident_.name.size(); ++i)
        ident_.name[i] = static_cast<std::uint8_t>(name[i]);
}

void SimRadio::SetVersion(std::string_view version, std::uint8_t pad) {
    ident_.version.fill(pad);
    for (std::size_t i = 0; i < version.size() && i < ident_.version.size(); ++i)
        ident_.version[i] = static_cast<std::uint8_t>(version[i]);
}

void SimRadio::SetKilled(bool on) { ident_.flagsB = static_cast<std::uint8_t>(on ? ident_.flagsB | 1 : ident_.flagsB & ~1); }
void SimRadio::SetStunned(bool on) { ident_.flagsB = static_cast<std::uint8_t>(on ? ident_.flagsB | 2 : ident_.flagsB & ~2); }

void SimRadio::SetPassword(std::string_view password, std::uint8_t pad) {
    // Always writes all four bytes at 0x4C..0x4F. A shorter password is padded, a longer one is
    // cut at 4, and an empty one gives four pad bytes.
    for (std::size_t i = 0; i < 4; ++i)
        memory_[0x4C + i] = i < password.size() ? static_cast<std::uint8_t>(password[i]) : pad;
}

void SimRadio::SetProgramAckLetters(std::uint8_t first, std::uint8_t second) { ackLetters_ = {first, second}; }

void SimRadio::AddFault(FrameKind kind, Fault fault, int times, int address) {
    AddFaults(kind, {fault}, times, address);
}

void SimRadio::AddFaults(FrameKind kind, std::vector<Fault> faults, int times, int address) {
    // Rules are appended, so an earlier rule that matches wins in TakeFaults.
    faults_.push_back({kind, std::move(faults), times, address});
}

// ---- the cable ---------------------------------------------------------------

void SimRadio::Queue(std::int64_t dueMs, std::vector<std::uint8_t> bytes) { Queue(Output{dueMs, std::move(bytes)}); }

void SimRadio::Queue(Output output) {
    // An empty output is never queued, so it can carry no answer end either.
    if (output.bytes.empty()) return;
    // upper_bound puts a new output after every queued one with the same due time. With dues 5, 7,
    // 7, 9, a new 7 goes before the 9, so an echo queued first stays ahead of a reply due at the
    // same moment.
    auto at = std::upper_bound(out_.begin(), out_.end(), output.dueMs,
                               [](std::int64_t due, const Output& o) { return due < o.dueMs; });
    out_.insert(at, std::move(output));
}

void SimRadio::FromProgram(std::span<const std::uint8_t> bytes) { FromProgram(bytes, clock_.NowMs()); }

void SimRadio::FromProgram(std::span<const std::uint8_t> bytes, std::int64_t arrivedMs) {
    // Held TailBeforeEcho tails whose due time has come are restamped to this arrival and queued
    // before this batch's echo, so they come out just ahead of it. Tails not yet due stay held.
    for (auto it = heldTails_.begin(); it != heldTails_.end();) {
        if (it->dueMs > arrivedMs) {
            ++it;
            continue;
        }
        it->dueMs = arrivedMs;
        Queue(std::move(*it));
        it = heldTails_.erase(it);
    }
    Queue(arrivedMs, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));  // the cable's echo
    // The gap is measured from the previous nonempty batch. A partial frame left over, such as an
    // 'R' at 0 ms followed by the rest at 150 ms, is counted as garbage and dropped before the new
    // bytes are appended.
    if (!rx_.empty() && arrivedMs - lastByteMs_ > kFrameGapMs) {
        garbageBytes_ += rx_.size();
        rx_.clear();
    }
    // An empty batch leaves the gap timer alone.
    if (!bytes.empty()) lastByteMs_ = arrivedMs;
    arrivedMs_ = arrivedMs;
    rx_.insert(rx_.end(), bytes.begin(), bytes.end());
    Parse();
}

std::vector<std::uint8_t> SimRadio::TakeDue() {
    const std::int64_t now = clock_.NowMs();
    std::vector<std::uint8_t> due;
    auto it = out_.begin();
    // out_ is sorted by due time, so the first output not yet due ends the scan.
    for (; it != out_.end() && it->dueMs <= now; ++it) {
        due.insert(due.end(), it->bytes.begin(), it->bytes.end());
        handedOut_ += it->bytes.size();
        // The answer end is recorded as the position of the output's last byte among all bytes
        // ever handed out.
        if (it->ends != kNoFrame) answerEnds_.push_back({handedOut_, it->ends, it->deliveredAtArrival});
    }
    out_.erase(out_.begin(), it);
    // Without line reports, a byte counts as delivered the moment it is handed out.
    if (!lineReports_) {
        delivered_ = handedOut_;
        NoteAnswerEnds(now, now);
    }
    return due;
}

std::optional<std::int64_t> SimRadio::NextDueMs() const {
    if (out_.empty()) return std::nullopt;
    return out_.front().dueMs;
}

void SimRadio::Delivered(std::size_t count, std::int64_t beganMs, std::int64_t atMs) {
    delivered_ += count;
    NoteAnswerEnds(beganMs, atMs);
}

void SimRadio::NoteAnswerEnds(std::int64_t beganMs, std::int64_t atMs) {
    // answerEnds_ is in handed-out order, with rising end positions, so the first undelivered
    // entry stops the loop.
    while (!answerEnds_.empty() && answerEnds_.front().end <= delivered_) {
        const AnswerEnd& end = answerEnds_.front();
        // A frame of a log cleared meanwhile is gone.
        if (end.frame >= firstLogged_ && end.frame - firstLogged_ < log_.size()) {
            ReceivedFrame& frame = log_[static_cast<std::size_t>(end.frame - firstLogged_)];
            frame.answerEndMs = atMs;
            frame.answerLastByteMs = beganMs;
            // The delivered count at answer end minus the delivered count when the answer was
            // queued.
            frame.bytesToAnswerEnd = static_cast<std::size_t>(end.end - end.deliveredAtArrival);
        }
        answerEnds_.pop_front();
    }
}

void SimRadio::ClearLog() {
    // Advancing firstLogged_ keeps later frame numbers distinct from those of cleared frames,
    // which AnswerEnd entries may still hold.
    firstLogged_ += log_.size();
    log_.clear();
}

void SimRadio::InjectNoise(std::span<const std::uint8_t> bytes) {
    // Noise is due now, behind every output already due at this time.
    Queue(clock_.NowMs(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// ---- the radio ---------------------------------------------------------------

void SimRadio::Parse() {
    // Consumes every complete frame. A partial frame returns and waits for more bytes.
    while (!rx_.empty()) {
        const std::uint8_t lead = rx_[0];
        ReceivedFrame frame;
        std::size_t size = 0;
        // A 'P' or 'E' that does not start its word leaves size at 0, so only that byte is dropped
        // as garbage and parsing resumes at the next byte.
        if (lead == 'P' || lead == 'E') {
            const std::string_view word = lead == 'P' ? kProgram : kEnd;
            const int match = MatchWord(rx_, word);
            if (match == 1) return;  // wait for the rest
            if (match == 2) {
                frame.kind = lead == 'P' ? FrameKind::Program : FrameKind::End;
                size = word.size();
            }
        } else if (lead == 0x02) {
            frame.kind = FrameKind::Identify;
            size = 1;
        } else if (lead == 'R') {
            if (rx_.size() < 4) return;
            frame.kind = FrameKind::Read;
            size = 4;
        } else if (lead == 'W') {
            if (rx_.size() < 4) return;
            // The length can only be known once the fourth byte has arrived. There are 4 header
            // bytes, L data bytes, the checksum and the end byte: with L = 0x10 the frame is 22
            // bytes.
            size = 4 + static_cast<std::size_t>(rx_[3]) + 2;
            if (rx_.size() < size) return;
            frame.kind = FrameKind::Write;
        }
        if (size == 0) {
            ++garbageBytes_;
            rx_.erase(rx_.begin());
            continue;
        }
        frame.bytes.assign(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(size));
        rx_.erase(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(size));
        if (frame.kind == FrameKind::Read || frame.kind == FrameKind::Write) {
            // The address is big-endian, hi byte first.
            frame.address = frame.bytes[1] * 256 + frame.bytes[2];
            frame.length = frame.bytes[3];
        }
        // Every frame from one batch gets that batch's arrival time, not the time it was parsed.
        frame.atMs = arrivedMs_;
        Handle(std::move(frame));
    }
}

SimRadio::Faults SimRadio::TakeFaults(const ReceivedFrame& frame) {
    for (FaultRule& rule : faults_) {
        // A rule whose times count has reached 0 is used up. kForever is negative and is never
        // decremented.
        if (rule.times == 0 || rule.kind != frame.kind) continue;
        if (rule.address != kAnyAddress && rule.address != frame.address) continue;
        if (rule.times > 0) --rule.times;
        // Only the first matching rule applies. Later rules for the same frame are not consulted.
        return rule.faults;
    }
    return {};
}

void SimRadio::Handle(ReceivedFrame frame) {
    // Frames that are not listened to are still logged, but they consume no fault rule and get no
    // reply.
    const bool listens = !echoOnly_ && (programming_ || frame.kind == FrameKind::Program);
    if (listens) {
        const Faults faults = TakeFaults(frame);
        const auto has = [&faults](Fault f) { return std::find(faults.begin(), faults.end(), f) != faults.end(); };
        std::vector<std::uint8_t> reply = Answer(frame, faults);
        if (!reply.empty()) {
            frame.answered = true;
            // Set only when the whole reply is exactly one 0x0A byte.
            frame.askedAgain = reply == std::vector<std::uint8_t>{kRepeat};
            // The garbage goes out once, in front of the first nonempty reply, and counts toward
            // replyBytes.
            if (!garbage_.empty()) {
                reply.insert(reply.begin(), garbage_.begin(), garbage_.end());
                garbage_.clear();
            }
            std::int64_t due = frame.atMs + latencyMs_;
            if (has(Fault::Late)) due += lateDelayMs_;
            if (has(Fault::StrayBeforeEcho)) {
                // In front of everything due now, the frame's echo included.
                auto at = std::lower_bound(out_.begin(), out_.end(), frame.atMs,
                                           [](const Output& o, std::int64_t t) { return o.dueMs < t; });
                out_.insert(at, Output{frame.atMs, {kAck}});
            }
            frame.replyBytes = reply.size();
            // The answer's last part tells when the answer was all out.
            const std::uint64_t number = firstLogged_ + log_.size();
            const bool tailAhead = has(Fault::TailBeforeEcho);
            if ((has(Fault::LateTail) || tailAhead) && reply.size() > 1) {
                // At least one byte stays in the front part, and a one-byte reply is never split.
                // A 22-byte read reply sends 16 bytes at due and 6 at due plus the late delay. A
                // 3-byte PROGRAM reply holds back 2.
                const std::size_t tail = std::min(kLateTailBytes, reply.size() - 1);
                const auto cut = reply.end() - static_cast<std::ptrdiff_t>(tail);
                // Only the tail carries the frame number, since it holds the answer's last byte.
                Output late{due + lateDelayMs_, std::vector<std::uint8_t>(cut, reply.end()), number, delivered_};
                if (tailAhead) {
                    heldTails_.push_back(std::move(late));
                } else {
                    Queue(std::move(late));
                }
                reply.erase(cut, reply.end());
                Queue(due, std::move(reply));
            } else {
                Queue(Output{due, std::move(reply), number, delivered_});
            }
        }
    }
    log_.push_back(std::move(frame));
}

std::vector<std::uint8_t> SimRadio::Answer(const ReceivedFrame& frame, const Faults& faults) {
    for (const Fault fault : faults) {
        // A radio that missed the frame does nothing with it.
        if (fault == Fault::Drop) return {};
        if (fault == Fault::RepeatRequest) return {kRepeat};
        if (fault == Fault::BareAck) return {kAck};
    }

    std::vector<std::uint8_t> reply;
    bool block = false;
    switch (frame.kind) {
        case FrameKind::Program:
            // Programming starts even when the reply is later damaged.
            programming_ = true;
            reply = {ackLetters_[0], ackLetters_[1], kAck};
            break;
        case FrameKind::Identify:
            reply.push_back('I');
            reply.insert(reply.end(), ident_.name.begin(), ident_.name.end());
            reply.push_back(ident_.modelCode);
            reply.insert(reply.end(), ident_.version.begin(), ident_.version.end());
            reply.push_back(ident_.flagsA);
            reply.push_back(ident_.flagsB);
            reply.push_back(kAck);
            break;
        case FrameKind::Read: {
            const std::size_t address = static_cast<std::size_t>(frame.address);
            const std::size_t length = static_cast<std::size_t>(frame.length);
            // A read of length 0, or one running past memory, gets no reply: address 0x3FF0 with L
            // 0x20 ends at 0x4010, beyond 16384.
            if (length == 0 || address + length > kMemorySize) return {};
            reply = {'W', frame.bytes[1], frame.bytes[2], frame.bytes[3]};
            reply.insert(reply.end(), memory_.begin() + static_cast<std::ptrdiff_t>(address),
                         memory_.begin() + static_cast<std::ptrdiff_t>(address + length));
            // A placeholder checksum, filled in by RefitChecksum.
            reply.push_back(0);
            reply.push_back(kAck);
            RefitChecksum(reply);
            block = true;
            break;
        }
        case FrameKind::Write: {
            const std::size_t address = static_cast<std::size_t>(frame.address);
            const std::size_t length = static_cast<std::size_t>(frame.length);
            const auto& b = frame.bytes;
            // Parse has already checked that the frame holds 4+L+2 bytes, so the checksum and the
            // end byte are both present.
            const bool sound = b.back() == kAck &&
                               BlockSum(std::span<const std::uint8_t>(b).subspan(1, b.size() - 3)) == b[b.size() - 2];
            // A rejected write leaves memory untouched and asks for the frame again.
            if (!sound || length == 0 || address + length > kMemorySize) {
                reply = {kRepeat};
                break;
            }
            std::copy(b.begin() + 4, b.begin() + 4 + static_cast<std::ptrdiff_t>(length),
                      memory_.begin() + static_cast<std::ptrdiff_t>(address));
            reply = {kAck};
            break;
        }
        case FrameKind::End:
            programming_ = false;
            reply = {kAck};
            break;
    }

    // Damage runs in fault order on the built reply. block is true only for read replies, so the
    // block faults leave every other reply alone.
    for (const Fault fault : faults) Damage(reply, fault, block);
    return reply;
}

void SimRadio::Damage(std::vector<std::uint8_t>& reply, Fault fault, bool block) {
    if (reply.empty()) return;
    switch (fault) {
        case Fault::ExtraByte: reply.push_back(reply.back()); break;
        case Fault::MissingByte: reply.pop_back(); break;
        // Out of the capitals, so no reply letter stays a letter.
        case Fault::FirstByte: reply[0] ^= 0x20; break;
        case Fault::Address:
            if (block) {
                // The low address byte wraps mod 256. The checksum is refitted, so only an address
                // check can catch the change.
                reply[2] = static_cast<std::uint8_t>(reply[2] + 0x10);
                RefitChecksum(reply);
            }
            break;
        case Fault::Length:
            if (block) {
                // The length byte is off by one while the data count stays the same, and the
                // checksum still fits.
                reply[3] = static_cast<std::uint8_t>(reply[3] + 1);
                RefitChecksum(reply);
            }
            break;
        case Fault::Checksum:
            // Here the checksum is not refitted, so the sum check fails.
            if (block) reply[reply.size() - 2] = static_cast<std::uint8_t>(reply[reply.size() - 2] + 1);
            break;
        // Replaces whatever byte is last. After MissingByte, that is the checksum.
        case Fault::FinalByte: reply.back() = kNak; break;
        default: break;
    }
}

}  // namespace k26::sim
