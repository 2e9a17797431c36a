// A 4096 x 4096 24-bit picture read into a bitmap: a TIFF written with
// PackBits, the same with LZW, and a JPEG, each read by the program's
// reader beside the library's own decoding of the same file in the same
// run (libtiff's TIFFReadRGBAImage, libjpeg's decompressor into memory).
// The program's rows report times_libtiff or times_libjpeg: its time over
// the reference's, the goal being at most 1.5.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <stdlib.h>
#include <tiffio.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "graphics/raster_bitmaps.h"
#include "output/image_settings.h"
#include "output/picture_reading.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 4096;
constexpr int kRowBytes = kSide * 3;

// Squares of 64 pixels, in turn flat white, a gradient, a flat colour and
// fine detail: runs for PackBits, repeats for LZW, edges for JPEG, as a
// drawing's picture has.
std::uint8_t sample(int x, int y, int c) {
  switch (((x >> 6) + (y >> 6)) & 3) {
    case 0: return 255;
    case 1: return static_cast<std::uint8_t>(c == 0 ? x : c == 1 ? y : x + y);
    case 2: return static_cast<std::uint8_t>(c == 0 ? 40 : c == 1 ? 120 : 200);
    default: return static_cast<std::uint8_t>((x * 7 + y * 13 + c * 5) ^ (x * y >> 5));
  }
}
std::vector<std::uint8_t> row(int y) {
  std::vector<std::uint8_t> r(kRowBytes);
  for (int x = 0; x < kSide; ++x)
    for (int c = 0; c < 3; ++c) r[static_cast<std::size_t>(x) * 3 + c] = sample(x, y, c);
  return r;
}

void writeTiff(const std::string& path, int compression) {
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (tif == nullptr) std::abort();
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, kSide);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, kSide);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
  for (int y = 0; y < kSide; ++y) {
    std::vector<std::uint8_t> r = row(y);
    if (TIFFWriteScanline(tif, r.data(), static_cast<std::uint32_t>(y), 0) < 0) std::abort();
  }
  TIFFClose(tif);
}

void writeJpeg(const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) std::abort();
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = kSide;
  info.image_height = kSide;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    std::vector<std::uint8_t> r = row(static_cast<int>(info.next_scanline));
    JSAMPROW rows[1] = {r.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

// The three files, written once in a temporary folder before any timing.
struct Files {
  std::string folder, packBits, lzw, jpeg;
  Files() {
    std::string pattern = (fs::temp_directory_path() / "yvbenchimgXXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    packBits = folder + "/PACKBITS.TIF";
    lzw = folder + "/LZW.TIF";
    jpeg = folder + "/PICTURE.JPG";
    writeTiff(packBits, COMPRESSION_PACKBITS);
    writeTiff(lzw, COMPRESSION_LZW);
    writeJpeg(jpeg);
  }
  ~Files() { fs::remove_all(folder); }
};
const Files& files() {
  static const Files f;
  return f;
}

// Seconds per read of each reference in this run, for the program's ratio.
std::map<std::string, double>& referenceSeconds() {
  static std::map<std::string, double> s;
  return s;
}

template <typename Read>
void timeReads(benchmark::State& state, const std::string& path, Read read) {
  if (state.error_occurred()) return;
  double total = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!read(path)) {
      state.SkipWithError(("the picture was not read: " + path).c_str());
      return;
    }
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    total += s;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kRowBytes) * kSide);
  state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
  state.counters["seconds"] = total / static_cast<double>(state.iterations());
}

double perRead(const benchmark::State& state) { return state.counters.at("seconds"); }

void reference(benchmark::State& state, const std::string& path, const char* key,
               bool (*read)(const std::string&)) {
  timeReads(state, path, read);
  if (state.counters.count("seconds")) referenceSeconds()[key] = perRead(state);
}
void program(benchmark::State& state, const std::string& path, const char* key, const char* counter,
             bool (*read)(const std::string&)) {
  timeReads(state, path, read);
  const auto ref = referenceSeconds().find(key);
  if (state.counters.count("seconds") && ref != referenceSeconds().end())
    state.counters[counter] = perRead(state) / ref->second;
}

bool libtiffRead(const std::string& path) {
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  if (tif == nullptr) return false;
  std::uint32_t w = 0, h = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(w) * h);
  const int ok = TIFFReadRGBAImage(tif, w, h, raster.data(), 0);
  TIFFClose(tif);
  benchmark::DoNotOptimize(raster.data());
  return ok == 1 && w == kSide;
}

// The program's picture of the file holds the file's last row in its first
// (blue, green, red): a reader that stops early is not timed.
bool lastRowRead(const std::string& path) {
  const Raster_Bitmap b = imgLoadPicture(path);
  if (b.width != kSide || b.height != kSide || b.bitCount != 24) return false;
  for (int x = 0; x < kSide; x += 37)
    for (int c = 0; c < 3; ++c)
      if (b.bits[static_cast<std::size_t>(x) * 3 + c] != sample(x, kSide - 1, 2 - c)) return false;
  return true;
}

bool programTiffRead(const std::string& path) {
  const Raster_Bitmap b = imgLoadPicture(path);
  benchmark::DoNotOptimize(b.bits.data());
  return b.width == kSide && b.height == kSide;
}

bool libjpegRead(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return false;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
  std::vector<JSAMPLE> pixels(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {pixels.data() + stride * info.output_scanline};
    jpeg_read_scanlines(&info, rows, 1);
  }
  const bool whole = info.output_width == kSide && info.output_height == kSide;
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(in);
  benchmark::DoNotOptimize(pixels.data());
  return whole;
}

// The program's JPEG reader at full size, into a bitmap.
bool programJpegRead(const std::string& path) {
  Image_Settings.jpegScale = 1;
  Image_Settings.sizeOnly = 0;
  int status = 0;
  const Raster_Bitmap picture = imgLoadFile(path, status);
  benchmark::DoNotOptimize(picture.bits.data());
  return picture.width == kSide && picture.height == kSide;
}

void BM_LibtiffPackBits(benchmark::State& state) {
  reference(state, files().packBits, "packbits", libtiffRead);
}
void BM_ProgramPackBits(benchmark::State& state) {
  if (!lastRowRead(files().packBits)) state.SkipWithError("the last row is not the file's");
  program(state, files().packBits, "packbits", "times_libtiff", programTiffRead);
}
void BM_LibtiffLzw(benchmark::State& state) { reference(state, files().lzw, "lzw", libtiffRead); }
void BM_ProgramLzw(benchmark::State& state) {
  if (!lastRowRead(files().lzw)) state.SkipWithError("the last row is not the file's");
  program(state, files().lzw, "lzw", "times_libtiff", programTiffRead);
}
void BM_LibjpegToMemory(benchmark::State& state) {
  reference(state, files().jpeg, "jpeg", libjpegRead);
}
void BM_ProgramJpeg(benchmark::State& state) {
  program(state, files().jpeg, "jpeg", "times_libjpeg", programJpegRead);
}

// In this order: each program row takes the time of the reference before it.
BENCHMARK(BM_LibtiffPackBits)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ProgramPackBits)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_LibtiffLzw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ProgramLzw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_LibjpegToMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ProgramJpeg)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
