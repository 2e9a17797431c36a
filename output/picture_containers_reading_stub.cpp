// Container reading switched off: the stored picture is the file itself,
// seeks and reads are the file's own (reads count whole items, as fread
// does). The picture containers replace these.
#include "output/picture_containers.h"

bool imgContainerOpenImage(Picture_File& /*file*/) { return true; }

bool imgContainerSeek(Picture_File& file, std::uint32_t offset) { return file.seek(offset); }

std::size_t imgContainerRead(void* data, std::size_t size, std::size_t count, Picture_File& file) {
  if (size == 0) return 0;
  return file.read(data, size * count) / size;
}
