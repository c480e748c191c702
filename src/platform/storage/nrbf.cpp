/*
 * Frames one text as a fixed run of bytes and unpacks it again. `WriteString` appends length, text
 * and end mark to the constant opening, and `ReadString` accepts only that layout.
 */
#include "platform/storage/nrbf.h"

#include <cstdint>

namespace Veldra::Nrbf {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix counts the zero bytes in; as a plain C string this would end before its first
// byte.
constexpr std::string_view Opening =
    "\x00"                 // The header record:
    "\x01\x00\x00\x00"     // root object 1,
    "\xFF\xFF\xFF\xFF"     // no header array,
    "\x01\x00\x00\x00"     // version 1
    "\x00\x00\x00\x00"     // point 0.
    "\x06"                 // A string record
    "\x01\x00\x00\x00"sv;  // that is object 1.
constexpr char MessageEnd = 0x0B;

// A length is written seven bits to the byte, low bits first.
constexpr int BitsPerLengthByte = 7;
constexpr int MaxLengthBytes = 5;
constexpr uint8_t MoreFollows = 0x80;

// Shortens the caller's view as it reads. AC 02 gives 0x2C + (2 << 7) = 300; running out of bytes,
// or a fifth byte that still says more follows, gives nothing.
std::optional<uint64_t> TakeLength(std::string_view& bytes) {
    uint64_t length = 0;
    for (int i = 0; i < MaxLengthBytes && !bytes.empty(); ++i) {
        const auto byte = static_cast<uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        length |= static_cast<uint64_t>(byte & ~MoreFollows) << (i * BitsPerLengthByte);
        if (!(byte & MoreFollows)) return length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteString(std::string_view text) {
    if (text.size() > INT32_MAX) return std::nullopt;
    std::string bytes(Opening);
    size_t length = text.size();
    for (; length >= MoreFollows; length >>= BitsPerLengthByte) bytes += static_cast<char>(length | MoreFollows);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += MessageEnd;
    return bytes;
}

std::optional<std::string> ReadString(std::string_view bytes) {
    if (!bytes.starts_with(Opening)) return std::nullopt;
    bytes.remove_prefix(Opening.size());
    const std::optional<uint64_t> length = TakeLength(bytes);
    // The one byte past the text is the end mark, so `back` has a byte to look at even when the
    // text is empty.
    if (!length || bytes.size() != *length + 1 || bytes.back() != MessageEnd) return std::nullopt;
    return std::string(bytes.substr(0, *length));
}

}  // namespace Veldra::Nrbf
