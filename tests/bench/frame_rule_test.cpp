// The transfer benchmark's rule for the frames a transfer needs, over
// made-up radio logs: which repeats a correct program makes (after its reply
// time-out, or as the radio asks), which it never makes, and the frames and
// bytes it must send.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "bench/transfer/needed_frames.h"
#include "link/frames.h"
#include "link/radio_image.h"

namespace k26 {
namespace {

using bench::NeededFrame;
using bench::NeededFrames;
using sim::ReceivedFrame;
using Log = std::vector<ReceivedFrame>;

// In the made-up logs a byte takes a millisecond on the line and a frame
// arrives this long after the one before (the answer to a read is all out
// 26 ms after the read came in; its last byte began to go out a
// millisecond sooner). The program began the transfer at 0, as PROGRAM
// came in.
constexpr std::int64_t kFrameGapMs = 60;
constexpr std::int64_t kStartMs = 0;

sim::FrameKind KindOf(const bench::Bytes& bytes) {
    switch (bytes.front()) {
        case 'P': return sim::FrameKind::Program;
        case 'R': return sim::FrameKind::Read;
        case 'W': return sim::FrameKind::Write;
        case 'E': return sim::FrameKind::End;
        default: return sim::FrameKind::Identify;
    }
}

// `frame` arrived at `atMs` and had its whole answer behind its echo, with
// nothing else on the line.
ReceivedFrame Answered(const NeededFrame& frame, std::int64_t atMs) {
    ReceivedFrame f;
    f.kind = KindOf(frame.bytes);
    if (f.kind == sim::FrameKind::Read || f.kind == sim::FrameKind::Write) {
        f.address = frame.bytes[1] * 256 + frame.bytes[2];
        f.length = frame.bytes[3];
    }
    f.bytes = frame.bytes;
    f.atMs = atMs;
    f.answered = true;
    f.replyBytes = frame.replyBytes;
    f.bytesToAnswerEnd = frame.bytes.size() + frame.replyBytes;
    f.answerEndMs = atMs + static_cast<std::int64_t>(f.bytesToAnswerEnd);
    f.answerLastByteMs = f.answerEndMs - 1;
    return f;
}

// The answer to `f` was all out `ms` after it came in.
void AnswerOutAfter(ReceivedFrame& f, std::int64_t ms) {
    f.answerEndMs = f.atMs + ms;
    f.answerLastByteMs = f.answerEndMs - 1;
}

void Unanswered(ReceivedFrame& f) {
    f.answered = false;
    f.replyBytes = 0;
    f.bytesToAnswerEnd = 0;
    f.answerEndMs = sim::kNotYet;
    f.answerLastByteMs = sim::kNotYet;
}

// Moves a frame's times (its arrival and its answer's) `ms` on.
void Shift(ReceivedFrame& f, std::int64_t ms) {
    f.atMs += ms;
    if (f.answerEndMs != sim::kNotYet) f.answerEndMs += ms;
    if (f.answerLastByteMs != sim::kNotYet) f.answerLastByteMs += ms;
}

struct Transfer {
    bool write = false;
    NeededFrames needed;
    Log log;
    std::uint64_t bytesIn = 0;

    explicit Transfer(bool w) : write(w), needed(bench::FullTransferFrames(w, RadioImage{})) {
        for (std::size_t i = 0; i < needed.size(); ++i)
            log.push_back(Answered(needed[i], static_cast<std::int64_t>(i) * kFrameGapMs));
    }
    std::size_t At(const std::string& name) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (sim::FrameName(log[i]) == name) return i;
        ADD_FAILURE() << name << " is not in the log";
        return 0;
    }
    // A copy of the frame at `i` arrives `afterMs` after it and has its
    // whole answer; the frames behind it come that much later.
    ReceivedFrame& Again(std::size_t i, std::int64_t afterMs) {
        const ReceivedFrame copy = Answered(Needed(log[i].bytes), log[i].atMs + afterMs);
        for (std::size_t k = i + 1; k < log.size(); ++k) Shift(log[k], afterMs + kFrameGapMs);
        return *log.insert(log.begin() + static_cast<std::ptrdiff_t>(i) + 1, copy);
    }
    // The radio's thread was held: it read the frame at `i` `ms` late, and
    // so the frames behind it.
    void Hold(std::size_t i, std::int64_t ms) {
        for (std::size_t k = i; k < log.size(); ++k) Shift(log[k], ms);
    }
    // Two copies of the read at `i` that the radio read together: both
    // answers went out behind both echoes.
    void ReadTogether(std::size_t i) {
        ReceivedFrame& second = Again(i, 0);
        second.bytesToAnswerEnd = 4 + 4 + 22 + 22;
        AnswerOutAfter(second, 52);
        ReceivedFrame& first = log[i];
        first.bytesToAnswerEnd = 4 + 4 + 22;
        AnswerOutAfter(first, 30);
    }
    const NeededFrame& Needed(const bench::Bytes& bytes) const {
        for (const NeededFrame& frame : needed)
            if (frame.bytes == bytes) return frame;
        ADD_FAILURE() << "a frame the transfer does not have";
        return needed.front();
    }
    // The read-back of a write: every block from `from` on, before END.
    void ReadBack(int from) {
        const NeededFrames reads = bench::FullTransferFrames(false, RadioImage{});
        std::int64_t at = log.back().atMs;
        Log back;
        for (const NeededFrame& r : reads)
            if (r.name[0] == 'R' && r.bytes[1] * 256 + r.bytes[2] >= from) {
                back.push_back(Answered(r, at));
                at += kFrameGapMs;
            }
        log.back() = Answered(needed.back(), at);
        log.insert(log.end() - 1, back.begin(), back.end());
    }
    bench::FrameCheck Check() const {
        const std::uint64_t framed = std::accumulate(log.begin(), log.end(), std::uint64_t{0},
                                                     [](std::uint64_t n, const auto& f) { return n + f.bytes.size(); });
        return bench::CheckFrames(needed, log, framed + bytesIn, write, kStartMs);
    }
};

struct Case {
    const char* what;
    bool write;
    std::function<void(Transfer&)> make;
    const char* fault;  // a part of the fault; empty: the log passes
    std::size_t sentAgain = 0;
    std::size_t askedAgain = 0;
    std::size_t readBack = 0;
};

// The read-back of a write whose block W 0200 came again after a time-out:
// from the block before it to the last.
constexpr std::size_t kReadBackFrom01F0 = (kLastBlockAddress - 0x01F0) / 16 + 1;

const Case kCases[] = {
    {"a read, each frame once", false, [](Transfer&) {}, ""},
    {"a write, each frame once", true, [](Transfer&) {}, ""},
    {"a repeat after no answer", false,
     [](Transfer& t) {
         const std::size_t i = t.At("R 0100");
         Unanswered(t.log[i]);
         t.Again(i, 300);
     },
     "", 1},
    {"a repeat after an answer a byte too long", false,
     [](Transfer& t) {
         ReceivedFrame& f = t.log[t.At("R 0100")];
         ++f.replyBytes;
         ++f.bytesToAnswerEnd;
         t.Again(t.At("R 0100"), 300);
     },
     "", 1},
    // R 00F0's first answer was a byte too long; its copy's answer, which
    // went out behind that copy's echo, let the program send R 0100.
    {"a repeat sooner than the time-out behind a frame that came again", false,
     [](Transfer& t) {
         ReceivedFrame& f = t.log[t.At("R 00F0")];
         ++f.replyBytes;
         ++f.bytesToAnswerEnd;
         t.Again(t.At("R 00F0"), 300);
         const std::size_t i = t.At("R 0100");
         Unanswered(t.log[i]);
         t.Again(i, 190);
     },
     "R 0100 sent again 190 ms after the one before and 285 ms after the program could first have sent that one"},
    {"a repeat after a late answer, the copy in after it", false,
     [](Transfer& t) {
         AnswerOutAfter(t.log[t.At("R 0100")], 310);
         t.Again(t.At("R 0100"), 330);
     },
     "", 1},
    // R 00F0's answer began to go out at 2*60 + 25 (R 0100 came in at 180):
    // the program's time-out cannot send R 0100 again before 445.
    {"a repeat after no answer, 300 ms after the program could first have sent the one before", false,
     [](Transfer& t) {
         const std::size_t i = t.At("R 0100");
         Unanswered(t.log[i]);
         t.Again(i, 265);
     },
     "", 1},
    {"a repeat after no answer, 299 ms after the program could first have sent the one before", false,
     [](Transfer& t) {
         const std::size_t i = t.At("R 0100");
         Unanswered(t.log[i]);
         t.Again(i, 264);
     },
     "R 0100 sent again 264 ms after the one before and 299 ms after the program could first have sent that one, "
     "sooner than its reply time-out of 300 ms: a frame the transfer does not need"},
    {"a repeat after an answer with a stray byte in front of it", false,
     [](Transfer& t) {
         ReceivedFrame& f = t.log[t.At("R 0100")];
         ++f.bytesToAnswerEnd;
         ++f.answerEndMs;
         t.Again(t.At("R 0100"), 300);
     },
     "", 1},
    // The radio's thread was held: it read the program's time-out repeat
    // together with the first copy (both when the time-out had passed), and
    // its answers to both went out behind both echoes, where the program
    // drops them; its next time-out sends a third copy.
    {"repeats after a held radio that read two copies at once", false,
     [](Transfer& t) {
         const std::size_t i = t.At("R 0100");
         t.Hold(i, 280);
         t.ReadTogether(i);
         t.Again(i + 1, 300);
     },
     "", 2},
    // The program's second time-out comes no sooner than two after it could
    // first have sent the frame.
    {"a third copy sooner than the time-out after the second", false,
     [](Transfer& t) {
         const std::size_t i = t.At("R 0100");
         t.Hold(i, 280);
         t.ReadTogether(i);
         t.Again(i + 1, 250);
     },
     "R 0100 sent again 250 ms after the one before and 265 ms after the program could first have sent that one"},
    // The radio read the first copy late: its answer was still going out
    // when the program's time-out sent the next one.
    {"a repeat after a held radio, in before the answer was out", false,
     [](Transfer& t) {
         t.Hold(t.At("R 0100"), 260);
         t.Again(t.At("R 0100"), 20);
     },
     "", 1},
    // The same copies without the radio held: the program sent the frame
    // twice within its time-out.
    {"a copy at once behind the first", false, [](Transfer& t) { t.ReadTogether(t.At("R 0100")); },
     "R 0100 sent again 0 ms after the one before and 35 ms after the program could first have sent that one, "
     "sooner than its reply time-out of 300 ms"},
    {"a copy 5 ms behind the first", false, [](Transfer& t) { t.Again(t.At("R 0100"), 5); },
     "R 0100 sent again 5 ms after the one before and 40 ms after"},
    {"a copy 20 ms behind the first, in before its answer was out", false,
     [](Transfer& t) { t.Again(t.At("R 0100"), 20); }, "R 0100 sent again 20 ms after the one before and 55 ms after"},
    {"PROGRAM twice at once", false, [](Transfer& t) { t.ReadTogether(0); },
     "PROGRAM sent again 0 ms after the one before and 0 ms after"},
    {"PROGRAM again after no answer", false,
     [](Transfer& t) {
         Unanswered(t.log[0]);
         t.Again(0, 300);
     },
     "", 1},
    {"a write block the radio asked for again, sent again at once", true,
     [](Transfer& t) {
         ReceivedFrame& f = t.log[t.At("W 0200")];
         f.askedAgain = true;
         t.Again(t.At("W 0200"), 24);
     },
     "", 0, 1},
    {"a write block the radio asked for again, in before the 0x0A went out", true,
     [](Transfer& t) {
         ReceivedFrame& f = t.log[t.At("W 0200")];
         f.askedAgain = true;
         t.Again(t.At("W 0200"), 10);
     },
     "W 0200 sent again 10 ms after the one before and 48 ms after"},
    {"the next write block behind a 0x0A", true, [](Transfer& t) { t.log[t.At("W 0200")].askedAgain = true; },
     "W 0210 sent where the radio had asked for W 0200 again"},
    {"a read-back behind a 0x0A", true,
     [](Transfer& t) {
         t.log[t.At("W 0200")].askedAgain = true;
         t.log.erase(t.log.begin() + static_cast<std::ptrdiff_t>(t.At("W 0200")) + 1,
                     t.log.begin() + static_cast<std::ptrdiff_t>(t.At("END")));
         t.ReadBack(0x01F0);
     },
     "R 01F0 sent where the radio had asked for W 0200 again"},
    {"a write block the radio asked for again, then a read-back", true,
     [](Transfer& t) {
         t.log[t.At("W 0200")].askedAgain = true;
         t.Again(t.At("W 0200"), 24);
         t.ReadBack(0x01F0);
     },
     "R 01F0 sent where END was due"},
    {"a write block sent again after no answer, then the read-back", true,
     [](Transfer& t) {
         Unanswered(t.log[t.At("W 0200")]);
         t.Again(t.At("W 0200"), 300);
         t.ReadBack(0x01F0);
     },
     "", 1, 0, kReadBackFrom01F0},
    {"a write block sent again after no answer, no read-back", true,
     [](Transfer& t) {
         Unanswered(t.log[t.At("W 0200")]);
         t.Again(t.At("W 0200"), 300);
     },
     "END sent where R 01F0 was due"},
    {"a repeat 250 ms after an on-time answer", false,
     [](Transfer& t) { t.Again(t.At("R 0100"), 26 + 250); },
     "R 0100 sent again 250 ms after the whole answer to the one before, which took 26 ms"},
    // Answers near the reply time-out that still came within it.
    {"a repeat after an answer that took 250 ms", false,
     [](Transfer& t) {
         AnswerOutAfter(t.log[t.At("R 0100")], 250);
         t.Again(t.At("R 0100"), 280);
     },
     "R 0100 sent again 30 ms after the whole answer to the one before, which took 250 ms"},
    {"a repeat after an answer that took 299 ms", false,
     [](Transfer& t) {
         AnswerOutAfter(t.log[t.At("R 0100")], 299);
         t.Again(t.At("R 0100"), 330);
     },
     "R 0100 sent again 31 ms after the whole answer to the one before, which took 299 ms"},
    {"a repeat at once after an on-time answer", false,
     [](Transfer& t) { t.Again(t.At("R 0100"), 27); }, "R 0100 sent again 1 ms after the whole answer"},
    {"a write block sent again 250 ms after its acknowledgement", true,
     [](Transfer& t) { t.Again(t.At("W 0200"), 23 + 250); }, "W 0200 sent again 250 ms after"},
    {"a skipped block", false,
     [](Transfer& t) { t.log.erase(t.log.begin() + static_cast<std::ptrdiff_t>(t.At("R 0100"))); },
     "R 0110 sent where R 0100 was due"},
    {"a stray byte from the program", false, [](Transfer& t) { t.bytesIn = 1; }, "a byte sent belongs to no frame"},
    {"a frame after END", false, [](Transfer& t) { t.log.push_back(t.log[t.At("R 0100")]); },
     "R 0100 sent after END"},
    {"a transfer without END", true, [](Transfer& t) { t.log.pop_back(); }, "the transfer ended without END"},
};

TEST(FrameRule, TellsTheRepeatsACorrectProgramMakesFromNeedlessOnes) {
    for (const Case& c : kCases) {
        Transfer t(c.write);
        c.make(t);
        const bench::FrameCheck check = t.Check();
        if (*c.fault == '\0') {
            EXPECT_EQ(check.fault, "") << c.what;
        } else {
            EXPECT_NE(check.fault.find(c.fault), std::string::npos) << c.what << ": " << check.fault;
            continue;
        }
        EXPECT_EQ(check.sentAgain, c.sentAgain) << c.what;
        EXPECT_EQ(check.askedAgain, c.askedAgain) << c.what;
        EXPECT_EQ(check.readBack, c.readBack) << c.what;
    }
}

}  // namespace
}  // namespace k26
