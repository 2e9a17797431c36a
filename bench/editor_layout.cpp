// The editor's layout of a 1 MB text (10,000 paragraphs, a format change
// every few words, word wrap in a 100 mm box), beside a plain loop over the
// same bytes that sums the cached widths and breaks at the box width; and
// one keystroke in the middle of that text: the insert, the new layout and
// the repaint of the window.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/document.h"
#include "editor/layout.h"
#include "editor/metrics.h"
#include "editor/view.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace yve;

void build_text() {
  static bool built = false;
  if (built) return;
  built = true;
  reset_document();
  set_box_size(100, 100);
  Document& d = doc();
  const std::string words[] = {"layout", "of", "a", "text", "with", "formats", "changing", "often"};
  d.paragraphs.clear();
  for (int p = 0; p < 10000; ++p) {
    std::string para;
    int k = p;
    while (para.size() < 95) para += words[k++ % 8] + " ";
    d.paragraphs.push_back(para);
  }
  Format f;
  for (int p = 0; p < 10000; ++p) {
    // Bold and italic by turns on every third word.
    int word = 0;
    for (int c = 0; c < static_cast<int>(d.paragraphs[p].size()); ++c) {
      if (d.paragraphs[p][c] != ' ' || ++word % 3 != 0) continue;
      const int attribute = word % 2 ? A_BOLD : A_ITALIC;
      f.bold = f.italic = 1;
      d.formats.insert_setting(one_attribute(attribute, f), p, c + 1, true);
      FormatSetting back;
      back.states[attribute] = FS_DEFAULT;
      d.formats.insert_setting(back, p, std::min(c + 8, int(d.paragraphs[p].size())), true);
    }
  }
  layout_all();
}

void BM_LayoutAll(benchmark::State& state) {
  build_text();
  for (auto _ : state) {
    layout_all();
    benchmark::DoNotOptimize(doc().layout.data());
  }
  state.SetBytesProcessed(state.iterations() * 10000 * 96);
}
BENCHMARK(BM_LayoutAll)->Unit(benchmark::kMillisecond);

void BM_PlainWidthLoop(benchmark::State& state) {
  build_text();
  const pl::LogFont lf = font_for_format(doc().default_format);
  const MetricsEntry& e = metrics_cache().entry(lf);
  const double f = -lf.height / double(kReferenceHeight);
  const double box = doc().box_w;
  for (auto _ : state) {
    int lines = 0;
    for (const std::string& p : doc().paragraphs) {
      double x = 0;
      for (char ch : p) {
        x += char_width(e, f, static_cast<unsigned char>(ch));
        if (x > box) {
          ++lines;
          x = 0;
        }
      }
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * 10000 * 96);
}
BENCHMARK(BM_PlainWidthLoop)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInTheMiddle(benchmark::State& state) {
  build_text();
  const pl::Hdc dc = pl::createCompatibleDc(0);
  const pl::Hbitmap bm = pl::createBitmap(800, 500, 32);
  pl::selectObject(dc, bm);
  const pl::Rect client{0, 0, 800, 500};
  Document& d = doc();
  const int p = 5000;
  for (auto _ : state) {
    insert_text(p, 10, "x");
    delete_chars(p, 10, 10);
    ViewMap m = apply_zoom_mapping(dc);
    m.scroll_y = paragraph_top(p);
    draw_background(dc, client);
    draw_document(dc, m, client);
    draw_box_lines(dc, m, client);
  }
  state.counters["paragraphs"] = static_cast<double>(d.paragraphs.size());
}
BENCHMARK(BM_KeystrokeInTheMiddle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
