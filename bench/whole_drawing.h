// A drawing of every kind the DXF export translates besides lines, for the
// export's benchmark: cells of a text, a solid-filled plane with a hole, a
// hatched plane and a dimension of the filled plane's bottom edge, in rows
// of 100 cells.
#pragma once

#include <string>
#include <vector>

#include "bench/fresh_drawing.h"
#include "database/dimension_record.h"
#include "database/file_name_forms.h"
#include "database/numbering.h"
#include "database/paged_store.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "symbols/dimension_settings.h"
#include "symbols/symbol_record_store.h"

namespace benchdrawing {

inline constexpr int kWholeCellEntities = 4;  // text, two planes, dimension

inline int wholePoint(double x, double y) {
  int n = 0;
  Store_Point(x, y, 0.0, n, 0.001);
  return n;
}

inline std::vector<int> wholeBox(double x0, double y0, double x1, double y1) {
  const int a = wholePoint(x0, y0);
  return {a, wholePoint(x1, y0), wholePoint(x1, y1), wholePoint(x0, y1), a};
}

inline int wholeCode(int fill, int hatch) {
  int word = 0;
  Join_Halves(word, fill, hatch);
  return word;
}

inline void addWholeCell(double x, double y) {
  int n = 0;
  Store_Symbol_Record(n, "PLAN", x, y + 60, 0.0, 1.0, 5.0, 1.0, 0.0, 0.0, 0.0, -1, 1 << 16, 1, 0);
  std::vector<int> words = wholeBox(x, y, x + 60, y + 50);
  const std::vector<int> hole = wholeBox(x + 20, y + 15, x + 40, y + 35);
  words.push_back(-hole.front());  // a jump to the hole
  words.push_back(-32000);
  words.insert(words.end(), hole.rbegin(), hole.rend());
  storePlane(words.data(), static_cast<int>(words.size()), wholeCode(1, 0));
  const std::vector<int> hatched = wholeBox(x + 80, y, x + 140, y + 50);
  storePlane(hatched.data(), static_cast<int>(hatched.size()), wholeCode(0, 1 + 40 * 2));
  Dimension_Settings_Record& s = Dimension_Settings;
  s.kind = yv::dimension_kind::kSingle;
  s.positionPoint = wholePoint(x + 30, y - 15);
  s.pointCount = 2;
  s.direction = s.word13 = yv::dimension_code::kAngleBase;
  const int ends[2] = {words[0], words[1]};
  int failed = 0, d = 0;
  New_Dimension_Numbers(1, failed, d);
  Load_Dimension(d);
  Current.dimension.rec.zero(0, yv::dimension::kWords);
  Fill_Dimension_Record(d, ends, 2);
  Put_Dimension(d);
}

// `cells` cells in a fresh drawing with a text store of its own (the fresh
// stores hold none); the text font 1 is the shipped ASCIISYM.
inline void buildWholeDrawing(int cells) {
  freshDrawing();
  int status = 0;
  Text_Store.dirty = 0;
  Text_Store.bufferPage = Text_Store.fillPage = yv::text_ref::kFirstPage;
  Text_Store.fillOffset = 0;
  Recreate_Store(Text_Store.store, 1024, 4, status);
  for (int& state : Layer_Table.state) state = 1;
  Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", yv::names::kNameChars);
  Symbol_File_Table.count = 1;
  for (int k = 0; k < cells; ++k) addWholeCell(200.0 * (k % 100), 200.0 * (k / 100));
}

}  // namespace benchdrawing
