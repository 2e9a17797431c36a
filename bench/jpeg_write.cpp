// The print library's write_jpg of a 1920 x 1080 picture at quality 90,
// beside libjpeg compressing the same rows with the same settings straight
// into a file.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "printlib/yvdll_exports.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kQuality = 90;
// Rows are packed with no padding, 1920 * 3 = 5760 bytes each, so this also serves as the row
// stride given to write_jpg.
constexpr int kRowBytes = kWidth * 3;

// Built on the first call and kept for the run, so both benchmarks compress identical bytes.
const std::vector<unsigned char>& picture() {
  static const std::vector<unsigned char> rows = [] {
    std::vector<unsigned char> p(static_cast<std::size_t>(kRowBytes) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        unsigned char* q = &p[static_cast<std::size_t>(y) * kRowBytes + x * 3];
        // Integer division keeps the ramp within a byte: the last column gives 1919 * 255 / 1920 =
        // 254.
        q[0] = static_cast<unsigned char>(x * 255 / kWidth);
        q[1] = static_cast<unsigned char>(y * 255 / kHeight);
        // The sine swings between 28 and 228, so the cast never wraps; x ^ y adds fine detail that
        // the two smooth ramps lack.
        q[2] = static_cast<unsigned char>(128 + 100 * std::sin((x ^ y) / 17.0));
      }
    return p;
  }();
  return rows;
}

// The process id keeps simultaneous runs from writing to the same file.
std::string outputFile(const char* stem) {
  return std::string(P_tmpdir) + "/" + stem + std::to_string(::getpid()) + ".jpg";
}

void BM_WriteJpgOfTheLibrary(benchmark::State& state) {
  void* library = ::dlopen(YVDLL_FILE, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    state.SkipWithError("the print library does not load");
    return;
  }
  const auto write = reinterpret_cast<WriteJpgEntry>(::dlsym(library, "write_jpg"));
  const std::string path = outputFile("yvbenchlib");
  picture();  // made before the timing
  for (auto _ : state) {
    if (write(path.c_str(), picture().data(), kWidth, kHeight, kRowBytes, kQuality, 2) != 1)
      state.SkipWithError("write_jpg failed");
  }
  std::remove(path.c_str());
  ::dlclose(library);
  // Items are pixels, 2,073,600 an iteration; the 64-bit iteration count comes first, so the
  // product is not computed in int.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_WriteJpgOfTheLibrary)->Unit(benchmark::kMillisecond);

// The reference: libjpeg alone, the same rows bottom-up, the same settings.
void BM_LibjpegDirectly(benchmark::State& state) {
  const std::string path = outputFile("yvbenchref");
  picture();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager must be in place before jpeg_create_compress, which reports its own
    // failures through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and reset the quality tables, so this call stays
    // between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      // Scanline 0 takes row 1079, at byte 6,215,040, and the last scanline takes row 0. The cast
      // only satisfies libjpeg's non-const row type.
      JSAMPROW row = const_cast<JSAMPROW>(
          picture().data() +
          static_cast<std::size_t>(kHeight - 1 - static_cast<int>(info.next_scanline)) * kRowBytes);
      jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out the remaining buffered data, so it must precede both the destroy and the fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
  }
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_LibjpegDirectly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
