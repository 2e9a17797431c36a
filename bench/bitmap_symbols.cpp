// Twenty bitmap symbols of one 4800 x 3600 JPEG, each in a box 300 pixels
// wide: the first redraw (every picture decoded at the reduction the box
// needs) and a redraw from the pictures the symbols keep, beside the
// reference of twenty full-size decodes of the same file by the same
// decoder.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "bench/drawing_area.h"
#include "bench/fresh_drawing.h"
#include "database/bitmap_symbol_record.h"
#include "database/new_symbol_record.h"
#include "graphics/picture_decoding.h"
#include "links/bitmap_symbols.h"

namespace {

constexpr int kPictureWidth = 4800, kPictureHeight = 3600;
constexpr int kSymbols = 20, kColumns = 5;
constexpr double kBoxWidth = 300.0, kBoxHeight = 225.0;
constexpr int kAreaWidth = 1600, kAreaHeight = 1000;

// A JPEG of smooth colour with some detail, written once through libjpeg.
void writePicture(const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = kPictureWidth;
  info.image_height = kPictureHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(kPictureWidth) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < kPictureWidth; ++x) {
      JSAMPLE* p = &row[static_cast<std::size_t>(x) * 3];
      p[0] = static_cast<JSAMPLE>(x * 255 / kPictureWidth);
      p[1] = static_cast<JSAMPLE>(y * 255 / kPictureHeight);
      p[2] = static_cast<JSAMPLE>(128 + 100 * std::sin((x ^ y) / 23.0));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
}

// The work folder of a temporary home holds the picture; the drawing names
// it there.
struct Scene {
  std::string home, picture;
  Scene() {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvbenchbmpXXXXXX").string();
    home = ::mkdtemp(pattern.data());
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    yv::resetDirectories();
    picture = yv::hostFileName(yv::workDir() + "BENCHPIC.JPG");
    std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    writePicture(picture);
    benchdrawing::freshDrawing();
    benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0);
    for (int i = 0; i < kSymbols; ++i) {
      New_Symbol_With_Attrs(-1, -1, -1, -1);
      int n = 0;
      const double x = 10.0 + (i % kColumns) * (kBoxWidth + 10.0);
      const double y = 10.0 + (i / kColumns) * (kBoxHeight + 10.0);
      Create_Bitmap_Symbol(n, "*BENCHPIC.JPG", x, y, kBoxWidth, kBoxHeight, 0, 0, 0.0, 0, 0, 0, 0);
    }
    Bitmap_Display_Mode_Word.mode = yv::bitmap_symbols::kPicturesDrawn;
  }
  ~Scene() {
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

void BM_FirstRedrawOfTwentyBitmapSymbols(benchmark::State& state) {
  scene();
  for (auto _ : state) {
    state.PauseTiming();
    Reload_Bitmap_Symbols(0, 1);  // no picture kept
    state.ResumeTiming();
    Show_Bitmap_Symbols_In_Range(1, kSymbols);
  }
  state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_FirstRedrawOfTwentyBitmapSymbols)->Unit(benchmark::kMillisecond);

void BM_CachedRedrawOfTwentyBitmapSymbols(benchmark::State& state) {
  scene();
  Show_Bitmap_Symbols_In_Range(1, kSymbols);  // every picture kept
  const long decodes = Picture_Decodes.count;
  for (auto _ : state) Show_Bitmap_Symbols_In_Range(1, kSymbols);
  if (Picture_Decodes.count != decodes) state.SkipWithError("a kept picture was decoded again");
  state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_CachedRedrawOfTwentyBitmapSymbols)->Unit(benchmark::kMillisecond);

// The reference: the same decoder reading the whole picture twenty times.
void BM_TwentyFullSizeDecodes(benchmark::State& state) {
  const std::string& picture = scene().picture;
  for (auto _ : state) {
    for (int i = 0; i < kSymbols; ++i) {
      auto decoded = yv::decodePictureFile(picture, 1);
      benchmark::DoNotOptimize(decoded);
    }
  }
  state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_TwentyFullSizeDecodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
