// The recent drawings of the File menu opened again through their link
// targets.
#include "links/start_drawings.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "files/drawing_names.h"
#include "links/link_drawing_open.h"
#include "shell/text_slots.h"

namespace {

constexpr int kFirstRecent = 1, kLastRecent = 30;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

bool sameTarget(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

// The target of the drawing open now: its store, "|", its name in it.
std::string currentTarget() {
  return trimmed(Current_Drawing_Names.fileName.view()) + "|" +
         trimmed(Current_Drawing_Names.nameInStore.view());
}

}  // namespace

bool yv::startDrawingBuilt(int n) { return n >= kFirstRecent && n <= kLastRecent; }

void Open_Start_Drawing(int n) {
  if (!yv::startDrawingBuilt(n)) return;
  const std::string target = trimmed(yv::textSlot(n + 1));
  if (target.empty() || sameTarget(target, currentTarget())) return;
  int status = 0;
  Open_Link_Drawing(target, status, Link_Origin::user);
}
