// The paper-name entry points: a printer's paper names in a table of
// 64-character entries.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "printlib/printer_papers.h"
#include "printlib/yvdll_exports.h"

#define YVDLL_EXPORT extern "C" __attribute__((visibility("default")))

YVDLL_EXPORT void setup_printer_paper_names(const char* printerName, PaperNameTable* table) {
  if (table == nullptr) return;
  // Cleared before anything can fail, so every early return below leaves an empty table. The old
  // pointer is overwritten unfreed: a filled table goes through free_printer_paper_names first.
  table->paper_names = nullptr;
  table->paper_count = 0;
  const auto names = yvdll::printerPaperNames(printerName != nullptr ? printerName : "");
  if (names.empty()) return;
  const std::size_t bytes = names.size() * yvdll::kPaperNameWidth;
  char* block = static_cast<char*>(std::calloc(bytes, 1));
  if (block == nullptr) return;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A name of 64 bytes or more fills its entry and leaves no terminating zero; a shorter one
    // ends in calloc's zeros.
    const std::size_t n = std::min<std::size_t>(names[i].size(), yvdll::kPaperNameWidth);
    std::memcpy(block + i * yvdll::kPaperNameWidth, names[i].data(), n);
  }
  table->paper_names = block;
  table->paper_count = static_cast<std::int32_t>(names.size());
}

YVDLL_EXPORT int find_printer_paper_name(PaperNameTable* table, const char* text) {
  if (table == nullptr || table->paper_count <= 0 || table->paper_names == nullptr ||
      text == nullptr)
    return 0;
  const std::size_t wanted = std::strlen(text);
  if (wanted > static_cast<std::size_t>(yvdll::kPaperNameWidth)) return 0;
  for (std::int32_t i = 0; i < table->paper_count; ++i) {
    const char* entry = table->paper_names + static_cast<std::size_t>(i) * yvdll::kPaperNameWidth;
    // Bounded, because a full entry has no zero to stop at.
    const std::size_t length = strnlen(entry, yvdll::kPaperNameWidth);
    // Compares only the text's own length, so "Let" finds "Letter", and an empty text matches the
    // first entry.
    if (length >= wanted && std::memcmp(entry, text, wanted) == 0) return 1;
  }
  return 0;
}

YVDLL_EXPORT void free_printer_paper_names(PaperNameTable* table) {
  if (table == nullptr) return;
  std::free(table->paper_names);
  // With the pointer null, a second call frees nothing and a search returns 0, though paper_count
  // keeps its value.
  table->paper_names = nullptr;
}
