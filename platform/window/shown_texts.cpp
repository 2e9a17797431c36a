// pl::test's record of what windows showed: the texts drawn onto a watched
// window's pixels, told by the drawing layer, grouped by the window's paints.
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/gdi/text_shown.h"
#include "platform/window/state.h"
#include "platform/window/test.h"

namespace pl {

using namespace detail;

namespace {

struct Record {
  std::vector<test::ShownText> texts;
  int paints = 0;
};

struct Records {
  std::mutex mutex;
  std::map<Window, Record> byWindow;
};
Records& records() {
  static Records r;
  return r;
}

std::vector<Window> watched() {
  Records& r = records();
  std::lock_guard lock(r.mutex);
  std::vector<Window> out;
  for (const auto& [w, record] : r.byWindow) out.push_back(w);
  return out;
}

// The window whose surface the text went to is looked up outside the
// record's lock: the window layer may hold its own lock while it draws.
void textShown(const Surface* surface, std::string_view text) {
  for (Window w : watched()) {
    const WindowData* d = find(w);
    if (!d || d->surface.get() != surface || !isVisible(w)) continue;
    Records& r = records();
    std::lock_guard lock(r.mutex);
    auto it = r.byWindow.find(w);
    if (it != r.byWindow.end()) it->second.texts.push_back({std::string(text), it->second.paints});
    return;
  }
}

}  // namespace

namespace detail {

void notePaintForRecords(Window w) {
  Records& r = records();
  std::lock_guard lock(r.mutex);
  if (r.byWindow.empty()) return;
  auto it = r.byWindow.find(w);
  if (it != r.byWindow.end()) ++it->second.paints;
}

void resetShownTexts() {
  setTextShownListener(nullptr);
  Records& r = records();
  std::lock_guard lock(r.mutex);
  r.byWindow.clear();
}

}  // namespace detail

namespace test {

void recordShownTexts(Window w) {
  {
    Records& r = records();
    std::lock_guard lock(r.mutex);
    r.byWindow[w] = Record{};
  }
  setTextShownListener(textShown);
}

std::vector<ShownText> shownTexts(Window w) {
  Records& r = records();
  std::lock_guard lock(r.mutex);
  auto it = r.byWindow.find(w);
  return it == r.byWindow.end() ? std::vector<ShownText>{} : it->second.texts;
}

}  // namespace test

}  // namespace pl
