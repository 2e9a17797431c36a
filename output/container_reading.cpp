// Reading the picture of a container slot from the file read whole: seeks
// and reads count from the start of the picture and follow its chain.
#include <algorithm>

#include "base/engine_reset.h"
#include "output/container_chains.h"

namespace {

namespace ct = yv::containers;

// Links followed since the picture was opened or last sought in: a chain
// that does not loop passes each data block of the file at most once, so
// it follows fewer links than the file has data blocks.
std::int64_t Links_Followed = 0;
void resetLinks() { Links_Followed = 0; }
YV_ENGINE_RESET_HOOK(resetLinks);

bool wordAt(const Picture_File& file, std::uint64_t at, std::int32_t& value) {
  if (at > file.bytes.size() || file.bytes.size() - at < 4) return false;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(file.bytes[static_cast<std::size_t>(at) + i]);
  value = static_cast<std::int32_t>(v);
  return true;
}

std::uint64_t blocksIn(const Picture_File& file) {
  return (file.bytes.size() + kContainerBlockBytes - 1) / kContainerBlockBytes;
}

// True for a block that starts inside the file.
bool inFile(const Picture_File& file, std::int64_t block) {
  return block >= 1 && static_cast<std::uint64_t>(ct::blockStart(block)) < file.bytes.size();
}

// From the link at the end of the block that holds at, to the start of the
// next block. A link of 0 (the chain ends early) fails without a message,
// a link out of the file or one too many (a loop) with one.
bool follow(const Picture_File& file, std::uint64_t& at) {
  const std::uint64_t block = at / kContainerBlockBytes;
  std::int32_t link = 0;
  if (!wordAt(file, block * kContainerBlockBytes + ct::kLinkAt, link)) {
    ct::showChainLeavesFile(Picture_Container.readSlot);
    return false;
  }
  if (link == 0) return false;
  if (!inFile(file, link)) {
    ct::showChainLeavesFile(Picture_Container.readSlot);
    return false;
  }
  if (static_cast<std::uint64_t>(++Links_Followed) + 1 >= blocksIn(file)) {
    ct::showChainLoops(Picture_Container.readSlot);
    return false;
  }
  at = static_cast<std::uint64_t>(ct::blockStart(link));
  return true;
}

void placeAt(Picture_File& file, std::uint64_t at) {
  Picture_Container.position = static_cast<std::int64_t>(at);
  file.position = static_cast<std::size_t>(at);
}

}  // namespace

bool imgContainerOpenImage(Picture_File& file) {
  Picture_Container_State& c = Picture_Container;
  if (c.reading == 0) return true;
  std::int32_t first = 0;
  if (!ct::slotInRange(c.readSlot) || !wordAt(file, 4ull * c.readSlot, first) || first < 1)
    return false;
  if (!inFile(file, first)) {
    ct::showChainLeavesFile(c.readSlot);
    return false;
  }
  c.base = ct::blockStart(first);
  Links_Followed = 0;
  placeAt(file, static_cast<std::uint64_t>(c.base));
  return true;
}

bool imgContainerSeek(Picture_File& file, std::uint32_t offset) {
  if (Picture_Container.reading == 0) return file.seek(offset);
  std::uint64_t at = static_cast<std::uint64_t>(Picture_Container.base);
  std::uint64_t remaining = offset;
  Links_Followed = 0;
  for (;;) {
    const std::uint64_t step = std::min<std::uint64_t>(remaining, kContainerDataBytes);
    at += step;
    remaining -= step;
    if (remaining == 0) break;
    if (!follow(file, at)) return false;
  }
  placeAt(file, at);
  return true;
}

std::size_t imgContainerRead(void* data, std::size_t size, std::size_t count, Picture_File& file) {
  const std::size_t total = size * count;
  if (Picture_Container.reading == 0) return size == 0 ? 0 : file.read(data, total) / size;
  auto* out = static_cast<unsigned char*>(data);
  std::uint64_t at = static_cast<std::uint64_t>(Picture_Container.position);
  std::size_t done = 0;
  while (done < total) {
    const std::uint64_t inBlock = at % kContainerBlockBytes;
    if (inBlock >= static_cast<std::uint64_t>(kContainerDataBytes)) {
      if (!follow(file, at)) return 0;
      continue;
    }
    const std::size_t n = std::min<std::size_t>(
        total - done, static_cast<std::size_t>(kContainerDataBytes - inBlock));
    placeAt(file, at);
    if (file.read(out + done, n) != n) return 0;  // the file ends inside the block
    at += n;
    done += n;
  }
  placeAt(file, at);
  return 1;
}
