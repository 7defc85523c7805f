#pragma once
// The frames of the serial programming protocol, the block checksum and the
// exact tests that recognise each reply. Every reply arrives behind the
// cable's echo of the frame just sent: the reply tests skip `s` echo bytes,
// and EchoMatches, which the engine applies before any of them, compares
// those bytes with the frame. A test fails as soon as the array is too short
// for a byte it looks at.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "link/program_ack.h"
#include "link/radio_image.h"

namespace k26 {

using ByteView = std::span<const std::uint8_t>;
using Frame = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kRepeatRequest = 0x0A;
inline constexpr std::uint8_t kIdentifyRequest = 0x02;
inline constexpr std::uint8_t kIdentReplyLead = 0x49;  // 'I'
inline constexpr std::uint8_t kReadRequestLead = 0x52;  // 'R'
inline constexpr std::uint8_t kBlockLead = 0x57;        // 'W': write frame and read reply
inline constexpr std::size_t kIdentReplyLength = 16;
// The block whose data bytes 12 to 15 hold the radio's programming password.
inline constexpr int kPasswordBlockAddress = 0x0040;

inline constexpr std::array<std::uint8_t, 7> kProgramCommand{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
inline constexpr std::array<std::uint8_t, 3> kEndCommand{'E', 'N', 'D'};

// Writes the sum (mod 256) of frame[first] .. frame[n-3] into frame[n-2].
void PutBlockChecksum(std::span<std::uint8_t> frame, std::size_t first);
// True when the sum of received[first] .. received[n-3] equals received[n-2].
bool BlockChecksumOk(ByteView received, std::size_t first);

Frame ProgramFrame();
Frame IdentifyFrame();
Frame EndFrame();
// 'R', address hi, lo, length.
Frame ReadRequestFrame(int address, int length);
// 'W', hi, lo, length, `length` bytes of the image from `address`, checksum,
// 0x06. Empty when the range is not inside the image.
Frame WriteBlockFrame(const RadioImage& image, int address, int length);

// True when `b` begins with exactly the bytes of `sent`: anything in front
// of the echo, or another echo, makes the whole array a malformed reply.
bool EchoMatches(ByteView b, ByteView sent);

// The reply tests; b is the whole received array, s the echo length.
bool IsAckReply(ByteView b, std::size_t s);
bool IsRepeatReply(ByteView b, std::size_t s);
// Two ASCII capitals (exactly `letters` when a pair is named), then 0x06.
bool IsProgramAck(ByteView b, std::size_t s, const std::optional<ProgramAckPair>& letters);
// A block reply of `length` data bytes for `address`: 'W', hi, lo, length,
// data, checksum, 0x06, nothing more.
bool IsBlockReply(ByteView b, std::size_t s, int address, int length);
// The reply to the read request of the current block.
bool IsReadReply(ByteView b, std::size_t s, int curAddress, int readBlockLen);
// The reply to the password-block request. Its length byte must be the
// length asked for, as in every other block reply.
bool IsPasswordBlock(ByteView b, std::size_t s, int readBlockLen);

}  // namespace k26
