/*
 * Runs the text window: its procedure turns keys, mouse, scrolling and menu-driven commands into
 * edits of the shared document or moves of its caret and selection. Most handlers end in
 * place_caret, which can scroll the caret into view and then invalidates the window; the drawing
 * itself waits for the paint message. Positions are kept in logical units and converted through a
 * ViewMap built for the current zoom. An UndoStep groups the edits of one action, and
 * g_change_count tells ask_discard whether there is work to lose. The create message has to come
 * first, because it stores the window and makes the scroll bars.
 */
#include "editor/text_window.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "editor/document.h"
#include "editor/exchange_file.h"
#include "editor/layout.h"
#include "editor/startup.h"
#include "editor/view.h"
#include "platform/controls/scroll_bar.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"
#include "platform/reading_files.h"
#include "platform/replace_files.h"
#include "platform/window/caret.h"
#include "platform/window/clipboard.h"
#include "platform/window/cursor.h"
#include "platform/window/message_box.h"
#include "platform/window/metrics.h"

namespace yve {

namespace {

constexpr int kBarSize = 16;
constexpr int kHBarId = 1, kVBarId = 2;
constexpr std::uintptr_t kScrollTimer = 1;
constexpr char kDiscardText[] =
    "Are you sure you want to continue?\n\nAll modifications will be lost.";
constexpr char kSymbolsText[] =
    "\n\nSelected symbols have been automatically deleted in Yorvane.\n"
    "To get the symbols back click \"Undo\" in Yorvane.";
constexpr char kTextFilter[] = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|";

// Applies the mapping anew at each call, so a zoom or scroll change made just before is already
// taken into account.
ViewMap view_map() {
  const pl::Window w = text_state().window;
  const pl::Hdc dc = pl::getDC(w);
  return apply_zoom_mapping(dc);
}

void refresh() {
  if (text_state().refresh) text_state().refresh();
}

// A length on the screen covers fewer logical units as the zoom grows: 6 mm at zoom 200 gives the
// same result as 3 mm at 100.
double screen_mm_to_logical(double mm) { return mm * kUnitsPerMm * 100.0 / doc().zoom; }

}  // namespace

TextWindowState& text_state() {
  static TextWindowState s;
  return s;
}

// The client area without the strips the two bars occupy, in pixels. A window smaller than a bar
// gives zero, not a negative size.
pl::Rect text_area() {
  const pl::Rect c = pl::clientRect(text_state().window);
  return {0, 0, std::max(0, c.right - kBarSize), std::max(0, c.bottom - kBarSize)};
}

// ---- Painting.

void redraw_text() {
  // The check lets model code ask for a redraw while there is no window. The background need not
  // be erased, since text_render fills the whole area.
  if (pl::isWindow(text_state().window)) pl::invalidateRect(text_state().window, nullptr, false);
}

namespace {

// The window's caret, in the logical units of its own context: shown while
// the window has the focus and nothing is selected, as high as a blank of the
// format there and one border wide.
void sync_caret(const ViewMap& m) {
  TextWindowState& s = text_state();
  if (!s.has_focus) return;
  const CaretPlace c = caret_geometry(doc().caret);
  const int height = static_cast<int>(std::lround(c.height));
  // The caret is remade only when its rounded height changes. A new caret starts hidden, so
  // caret_shown is cleared and the block below shows it again.
  if (height != s.caret_height) {
    pl::createCaret(s.window, 0, height);
    s.caret_height = height;
    s.caret_shown = false;
  }
  const bool wanted = !has_selection();
  // Acts on a change only, because in the Win32 model hide calls add up and would need as many
  // show calls to undo.
  if (wanted != s.caret_shown) {
    if (wanted)
      pl::showCaret(s.window);
    else
      pl::hideCaret(s.window);
    s.caret_shown = wanted;
  }
  pl::setCaretPos(static_cast<int>(std::lround(c.x - m.scroll_x)),
                  static_cast<int>(std::lround(c.y - m.scroll_y)));
}

void text_render(pl::Window w) {
  pl::PaintInfo pi = pl::beginPaint(w);
  // Comes before the mapping is built: it clamps the scroll position, for example after a deletion
  // shortened the text, and the picture must use the clamped value.
  update_scroll_bars();
  const pl::Rect area = text_area();
  const pl::Hdc picture = pl::createCompatibleDc(pi.dc);
  // The size is kept at one pixel or more so that an empty area still yields a usable bitmap.
  const pl::Hbitmap bm =
      pl::createCompatibleBitmap(pi.dc, std::max(1, area.width()), std::max(1, area.height()));
  const pl::Hgdiobj old = pl::selectObject(picture, bm);
  const ViewMap m = apply_zoom_mapping(pi.dc);
  // Everything is drawn into the bitmap from back to front and copied in one go, so no half-drawn
  // state reaches the screen.
  draw_background(picture, area);
  draw_document(picture, m, area);
  draw_box_lines(picture, m, area);
  sync_caret(m);
  pl::bitBlt(pi.dc, 0, 0, area.width(), area.height(), picture, 0, 0, pl::rop3::SrcCopy);
  // A bitmap must not be deleted while it is selected into a context, so the old one goes back
  // first.
  pl::selectObject(picture, old);
  pl::deleteObject(bm);
  pl::deleteDc(picture);
  pl::endPaint(w, pi);
}

// What a scroll bar covers, in logical units; page is the part visible at once.
struct Range {
  double min = 0, max = 0, page = 0;
};

Range horizontal_range(const ViewMap& m) {
  const Document& d = doc();
  Range r;
  r.min = d.left < 0 ? d.left : 0;
  // A negative right margin widens the range: a box of 100 with a margin of -20 gives 120. Without
  // word wrap the widest line may reach further still.
  double extent = std::max(d.box_w, d.box_w - d.right);
  if (!d.word_wrap) extent = std::max(extent, widest_line() + d.left);
  r.max = m.to_logical(15) + extent;
  r.page = m.to_logical(text_area().width());
  return r;
}

Range vertical_range(const ViewMap& m) {
  const Document& d = doc();
  Range r;
  // Either offset may be negative, alone or together with the other: fit -4 and top 3 start the
  // range at -4, fit -4 and top -3 at -7.
  r.min = std::min({0.0, d.fit, d.top, d.fit + d.top});
  // The 15 pixels leave a little room past the end of the text or box, whichever is lower.
  r.max = m.to_logical(15) + std::max(text_height(), d.box_h);
  r.page = m.to_logical(text_area().height());
  return r;
}

// Sets a bar and clamps the position as a scroll bar does.
double set_bar(pl::Window bar, const Range& r, double pos) {
  pl::ScrollInfo info;
  info.min = static_cast<int>(std::floor(r.min));
  info.max = static_cast<int>(std::ceil(r.max));
  info.page = static_cast<int>(r.page);
  info.pos = static_cast<int>(std::lround(pos));
  // The last position is the one that shows the final page: 0 to 1000 with a page of 300 allows up
  // to 701. If the page exceeds the range, this equals the minimum, which also keeps the bounds of
  // std::clamp in order.
  const double high = std::max<double>(info.min, info.max - std::max(0, info.page) + 1);
  const double clamped = std::clamp(pos, static_cast<double>(info.min), high);
  info.pos = static_cast<int>(std::lround(clamped));
  if (pl::isWindow(bar))
    pl::sendMessage(bar, pl::sbm::setScrollInfo, 0, reinterpret_cast<pl::LParam>(&info));
  // The caller gets the position with its fraction; the bar holds the rounded one.
  return clamped;
}

// Callers may ask for positions beyond the ends, since what is stored is the value set_bar has
// clamped.
void scroll_to(double x, double y) {
  const ViewMap m = view_map();
  Document& d = doc();
  d.scroll_x = set_bar(text_state().hbar, horizontal_range(m), x);
  d.scroll_y = set_bar(text_state().vbar, vertical_range(m), y);
}

}  // namespace

// Scrolls to where the view already is, which refreshes the ranges and pulls the position back if
// the text or box has shrunk.
void update_scroll_bars() { scroll_to(doc().scroll_x, doc().scroll_y); }

// Keys and edits pass true. Mouse, wheel and scroll bars pass false, because otherwise the view
// would jump back to the caret while the user scrolls away from it.
void place_caret(bool keep_visible) {
  Document& d = doc();
  if (keep_visible && pl::isWindow(text_state().window)) {
    const ViewMap m = view_map();
    const CaretPlace c = caret_geometry(d.caret);
    const pl::Rect area = text_area();
    const double margin = m.to_logical(2);
    double sx = d.scroll_x, sy = d.scroll_y;
    const double w = m.to_logical(area.width()), h = m.to_logical(area.height());
    // Moves the view just far enough to leave a margin of two pixels. With a view 300 wide at 0, a
    // margin of 2 and the caret at 350, the new position is 52.
    if (c.x - margin < sx) sx = c.x - margin;
    if (c.x + margin > sx + w) sx = c.x + margin - w;
    if (c.y - margin < sy) sy = c.y - margin;
    if (c.y + c.height + margin > sy + h) sy = c.y + c.height + margin - h;
    scroll_to(sx, sy);
  }
  redraw_text();
  refresh();
}

// ---- Questions and files.

bool ask_discard() {
  const TextWindowState& s = text_state();
  if (!s.discard_question || g_change_count <= 0) return true;
  std::string text = kDiscardText;
  if (s.symbols_deleted) text += kSymbolsText;
  return pl::messageBox(pl::topLevelOf(s.window), text, "Yortab",
                        pl::mb::yesNo | pl::mb::iconExclamation | pl::mb::defaultSecond) ==
         pl::id::yes;
}

bool read_text_file(const std::string& path) {
  // The old text goes before the file is opened, so a failed read returns false with a new
  // document in place.
  new_document();
  Document& d = doc();
  const bool recording = d.undo.recording;
  // Loading is not an undoable edit; the former setting is put back at the end.
  d.undo.recording = false;
  pl::ReadStream in(path);
  const bool ok = static_cast<bool>(in);
  if (ok) {
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // There is one paragraph from the start, because the editing code indexes the caret's
    // paragraph even for an empty text. "a\r\nb\n" becomes "a", "b" and an empty third one.
    d.paragraphs.assign(1, std::string{});
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char ch = bytes[i];
      if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;  // text mode
      if (ch == '\n') {
        d.paragraphs.emplace_back();
      } else {
        d.paragraphs.back() += ch == '\t' ? ' ' : ch;
      }
    }
  }
  layout_all();
  d.caret = d.anchor = {};
  d.undo.recording = recording;
  g_change_count = 0;
  return ok;
}

bool write_text_file(const std::string& path) {
  std::string text;
  for (int i = 0; i < paragraph_count(); ++i) {
    // The break goes between paragraphs and not after the last, so reading the file back adds no
    // empty paragraph.
    if (i > 0) text += '\n';
    text += doc().paragraphs[i];
  }
  return pl::replaceFileContent(path, text) == 0;
}

namespace {

pl::OpenFileName text_file_dialog(unsigned flags) {
  pl::OpenFileName ofn;
  ofn.owner = pl::topLevelOf(text_state().window);
  ofn.filter = kTextFilter;
  ofn.defaultExt = "txt";
  ofn.flags = flags | pl::ofn::hideReadOnly;
  return ofn;
}

void clear_text() {
  if (!ask_discard()) return;
  new_document();
  pl::replaceFileContent(text_state().output_path, "");
  // Without a path the next Save asks for a name instead of overwriting the file of the discarded
  // text.
  text_state().file_path.clear();
  doc().undo.recording = true;
  place_caret(true);
}

void import_text() {
  if (!ask_discard()) return;
  pl::OpenFileName ofn = text_file_dialog(pl::ofn::fileMustExist);
  if (!pl::getOpenFileName(ofn)) return;
  read_text_file(ofn.file);
  text_state().file_path = ofn.file;
  doc().undo.recording = true;
  place_caret(true);
}

void export_text() {
  pl::OpenFileName ofn = text_file_dialog(pl::ofn::pathMustExist | pl::ofn::overwritePrompt);
  if (!pl::getSaveFileName(ofn)) return;
  // The path is remembered only after a successful write, so later saves go to a file that has
  // been written.
  if (write_text_file(ofn.file)) text_state().file_path = ofn.file;
}

std::string selected_text() {
  const Document& d = doc();
  const TextPos s = selection_start(), e = selection_end();
  std::string out;
  for (int p = s.p; p <= e.p; ++p) {
    const std::string& para = d.paragraphs[p];
    // Only the first and last paragraphs are cut, and both cuts apply when they are the same one.
    // In "abc", "def", from {0, 1} to {1, 2} gives "bc\r\nde", with the break paste_text looks
    // for.
    const int from = p == s.p ? s.c : 0;
    const int to = p == e.p ? e.c : static_cast<int>(para.size());
    out += para.substr(from, to - from);
    if (p < e.p) out += "\r\n";
  }
  return out;
}

void copy_selection() {
  // Leaves the clipboard as it was when nothing is selected.
  if (!has_selection()) return;
  if (!pl::openClipboard(text_state().window)) return;
  pl::emptyClipboard();
  pl::setClipboardText(selected_text());
  pl::closeClipboard();
}

void paste_text() {
  Document& d = doc();
  // Covers the deleted selection and all pasted pieces, so one undo takes back the whole paste.
  UndoStep step(d.undo);
  delete_selection();
  std::optional<std::string> text;
  if (pl::openClipboard(text_state().window)) {
    text = pl::clipboardText();
    pl::closeClipboard();
  }
  if (!text) return;
  std::size_t from = 0;
  while (true) {
    const std::size_t brk = text->find("\r\n", from);
    // Without a further break the length is npos, which takes the rest of the text. Pasting
    // "ab\r\ncd" at {0, 3} moves the caret to {0, 5}, after the split to {1, 0}, and ends at {1,
    // 2}.
    const std::string piece = text->substr(from, brk == std::string::npos ? brk : brk - from);
    insert_text(d.caret.p, d.caret.c, piece);
    d.caret.c += static_cast<int>(piece.size());
    if (brk == std::string::npos) break;
    split_paragraph(d.caret.p, d.caret.c);
    d.caret = {d.caret.p + 1, 0};
    from = brk + 2;
  }
  d.anchor = d.caret;
  ++g_change_count;
}

}  // namespace

void text_command(int command) {
  Document& d = doc();
  // A case that breaks ends in place_caret(true) below; clear_text and import_text call it
  // themselves and so return.
  switch (command) {
    case CMD_CLEAR: clear_text(); return;
    case CMD_IMPORT: import_text(); return;
    case CMD_SAVE:
      if (text_state().file_path.empty()) {
        export_text();
      } else {
        write_text_file(text_state().file_path);
      }
      return;
    case CMD_EXPORT: export_text(); return;
    case CMD_OPEN_BACKUP:
      if (ask_discard()) read_output_file(startup_settings().backup_path);
      return;
    case CMD_UNDO:
      // The count follows the history down and up, but only if there was a step to take.
      if (undo()) --g_change_count;
      break;
    case CMD_REDO:
      if (redo()) ++g_change_count;
      break;
    case CMD_CUT: {
      if (!has_selection()) return;
      UndoStep step(d.undo);
      // Copying must come first, since it reads the selected characters from the paragraphs.
      copy_selection();
      delete_selection();
      break;
    }
    case CMD_COPY: copy_selection(); return;
    case CMD_PASTE: paste_text(); break;
    case CMD_DELETE: delete_selection(); break;
    case CMD_SELECT_ALL:
      // The caret goes to the start and the anchor to the end, so selecting everything shows the
      // top of the text and not its last line.
      d.caret = {0, 0};
      d.anchor = {paragraph_count() - 1, static_cast<int>(d.paragraphs.back().size())};
      break;
    default: return;
  }
  place_caret(true);
}

// ---- Keys and characters.

namespace {

void move_caret(TextPos to) {
  Document& d = doc();
  const bool had_selection = has_selection();
  d.caret = d.anchor = to;
  // A format chosen for typing belongs to the old caret position and is not carried along.
  drop_pending();
  if (had_selection) redraw_text();
  place_caret(true);
}

void on_text_key_down(int key) {
  Document& d = doc();
  UndoStep step(d.undo);
  const TextPos c = d.caret;
  const int len = static_cast<int>(d.paragraphs[c.p].size());
  switch (key) {
    case pl::key::home: move_caret(line_home(c)); return;
    case pl::key::end: move_caret(line_end(c)); return;
    case pl::key::left:
      if (c.c > 0) {
        move_caret({c.p, c.c - 1});
      } else if (c.p > 0) {
        move_caret({c.p - 1, static_cast<int>(d.paragraphs[c.p - 1].size())});
      } else {
        // Even where the caret cannot go further, the call is made to clear a selection.
        move_caret(c);
      }
      return;
    case pl::key::right:
      if (c.c < len) {
        move_caret({c.p, c.c + 1});
      } else if (c.p + 1 < paragraph_count()) {
        move_caret({c.p + 1, 0});
      } else {
        move_caret(c);
      }
      return;
    case pl::key::up: move_caret(line_neighbour(c, -1)); return;
    case pl::key::down: move_caret(line_neighbour(c, 1)); return;
    case pl::key::del: {
      // Delete at the very end of the text changes nothing and counts nothing.
      if (has_selection()) {
        delete_selection();
      } else if (c.c < len) {
        // Both columns are inclusive, so naming the same one twice removes a single character.
        delete_chars(c.p, c.c, c.c);
        ++g_change_count;
      } else if (join_paragraphs(c.p)) {
        ++g_change_count;
      }
      place_caret(true);
      return;
    }
    default: return;
  }
}

void on_text_char(unsigned ch) {
  Document& d = doc();
  // Dropped before a step is opened, so these characters leave the text, selection and history
  // alone.
  if (ch == '\t' || ch == '\n' || ch == 0x1B) return;
  UndoStep step(d.undo);
  if (ch == '\b') {
    // Backspace at the very start of the text changes nothing and counts nothing.
    const TextPos c = d.caret;
    if (has_selection()) {
      delete_selection();
    } else if (c.c > 0) {
      delete_chars(c.p, c.c - 1, c.c - 1);
      d.caret = d.anchor = {c.p, c.c - 1};
      ++g_change_count;
    } else if (c.p > 0) {
      // Measured before the join, because afterwards the paragraph includes the text that
      // followed. Joining "abc" and "de" puts the caret at 3.
      const int joint = static_cast<int>(d.paragraphs[c.p - 1].size());
      join_paragraphs(c.p - 1);
      d.caret = d.anchor = {c.p - 1, joint};
      ++g_change_count;
    }
    place_caret(true);
    return;
  }
  if (ch == '\r') {
    delete_selection();
    const TextPos c = d.caret;
    // Typing goes on in the format it had before the split point.
    const Format before = d.formats.effective_format(c.p, std::max(0, c.c - 1));
    split_paragraph(c.p, c.c);
    d.caret = d.anchor = {c.p + 1, 0};
    const Format after = d.formats.effective_format(c.p + 1, 0);
    // Collects only the attributes that differ. After a split at the end of a bold run, with plain
    // text following, it sets bold and nothing else.
    FormatSetting pending;
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a)
      if (!same_attribute(before, after, a)) {
        pending.states[a] = FS_SET;
        copy_attribute(pending.values, before, a);
      }
    // At column 0 no character of the paragraph precedes the split, so there is no format to carry
    // on.
    if (c.c > 0 && !pending.empty()) {
      d.pending = pending;
      d.pending_pos = d.caret;
    }
    ++g_change_count;
    place_caret(true);
    return;
  }
  if (ch > 0xFF) return;  // outside the Western character set
  delete_selection();
  const TextPos c = d.caret;
  // Each accepted character is stored as one byte, which is why the caret advances by exactly one
  // column.
  insert_text(c.p, c.c, std::string(1, static_cast<char>(ch)));
  d.caret = d.anchor = {c.p, c.c + 1};
  ++g_change_count;
  place_caret(true);
}

// ---- Mouse.

pl::Point mouse_point(pl::LParam lp) { return {pl::signedLo(lp), pl::signedHi(lp)}; }

TextPos hit(pl::Point p) {
  const ViewMap m = view_map();
  return position_at(m.to_logical(p.x) + m.scroll_x, m.to_logical(p.y) + m.scroll_y);
}

struct EdgeHits {
  bool right = false, bottom = false;
};

// Looks at x for the right edge and y for the bottom edge, within five pixels. Near the corner
// both are true and the drag changes both sizes.
EdgeHits near_edges(pl::Point p) {
  const ViewMap m = view_map();
  return {std::abs(p.x - m.x(doc().box_w)) <= 5, std::abs(p.y - m.y(doc().box_h)) <= 5};
}

void drag_box(pl::Point p) {
  Document& d = doc();
  const ViewMap m = view_map();
  auto to_mm = [&](double logical) {
    // Rounds up to whole millimetres, but forgives a tiny excess from floating-point arithmetic:
    // 40.2 becomes 41, while 40.0000001 stays 40.
    return static_cast<int>(std::floor(logical / (kUnitsPerMm * d.scale) + 0.999999));
  };
  int w = d.box_w_mm, h = d.box_h_mm;
  if (d.drag_right) w = std::max(1, to_mm(m.to_logical(p.x) + d.scroll_x));
  if (d.drag_bottom) h = std::max(1, to_mm(m.to_logical(p.y) + d.scroll_y));
  // Many mouse moves stay within the same millimetre and must not set the box again.
  if (w != d.box_w_mm || h != d.box_h_mm) set_box_size(w, h);
  place_caret(false);
}

// Runs for mouse moves and for timer ticks, so the scroll distance comes from the time elapsed and
// not from the number of calls: 120 mm a second, or 2.4 mm in 20 ms.
void extend_selection() {
  Document& d = doc();
  TextWindowState& s = text_state();
  const pl::Rect area = text_area();
  const std::uint32_t now = pl::tickCount();
  // The first call after the button went down only starts the clock; an older time stamp would
  // make the view leap.
  if (!area.contains(s.last_mouse.x, s.last_mouse.y) && s.scroll_clock_running) {
    const double step = screen_mm_to_logical(120.0 * (now - s.last_scroll_time) / 1000.0);
    double sx = d.scroll_x, sy = d.scroll_y;
    if (s.last_mouse.x < area.left) sx -= step;
    if (s.last_mouse.x >= area.right) sx += step;
    if (s.last_mouse.y < area.top) sy -= step;
    if (s.last_mouse.y >= area.bottom) sy += step;
    scroll_to(sx, sy);
  }
  s.last_scroll_time = now;
  s.scroll_clock_running = true;
  // Looked up after scrolling, so the caret lands on the text now under the pointer. The anchor
  // stays put.
  d.caret = hit(s.last_mouse);
  place_caret(false);
}

void on_left_down(pl::Window w, pl::Point p) {
  Document& d = doc();
  pl::setCapture(w);
  pl::setFocus(w);
  const EdgeHits e = near_edges(p);
  if (e.right || e.bottom) {
    d.drag_right = e.right;
    d.drag_bottom = e.bottom;
    // Opened by hand because the step must outlast this message: all size changes until the button
    // is released form one undo step, which on_left_up closes.
    d.undo.begin_step();
    return;
  }
  drop_pending();
  d.caret = d.anchor = hit(p);
  d.selecting = true;
  text_state().scroll_clock_running = false;
  // Keeps the selection and scrolling going while the pointer rests outside the window and sends
  // no moves.
  pl::setTimer(w, kScrollTimer, 20);
  place_caret(false);
}

void on_left_up(pl::Window w) {
  Document& d = doc();
  pl::releaseCapture();
  pl::killTimer(w, kScrollTimer);
  // Must test the flags before they are cleared below; they tell whether on_left_down opened a
  // step.
  if (d.drag_right || d.drag_bottom) d.undo.end_step();
  d.drag_right = d.drag_bottom = d.selecting = false;
  text_state().scroll_clock_running = false;
  refresh();
}

void on_mouse_move(pl::Point p, pl::WParam keys) {
  Document& d = doc();
  // Stored before anything else, because timer ticks bring no position and extend_selection reads
  // it from here.
  text_state().last_mouse = p;
  if (d.drag_right || d.drag_bottom) {
    drag_box(p);
    return;
  }
  const EdgeHits e = near_edges(p);
  pl::setCursor(pl::standardCursor(!d.selecting && (e.right || e.bottom) ? pl::CursorKind::sizeAll
                                                                         : pl::CursorKind::ibeam));
  if (d.selecting && (keys & pl::mk::left)) extend_selection();
}

void on_wheel(int delta) {
  const double line = screen_mm_to_logical(6);
  // Three lines of 6 mm for each notch, measured on the screen whatever the zoom. A positive delta
  // moves the view up.
  const int lines = 3 * (delta / pl::kWheelDelta);
  scroll_to(doc().scroll_x, doc().scroll_y - lines * line);
  place_caret(false);
}

void on_scroll(bool vertical, int code, int track) {
  Document& d = doc();
  const ViewMap m = view_map();
  const double line = screen_mm_to_logical(6);
  const pl::Rect area = text_area();
  const double page = m.to_logical(vertical ? area.height() : area.width());
  double pos = vertical ? d.scroll_y : d.scroll_x;
  switch (code) {
    case pl::sb::lineUp: pos -= line; break;
    case pl::sb::lineDown: pos += line; break;
    case pl::sb::pageUp: pos -= page; break;
    case pl::sb::pageDown: pos += page; break;
    case pl::sb::thumbTrack:
    // The thumb's position needs no conversion, since set_bar gives the bar its range in logical
    // units.
    case pl::sb::thumbPosition: pos = track; break;
    default: return;
  }
  if (vertical) {
    scroll_to(d.scroll_x, pos);
  } else {
    scroll_to(pos, d.scroll_y);
  }
  place_caret(false);
}

void place_bars(pl::Window w) {
  const pl::Rect c = pl::clientRect(w);
  TextWindowState& s = text_state();
  pl::moveWindow(s.hbar, 0, c.bottom - kBarSize, std::max(0, c.right - kBarSize), kBarSize);
  pl::moveWindow(s.vbar, c.right - kBarSize, 0, kBarSize, std::max(0, c.bottom - kBarSize));
}

}  // namespace

pl::LResult text_wnd_proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  TextWindowState& s = text_state();
  switch (message) {
    case pl::msg::create: {
      // Stored first, as the functions called from here on find the window through this state. The
      // two bars share one set of parameters, with the style and id changed in between.
      s.window = w;
      s.symbols_deleted = false;
      pl::CreateParams bar;
      bar.className = pl::controlClass::scrollBar;
      bar.parent = w;
      bar.style = pl::ws::child | pl::ws::visible | pl::sbs::horizontal;
      bar.x = bar.y = 0;
      bar.width = bar.height = kBarSize;
      bar.id = kHBarId;
      s.hbar = pl::createWindow(bar);
      bar.style = pl::ws::child | pl::ws::visible | pl::sbs::vertical;
      bar.id = kVBarId;
      s.vbar = pl::createWindow(bar);
      reset_document();
      g_change_count = 0;
      return 0;
    }
    case pl::msg::size:
      place_bars(w);
      redraw_text();
      return 0;
    case pl::msg::setFocus:
      s.has_focus = true;
      // No real height equals -1, so the next paint is sure to create the caret.
      s.caret_height = -1;  // a caret made anew
      redraw_text();
      return 0;
    case pl::msg::killFocus:
      s.has_focus = false;
      pl::destroyCaret();
      s.caret_height = -1;
      redraw_text();
      return 0;
    case pl::msg::paint: text_render(w); return 0;
    // Reports the background as erased to prevent a flash before text_render covers it.
    case pl::msg::eraseBackground: return 1;
    case pl::msg::keyDown: on_text_key_down(static_cast<int>(wp)); return 0;
    case pl::msg::keyUp: return 0;
    case pl::msg::character: on_text_char(static_cast<unsigned>(wp)); return 0;
    case pl::msg::timer:
      if (wp == kScrollTimer && doc().selecting) extend_selection();
      return 0;
    case pl::ctl::hScroll:
    case pl::ctl::vScroll:
      // The high word is taken as signed because a range can begin below zero, as with a negative
      // left offset.
      on_scroll(message == pl::ctl::vScroll, pl::loWord(wp), pl::signedHi(wp));
      return 0;
    case pl::msg::mouseMove: on_mouse_move(mouse_point(lp), wp); return 0;
    case pl::msg::leftDown: on_left_down(w, mouse_point(lp)); return 0;
    case pl::msg::leftUp: on_left_up(w); return 0;
    case pl::msg::mouseWheel: on_wheel(static_cast<std::int16_t>(pl::hiWord(wp))); return 0;
    // Claims the message so that default handling does not replace the cursor on_mouse_move has
    // chosen.
    case pl::msg::setCursor: return 1;
    default: return pl::defaultWindowProc(w, message, wp, lp);
  }
}

bool register_text_window_class() {
  pl::WindowClass wc;
  wc.name = kTextWindowClass;
  wc.style = pl::cs::ownDC;
  wc.proc = text_wnd_proc;
  return pl::registerClass(wc);
}

}  // namespace yve
