// The two ways into the picture readers: by the file's extension (BMP,
// TIFF, JPEG) and by the file's first two bytes (BMP, else TIFF), the
// latter also reading a picture stored in a picture container.
#include <strings.h>

#include <cstdio>

#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "base/tracing.h"
#include "output/picture_containers.h"
#include "output/picture_reading.h"
#include "shell/command_line_files.h"

YV_ENGINE_RECORD(Picture_Reader_State, Picture_Reader);

namespace {

constexpr int kTypeBmp = 5, kTypeTiff = 6, kTypeJpeg = kFileTypeJpg;

// The picture type of the name: the file type of its extension, and TIFF
// for the four-letter extension too. The command line's last file type is
// left as it was: reading a picture is no file named to the program.
int pictureType(const std::string& name) {
  const int kept = Last_File_Type;
  int type = fileTypeOfName(name);
  Last_File_Type = kept;
  constexpr std::string_view kLongTiff = ".TIFF";
  if (type == kFileTypeUnknown && name.size() >= kLongTiff.size() &&
      ::strcasecmp(name.c_str() + name.size() - kLongTiff.size(), kLongTiff.data()) == 0)
    type = kTypeTiff;
  return type;
}

int readMark(Picture_File& file) {
  std::uint8_t mark[2] = {};
  if (imgContainerRead(mark, 2, 1, file) != 1) return 0;
  return mark[0] | mark[1] << 8;
}

Raster_Bitmap readTiff(Picture_File& file, const std::string& name, int mark) {
  bool swap = false;
  std::uint32_t ifd = 0;
  if (!imgTiffHeader(file, name.c_str(), mark, swap, ifd)) return {};
  return imgTiffReadDirectory(file, swap, ifd);
}

}  // namespace

Raster_Bitmap imgLoadFile(const std::string& name, int& status) {
  status = 0;
  Picture_Reader.jpegSizeKnown = 0;
  const int type = pictureType(name);
  Picture_File file;
  std::FILE* stream = yv::openFileStreamForReading(name);
  if (stream == nullptr) {
    ctracePrintf("Unable to open %s for reading", name.c_str());
    return {};
  }
  Raster_Bitmap bitmap;
  if (type == kTypeBmp || type == kTypeTiff) {
    char piece[65536];
    for (std::size_t n; (n = std::fread(piece, 1, sizeof piece, stream)) > 0;)
      file.bytes.append(piece, n);
    bitmap = type == kTypeBmp ? imgReadBmpFile(file) : readTiff(file, name, readMark(file));
  } else if (type == kTypeJpeg) {
    bitmap = imgReadJpeg(name.c_str());
  } else {
    ctracePrintf("Unsupported file type (%s)\n", name.c_str());
  }
  std::fclose(stream);
  return bitmap;
}

void imgPictureSize(const Raster_Bitmap& bitmap, int& width, int& height) {
  width = Picture_Reader.jpegSizeKnown != 0 ? Picture_Reader.jpegWidth : bitmap.width;
  height = Picture_Reader.jpegSizeKnown != 0 ? Picture_Reader.jpegHeight : bitmap.height;
}

Raster_Bitmap imgLoadPicture(const std::string& name) {
  Picture_File file;
  if (!yv::readWholeFile(name, file.bytes)) return {};
  if (!imgContainerOpenImage(file)) return {};
  constexpr int kBitmapMark = 0x4D42;  // "BM"
  const int mark = readMark(file);
  return mark == kBitmapMark ? imgReadBmpPicture(file) : readTiff(file, name, mark);
}
