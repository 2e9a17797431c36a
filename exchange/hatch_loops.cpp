// The boundary table handed out loop by loop: the external row first, then
// every other row that is not a text box.
#include "exchange/hatch_loops.h"

#include "exchange/curve_accessors.h"
#include "exchange/import_item_state.h"

namespace {

bool isTextBox(const Rdwg_Hatch_Row& row) { return (row.flags & yv::hatch_path::kTextBox) != 0; }

// The first external row that is not a text box, else the first row that
// is not one; -1 when every row is a text box (a text box is a hole in the
// hatch's pattern around a text, never its outline).
int outerRowOf(const std::vector<Rdwg_Hatch_Row>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    if ((rows[r].flags & yv::hatch_path::kExternal) != 0 && !isTextBox(rows[r]))
      return static_cast<int>(r);
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!isTextBox(rows[r])) return static_cast<int>(r);
  return -1;
}

// The first row from `from` on that is neither the outer row nor a text box.
int nextInnerRow(int from) {
  const auto& rows = Rdwg_Hatch.rows;
  for (int r = from; r < static_cast<int>(rows.size()); ++r)
    if (r != Rdwg_Hatch.outerRow && !isTextBox(rows[static_cast<std::size_t>(r)])) return r;
  return -1;
}

void writeRow(Rdwg_Hatch_Row& row, std::vector<int>& words) {
  if ((row.flags & yv::hatch_path::kPolyline) != 0) {
    rdwg_loop_as_stored(row, words);
  } else if (Rdwg_Hatch.solidFill != 0) {
    rdwg_loop_solid(row, words, Rdwg_Hatch.arcSeen);
  } else if (!rdwg_loop_chained(row, words)) {
    words.clear();
    rdwg_loop_in_order(row, words);
  }
}

}  // namespace

void rdwg_next_hatch_loop(std::vector<int>& words, int& count, int& loop, int& more) {
  words.clear();
  count = loop = 0;
  if (Rdwg_Hatch.rows.empty()) {
    rdwg_free_boundary_table();
    more = 0;
    return;
  }
  int row = -1;
  if (more == -1) {
    Rdwg_Hatch.outerRow = row = outerRowOf(Rdwg_Hatch.rows);
    Rdwg_Hatch.nextRow = 0;
  } else {
    row = nextInnerRow(Rdwg_Hatch.nextRow);
  }
  if (row < 0) {
    more = 0;
    return;
  }
  if (more != -1) Rdwg_Hatch.nextRow = row + 1;  // the outer row is not in the scan
  more = nextInnerRow(Rdwg_Hatch.nextRow) >= 0 ? 1 : 0;
  Rdwg_Hatch.arcSeen = 0;
  writeRow(Rdwg_Hatch.rows[static_cast<std::size_t>(row)], words);
  count = static_cast<int>(words.size());
  loop = more != 0 ? -1 : (Rdwg_Hatch.arcSeen != 0 ? 2 : 0);
}

void rdwg_free_boundary_table() {
  Rdwg_Hatch.rows.clear();
  Rdwg_Hatch.outerRow = -1;
  Rdwg_Hatch.nextRow = 0;
  Rdwg_Hatch.arcSeen = 0;
}

void rdwg_free_hatch_loops() {
  rdwg_free_boundary_table();
  Rdwg_Entity_Words.pendingRecord = 0;
}

void rdwg_loop_as_stored(const Rdwg_Hatch_Row& row, std::vector<int>& words) {
  for (const Rdwg_Hatch_Edge& e : row.edges) {
    const int free = kHatchLoopWords - static_cast<int>(words.size());
    // A negated point announces the bulge word after it: the two go in
    // together or not at all.
    if (free <= 0 || (e.start < 0 && free < 2)) return;
    words.push_back(e.start);
  }
}
