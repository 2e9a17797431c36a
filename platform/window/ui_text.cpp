// The UI font, labels with mnemonics and wrapped text.
#include "platform/window/ui_text.h"

#include <cctype>

#include "platform/fonts/font.h"
#include "platform/gdi/draw.h"

namespace pl::ui {

namespace {

// Measuring needs a context; one memory context serves every measurement.
Hdc measuringDc() {
  static const Hdc dc = [] {
    const Hdc d = createCompatibleDc(0);
    selectObject(d, font());
    return d;
  }();
  return dc;
}

// An empty text or a failed measurement counts as width 0.
int widthOf(Hdc dc, std::string_view s) {
  Size sz;
  return !s.empty() && textExtent(dc, s, sz) ? sz.width : 0;
}

}  // namespace

Hfont font() {
  static const Hfont f = [] {
    LogFont lf;
    // A negative height asks for the em height; a positive one would mean the whole cell.
    lf.height = -11;
    lf.faceName = "MS Sans Serif";
    return createFont(lf);
  }();
  return f;
}

int lineHeight() {
  static const int h = [] {
    TextMetrics tm;
    // 13 stands in when the metrics cannot be read.
    return fontMetrics(font(), tm) ? tm.height : 13;
  }();
  return h;
}

int textWidth(std::string_view plain) { return widthOf(measuringDc(), plain); }

// For example "Save && E&xit" gives the text "Save & Exit", underline 8 and key 'X'.
Label splitLabel(std::string_view label) {
  Label out;
  for (std::size_t i = 0; i < label.size(); ++i) {
    // An ampersand at the very end has nothing to mark and is kept as text.
    if (label[i] == '&' && i + 1 < label.size()) {
      ++i;
      // The first mnemonic wins; the ampersand of a later one is still removed.
      if (label[i] != '&' && out.underline < 0) {
        out.underline = static_cast<int>(out.text.size());
        out.key = static_cast<char>(std::toupper(static_cast<unsigned char>(label[i])));
      }
    }
    out.text += label[i];
  }
  return out;
}

// Without a tab find gives npos, and substr then returns the whole label. The result is a view
// into the caller's text.
std::string_view beforeTab(std::string_view label) { return label.substr(0, label.find('\t')); }

std::string_view afterTab(std::string_view label) {
  const auto t = label.find('\t');
  return t == std::string_view::npos ? std::string_view{} : label.substr(t + 1);
}

// Fills each line with as many words as fit. Every paragraph gives at least one line: an empty
// text gives one empty line, and "a\n" gives "a" and an empty line.
std::vector<std::string> wrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view para = text.substr(start, end - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      std::size_t wordEnd = para.find(' ', i);
      if (wordEnd == std::string_view::npos) wordEnd = para.size();
      std::string_view word = para.substr(i, wordEnd - i);
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      // An empty line must take its word even when it is too wide; otherwise the same word would
      // be tried again forever.
      if (textWidth(candidate) <= width || line.empty()) {
        if (textWidth(candidate) > width) {
          // A word wider than the line: cut it where it fills the line.
          std::string part;
          for (char c : word) {
            // Each piece takes at least one character, so the cutting moves on even when the width
            // is 0.
            if (!part.empty() && textWidth(part + c) > width) {
              lines.push_back(part);
              part.clear();
            }
            part += c;
          }
          // The last piece stays open, so the next word can still join it.
          line = part;
        } else {
          line = std::move(candidate);
        }
      } else {
        lines.push_back(line);
        line.clear();
        continue;  // the word starts the next line
      }
      // Steps over one space. A second space then yields an empty word, which keeps the gap inside
      // a line and adds nothing at its start.
      i = wordEnd + 1;
    }
    lines.push_back(line);
    // At the last paragraph end is the text's size, so start passes it and the loop ends.
    start = end + 1;
  }
  return lines;
}

// Leaves the context's font, background mode and text colour as they were.
void drawLabel(Hdc dc, const Rect& r, std::string_view label, Colour colour, Align align) {
  const Label l = splitLabel(label);
  const Hgdiobj oldFont = selectObject(dc, font());
  const BkMode oldMode = setBkMode(dc, BkMode::Transparent);
  const Colour oldColour = setTextColour(dc, colour);
  TextMetrics tm;
  textMetrics(dc, tm);
  const int w = widthOf(dc, l.text);
  const int x = align == Align::left    ? r.left
                : align == Align::right ? r.right - w
                                        : r.left + (r.width() - w) / 2;
  // A cell of 13 in a rectangle 20 high starts 3 pixels below its top.
  const int y = r.top + (r.height() - tm.height) / 2;
  textOut(dc, x, y, l.text);
  if (l.underline >= 0) {
    // The underline starts after the measured width of the text before the mnemonic.
    const int ux =
        x + widthOf(dc, std::string_view(l.text).substr(0, static_cast<std::size_t>(l.underline)));
    const int uw =
        widthOf(dc, std::string_view(l.text).substr(static_cast<std::size_t>(l.underline), 1));
    const Hbrush b = createSolidBrush(colour);
    // A bar one pixel high, just below the baseline, in the text's colour.
    fillRect(dc, {ux, y + tm.ascent + 1, ux + uw, y + tm.ascent + 2}, b);
    deleteObject(b);
  }
  setTextColour(dc, oldColour);
  setBkMode(dc, oldMode);
  selectObject(dc, oldFont);
}

}  // namespace pl::ui
