#pragma once
// A simulated NV-3700 on its programming cable, byte in and byte out.
//
// The cable echoes every byte the program sends. The radio parses the bytes
// into frames and answers from its 16384-byte memory:
//   "PROGRAM"                -> two fixed letters, 0x06 (enters programming)
//   0x02                     -> 'I', name(7), model code, version(4), flags A, flags B, 0x06
//   'R' hi lo L              -> 'W' hi lo L, L bytes, checksum, 0x06
//   'W' hi lo L data cs 0x06 -> 0x06 (stored), or 0x0A (bad checksum or end byte: send again)
//   "END"                    -> 0x06 (leaves programming)
// (checksum: sum of hi, lo, L and the data, mod 256). Outside programming
// only PROGRAM is answered. A partial frame older than kFrameGapMs is
// dropped, so the radio finds its way back after garbage.
//
// It keeps a log of every frame it got and offers switches for faults. It
// only needs a time source, so the same object can run in-process against a
// fake port and a fake clock, or on a pseudo-terminal in real time: feed it
// with FromProgram(), and send what TakeDue() returns once NextDueMs() is
// reached.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/sim_clock.h"

namespace k26::sim {

inline constexpr std::size_t kMemorySize = 16384;
inline constexpr int kAnyAddress = -1;
inline constexpr int kForever = -1;
inline constexpr std::int64_t kFrameGapMs = 100;

enum class FrameKind { Program, Identify, Read, Write, End };

// What a fault does to the radio's reply to one frame.
enum class Fault {
    Drop,           // no reply at all
    ExtraByte,      // a byte too many (the last byte doubled)
    MissingByte,    // a byte too few (the last byte missing)
    FirstByte,      // the first reply byte wrong
    Address,        // read reply: another address (checksum made to fit)
    Length,         // read reply: another length byte (checksum made to fit)
    Checksum,       // read reply: checksum off by one
    FinalByte,      // the final 0x06 replaced by 0x15
    Late,           // the right reply, LateDelayMs after the usual time
    RepeatRequest,  // 0x0A instead of the reply (a write is then not stored)
    BareAck,        // a lone 0x06 instead of the reply
    StrayBeforeEcho,  // the right reply, with a stray 0x06 in front of the frame's echo
    LateTail,       // the right reply in two: its last 6 bytes come
                    // LateDelayMs after the rest
    TailBeforeEcho,  // as LateTail, but the held-back bytes come in front of the
                     // echo of the first frame the radio gets once LateDelayMs
                     // have passed (they reached the program just after it had
                     // emptied its buffers for that frame)
};

inline constexpr std::int64_t kNotYet = -1;

struct ReceivedFrame {
    FrameKind kind;
    int address = kAnyAddress;  // read and write frames
    int length = 0;             // read and write frames
    std::vector<std::uint8_t> bytes;
    // When its last bytes arrived from the program (not when the radio got
    // round to them).
    std::int64_t atMs = 0;
    bool answered = false;
    // Bytes of the radio's answer, a part that comes late included (neither
    // the echo nor a stray byte in front of it); 0 when unanswered.
    std::size_t replyBytes = 0;
    bool askedAgain = false;  // the answer was 0x0A: send the frame again
    // When the answer's last byte reached the program (kNotYet before), and
    // how many bytes reached it from the frame's arrival until then: just
    // the echo and the answer when nothing else came in between.
    std::int64_t answerEndMs = kNotYet;
    std::size_t bytesToAnswerEnd = 0;
    // When the answer's last byte began to go out to the program (kNotYet
    // before): the program cannot have had the whole answer sooner, while
    // it may have read it before answerEndMs.
    std::int64_t answerLastByteMs = kNotYet;
};

struct Identity {
    std::array<std::uint8_t, 7> name{'N', 'V', '-', '3', '7', '0', '0'};
    std::uint8_t modelCode = '7';
    std::array<std::uint8_t, 4> version{'V', '1', '0', '0'};
    std::uint8_t flagsA = 0;
    std::uint8_t flagsB = 0;  // bit 0 killed, bit 1 stunned
};

// A frame as "PROGRAM", "02", "R 0040", "W 0100" or "END".
std::string FrameName(const ReceivedFrame& frame);

class SimRadio {
public:
    explicit SimRadio(const TimeSource& clock);

    // ---- the cable -----------------------------------------------------------
    // Bytes the program sent, at the clock's present time.
    void FromProgram(std::span<const std::uint8_t> bytes);
    // Bytes that arrived at `arrivedMs`, which may be before the present
    // time: a line that read them then and hands them on now.
    void FromProgram(std::span<const std::uint8_t> bytes, std::int64_t arrivedMs);
    // The bytes due on the program's side by now (echo and replies), in order.
    // They reach the program as they are taken, unless the line reports when.
    std::vector<std::uint8_t> TakeDue();
    // For a line that sends what TakeDue handed out later (paced): `count`
    // more of those bytes reached the program at `atMs`, sent out from
    // `beganMs` on (the one-stamp form: both at `atMs`).
    void SetLineReportsDelivery(bool on) { lineReports_ = on; }
    void Delivered(std::size_t count, std::int64_t atMs) { Delivered(count, atMs, atMs); }
    void Delivered(std::size_t count, std::int64_t beganMs, std::int64_t atMs);
    // When the next byte is due; nothing when none is queued.
    std::optional<std::int64_t> NextDueMs() const;
    // Line noise: these bytes reach the program now.
    void InjectNoise(std::span<const std::uint8_t> bytes);

    // ---- the radio -----------------------------------------------------------
    std::array<std::uint8_t, kMemorySize>& Memory() { return memory_; }
    const std::array<std::uint8_t, kMemorySize>& Memory() const { return memory_; }
    Identity& Ident() { return ident_; }
    // The name padded with `pad` to 7 bytes (cut at 7).
    void SetModelName(std::string_view name, std::uint8_t pad = 0xFF);
    void SetVersion(std::string_view version, std::uint8_t pad = 0xFF);
    void SetKilled(bool on);
    void SetStunned(bool on);
    // The programming password at 0x004C..0x004F, padded with `pad`; "" for none.
    void SetPassword(std::string_view password, std::uint8_t pad = 0xFF);
    void SetProgramAckLetters(std::uint8_t first, std::uint8_t second);
    bool InProgramming() const { return programming_; }

    // ---- faults -------------------------------------------------------------
    // The next `times` replies (kForever: all) to frames of `kind` (of
    // `address`, or any) get `fault`. Rules are tried in the order added; the
    // first that matches applies.
    void AddFault(FrameKind kind, Fault fault, int times = 1, int address = kAnyAddress);
    // The same with several faults on each reply, applied in their order
    // (for one, {Late, FirstByte}: a damaged reply that comes late).
    void AddFaults(FrameKind kind, std::vector<Fault> faults, int times = 1, int address = kAnyAddress);
    void ClearFaults() { faults_.clear(); }
    // Time from a frame to its reply (default 2 ms) and the extra delay of a
    // Late reply (default 400 ms).
    void SetReplyLatencyMs(int ms) { latencyMs_ = ms; }
    void SetLateDelayMs(int ms) { lateDelayMs_ = ms; }
    // The radio is absent or off: the cable only echoes.
    void SetEchoOnly(bool on) { echoOnly_ = on; }
    // These bytes come in front of the radio's first reply.
    void SetGarbageBeforeFirstReply(std::vector<std::uint8_t> bytes) { garbage_ = std::move(bytes); }

    // ---- log ------------------------------------------------------------------
    const std::vector<ReceivedFrame>& Log() const { return log_; }
    void ClearLog();
    // Bytes that belonged to no frame.
    std::size_t GarbageBytes() const { return garbageBytes_; }

private:
    using Faults = std::vector<Fault>;
    struct FaultRule {
        FrameKind kind;
        Faults faults;
        int times;
        int address;
    };
    struct Output {
        std::int64_t dueMs;
        std::vector<std::uint8_t> bytes;
        // The last part of the answer to the logged frame of this number
        // (kNoFrame: none), and what had reached the program when it came.
        std::uint64_t ends = kNoFrame;
        std::uint64_t deliveredAtArrival = 0;
    };
    // An answer's last byte handed out: its place in all bytes handed out.
    struct AnswerEnd {
        std::uint64_t end;
        std::uint64_t frame;
        std::uint64_t deliveredAtArrival;
    };
    static constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};

    void Parse();
    void Handle(ReceivedFrame frame);
    std::vector<std::uint8_t> Answer(const ReceivedFrame& frame, const Faults& faults);
    Faults TakeFaults(const ReceivedFrame& frame);
    // Changes a reply as `fault` says (the faults that change its bytes).
    static void Damage(std::vector<std::uint8_t>& reply, Fault fault, bool block);
    void Queue(std::int64_t dueMs, std::vector<std::uint8_t> bytes);
    void Queue(Output output);
    // Notes the answers whose last byte went out from `beganMs` and had
    // reached the program at `atMs`.
    void NoteAnswerEnds(std::int64_t beganMs, std::int64_t atMs);

    const TimeSource& clock_;
    std::array<std::uint8_t, kMemorySize> memory_{};
    Identity ident_;
    std::array<std::uint8_t, 2> ackLetters_{'Q', 'X'};
    bool programming_ = false;

    std::vector<FaultRule> faults_;
    int latencyMs_ = 2;
    int lateDelayMs_ = 400;
    bool echoOnly_ = false;
    std::vector<std::uint8_t> garbage_;

    std::vector<std::uint8_t> rx_;
    std::int64_t lastByteMs_ = 0;
    std::int64_t arrivedMs_ = 0;  // of the bytes being parsed
    std::vector<Output> out_;
    // TailBeforeEcho tails waiting for the next frame after their due time.
    std::vector<Output> heldTails_;
    std::vector<ReceivedFrame> log_;
    std::uint64_t firstLogged_ = 0;  // the number of log_[0]; frames count on
    std::size_t garbageBytes_ = 0;

    bool lineReports_ = false;
    std::uint64_t handedOut_ = 0;  // bytes TakeDue handed out
    std::uint64_t delivered_ = 0;  // of those, bytes that reached the program
    std::deque<AnswerEnd> answerEnds_;  // handed out, not yet delivered
};

}  // namespace k26::sim
