/*
 * Builds the outgoing protocol frames and recognises the radio's replies to them. Header lays out
 * a lead byte, the address high byte first and a one-byte length. WriteBlockFrame appends image
 * data, a zero placeholder and the ACK, then fills the placeholder with PutBlockChecksum. Every
 * reply test skips the `s` echo bytes and checks the exact length before it reads a field.
 * IsReadReply and IsPasswordBlock both go through IsBlockReply, which checks the same checksum
 * range that a write frame fills.
 */
#include "link/frames.h"

#include <algorithm>

namespace k26 {
namespace {

// Adds in an unsigned and keeps the low eight bits, so 0x80 plus 0x90 gives 0x110 and then 0x10.
std::uint8_t Sum(ByteView bytes) {
    unsigned sum = 0;
    for (std::uint8_t v : bytes) sum += v;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

// Length keeps only its low byte: address 0x0140 and length 16 give lead, 0x01, 0x40, 0x10, while
// a length of 256 would give 0x00.
Frame Header(std::uint8_t lead, int address, int length) {
    return {lead, static_cast<std::uint8_t>((address >> 8) & 0xFF), static_cast<std::uint8_t>(address & 0xFF),
            static_cast<std::uint8_t>(length & 0xFF)};
}

}  // namespace

// The checksum sits second to last, ahead of the ACK, so the sum covers first through n-3. A frame
// too short for that range, or a `first` past it, is left unchanged. For a 22-byte write frame
// with first = 1, bytes 1 to 19 are summed into byte 20.
void PutBlockChecksum(std::span<std::uint8_t> frame, std::size_t first) {
    const std::size_t n = frame.size();
    if (n < 2 || first > n - 2) return;
    frame[n - 2] = Sum(frame.subspan(first, n - 2 - first));
}

bool BlockChecksumOk(ByteView received, std::size_t first) {
    const std::size_t n = received.size();
    // Uses the same bounds as PutBlockChecksum, but a range it cannot take counts as a failed
    // check.
    if (n < 2 || first > n - 2) return false;
    return Sum(received.subspan(first, n - 2 - first)) == received[n - 2];
}

Frame ProgramFrame() { return Frame(kProgramCommand.begin(), kProgramCommand.end()); }
Frame IdentifyFrame() { return Frame{kIdentifyRequest}; }
Frame EndFrame() { return Frame(kEndCommand.begin(), kEndCommand.end()); }

Frame ReadRequestFrame(int address, int length) { return Header(kReadRequestLead, address, length); }

Frame WriteBlockFrame(const RadioImage& image, int address, int length) {
    const auto data = image.Range(address, length);
    // An empty frame marks a non-positive length or a range the image could not supply in full.
    if (length <= 0 || data.size() != static_cast<std::size_t>(length)) return {};
    Frame frame = Header(kBlockLead, address, length);
    frame.insert(frame.end(), data.begin(), data.end());
    frame.push_back(0);  // checksum
    frame.push_back(kAck);
    // Starting at 1 leaves the 'W' lead out of the sum and takes in the address, the length and
    // the data.
    PutBlockChecksum(frame, 1);
    return frame;
}

// Exactly one byte may follow the echo; any extra byte fails the test.
bool IsAckReply(ByteView b, std::size_t s) { return b.size() == s + 1 && b[s] == kAck; }

bool IsRepeatReply(ByteView b, std::size_t s) { return b.size() == s + 1 && b[s] == kRepeatRequest; }

bool EchoMatches(ByteView b, ByteView sent) {
    return b.size() >= sent.size() && std::equal(sent.begin(), sent.end(), b.begin());
}

bool IsProgramAck(ByteView b, std::size_t s, const std::optional<ProgramAckPair>& letters) {
    // Exactly three bytes after the echo: two letters, then the ACK.
    if (b.size() != s + 3 || b[s + 2] != kAck) return false;
    if (letters) return b[s] == (*letters)[0] && b[s + 1] == (*letters)[1];
    return IsAckLetter(b[s]) && IsAckLetter(b[s + 1]);
}

bool IsBlockReply(ByteView b, std::size_t s, int address, int length) {
    const std::size_t n = b.size();
    if (n <= s || b[s] != kBlockLead) return false;
    // The shortest block accepted carries 16 data bytes: a 4-byte header, 16 data bytes, the
    // checksum and the ACK.
    if (n < s + 22) return false;
    const int gotAddress = b[s + 1] * 256 + b[s + 2];
    const int gotLength = b[s + 3];
    if (gotAddress != address || gotLength != length) return false;
    // The total length must match the length byte: with a 4-byte echo and 16 data bytes, n must be
    // 26.
    if (n != s + static_cast<std::size_t>(gotLength) + 6) return false;
    if (b[n - 1] != kAck) return false;
    // Starts after the echo and the lead, which is the same range a write frame sums from index 1.
    return BlockChecksumOk(b, s + 1);
}

bool IsReadReply(ByteView b, std::size_t s, int curAddress, int readBlockLen) {
    return IsBlockReply(b, s, curAddress, readBlockLen);
}

bool IsPasswordBlock(ByteView b, std::size_t s, int readBlockLen) {
    return IsBlockReply(b, s, kPasswordBlockAddress, readBlockLen);
}

}  // namespace k26
