/*
 * Builds the status texts of a slide from Slideshow_State and draws them upwards from the lowest
 * line. The full set is gathered first, so a line that is off leaves no gap. Each public drawing
 * function ends with one flushg after its last line.
 */
#include "links/slide_status_lines.h"

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/output_areas.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "links/slideshow_state.h"

namespace {
Slideshow_State_Record& st() { return Slideshow_State; }

// Line 0 is the lowest.
void drawLine(int line, const std::string& text) {
  if (text.empty()) return;
  Select_Output_Area(1);
  draw_text_at(yv::slideshow::kStatusX,
               yv::slideshow::kLowestStatusY + line * yv::slideshow::kStatusLineStep, text,
               static_cast<int>(text.size()));
}

// Pass 1 adds nothing; pass 3 gives "~3".
std::string passSuffix() { return st().pass > 1 ? "~" + std::to_string(st().pass) : std::string(); }
}  // namespace

namespace yv::slideshow {

// With a random count of 5, the second pick of 40 entries reads "2/5/40"; without one, entry 3
// reads "3/40", or "3/40~2" in pass 2.
std::string pictureCounterText(int current, int count, int picks) {
  std::string text = st().randomCount > 0
                         ? std::to_string(picks) + "/" + std::to_string(st().randomCount) + "/" +
                               std::to_string(count)
                         : std::to_string(current) + "/" + std::to_string(count);
  // With autoCount on, the step counter carries the pass number instead.
  if (st().autoCount == 0) text += passSuffix();
  return text.substr(0, kCounterChars);
}

void drawSlideStatusLines(int current, int count, int picks) {
  std::vector<std::string> lines;
  if (st().keyHelpLine != 0) lines.emplace_back(kKeyHelp);
  // A list of one entry gets no counter.
  if (st().counterLine != 0 && count > 1)
    lines.push_back(pictureCounterText(current, count, picks));
  const std::string extra = yv::usedText(st().extraStatusLine);
  if (!extra.empty()) lines.push_back(extra);
  if (st().autoCount != 0)
    lines.push_back(std::to_string(st().step) + "/" + std::to_string(st().stepTotal) +
                    passSuffix());
  for (std::size_t i = 0; i < lines.size(); ++i) drawLine(static_cast<int>(i), lines[i]);
  flushg();
}

void drawPausedLines() {
  drawLine(0, kPausedLine);
  // A blank extra line is trimmed to nothing, and drawLine then draws nothing.
  drawLine(1, yv::usedText(st().extraStatusLine));
  flushg();
}

void drawKeyHelpLine() {
  drawLine(0, kKeyHelp);
  flushg();
}

}  // namespace yv::slideshow
