// An album page of 180 pictures of 2000 x 1500 pixels built and shown: every
// picture of the folder placed as a bitmap symbol in its cell, decoded at
// the reduction the cell needs and drawn, labelled with its name, the title
// placed and the view zoomed to the page. The reference: the same 180 files
// decoded at the same reductions by the same decoder, and nothing else.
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
#include "bench/fresh_attributes.h"
#include "bench/fresh_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/picture_decoding.h"
#include "links/album_page.h"
#include "links/bitmap_symbols.h"

namespace {

constexpr int kPictureWidth = 2000, kPictureHeight = 1500;
constexpr int kPictures = 180;
constexpr int kAreaWidth = 1600, kAreaHeight = 1000;
// The option word: name labels only; the layout word: a plain page (the
// page of more than 25 pictures is plain whatever it says).
constexpr int kNameLabelsOnly = 1, kPlainPage = 0;

void writePicture(const std::string& path) {
  bench::writeSmoothJpeg(path, kPictureWidth, kPictureHeight, 17.0);
}

// The folder of 180 pictures in the work folder of a temporary home: one
// written, the others copies under names of their own (the picture cache
// knows a picture by its file, so each is decoded for itself).
struct Scene {
  std::string home, folder, programFolder;
  std::vector<std::string> pictures;
  Scene() {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvbenchalbumXXXXXX").string();
    home = ::mkdtemp(pattern.data());
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    yv::resetDirectories();
    programFolder = yv::workDir() + "ALBUM180";
    folder = yv::hostFileName(programFolder);
    std::filesystem::create_directories(folder);
    for (int i = 1; i <= kPictures; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "/P%03d.JPG", i);
      pictures.push_back(folder + name);
      if (i == 1)
        writePicture(pictures.back());
      else
        std::filesystem::copy_file(pictures.front(), pictures.back());
    }
    benchdrawing::startDrawingArea(kAreaWidth, kAreaHeight, 1.0);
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

// A new drawing with no picture kept: the last page's symbols let their
// pictures go first.
void freshPage() {
  Reload_Bitmap_Symbols(0, 1);
  benchdrawing::freshDrawing();
  benchdrawing::freshAttributes();
}

void buildPage() { Photo_Album_Command(scene().programFolder, kNameLabelsOnly, kPlainPage); }

// The reductions the page's pictures were decoded at, in symbol order.
std::vector<int> pageReductions() {
  std::vector<int> reductions;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const Symbol_Record& r = Current.symbol.rec;
    if (std::abs(r.w[yv::symbol::kCode]) != yv::symbol::kBitmapCode) continue;
    const int c = std::abs(r.w[yv::bitmap_symbols::kDecodeStyleWord]) % 1000;
    reductions.push_back(c >= 1 ? c : 1);
  }
  return reductions;
}

void BM_AlbumPageOf180Pictures(benchmark::State& state) {
  scene();
  long decodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    freshPage();
    const long before = Picture_Decodes.count;
    state.ResumeTiming();
    buildPage();
    decodes += Picture_Decodes.count - before;
  }
  if (decodes < state.iterations() * kPictures)
    state.SkipWithError("a picture of the page was not decoded");
  state.counters["decodes"] =
      static_cast<double>(decodes) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kPictures);
}
BENCHMARK(BM_AlbumPageOf180Pictures)->Unit(benchmark::kMillisecond);

// The reference: each file decoded once at the reduction the page used.
void BM_Decode180PicturesAtThePagesReductions(benchmark::State& state) {
  const Scene& s = scene();
  freshPage();
  buildPage();
  const std::vector<int> reductions = pageReductions();
  if (reductions.size() != s.pictures.size()) {
    state.SkipWithError("the page does not hold one bitmap symbol per picture");
    return;
  }
  state.counters["reduction"] = reductions.front();
  for (auto _ : state) {
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
      auto decoded = yv::decodePictureFile(s.pictures[i], reductions[i]);
      benchmark::DoNotOptimize(decoded);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPictures);
}
BENCHMARK(BM_Decode180PicturesAtThePagesReductions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
