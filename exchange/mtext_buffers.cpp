/*
 * Manages the three shared texts of a layout and keeps texts within kTextLimit.
 * rdwg_alloc_text_buffers comes before a layout and also rearms the message about cut texts;
 * boundText and boundedCopy then report only the first cut.
 */
#include <new>
#include <string>

#include "base/text_window.h"
#include "base/tracing.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"
#include "exchange/text_codes.h"

namespace {
constexpr int kTextCut = 4011;
}  // namespace

int rdwg_alloc_text_buffers() {
  Rdwg_Text_Buffers_Record& b = Rdwg_Text_Buffers;
  // Names the step that failed: the first message stands for source, the second for work and
  // spare.
  const char* failed = "MERR:1306\n";
  try {
    b.source.reserve(yv::mtext::kBufferBytes);
    failed = "MERR:1314\n";
    b.work.reserve(yv::mtext::kBufferBytes);
    b.spare.reserve(yv::mtext::kBufferBytes);
  } catch (const std::bad_alloc&) {
    ctracePrintf("%s", failed);
    // Gives back what was already reserved, so a failure leaves no buffer half set up.
    rdwg_free_text_buffers();
    return -1;
  }
  // Clearing drops leftover text but keeps the reserved room.
  b.source.clear();
  b.work.clear();
  b.spare.clear();
  b.allocated = 1;
  b.cutReported = 0;
  return 0;
}

void rdwg_free_text_buffers() {
  Rdwg_Text_Buffers_Record& b = Rdwg_Text_Buffers;
  // Swapping with an empty temporary releases the memory, which clear() would keep.
  std::string().swap(b.source);
  std::string().swap(b.work);
  std::string().swap(b.spare);
  b.allocated = 0;
}

namespace {

// One text, one message: its later copies are cut silently.
void reportCut(int before, int after) {
  if (Rdwg_Text_Buffers.cutReported) return;
  Rdwg_Text_Buffers.cutReported = 1;
  const std::string line = yv::formatCatalogue(dwg_msg_text(kTextCut), {before, after});
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
}

}  // namespace

namespace yv::mtext {

void boundText(std::string& text) {
  if (text.size() <= static_cast<std::size_t>(kTextLimit)) return;
  const std::size_t cut = yv::textCutPoint(text, kTextLimit);
  // Taken before the resize, because the message names both lengths.
  const int before = static_cast<int>(text.size());
  text.resize(cut);
  reportCut(before, static_cast<int>(cut));
}

void boundedCopy(std::string& target, const std::string& source) {
  if (source.size() <= static_cast<std::size_t>(kTextLimit)) {
    target = source;
    return;
  }
  // Only the part that is kept gets copied; source stays whole.
  const std::size_t cut = yv::textCutPoint(source, kTextLimit);
  target.assign(source, 0, cut);
  reportCut(static_cast<int>(source.size()), static_cast<int>(cut));
}

}  // namespace yv::mtext
