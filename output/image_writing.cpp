// Writing a picture as the current output format: BMP, or TIFF into a file
// of its own or into a slot of a picture container. A file that cannot be
// written whole is never left as if it were good: a plain file is replaced
// only once complete, a container slot names the picture only once it is.
#include <cerrno>
#include <new>
#include <string>

#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/safe_replace.h"
#include "base/system_hooks.h"
#include "output/image_settings.h"
#include "output/image_writers.h"
#include "output/picture_containers.h"

YV_ENGINE_RECORD(Image_Writer_State, Image_Writer);

namespace {

constexpr const char* kMemoryCaption = "Memory Allocation Error";
constexpr unsigned kMemoryStyle = yv::box::SystemModal | yv::box::IconStop;

// A failure is shown, or counted while the writer is quiet.
bool quiet() {
  if (Image_Writer.quietErrors < 1) return false;
  ++Image_Writer.quietErrors;
  return true;
}
void report(const std::string& text, const char* caption, unsigned style) {
  if (!quiet()) yv::above::showBox(text, caption, style);
}
void reportNoData() {
  report("Couldn't allocate data for image dump", kMemoryCaption, kMemoryStyle);
}
void reportNotOpened(const char* name) {
  report(std::string("Could not open ") + name + " for writing", "", yv::box::IconExclamation);
}

// Errors of a file that could not be made at all, against those of a write
// that began and did not finish (a full disk): the one is told as a file
// that could not be opened, the other with the system's reason.
bool notOpened(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EISDIR:
    case EINVAL:
    case ENOENT:
    case ENOTDIR:
    case EROFS:
    case ENAMETOOLONG:
    case ELOOP:
    case ETXTBSY: return true;
    default: return false;
  }
}
void reportFailure(int error, const char* name) {
  if (notOpened(error)) return reportNotOpened(name);
  if (error == ENOMEM) return reportNoData();
  if (!quiet()) yv::above::reportWriteError(error, name);
}

// The description must tell the picture as it is: the layout the file is
// written in is the bitmap's own.
bool describes(const Image_Description& d, const Raster_Bitmap& b) {
  const bool samples = d.bitsPerPixel == 24
                           ? d.bitsPerSample == 8 && d.samplesPerPixel == 3
                           : d.bitsPerSample == d.bitsPerPixel && d.samplesPerPixel == 1;
  const bool depth = b.bitCount == 1 || b.bitCount == 4 || b.bitCount == 8 || b.bitCount == 24;
  return !b.empty() && depth && samples && d.bitsPerPixel == b.bitCount && d.width == b.width &&
         d.height == b.height && d.rowBytes == imgRowBytes(b.bitCount, b.width) &&
         b.bits.size() >= static_cast<std::size_t>(d.rowBytes) * static_cast<std::size_t>(d.height);
}

int writeTiffFile(const std::string& bytes, const char* name) {
  return yv::writeWholeFileQuietly(name, bytes);
}

// Into the container slot; the errno of a failure (EINVAL when it cannot
// be opened at all).
int writeTiffSlot(const std::string& bytes, const char* name, int slot) {
  errno = 0;
  std::FILE* file = imgContainerOpenWrite(name, slot);
  if (file == nullptr) return errno != 0 && notOpened(errno) ? errno : EINVAL;
  const std::size_t put = imgContainerWrite(bytes.data(), 1, bytes.size(), file);
  int error = put == bytes.size() ? 0 : (errno != 0 ? errno : EIO);
  imgContainerClose(file);
  if (Picture_Container.failed != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

}  // namespace

void Begin_Image_Error_Count() { Image_Writer.quietErrors = 1; }

int Take_Image_Error_Count() {
  const int count = Image_Writer.quietErrors;
  Image_Writer.quietErrors = 0;
  return count;
}

Image_Description imgDescribeBitmap(const Raster_Bitmap& bitmap, int slot) {
  Image_Description d;
  d.headerWidth = d.width = bitmap.width;
  d.headerHeight = d.height = bitmap.height;
  d.bitCount = static_cast<std::int16_t>(bitmap.bitCount);
  d.rowBytes = static_cast<int>(imgRowBytes(bitmap.bitCount, bitmap.width));
  d.imageSize = d.rowBytes * d.height;
  d.bitsPerPixel = bitmap.bitCount;
  d.samplesPerPixel = bitmap.bitCount == 24 ? 3 : 1;
  d.bitsPerSample = bitmap.bitCount == 24 ? 8 : bitmap.bitCount;
  d.slot = slot;
  return d;
}

bool imgWriteImageFile(const Raster_Bitmap& bitmap, const char* name, const Image_Description& d) {
  if (name == nullptr || *name == '\0') return false;
  if (!describes(d, bitmap)) {
    reportNoData();
    return false;
  }
  if (d.slot >= kContainerSlots) {
    report("Picture slot " + std::to_string(d.slot) + " of " + name + " is outside 0 to 126", "",
           yv::box::IconExclamation);
    return false;
  }
  int error = 0;
  try {
    // The writer's own copy of the pixels: the TIFF writer turns them into
    // red-green-blue order.
    std::vector<std::uint8_t> buffer(
        bitmap.bits.begin(),
        bitmap.bits.begin() + static_cast<std::ptrdiff_t>(d.rowBytes) * d.height);
    const Palette_Words palette =
        d.bitsPerPixel < 24 ? imgPaletteWords(bitmap, d.bitsPerSample) : Palette_Words{};
    // A container slot always takes a TIFF picture: a BMP file of the
    // container's name would replace every picture the container holds.
    if (Image_Settings.outputFormat != kImageFormatTiff && d.slot < 0) {
      error = imgWriteBmp(buffer, name, d, palette);
      if (error == ENOMEM) {
        report("Unable to allocate colourtable", kMemoryCaption, kMemoryStyle);
        return false;
      }
    } else {
      const std::string bytes = imgTiffFileBytes(buffer, d, palette, Image_Writer);
      error = d.slot < 0 ? writeTiffFile(bytes, name) : writeTiffSlot(bytes, name, d.slot);
    }
  } catch (const std::bad_alloc&) {
    reportNoData();
    return false;
  }
  if (error != 0) reportFailure(error, name);
  return error == 0;
}
