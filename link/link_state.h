#pragma once
// The state of the radio link: the protocol step, the transfer's address
// range, the retry counters, the identification results that only the link
// keeps, the password typed in this run and the window of the link that is
// waiting for the user. One object, reached through Link(), so that every
// test starts from a fresh link.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace k26 {

// Transfer kinds (LinkMode).
inline constexpr std::int32_t kLinkIdle = 0;
inline constexpr std::int32_t kLinkRead = 1;
inline constexpr std::int32_t kLinkWrite = 2;
inline constexpr std::int32_t kLinkInfoRead = 3;

// Protocol steps (LinkState).
inline constexpr std::int16_t kStateIdle = 0;
inline constexpr std::int16_t kStateProgramSent = 1;
inline constexpr std::int16_t kStateIdentSent = 2;
inline constexpr std::int16_t kStatePasswordBlock = 3;
inline constexpr std::int16_t kStateBlocks = 4;
// After a write whose acknowledgements are in doubt, before its END: a block
// read back to compare, and a block that differed written again.
inline constexpr std::int16_t kStateCheckRead = 5;
inline constexpr std::int16_t kStateRewrite = 6;
inline constexpr std::int16_t kStateRestartEnd = 45;
inline constexpr std::int16_t kStateFinalEnd = 69;

// Sends of each frame before its step fails (the first send and two repeats).
inline constexpr std::int16_t kSendsPerStep = 3;
// How often the radio may ask for the same write frame again (0x0A) before
// the block counts as failed.
inline constexpr std::int16_t kMaxRepeatRequests = 10;
// Rounds of rewriting what the read-back found different before the write
// counts as failed.
inline constexpr std::int16_t kMaxRewriteRounds = 3;

// A window of the link that waits for the user; see link_interaction.h.
enum class InteractionKind { None, Message, RetryCancel, Password, EmbeddedInfo };
// What closing a message box leads to.
enum class AfterMessage { Nothing, FailTransfer, FinishTransfer };

using InteractionTicket = std::uint32_t;

struct PendingInteraction {
    InteractionKind Kind = InteractionKind::None;
    InteractionTicket Ticket = 0;
    AfterMessage Then = AfterMessage::Nothing;
    // The password bytes of the radio's block at 0x0040 while the password
    // dialog is open, to compare the new entry with; wiped when it closes.
    std::array<std::uint8_t, 4> RadioPassword{};
};

struct LinkGlobals {
    // Length of the frame last sent = echo bytes in front of its reply.
    std::int32_t SentLen = 0;
    // Address of the current block.
    std::int32_t CurAddress = 0;
    std::int32_t LinkMode = kLinkIdle;
    std::int32_t StartAddress = 0;
    std::int32_t EndAddress = 0;
    std::int32_t ReadBlockLen = 16;
    std::int32_t WriteBlockLen = 16;
    std::int16_t LastPercent = 0;
    std::int16_t LinkState = kStateIdle;

    std::int16_t ProgramRetries = 0;
    std::int16_t IdentRetries = 0;
    std::int16_t PasswordRetries = 0;
    // Sends left per block; element (CurAddress - StartAddress) / block length.
    std::vector<std::int16_t> BlockRetries;
    // Repeat requests (0x0A) the current write block may still get.
    std::int16_t RepeatRequestsLeft = 0;

    // The frame last sent: its echo must lead every reply.
    std::vector<std::uint8_t> SentFrame;
    // The frame of the block after the current one, built while the current
    // reply is awaited, so that an accepted reply is answered at once;
    // empty when none is built. NextFrameAddress is the block it is for.
    std::vector<std::uint8_t> NextFrame;
    std::int32_t NextFrameAddress = -1;
    // The block that holds the programming password was asked for and no
    // reply of another block has been taken since: until then whatever
    // arrives may be (part of) that block's reply, wherever it lands, and
    // the trace shows none of it but the echo. In a write that lasts until
    // the first read-back reply (write acknowledgements carry no address).
    // A new transfer keeps the flag: a late tail can still reach its first
    // replies.
    bool PasswordBlockAsked = false;
    // PROGRAM was acknowledged and no END since: Retry then begins with END.
    bool SessionOpen = false;
    // A frame went out through the port in this transfer: a port that fails
    // now has lost the connection rather than never worked.
    bool PortWorked = false;
    // A write frame went out in this write: from now on the radio may hold
    // part of the new data.
    bool WriteFrameSent = false;
    // The user was told so already (with the lost connection): the write's
    // failure text does not say it again.
    bool PartWriteTold = false;

    // Acknowledgements carry no address: after a time-out or a dropped
    // reply in a write, a late answer can stand in for a later block. From
    // this block address on the write is read back before its END; -1 while
    // every acknowledgement came in step.
    std::int32_t CheckFrom = -1;
    // The read-back: the blocks to read (kStateCheckRead) or, once read,
    // those that differed and are written again (kStateRewrite); the
    // position in the list; sends left for its frame; rounds so far.
    std::vector<std::int32_t> CheckBlocks;
    std::vector<std::int32_t> RewriteBlocks;
    std::size_t CheckPos = 0;
    std::int16_t CheckRetries = 0;
    std::int16_t RewriteRounds = 0;
    // The check's progress last shown; -1 when a pass begins.
    int LastCheckPercent = -1;
    // The read-back still found differences after the last round: the
    // write ends as a failure.
    bool WriteUnverified = false;

    // The model code byte of the last identification reply, normalised to
    // '0'..'7', and the band text taken when it was parsed.
    std::int16_t IdentModelCode = 0;
    std::string IdentBandText;

    // The programming password typed in this run (trimmed); held in memory
    // only: never written to a file, a log or a trace.
    std::string EnteredPassword;
    // 0 when the password dialog opens, -1 after its OK.
    std::int16_t PasswordDialogOk = 0;

    // Success flag of the conversion of the data into the image before a
    // write: set by the write command, cleared by a converter that fails.
    bool SetCommDataOk = false;

    // The two capital letters with which the radio answers PROGRAM, in front
    // of its 0x06, when the settings name them; nothing: any two capitals.
    std::optional<std::array<std::uint8_t, 2>> ProgramAckLetters;

    // The device the running transfer opened.
    std::string OpenedDevice;

    PendingInteraction Pending;
    InteractionTicket LastTicket = 0;
};

LinkGlobals& Link();
// Puts every field back to its start value (the program's start).
void ResetLinkState();

}  // namespace k26
