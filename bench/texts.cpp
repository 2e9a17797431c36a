// Texts regenerated through the symbol pass: 100,000 short texts (8 to 12
// characters, neither culled nor boxed) on a 1920 x 1080 off-screen drawing
// area, in a font mapped to a TrueType face and in the shipped stroke font,
// beside a plain loop that renders the same strings' glyphs with FreeType
// directly (load, render, blend into a buffer of that size) in the same face
// and pixel height. And 20,000 one-line texts regenerated zoomed to the whole
// drawing on 1280 x 1024, beside the same strings through the device's text
// output.
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "bridge/bridge_hooks.h"
#include "commands/database_hooks.h"
#include "database/entities.h"
#include "database/file_name_forms.h"
#include "database/numbering.h"
#include "database/packed_pairs.h"
#include "database/pens.h"
#include "database/point_operations.h"
#include "database/paged_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "console/text_buffers.h"
#include "display/entity_drawing.h"
#include "graphics/device_startup.h"
#include "graphics/tests/kernel_view.h"
#include "graphics/world_coordinates.h"
#include "output/font_matching.h"
#include "output/truetype_text.h"
#include "shell/text_slots.h"
#include "symbols/symbol_drawing.h"
#include "symbols/text_settings.h"

#include "bench/fresh_drawing.h"

namespace {

constexpr int kWideWidth = 1920, kWideHeight = 1080;
constexpr int kZoomWidth = 1280, kZoomHeight = 1024;
constexpr int kShortTexts = 100000, kLineTexts = 20000;
constexpr double kTextHeight = 12.0;  // pixels: one world unit a pixel
// Indexes into Symbol_File_Table.names as storeTexts fills it: 1 is ASCIISYM, 2 is HELVET.
constexpr int kStrokeFont = 1, kTrueTypeFont = 2;

struct Placed_Text {
  std::string text;
  double x, y;
};

// Texts of 8 to 12 letters and digits spread over the area.
std::vector<Placed_Text> makeTexts(int count, int width, int height) {
  // The fixed seed gives the same strings and positions for equal arguments, so the symbol passes
  // and the FreeType loop work on identical texts.
  std::mt19937 rng(2718);
  std::uniform_int_distribution<int> length(8, 12), letter(0, 35);
  // The margins leave room for the text to the right of and above its start: on 1920 x 1080, x
  // stays below 1760 and y below 1050.
  std::uniform_real_distribution<double> x(10.0, width - 160.0), y(10.0, height - 30.0);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::vector<Placed_Text> out;
  for (int i = 0; i < count; ++i) {
    Placed_Text t;
    const int n = length(rng);
    for (int k = 0; k < n; ++k) t.text += alphabet[letter(rng)];
    t.x = x(rng);
    t.y = y(rng);
    out.push_back(t);
  }
  return out;
}

std::string programFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

// Sets up an off-screen device of the given size with one world unit a pixel, so a text height of
// 12 units is 12 pixels. The benchmarks that call it finish with closeg.
void startDevice(int width, int height) {
  yv::installBridgeHooks();
  yv::installCommandHooks();
  yv::useMemoryDrawingWindow(width, height);
  yv::noteScreenSize(width, height);
  inityv(1);
  yv::resetPenTables();
  yv::test::onePixelPerUnitView(width, height);
  Compute_View_Window();
  // The fonts are found in the program's folder, taken as the work folder.
  std::string work = "C:" + programFolder() + "/";
  std::replace(work.begin(), work.end(), '/', '\\');
  File_Name_Folders.work = work;
  Set_TrueType_Map_File(programFolder() + "/INIFILES/TTF.INI");
  ttfInitFonts();
}

// Replaces the current drawing with one symbol record per text. The callers draw or count these
// records afterwards, so the count and the font passed here must match theirs.
void storeTexts(const std::vector<Placed_Text>& texts, int font) {
  benchdrawing::freshDrawing();
  int status = 0;
  Text_Store.dirty = 0;
  // Filling starts at the beginning of the first page, with the buffered page and the fill page
  // the same.
  Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
  Text_Store.fillOffset = 0;
  Recreate_Store(Text_Store.store, 1024, 4, status);
  // The records below are put on layer 1, so its state is set here.
  Layer_Table.state[1] = 1;
  Symbol_File_Table.count = 2;
  Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
  Symbol_File_Table.names[2] = yv::fixedField("HELVET", yv::names::kNameChars);
  for (const Placed_Text& t : texts) {
    int failed = 0, n = 0;
    New_Symbol_Numbers(1, failed, n);
    Load_Symbol(n);
    // A reference to the current symbol, not a copy: the writes below change what Put_Symbol is to
    // store under n. Zeroing first clears what the previous text left in the record.
    Symbol_Record& r = Current.symbol.rec;
    r.zero(0, yv::symbol::kWords);
    // Store_Text is passed just a length, so the characters must be in this buffer before the
    // call. The page and offset it returns then go into the packed reference.
    Text_Buffers.text.set(t.text);
    int page = 0, offset = 0, ref = 0;
    Store_Text(static_cast<int>(t.text.size()), page, offset);
    Pack_Text_Ref(ref, static_cast<int>(t.text.size()), page, offset);
    r.w[yv::symbol::kText] = ref;
    // The font number sits in the upper 16 bits: font 2 gives 131072, with the lower half zero.
    r.w[yv::symbol::kCode] = font << 16;
    r.w[yv::symbol::kLayer] = 1;
    r.w[yv::symbol::kStyle] = 1;
    r.setDbl(yv::symbol::kHeight, kTextHeight);
    r.setDbl(yv::symbol::kWidthRatio, 1.0);
    Pack_Scale_Pair(r.w[yv::symbol::kDirection], 1.0, 0.0);
    r.setDbl(yv::symbol::kPosition, t.x);
    // A double fills two 32-bit words, so y starts two words after x.
    r.setDbl(yv::symbol::kPosition + 2, t.y);
    r.resetExtents(yv::symbol::kExtents);
    Put_Symbol(n);
  }
}

// Device, texts and font choice are set up before the timed loop, which leaves the drawing pass
// alone to be measured.
void regenerateSymbols(benchmark::State& state, int font) {
  startDevice(kWideWidth, kWideHeight);
  storeTexts(makeTexts(kShortTexts, kWideWidth, kWideHeight), font);
  // Must agree with the font stored in the records: on for the mapped font, off for the stroke
  // font.
  Session_Flags.trueTypeDisplay = font == kTrueTypeFont ? 1 : 0;
  for (auto _ : state) {
    int interrupt = 0;
    // Relies on the fresh drawing numbering its symbols from 1 without gaps, so that this range
    // covers the stored texts.
    Draw_Symbol_Range(1, kShortTexts, interrupt);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kShortTexts);
  closeg();
}

void BM_SymbolPassTrueType(benchmark::State& state) { regenerateSymbols(state, kTrueTypeFont); }
BENCHMARK(BM_SymbolPassTrueType)->Unit(benchmark::kMillisecond);

void BM_SymbolPassStroke(benchmark::State& state) { regenerateSymbols(state, kStrokeFont); }
BENCHMARK(BM_SymbolPassStroke)->Unit(benchmark::kMillisecond);

// The face the mapping draws HELVET in (Arial: Liberation Sans).
std::string faceFile() {
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Fontconfig returns the nearest font it has, so another face can come back where Liberation
  // Sans is not installed.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  // The path belongs to the match, so it is copied into the string before the pattern is
  // destroyed. Without a match the result stays empty.
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
    file = reinterpret_cast<const char*>(path);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

void BM_FreeTypeReference(benchmark::State& state) {
  const std::vector<Placed_Text> texts = makeTexts(kShortTexts, kWideWidth, kWideHeight);
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, faceFile().c_str(), 0, &face) != 0) {
    state.SkipWithError("no face");
    return;
  }
  // A width of 0 means the same as the height.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kTextHeight));
  std::vector<std::uint32_t> buffer(static_cast<std::size_t>(kWideWidth) * kWideHeight, 0);
  for (auto _ : state) {
    for (const Placed_Text& t : texts) {
      int penX = static_cast<int>(t.x);
      // World y runs upwards and buffer rows run downwards: y = 100 gives row 979.
      const int baseY = kWideHeight - 1 - static_cast<int>(t.y);
      for (const char c : t.text) {
        // Loading and rendering fill the face's single glyph slot, so each glyph is blended before
        // the next one is loaded. A character that fails is skipped without moving the pen.
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& b = g->bitmap;
        for (unsigned row = 0; row < b.rows; ++row) {
          // bitmap_top counts upwards from the baseline: with the baseline at row 979 and a top of
          // 9, the bitmap starts at row 970.
          const int y = baseY - g->bitmap_top + static_cast<int>(row);
          if (y < 0 || y >= kWideHeight) continue;
          for (unsigned col = 0; col < b.width; ++col) {
            const int x = penX + g->bitmap_left + static_cast<int>(col);
            if (x < 0 || x >= kWideWidth) continue;
            // Rows are pitch bytes apart, which can be more than the bitmap's width.
            const unsigned a = b.buffer[row * static_cast<unsigned>(b.pitch) + col];
            std::uint32_t& p = buffer[static_cast<std::size_t>(y) * kWideWidth + x];
            const unsigned old = p & 0xFF;
            // Blends white by coverage a: 128 over 0 gives 128, and 128 again over that gives 191.
            // The result stays within 0 to 255, so repeated passes over the uncleared buffer do
            // not overflow.
            p = (old * (255 - a) + 255 * a) / 255;
          }
        }
        // The advance is in 64ths of a pixel, so 512 moves the pen by 8.
        penX += static_cast<int>(g->advance.x >> 6);
      }
    }
    // Makes the buffer count as used, so the compiler cannot drop the blending.
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kShortTexts);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeReference)->Unit(benchmark::kMillisecond);

// Goes through Redraw_Picture, so the time covers the whole regeneration and not just the symbol
// range.
void BM_ZoomAllTexts(benchmark::State& state) {
  startDevice(kZoomWidth, kZoomHeight);
  storeTexts(makeTexts(kLineTexts, kZoomWidth, kZoomHeight), kTrueTypeFont);
  Session_Flags.trueTypeDisplay = 1;
  for (auto _ : state) {
    Redraw_Picture();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLineTexts);
  closeg();
}
BENCHMARK(BM_ZoomAllTexts)->Unit(benchmark::kMillisecond);

// Sends the same strings as the zoom benchmark straight to the text output, with no drawing
// records between.
void BM_DeviceTextOutput(benchmark::State& state) {
  startDevice(kZoomWidth, kZoomHeight);
  const std::vector<Placed_Text> texts = makeTexts(kLineTexts, kZoomWidth, kZoomHeight);
  Set_Text_Slot(1, "Arial", 5);
  int entry = -1, status = 0;
  // The font entry is looked up once before the loop, so the search is not timed.
  ttfFindFont(entry, status);
  for (auto _ : state) {
    for (const Placed_Text& t : texts) {
      double dx = 0, dy = 0;
      // The conversion to device coordinates is part of the timed work.
      World_To_Device_Real(t.x, t.y, dx, dy);
      ttfDrawText(dx, dy, t.text, static_cast<int>(t.text.size()), 0, kTextHeight, 0, 0, 0.0, 1.0,
                  0.0, 0, entry, 0);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLineTexts);
  closeg();
}
BENCHMARK(BM_DeviceTextOutput)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
