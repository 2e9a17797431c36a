/*
 * Turns a DdeFrame into bytes and back. Both directions apply the same bounds, so what
 * encodeDdeFrame produces is accepted by decodeDdeFrame, up to 66349 bytes a frame. The decoder
 * keeps no state: the caller holds the gathered bytes, calls again when more have come and removes
 * `used` bytes after a complete frame.
 */
#include "platform/ipc/dde_frames.h"

#include <algorithm>
#include <cstring>

namespace pl::ipc {
namespace {

constexpr std::uint32_t kMagic = 0x31445659;  // "YVD1"

// Header: magic (4), kind (1), status (1), service, topic, item and format
// lengths (1 each), reserved (2, zero), data length (4); little-endian.
struct Lengths {
  std::size_t service, topic, item, format, data;
};

// Low byte first whatever the machine's own order: kMagic goes out as 59 56 44 31.
void putWord(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

std::uint32_t word(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  // Without the cast a byte from 0x80 up could be negative, and its sign bits would overwrite the
  // higher bytes. The bytes 00 00 01 00 give 65536, the largest data length allowed.
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
  return v;
}

// Right only while the kinds are numbered without a gap and advise stays the last.
bool knownKind(unsigned k) {
  return k >= static_cast<unsigned>(DdeKind::connect) &&
         k <= static_cast<unsigned>(DdeKind::advise);
}

bool knownStatus(unsigned s) { return s <= static_cast<unsigned>(DdeStatus::busy); }

bool withinBounds(const Lengths& l) {
  return l.service <= kDdeLongestName && l.topic <= kDdeLongestName && l.item <= kDdeLongestName &&
         l.format <= kDdeLongestFormat && l.data <= kDdeLongestData;
}

}  // namespace

std::string encodeDdeFrame(const DdeFrame& f) {
  const Lengths l{f.service.size(), f.topic.size(), f.item.size(), f.format.size(), f.data.size()};
  // Must come before the lengths are narrowed to a byte each: a name of 256 bytes would be written
  // with length 0.
  if (!withinBounds(l) || !knownKind(static_cast<unsigned>(f.kind)) ||
      !knownStatus(static_cast<unsigned>(f.status)))
    return {};
  std::string out;
  out.reserve(kDdeHeaderBytes + l.service + l.topic + l.item + l.format + l.data);
  putWord(out, kMagic);
  out.push_back(static_cast<char>(f.kind));
  out.push_back(static_cast<char>(f.status));
  // A request for item "abc" in format "TEXT" writes 0, 0, 3, 4 here and a data length of 0, which
  // makes a frame of 23 bytes.
  for (std::size_t n : {l.service, l.topic, l.item, l.format}) out.push_back(static_cast<char>(n));
  out.append(2, '\0');
  putWord(out, static_cast<std::uint32_t>(l.data));
  out += f.service;
  out += f.topic;
  out += f.item;
  out += f.format;
  out += f.data;
  return out;
}

DdeRead decodeDdeFrame(std::string_view b, DdeFrame& f, std::size_t& used) {
  used = 0;
  // Whatever of the header is there is checked at once, so garbage is
  // known as garbage without waiting for more of it.
  const std::size_t have = std::min(b.size(), kDdeHeaderBytes);
  char magic[4];
  for (int k = 0; k < 4; ++k) magic[k] = static_cast<char>((kMagic >> (8 * k)) & 0xFF);
  // Empty input compares zero bytes, passes the tests below and comes out as incomplete.
  if (std::memcmp(b.data(), magic, std::min<std::size_t>(have, 4)) != 0) return DdeRead::bad;
  if (have > 4 && !knownKind(static_cast<unsigned char>(b[4]))) return DdeRead::bad;
  if (have > 5 && !knownStatus(static_cast<unsigned char>(b[5]))) return DdeRead::bad;
  // The name lengths in bytes 6 to 8 need no such test, since a byte cannot exceed
  // kDdeLongestName.
  if (have > 9 && static_cast<unsigned char>(b[9]) > kDdeLongestFormat) return DdeRead::bad;
  if (have > 10 && b[10] != 0) return DdeRead::bad;
  if (have > 11 && b[11] != 0) return DdeRead::bad;
  if (have < kDdeHeaderBytes) return DdeRead::incomplete;
  const Lengths l{static_cast<unsigned char>(b[6]), static_cast<unsigned char>(b[7]),
                  static_cast<unsigned char>(b[8]), static_cast<unsigned char>(b[9]), word(b, 12)};
  // An oversized data length is refused here, before the caller is told to wait for a body of that
  // size.
  if (!withinBounds(l)) return DdeRead::bad;
  const std::size_t total = kDdeHeaderBytes + l.service + l.topic + l.item + l.format + l.data;
  if (b.size() < total) return DdeRead::incomplete;
  // The caller's frame is touched only from here on, once all its bytes are there.
  f.kind = static_cast<DdeKind>(b[4]);
  f.status = static_cast<DdeStatus>(b[5]);
  std::size_t at = kDdeHeaderBytes;
  auto take = [&](std::size_t n) {
    std::string s(b.substr(at, n));
    at += n;
    return s;
  };
  f.service = take(l.service);
  f.topic = take(l.topic);
  f.item = take(l.item);
  f.format = take(l.format);
  f.data = take(l.data);
  used = total;
  return DdeRead::complete;
}

}  // namespace pl::ipc
