// Opcodes 330-339: the drawing's counts, a direction angle, the entities
// through a chain as a list, and a text search. 330 to 335 do nothing.
#include <string>

#include "database/chains.h"
#include "database/program_tables.h"
#include "database/records.h"
#include "geometry/plane_geometry.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"

using namespace yv::kirn;

namespace {

// The counts block's third to ninth words: the in-use counts of the
// entity classes.
constexpr int kFirstCountWord = 3, kCountWords = 7;

void drawingCounts() {
  for (int k = kCountWords - 1; k >= 0; --k)
    putInt(popInt(), Drawing_Counts.w[kFirstCountWord + k]);
}

// 337: the direction of the segment p1 -> p2 into p1's x cell.
void directionAngle() {
  popReal();
  const double y2 = popReal();
  const double x2 = popReal();
  popReal();
  const double y1 = popReal();
  const double x1 = getReal(Kirn_Machine.sp);
  double length = 0.0, angle = 0.0;
  Length_And_Angle_2D(x1, y1, x2, y2, length, angle);
  putReal(Kirn_Machine.sp, angle);
}

// 338: the chain's words negated, in order, up to its first zero word. A
// chain never has more nodes than the chain store holds, so a damaged one
// that loops ends there.
void chainList() {
  const int address = popInt();
  int handle = 0, status = 0;
  New_Value_List(handle, status);
  int node = getInt(Kirn_Machine.sp);
  for (int steps = 0; node > 0 && steps <= Chains.nextNode; ++steps) {
    int word = 0, next = 0;
    Get_Chain_Node(node, word, next);
    if (word == 0) break;
    if (handle > 0) Append_List_Value(-word, handle);
    node = next;
  }
  putInt(address, handle);
  putInt(Kirn_Machine.sp, 1);
}

// The 1-based position of q in t from position `from`, or of the first
// character that is not a digit when q is empty; 0 when there is none.
int findFrom(const std::string& t, int from, const std::string& q) {
  if (from < 0 || from > static_cast<int>(t.size())) return 0;
  const std::size_t start = from == 0 ? 0 : static_cast<std::size_t>(from - 1);
  const std::size_t at = q.empty() ? t.find_first_not_of("0123456789", start) : t.find(q, start);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void searchText() {
  const std::string q = poolText(popInt());
  const int from = popInt();
  putInt(Kirn_Machine.sp, findFrom(poolText(getInt(Kirn_Machine.sp)), from, q));
}

}  // namespace

void Kirn_Ops_330() {
  switch (Kirn_Machine.opcode) {
    case 336: drawingCounts(); break;
    case 337: directionAngle(); break;
    case 338: chainList(); break;
    case 339: searchText(); break;
    default: break;
  }
}
