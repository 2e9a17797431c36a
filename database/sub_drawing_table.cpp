/*
 * Maintains the placements of a composition together with their pen maps, which are stored outside
 * the table under the same 1-based slot numbers. Whatever clears or moves a placement must
 * therefore do the same to its map. The mark that a composition exists is a separate state word
 * that the table functions leave alone.
 */
#include "database/sub_drawing_table.h"

#include "base/engine_reset.h"
#include "base/fixed_text.h"

#include "database/pen_maps.h"
#include "database/records.h"

using namespace yv::composition;

YV_ENGINE_RECORD(Sub_Drawing_Table_Record, Sub_Drawing_Table);

namespace yv::composition {

bool holdsComposition() { return Drawing_Counts.stateWord(yv::counts::kStateComposition) != 0; }

void markComposition(bool holds) {
  Drawing_Counts.stateWord(yv::counts::kStateComposition) = holds ? 1 : 0;
}

void startNewComposition() {
  int identity[yv::pen_maps::kPens];
  for (int p = 0; p < yv::pen_maps::kPens; ++p) identity[p] = p;
  for (int k = 1; k <= kSlots; ++k) {
    Put_Sub_Drawing_Pen_Map(k, identity);
    Sub_Drawing_Placement& s = Sub_Drawing_Table.placements[k];
    const std::string path = s.storePath;
    s = Sub_Drawing_Placement();
    s.storePath = path;
  }
  // Paper code, sheet size, pen labels and margins survive here; resetTable clears them by
  // assigning a fresh record first.
  Sub_Drawing_Table.count = 0;
  Sub_Drawing_Table.homeFolder.clear();
  Sub_Drawing_Table.homeStore.clear();
}

std::string folderOf(const std::string& path) {
  const std::string p(yv::trimmedRight(path));
  const std::size_t slash = p.find_last_of("\\/");
  // The separator is kept, so placementStorePath can join folder and path directly.
  return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

std::string placementStorePath(const Sub_Drawing_Placement& p) {
  const std::string path(yv::trimmedRight(p.storePath));
  const std::string& home = Sub_Drawing_Table.homeFolder;
  const bool absolute =
      !path.empty() && (path[0] == '\\' || path[0] == '/' || (path.size() > 1 && path[1] == ':'));
  // A joined path over 256 characters is not cut short; the stored path is returned unchanged.
  if (home.empty() || path.empty() || absolute || home.size() + path.size() > kPathChars)
    return p.storePath;
  return yv::fixedField(home + path, kPathChars);
}

void resetTable() {
  Sub_Drawing_Table = Sub_Drawing_Table_Record();
  startNewComposition();
}

bool hasOwnPens(int k) { return Sub_Drawing_Table.placements[k].placementCode > kOwnPensAbove; }

// The limit is 900, not 1000, because code -1 becomes 999 when flagged. Repeating a call changes
// nothing.
void setOwnPens(int k, bool own) {
  int& v = Sub_Drawing_Table.placements[k].placementCode;
  if (own && v <= kOwnPensAbove) v += kOwnPensFlag;
  if (!own && v > kOwnPensAbove) v -= kOwnPensFlag;
}

void removePlacement(int k) {
  int& n = Sub_Drawing_Table.count;
  if (k < 1 || k > n) return;
  int map[yv::pen_maps::kPens];
  // Ascending order reads each slot before it is overwritten: removing 2 of 4 copies 3 to 2, then
  // 4 to 3, and slot 4 is cleared below.
  for (int j = k; j < n; ++j) {
    Sub_Drawing_Table.placements[j] = Sub_Drawing_Table.placements[j + 1];
    Get_Sub_Drawing_Pen_Map(j + 1, map);
    Put_Sub_Drawing_Pen_Map(j, map);
  }
  Sub_Drawing_Table.placements[n] = Sub_Drawing_Placement();
  for (int p = 0; p < yv::pen_maps::kPens; ++p) map[p] = p;
  Put_Sub_Drawing_Pen_Map(n, map);
  --n;
}

}  // namespace yv::composition
