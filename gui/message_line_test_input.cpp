/*
 * Reads back what the text window's list and the status message field painted, or what they hold
 * now. recordMessageLine has to run first for the painted texts, which perPaint then groups by
 * paint number. The two Held functions ask the windows directly and need no record.
 */
#include "gui/message_line_test_input.h"

#include "gui/dialog_script.h"
#include "gui/status_panes.h"
#include "gui/text_window.h"
#include "gui/toolkit_handles.h"
#include "platform/window/test.h"

namespace yv::test {

namespace {

// Per paint, the last text drawn, or all of them joined; repeats dropped.
std::vector<std::string> perPaint(GxHandle window, bool lastOnly) {
  std::vector<std::string> shown;
  if (window == 0) return shown;
  std::string current;
  int paint = -1;
  // Ends one paint's group and drops it if it equals the last one kept. Paints of (a, b), (b) and
  // (c) give b, c with lastOnly, and "a b", b, c without. The first call, at paint -1, adds
  // nothing.
  const auto close = [&] {
    if (paint >= 0 && (shown.empty() || shown.back() != current)) shown.push_back(current);
  };
  for (const pl::test::ShownText& t : pl::test::shownTexts(yv::toWindow(window))) {
    if (t.paint != paint) {
      close();
      paint = t.paint;
      current.clear();
    }
    current = lastOnly || current.empty() ? t.text : current + " " + t.text;
  }
  close();
  return shown;
}

}  // namespace

bool recordMessageLine() {
  const GxHandle list = guiTextWindowListHandle(), field = guiStatusMessageHandle();
  if (list != 0) pl::test::recordShownTexts(yv::toWindow(list));
  if (field != 0) pl::test::recordShownTexts(yv::toWindow(field));
  return list != 0 || field != 0;
}

std::vector<std::string> textWindowLinesShown() {
  return perPaint(guiTextWindowListHandle(), true);
}

std::vector<std::string> statusMessagesShown() { return perPaint(guiStatusMessageHandle(), false); }

std::vector<std::string> textWindowLinesHeld() { return linesOfList(guiTextWindowListHandle()); }

std::string statusMessageHeld() {
  const GxHandle field = guiStatusMessageHandle();
  return field != 0 ? pl::windowText(yv::toWindow(field)) : std::string();
}

}  // namespace yv::test
