#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/engine_reset.h"
#include "output/picture_containers.h"
#include "output/picture_messages.h"
#include "output/picture_reading.h"
#include "solids/facet_pass.h"

YV_ENGINE_RECORD(Tiff_Private_Words, Tiff_Words);

bool Picture_File::seek(std::uint32_t offset) {
  if (offset > bytes.size()) return false;
  position = offset;
  return true;
}

std::size_t Picture_File::read(void* out, std::size_t n) {
  const std::size_t got = std::min(n, bytes.size() - std::min(position, bytes.size()));
  if (got > 0) std::memcpy(out, bytes.data() + position, got);
  position += got;
  return got;
}

std::size_t imgReadWhatRemains(Picture_File& file, std::uint32_t offset, std::uint8_t* out,
                               std::size_t n) {
  // A read that does not fit fails whole; the file is sought back to where
  // it began before half as much is asked for.
  std::size_t done = 0;
  for (std::size_t piece = n; piece > 0 && done < n;) {
    piece = std::min(piece, n - done);
    if (imgContainerRead(out + done, piece, 1, file) == 1) {
      done += piece;
      continue;
    }
    if (!imgContainerSeek(file, offset + static_cast<std::uint32_t>(done))) break;
    piece /= 2;
  }
  return done;
}

namespace {

constexpr const char* kBadFile = "Bad TIFF file";

enum Tag : std::uint16_t {
  kImageWidth = 256,
  kImageLength = 257,
  kBitsPerSample = 258,
  kCompression = 259,
  kPhotometric = 262,
  kStripOffsets = 273,
  kSamplesPerPixel = 277,
  kRowsPerStrip = 278,
  kStripByteCounts = 279,
  kColorMap = 320,
};
enum Type : std::uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4 };

struct Entry {
  std::uint16_t tag = 0, type = 0;
  std::uint32_t count = 0;
  std::uint8_t value[4] = {};
};

std::uint32_t sizeOf(std::uint16_t type) { return type == kShort ? 2 : type == kLong ? 4 : 1; }

struct Reader {
  Picture_File& file;
  bool swap;
  std::uint32_t get(const std::uint8_t* p, std::uint32_t size) const {
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < size; ++i) {
      const std::uint32_t byte = p[swap ? i : size - 1 - i];
      v = (v << 8) | byte;
    }
    return v;
  }
  bool u16(std::uint32_t& v) {
    std::uint8_t b[2];
    if (imgContainerRead(b, 2, 1, file) != 1) return false;
    v = get(b, 2);
    return true;
  }
  bool u32(std::uint32_t& v) {
    std::uint8_t b[4];
    if (imgContainerRead(b, 4, 1, file) != 1) return false;
    v = get(b, 4);
    return true;
  }
  // The entry's first value, from the value field itself.
  std::uint32_t first(const Entry& e) const { return get(e.value, sizeOf(e.type)); }
  // All count values of the entry: in the value field when they fit in its
  // four bytes, else from the offset it holds. False when the file ends
  // first (so a count beyond the file allocates nothing).
  bool values(const Entry& e, std::vector<std::uint32_t>& out) {
    const std::uint32_t size = sizeOf(e.type);
    out.clear();
    if (static_cast<std::uint64_t>(e.count) * size <= 4) {
      for (std::uint32_t i = 0; i < e.count; ++i) out.push_back(get(e.value + i * size, size));
      return true;
    }
    // The file's length bounds what a stored picture holds too, and no
    // list may take more memory than a picture's pixels.
    const std::uint32_t offset = get(e.value, 4);
    const std::uint64_t bytes = static_cast<std::uint64_t>(e.count) * size;
    if (offset > file.bytes.size() || bytes > file.bytes.size() - offset ||
        bytes > static_cast<std::uint64_t>(kMostBitmapBytes) || !imgContainerSeek(file, offset))
      return false;
    out.resize(e.count);
    for (std::uint32_t& v : out) {
      std::uint8_t b[4];
      if (imgContainerRead(b, size, 1, file) != 1) return false;
      v = get(b, size);
    }
    return true;
  }
};

// The private word block of a file our writer made: a count of at most 64
// words between the header and the directory. A larger count, or a block
// that runs into the directory, is not such a block (a foreign file keeps
// pixels there): it gives no words rather than pixel bytes taken for them.
void readPrivateWords(Picture_File& file, std::uint32_t ifd) {
  constexpr std::uint32_t kPlainIfd = 8, kBlockStart = 12, kMostWords = 64;
  Tiff_Words.count = 0;
  if (ifd == kPlainIfd) return;
  Reader little{file, false};  // the words are always stored little-endian
  std::uint32_t count = 0;
  if (!little.u32(count) || count > kMostWords || ifd < kBlockStart + 4 * count) return;
  std::uint32_t words[kMostWords];
  for (std::uint32_t i = 0; i < count; ++i)
    if (!little.u32(words[i])) return;
  std::copy_n(words, count, Tiff_Words.words);
  Tiff_Words.count = static_cast<int>(count);
  if (Picture_Reader.shadingWords != 0) {
    int shading[kMostWords];
    for (std::uint32_t i = 0; i < count; ++i) shading[i] = static_cast<int>(words[i]);
    int result = 0;
    Restore_Shade_Bands(Tiff_Words.count, shading, result);
  }
}

// The colours of a picture below 24 bits that has no ColorMap: a grey ramp
// of 1 << bits entries, white first when the file says zero is white.
std::vector<std::uint32_t> greyRamp(int bits, bool whiteIsZero) {
  const int n = 1 << bits;
  std::vector<std::uint32_t> ramp;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t grey =
        static_cast<std::uint32_t>((whiteIsZero ? n - 1 - i : i) * 255 / (n - 1));
    ramp.push_back(grey << 16 | grey << 8 | grey);
  }
  return ramp;
}

}  // namespace

bool imgTiffHeader(Picture_File& file, const char* name, int mark, bool& swap, std::uint32_t& ifd) {
  constexpr int kIntel = 0x4949, kMotorola = 0x4D4D;
  if (mark != kIntel && mark != kMotorola) {
    char text[320];
    std::snprintf(text, sizeof text, "Image file %s can not be read", name ? name : "");
    imgRefusalBox(text);
    return false;
  }
  swap = mark != kIntel;
  Reader r{file, swap};
  std::uint32_t version = 0;
  if (!r.u16(version) || !r.u32(ifd) || version != 42) {
    imgFaultBox("TIFF file is corrupt");
    return false;
  }
  readPrivateWords(file, ifd);
  return true;
}

Raster_Bitmap imgTiffReadDirectory(Picture_File& file, bool swap, std::uint32_t ifd) {
  Reader r{file, swap};
  std::uint32_t entries = 0;
  if (!imgContainerSeek(file, ifd) || !r.u16(entries)) {
    imgFaultBox(kBadFile);
    return {};
  }
  Tiff_Directory d;
  d.swap = swap;
  Entry offsets, counts, colourMap;
  bool haveOffsets = false, haveCounts = false, haveColours = false;
  std::uint32_t height = 0, width = 0, bits = 1, samples = 1, rows = 0, compression = 1;
  std::uint32_t photometric = 1;
  constexpr std::uint32_t kEntryBytes = 12;
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Each entry is read from its own place: reading the values of one
    // moves the file elsewhere.
    Entry e;
    std::uint32_t tag = 0, type = 0;
    if (!imgContainerSeek(file, ifd + 2 + kEntryBytes * i) || !r.u16(tag) || !r.u16(type) ||
        !r.u32(e.count) || imgContainerRead(e.value, 4, 1, file) != 1) {
      imgFaultBox(kBadFile);
      return {};
    }
    e.tag = static_cast<std::uint16_t>(tag);
    e.type = static_cast<std::uint16_t>(type);
    switch (e.tag) {
      case kImageWidth: width = r.first(e); break;
      case kImageLength: height = r.first(e); break;
      case kBitsPerSample: {
        // One value for all samples; several are stored at an offset.
        std::vector<std::uint32_t> v;
        if (r.values(e, v) && !v.empty()) bits = v[0];
        break;
      }
      case kCompression: compression = r.first(e); break;
      case kPhotometric: photometric = r.first(e); break;
      case kStripOffsets: offsets = e, haveOffsets = true; break;
      case kSamplesPerPixel: samples = r.first(e); break;
      case kRowsPerStrip: rows = r.first(e); break;
      case kStripByteCounts: counts = e, haveCounts = true; break;
      case kColorMap: colourMap = e, haveColours = true; break;
      default: break;  // the Software text and all other tags are not needed
    }
  }
  constexpr std::uint32_t kMostSide = 1u << 30;
  if (width == 0 || height == 0 || width > kMostSide || height > kMostSide || bits > 64 ||
      samples > 64) {
    imgFaultBox(kBadFile);
    return {};
  }
  d.width = static_cast<int>(width);
  d.height = static_cast<int>(height);
  d.bitsPerSample = static_cast<int>(bits);
  d.samplesPerPixel = static_cast<int>(samples);
  d.bitsPerPixel = d.bitsPerSample * d.samplesPerPixel;
  if (d.bitsPerPixel == 72) d.bitsPerPixel = 24;
  if (d.bitsPerPixel == 32) {
    imgRefusalBox("Unknown or unsupported compression (32 bits/pixel)");
    return {};
  }
  constexpr std::uint32_t kNone = 1, kLzw = 5, kPackBits = 32773;
  if (compression != kNone && compression != kLzw && compression != kPackBits) {
    imgRefusalBox("Unknown or unsupported compression");
    return {};
  }
  d.compression = static_cast<int>(compression);
  if (haveColours) {
    // 256 colours of red, green and blue at most: a longer map belongs to
    // deeper pictures than these readers make.
    constexpr std::uint32_t kMostValues = 768;
    std::vector<std::uint32_t> v;
    if (colourMap.count > kMostValues || !r.values(colourMap, v)) {
      imgFaultBox(kBadFile);
      return {};
    }
    const std::size_t n = v.size() / 3;
    for (std::size_t i = 0; i < n; ++i)
      d.colours.push_back(((v[i] >> 8) & 0xFFu) << 16 | ((v[n + i] >> 8) & 0xFFu) << 8 |
                          ((v[2 * n + i] >> 8) & 0xFFu));
  } else if (d.bitsPerPixel < 24 && d.bitsPerPixel > 0 && d.bitsPerPixel <= 8) {
    constexpr std::uint32_t kWhiteIsZero = 0;
    d.colours = greyRamp(d.bitsPerPixel, photometric == kWhiteIsZero);
  }
  // Every strip must start inside the file.
  if (!haveOffsets || offsets.count == 0 || r.first(offsets) == 0 ||
      !r.values(offsets, d.stripOffsets) ||
      std::any_of(d.stripOffsets.begin(), d.stripOffsets.end(),
                  [&](std::uint32_t at) { return at >= file.bytes.size(); })) {
    imgFaultBox(kBadFile);
    return {};
  }
  if (haveCounts && counts.count > 0 && !r.values(counts, d.stripByteCounts)) {
    imgFaultBox(kBadFile);
    return {};
  }
  d.rowsPerStrip = rows == 0 || rows > height ? d.height : static_cast<int>(rows);
  return imgTiffDecode(file, d);
}

Raster_Bitmap imgTiffDecode(Picture_File& file, const Tiff_Directory& d) {
  Raster_Bitmap bitmap;
  if (d.bitsPerPixel != 1 && d.bitsPerPixel != 4 && d.bitsPerPixel != 8 && d.bitsPerPixel != 24) {
    imgFaultBox(kBadFile);
    return {};
  }
  if (!imgCreateDIB(bitmap, d.width, d.height, d.bitsPerPixel)) {
    imgMemoryBox("Couldn't allocate data for image");
    return {};
  }
  if (d.bitsPerPixel < 24) bitmap.colours = d.colours;
  using Decoder = bool (*)(Picture_File&, const Tiff_Directory&, Raster_Bitmap&);
  const Decoder decoder = d.compression == 32773 ? imgTiffUnpackBits
                          : d.compression == 5   ? imgTiffDecodeLzw
                                                 : imgTiffReadRaw;
  if (!decoder(file, d, bitmap)) {
    // LZW says itself why it stopped; the others stop where the file ends.
    if (d.compression != 5) imgFaultBox(kBadFile);
    return {};
  }
  if (d.bitsPerPixel == 24) {
    // Red, green, blue to blue, green, red, over plain pointers: the byte
    // stores would otherwise reload the vector's bounds every pixel.
    std::uint8_t* const end = bitmap.bits.data() + bitmap.bits.size() / 3 * 3;
    for (std::uint8_t* p = bitmap.bits.data(); p != end; p += 3) std::swap(p[0], p[2]);
  }
  return bitmap;
}
