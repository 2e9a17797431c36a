// Four attributes (two numbers, two texts) put on each of 1,000,000 lines
// with the journal off, as the drawing reader writes them, then each read
// back as text; against flat arrays of the same records and texts appended
// and read back by a plain loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "bench/chain_of_lines.h"
#include "bench/fresh_attributes.h"
#include "bench/fresh_drawing.h"
#include "console/text_buffers.h"
#include "database/clear_drawing.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kField = 256;
const std::string kTag = "PUMP-A 17", kNote = "Valve body, cast iron";

// Runs its work once per process: the static flag lets a further call return at once, so the lines
// numbered 1 to kLines are built a single time and reused. It must run before the first attribute
// is put, since the loops address lines by those numbers.
void drawingOfLines() {
  static bool built = false;
  if (built) return;
  benchdrawing::freshDrawing();
  benchdrawing::buildChainOfLines(kLines);
  built = true;
}

void BM_AttributeStore(benchmark::State& state) {
  drawingOfLines();
  for (auto _ : state) {
    // The reset stays out of the measured time; each iteration then writes and reads the full set
    // again.
    state.PauseTiming();
    benchdrawing::freshAttributes();
    state.ResumeTiming();
    for (int n = 1; n <= kLines; ++n) {
      Put_NGA_Number(yv::kLineClass, n, 1, n);
      Put_NGA_Number(yv::kLineClass, n, 2, n % 977);
      Put_NGA(yv::kLineClass, n, 3, kTag, static_cast<int>(kTag.size()));
      Put_NGA(yv::kLineClass, n, 4, kNote, static_cast<int>(kNote.size()));
    }
    std::string text;
    long total = 0;
    for (int n = 1; n <= kLines; ++n) {
      for (int attr = 1; attr <= 4; ++attr) {
        int length = 0;
        Get_NGA(yv::kLineClass, n, attr, text, length);
        total += length;
      }
    }
    // The bound is one character for each of the four attributes on each line, 4,000,000 in all.
    if (total < kLines * 4L) state.SkipWithError("attributes missing");
    benchmark::DoNotOptimize(total);
  }
  // Eight operations a line: four puts and four gets.
  state.SetItemsProcessed(state.iterations() * kLines * 8L);
}

// The same records, chains and texts in flat arrays.
struct Flat_Record {
  int code, value, next;
};

void BM_FlatArrays(benchmark::State& state) {
  for (auto _ : state) {
    // Records 1 to kLines are the chain heads, found by line number. Slot 0 stays unused because
    // index 0 means the end.
    std::vector<Flat_Record> records(static_cast<std::size_t>(kLines) + 1, Flat_Record{0, 0, 0});
    std::vector<char> texts;
    // Text i occupies the characters from textStart[i] up to textStart[i + 1], so the list is
    // always one entry longer than the number of texts.
    std::vector<int> textStart{0};
    auto append = [&](int n, int code, int value) {
      // The head or the chain's end takes the record; a new end follows.
      int at = n;
      while (records[static_cast<std::size_t>(at)].next != 0)
        at = records[static_cast<std::size_t>(at)].next;
      const int end = static_cast<int>(records.size());
      records.push_back({0, 0, 0});
      records[static_cast<std::size_t>(at)] = {code, value, end};
    };
    auto appendText = [&](int n, int code, const std::string& s) {
      texts.insert(texts.end(), s.begin(), s.end());
      textStart.push_back(static_cast<int>(texts.size()));
      // The last entry is the end of this text, so its own index is two below the size: after the
      // first text the list is {0, 9}, giving index 0.
      append(n, code, static_cast<int>(textStart.size()) - 2);
    };
    for (int n = 1; n <= kLines; ++n) {
      append(n, 10001, n);
      append(n, 10002, n % 977);
      appendText(n, 3, kTag);
      appendText(n, 4, kNote);
    }
    char field[kField];
    long total = 0;
    for (int n = 1; n <= kLines; ++n) {
      for (int attr = 1; attr <= 4; ++attr) {
        std::memset(field, ' ', kField);
        for (int at = n; records[static_cast<std::size_t>(at)].next != 0;
             at = records[static_cast<std::size_t>(at)].next) {
          const Flat_Record& r = records[static_cast<std::size_t>(at)];
          // Numbers are stored under the attribute number plus 10000, so attribute 2 matches code
          // 10002, while text attribute 3 matches plain 3.
          if (r.code == attr + 10000) {
            const std::string digits = std::to_string(r.value);
            std::memcpy(field, digits.data(), digits.size());
            total += static_cast<long>(digits.size());
            break;
          }
          if (r.code == attr) {
            const int from = textStart[static_cast<std::size_t>(r.value)];
            // The length is the distance to the next start, cut to the 256 characters that the
            // field can take.
            const int length =
                std::min(textStart[static_cast<std::size_t>(r.value) + 1] - from, kField);
            std::memcpy(field, texts.data() + from, static_cast<std::size_t>(length));
            total += length;
            break;
          }
        }
        benchmark::DoNotOptimize(field);
      }
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLines * 8L);
}

}  // namespace

BENCHMARK(BM_FlatArrays)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AttributeStore)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
