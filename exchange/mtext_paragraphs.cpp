// The work text split into the layout's paragraphs, each built by the
// formatting codes, then measured, broken into lines and spaced.
#include <algorithm>
#include <string>

#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"
#include "exchange/text_codes.h"

namespace {

// The paragraphs of text, split at "\P" or "\p"; a doubled backslash is
// one character and splits nothing.
std::vector<std::string> splitParagraphs(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 'P' || next == 'p') {
        out.emplace_back();
        ++i;
        continue;
      }
      out.back() += text[i];
      out.back() += next;
      ++i;
      continue;
    }
    out.back() += text[i];
  }
  return out;
}

// Attachment points on the right: the paragraph's trailing blanks go.
bool dropsTrailingBlanks(int attachment) {
  return attachment == 3 || attachment == 6 || attachment == 9;
}

// A new paragraph of the layout with its lists for the base values.
bool addParagraph(const std::string& text, double height) {
  const int index = rdwg_add_paragraph();
  if (index < 0) return false;
  Rdwg_Paragraph& p = Rdwg_Layout.paragraphs[static_cast<std::size_t>(index)];
  yv::mtext::boundedCopy(p.text, text);
  if (dropsTrailingBlanks(Rdwg_Layout.attachment))
    while (!p.text.empty() && p.text.back() == ' ') p.text.pop_back();
  p.heights = {{0, height}};
  p.fonts = {{0, 0}};
  Rdwg_Format_State.current.height = height;
  Rdwg_Format_State.current.font = 0;
  rdwg_build_paragraph(index);
  // The building grows the text; it stays within the bound all the same.
  yv::mtext::boundText(p.text);
  return true;
}

void paragraphHeights() {
  for (Rdwg_Paragraph& p : Rdwg_Layout.paragraphs) {
    p.largestHeight = 0;
    for (const Rdwg_Height_Change& c : p.heights)
      p.largestHeight = std::max(p.largestHeight, c.height);
    if (p.heights.empty()) p.largestHeight = Rdwg_Layout.height;
  }
  if (!Rdwg_Layout.paragraphs.empty())
    Rdwg_Layout.firstLineHeight = Rdwg_Layout.paragraphs.front().largestHeight;
}

}  // namespace

namespace yv::mtext {

int layOut(const Layout_Base& base) {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  std::string& work = Rdwg_Text_Buffers.work;
  l.height = base.height;
  l.firstLineHeight = base.height;
  l.hasBox = base.height * 0.1 + 1e-10 > l.boxWidth ? 0 : 1;
  if (rdwg_layout_font(base.style, base.font, base.face) != 0) return 0;
  rdwg_mtext_format_pass(work, 0, 1);
  boundText(work);
  for (const std::string& text : splitParagraphs(work))
    if (!addParagraph(text, base.height)) return 0;
  paragraphHeights();
  breakLines(base.widthFactor);
  if (Rdwg_Layout.lines.empty()) return 0;
  spaceLines();
  placeText();
  return 1;
}

}  // namespace yv::mtext
