// Twenty bitmap symbols of one 4800 x 3600 JPEG, each in a box 300 pixels
// wide: the first redraw (every picture decoded at the reduction the box
// needs) and a redraw from the pictures the symbols keep, beside the
// reference of twenty full-size decodes of the same file by the same
// decoder.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "bench/drawing_area.h"
#include "bench/smooth_jpeg.h"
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

void writePicture(const std::string& path) {
  bench::writeSmoothJpeg(path, kPictureWidth, kPictureHeight, 23.0);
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
