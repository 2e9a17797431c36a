/*
 * Answers the MTEXT layout calls with fixed results and simple list entries, without laying out
 * any text. The entity readers count the entity as untranslated and return 2, and the piece calls
 * report that nothing follows. The functions that add lines, paragraphs, pieces and fonts do
 * extend the shared Rdwg_Layout and return the index of the new entry.
 */
#include "base/pending.h"
#include "exchange/import_item_state.h"
#include "exchange/import_untranslated.h"
#include "exchange/mtext_layout.h"

namespace {

// The entity in hand is not translated yet: counted by its kind for the
// import's end report, so that nothing is dropped unsaid.
int notTranslated() {
  const adenhd* header = rdwg_entity_header();
  // Without a header the entity is still counted, under "?".
  yv::countUntranslated(header ? header->dxfname : "?");
  return 2;
}

}  // namespace

int rdwg_read_mtext(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_rtext(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_layout_text(const double (&)[3], double, double, const std::string&, const std::string&,
                     const std::string&) {
  YV_PENDING();
  // Nothing to place.
  return 2;
}
void rdwg_mtext_next(int& more, int&, int& length, int) {
  YV_PENDING();
  // Zero here ends a caller's loop over the pieces.
  more = 0;
  length = 0;
}
int rdwg_mtext_piece(int& more, int&, int) {
  YV_PENDING();
  more = 0;
  return 0;
}
void rdwg_mtext_restore_height() { YV_PENDING(); }
int rdwg_alloc_text_buffers() {
  YV_PENDING();
  return -1;
}
void rdwg_free_text_buffers() { YV_PENDING(); }
int rdwg_new_layout() {
  YV_PENDING();
  // Assigning a fresh record drops all lists and brings back the defaults, such as spacing factor
  // 1.0.
  Rdwg_Layout = Rdwg_Layout_Record{};
  return 1;
}
int rdwg_add_line() {
  YV_PENDING();
  Rdwg_Layout.lines.emplace_back();
  // Indices count from 0, so the first line added gives 0.
  return static_cast<int>(Rdwg_Layout.lines.size()) - 1;
}
int rdwg_add_paragraph() {
  YV_PENDING();
  Rdwg_Layout.paragraphs.emplace_back();
  return static_cast<int>(Rdwg_Layout.paragraphs.size()) - 1;
}
int rdwg_grow_paragraph(int, int) {
  YV_PENDING();
  return 1;
}
int rdwg_add_piece(int line) {
  YV_PENDING();
  // The line must be an index obtained from rdwg_add_line; it is not checked.
  Rdwg_Layout.lines[static_cast<std::size_t>(line)].pieces.emplace_back();
  return static_cast<int>(Rdwg_Layout.lines[static_cast<std::size_t>(line)].pieces.size()) - 1;
}
void rdwg_mtext_xdata(double&, int&) { YV_PENDING(); }
int rdwg_font_at(int, int, int& nextChange) {
  YV_PENDING();
  // One font, index 0, holds for the whole paragraph.
  nextChange = yv::mtext::kNoChange;
  return 0;
}
double rdwg_height_at(int, int, int& nextChange) {
  YV_PENDING();
  nextChange = yv::mtext::kNoChange;
  // The layout's height applies at every position.
  return Rdwg_Layout.height;
}
int rdwg_layout_font(const std::string& style, const std::string& font, const std::string& face) {
  YV_PENDING();
  // Entered as neither right-to-left nor Greek, and with -1 as not built in.
  Rdwg_Layout.fonts.push_back(Rdwg_Layout_Font{0, 0, -1, style, font, face});
  return static_cast<int>(Rdwg_Layout.fonts.size()) - 1;
}
int rdwg_builtin_font(const std::string&) {
  YV_PENDING();
  return -1;
}
