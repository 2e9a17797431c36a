/*
 * Fits long texts and paths into display widths by replacing their middle with "...". Shorten_Text
 * and Shorten_Menu_Name leave the cutting to Shorten_Path, which tries to start the kept tail at a
 * backslash, while the two 48-character forms cut at fixed counts through putElided. The helpers
 * widen a result that is too short and pad it with blanks, so Shorten_Menu_Name trims what it gets
 * back before storing it.
 */
#include "database/text_shortening.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "shell/text_slots.h"

namespace {
constexpr int kShortPathLimit = 128;
constexpr int kTailLimit = 70;
constexpr int kHalf = 38;
constexpr int kMenuSlot = 31, kMenuChars = 80;
constexpr std::size_t kFolderForm = 48, kFolderHalf = 22;
constexpr std::size_t kPathForm = 48, kPathHead = 22, kPathTail = 23;

void putResult(std::string& result, const std::string& text) {
  if (result.size() < 256) result.resize(256, ' ');
  yv::assignPadded(result, text);
}

// The trimmed text when it fits in the form, else its head, "..." and its
// tail, blank-padded into a result of at least the form's width.
void putElided(std::string_view text, std::size_t form, std::size_t head, std::size_t tail,
               std::string& result) {
  const std::string_view used = yv::trimmedRight(text);
  std::string out;
  if (used.size() <= form)
    out = std::string(used);
  else
    out = std::string(used.substr(0, head)) + "..." + std::string(used.substr(used.size() - tail));
  if (result.size() < form) result.resize(form, ' ');
  yv::assignPadded(result, out);
}
}  // namespace

void Shorten_Path(std::string_view path, int length, std::string& result, int wanted) {
  const int P = std::clamp(length, 0, static_cast<int>(path.size()));
  const int W = std::max(wanted, 0);
  const std::string_view p = path.substr(0, static_cast<std::size_t>(P));
  std::string out;
  if (P <= kShortPathLimit && W >= P) {
    out = std::string(p);
  } else {
    // Positions are 1-based as in the path's text.
    int b1 = 0, b2 = 0;
    for (int i = P; i >= 2; --i) {
      if (p[static_cast<std::size_t>(i - 1)] != '\\') continue;
      if (b1 == 0)
        b1 = i;
      else {
        b2 = i;
        break;
      }
    }
    int t = 0;
    // The last but one backslash is preferred because it keeps one more part of the path. Both
    // tests allow a tail of at most 70 characters, its backslash included.
    if (b2 != 0 && P - b2 < kTailLimit)
      t = b2;
    else if (b1 != 0 && P - b1 <= kTailLimit - 1)
      t = b1;
    // The tail has P - t + 1 characters and the dots 3, so this head fills the result up to W:
    // with P = 100, W = 60 and t = 71 it is 27, and 27 + 3 + 30 = 60. A negative head means that
    // dots and tail alone exceed W.
    const int head = W + t - P - 4;
    if (t != 0 && head >= 0) {
      out = std::string(p.substr(0, static_cast<std::size_t>(head))) + "..." +
            std::string(p.substr(static_cast<std::size_t>(t - 1)));
    } else {
      // With no usable backslash a long path becomes 38 + 3 + 38 = 79 characters, and a smaller W
      // then cuts into the tail.
      out = std::string(p.substr(0, std::min<std::size_t>(kHalf, p.size()))) + "..." +
            std::string(p.substr(p.size() > kHalf ? p.size() - kHalf : 0));
    }
    // The result never exceeds the wanted width.
    if (static_cast<int>(out.size()) > W) out.resize(static_cast<std::size_t>(W));
  }
  putResult(result, out);
}

void Shorten_Text(int limit, std::string_view text, std::string& result) {
  const int n = limit < 50 ? 255 : limit;
  const std::string_view used = yv::trimmedRight(text);
  if (n < static_cast<int>(used.size())) {
    Shorten_Path(used, static_cast<int>(used.size()), result, n);
  } else {
    putResult(result, std::string(used));
  }
}

void Shorten_Menu_Name() {
  std::string text(256, ' ');
  int length = 0;
  Get_Text_Slot(kMenuSlot, text, length);
  if (length <= kMenuChars) return;
  std::string shortened(256, ' ');
  Shorten_Path(text, length, shortened, kMenuChars);
  const std::string cut = std::string(yv::trimmedRight(shortened.substr(0, kMenuChars)));
  Set_Text_Slot(kMenuSlot, cut, static_cast<int>(cut.size()));
}

void Shorten_Folder_Text(std::string_view text, std::string& result) {
  putElided(text, kFolderForm, kFolderHalf, kFolderHalf, result);
}

void Shorten_Path_48(std::string_view path, std::string& result) {
  // putElided only widens its result, so a longer string has to be brought to 48 characters here.
  result.assign(kPathForm, ' ');
  putElided(path, kPathForm, kPathHead, kPathTail, result);
}
