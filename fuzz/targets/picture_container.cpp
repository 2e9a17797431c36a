// A picture container file: the pictures of a few slots read through their
// chains with seeks and reads as the TIFF reader makes them, then a picture
// written into a slot of the file (its old chain used again as far as it is
// sound), which must read back as written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "output/picture_containers.h"
#include "output/picture_reading.h"

namespace {

// Reads the slot's picture in pieces, up to 64 kB, and seeks about in it.
void readSlot(const std::string& bytes, int slot) {
  Picture_File file;
  file.bytes = bytes;
  Picture_Container.reading = 1;
  Picture_Container.readSlot = slot;
  if (!imgContainerOpenImage(file)) return;
  char piece[4096];
  for (int i = 0; i < 16 && imgContainerRead(piece, 1, sizeof piece, file) == 1; ++i) {}
  for (const std::uint32_t at : {0u, 507u, 508u, 5000u, 0x7FFFFFFFu}) {
    if (imgContainerSeek(file, at)) imgContainerRead(piece, 4, 3, file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const int chosen = size > 0 ? data[0] % kContainerSlots : 0;
  for (const int slot : {0, 1, chosen}) readSlot(bytes, slot);
  Picture_Container = Picture_Container_State{};

  const std::string name = yv::fuzz::writeScratchFile("PICTURES.TTA", data, size);
  std::string picture(2100, '\0');
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7 + 1);
  std::FILE* file = imgContainerOpenWrite(name.c_str(), chosen);
  if (file == nullptr) return 0;
  imgContainerWrite(picture.data(), 1, picture.size(), file);
  imgContainerClose(file);
  std::fclose(file);
  const bool written = Picture_Container.failed == 0;

  Picture_File back;
  std::FILE* in = std::fopen(name.c_str(), "rb");
  if (in == nullptr) std::abort();
  for (int c; (c = std::fgetc(in)) != EOF;) back.bytes.push_back(static_cast<char>(c));
  std::fclose(in);
  Picture_Container.reading = 1;
  Picture_Container.readSlot = chosen;
  std::string read(picture.size(), '\0');
  // However damaged the old chains were, the new picture is whole.
  if (written && (!imgContainerOpenImage(back) ||
                  imgContainerRead(read.data(), 1, read.size(), back) != 1 || read != picture))
    std::abort();
  Picture_Container = Picture_Container_State{};
  return 0;
}
