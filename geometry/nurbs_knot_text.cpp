// Knot vectors as the attribute dialogs show and read them: each knot's
// whole part with a blank between, and the typed text checked before it
// replaces a stored vector.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/memory.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_evaluation.h"

namespace {

using namespace yv::nurbs;

long knotBytes(int count) { return static_cast<long>(count) * sizeof(double); }

}  // namespace

// Shows n + k knots, from the stored vector only if the nonuniform bit is set and one exists. A
// nonuniform direction without one shows the open vector.
void Format_Knot_Text(int flags, int n, int k, const double* stored, std::string& text, int size) {
  text.clear();
  if (n < 1 || k < 1) return;
  const int count = n + k;
  double* generated = nullptr;
  const double* knots = stored;
  if ((flags & kNonuniformU) == 0 || stored == nullptr) {
    generated = (flags & kPeriodicU) && !(flags & kNonuniformU) ? Uniform_Knot_Vector(n, k, nullptr)
                                                                : Open_Knot_Vector(n, k, nullptr);
    knots = generated;
  }
  if (knots == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const std::string knot = std::to_string(static_cast<long>(knots[i])) + " ";  // truncated
    // Only whole knots are kept, and the blank counts towards size: with size 5 the knots 0 0 0 1
    // give "0 0".
    if (static_cast<int>(text.size() + knot.size()) > size) break;
    text += knot;
  }
  if (!text.empty()) text.pop_back();
  // Only the generated vector is freed; the stored one stays with its owner.
  if (generated != nullptr) scFree(generated, knotBytes(count));
}

// Returns a new scMalloc block of n + k doubles that the caller owns, or null. Words beyond n + k
// are ignored.
double* Parse_Knot_Text(const std::string& text, int k, int n) {
  const int wanted = n + k;
  std::vector<double> knots;
  std::istringstream in(text);
  std::string token;
  while (static_cast<int>(knots.size()) < wanted && in >> token) {
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    // A word such as 1.5x ends the reading, so the list comes out short and the count message
    // below appears.
    if (end == token.c_str() || *end != '\0') break;  // not a number
    knots.push_back(v);
  }
  if (static_cast<int>(knots.size()) < wanted) {
    char line[yv::nurbs_edit::kLineRoom];
    std::snprintf(line, sizeof line, Nurbs_Text(49), wanted);
    yv::nurbs_edit::notice(Nurbs_Text(27), line);
    return nullptr;
  }
  for (std::size_t i = 1; i < knots.size(); ++i) {
    // Equal neighbours pass, as repeated knots are needed: 0 0 0 1 2 2 2 is accepted, while 0 2 1
    // is refused.
    if (knots[i] < knots[i - 1]) {
      yv::nurbs_edit::notice(Nurbs_Text(27), Nurbs_Text(28));
      return nullptr;
    }
  }
  auto* block = static_cast<double*>(scMalloc(knotBytes(wanted)));
  if (block == nullptr) return nullptr;
  for (int i = 0; i < wanted; ++i) block[i] = knots[static_cast<std::size_t>(i)];
  return block;
}
