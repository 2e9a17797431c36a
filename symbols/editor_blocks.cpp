// The editor's text blocks in the drawing, found, numbered, deleted and
// read back through their block records.
#include "symbols/editor_blocks.h"

#include <algorithm>
#include <set>
#include <vector>

#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "geometry/drawing_scale.h"
#include "graphics/entity_queries.h"
#include "gui/event_reader.h"
#include "symbols/editor_text_attributes.h"

namespace {

namespace eb = yv::editor_block;

constexpr const char* kErrorCaption = "Error";
constexpr const char* kBorderCorrupted =
    "Text block border has been corrupted.\nText block can still be used but border "
    "information will be lost.";
constexpr const char* kBorderNewer =
    "Newer version of text block border can not be read.\nBorder information will be lost.";
constexpr const char* kBlockCorrupted = "Text block has been corrupted.";
constexpr const char* kBlockNewer = "Newer version of text block can not be read.";
constexpr double kDefaultBorderDistance = 2.0;
constexpr int kColumnWidth = 128;

std::vector<int> markedWithLayersOn(int cls, const char* marker) {
  Layers_All_On();
  std::vector<int> list = Find_Entities_With_Text_Attribute(cls, eb::kMarker, marker);
  Layers_Restore();
  return list;
}

// The entities of the list whose record names the group, ordered by the
// record's key (the line number of a text, the index of a border line).
template <class Record, class Read, class Key>
std::vector<int> ofGroup(const std::vector<int>& marked, int group, Read read, Key key) {
  std::vector<std::pair<int, int>> keyed;
  for (int n : marked) {
    Record r;
    read(&r, n);
    if (r.group == group) keyed.emplace_back(key(r), n);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> out;
  for (const auto& [k, n] : keyed) out.push_back(n);
  return out;
}

int symbolLayer(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kLayer];
}

void symbolPlacement(int n, double& x, double& y, double& z) {
  Layers_All_On();
  Get_Entity_Placement(n, x, y, z);
  Layers_Restore();
}

// The border fields of the record from the group's first border line, or
// the defaults when the block has none or it cannot be read.
void readBorder(Editor_Exchange_Record& out, const std::vector<int>& lines) {
  out.border = 0;
  out.border_distance = kDefaultBorderDistance;
  out.border_pen = yv::currentPen();
  out.border_thickness = 0;
  if (lines.empty()) return;
  Border_Record b;
  Read_Border_Record(&b, lines.front());
  if (b.index != 0) {
    gxErrorBox(kBorderCorrupted, kErrorCaption);
  } else if (b.version == eb::kVersion) {
    out.border = b.count;
    out.border_distance = b.distance;
    out.border_pen = b.pen;
    out.border_thickness = b.weight;
  } else {
    gxErrorBox(kBorderNewer, kErrorCaption);
  }
}

void fillHead(Editor_Exchange_Record& out, const Text_Record& t, double firstZ) {
  out.valid = true;
  out.flags = yve::kForDrawing | yve::kForEditor;
  out.box_width = t.box_width;
  out.box_height = t.box_height;
  out.scale = t.scale;
  out.font_scale = t.font_scale;
  out.script_ratio = t.size_factor;
  out.word_wrap = t.word_wrap;
  out.show_box = t.show_box;
  out.spacing = t.spacing;
  out.x = t.x;
  out.y = t.y;
  // Blocks written before the insertion z was kept take their first text's.
  out.z = t.has_z != 0 ? t.z : firstZ;
  out.default_font = t.default_font;
  out.default_font.position = 0;
  out.pad_width = kColumnWidth;
}

void Add_Block_Line(Editor_Exchange_Record& out, const Text_Record& t, int symbol) {
  double sx = 0, sy = 0, sz = 0;
  symbolPlacement(symbol, sx, sy, sz);
  if (t.line == 0) fillHead(out, t, sz);
  const double k = Drawing_Scale_Common.baseScale != 0 ? Drawing_Scale_Common.baseScale : 1.0;
  yve::ExchangeLine line;
  line.text = yv::symbolText(symbol).substr(0, yve::kLineTextSize - 1);
  line.x = (sx - out.x) / k;
  line.y = (out.y - sy) / k;
  line.line_number = t.paragraph;
  line.last_in_paragraph = t.end_of_paragraph;
  line.default_format = t.default_font_flag;
  line.format = t.default_font_flag != 0 ? out.default_font : t.own_font;
  if (t.default_font_flag != 0) line.format.position = 0;
  line.states = t.settings;
  if (t.has_settings == 0) line.states.states.fill(0);
  line.has_end_format = t.has_second_font != 0;
  if (line.has_end_format) {
    line.end_format = t.second_font;
    line.end_states = t.second_settings;
  }
  out.lines.push_back(line);
}

}  // namespace

std::vector<int> Find_Marked_Texts() {
  return markedWithLayersOn(yv::kSymbolClass, eb::kTextMarker);
}

std::vector<int> Find_Marked_Lines() { return markedWithLayersOn(yv::kLineClass, eb::kLineMarker); }

int Any_Text_Block() {
  return Find_Entities_With_Text_Attribute(yv::kSymbolClass, eb::kMarker, eb::kTextMarker).empty()
             ? 0
             : 1;
}

std::vector<int> Texts_Of_Group(int group) {
  return ofGroup<Text_Record>(Find_Marked_Texts(), group, Read_Text_Record,
                              [](const Text_Record& r) { return r.line; });
}

std::vector<int> Lines_Of_Group(int group) {
  return ofGroup<Border_Record>(Find_Marked_Lines(), group, Read_Border_Record,
                                [](const Border_Record& r) { return r.index; });
}

int Next_Free_Group() {
  std::set<int> used;
  for (int n : Find_Marked_Texts()) {
    Text_Record r;
    Read_Text_Record(&r, n);
    used.insert(r.group);
  }
  int group = 0;
  while (used.count(group) != 0) ++group;
  return group;
}

void Delete_Symbols(const std::vector<int>& list) {
  for (int n : list) {
    Symbol_Operation(n, yv::entity_mode::kMark);
    Symbol_Operation(n, yv::entity_mode::kDeleteJournalled);
  }
}

void Delete_Lines(const std::vector<int>& list) {
  for (int n : list) {
    Line_Operation(n, yv::entity_mode::kMark);
    Line_Operation(n, yv::entity_mode::kDeleteJournalled);
  }
}

void Delete_Text_Block_Entities(int group) {
  const std::vector<int> texts = Texts_Of_Group(group);
  if (texts.empty()) return;
  const std::vector<int> lines = Lines_Of_Group(group);
  Layers_All_On();
  Delete_Symbols(texts);
  Delete_Lines(lines);
  Layers_Restore();
}

void Read_Text_Block(Editor_Exchange_Record* out, int group) {
  if (out == nullptr) return;
  *out = Editor_Exchange_Record{};
  out->valid = false;
  const std::vector<int> texts = Texts_Of_Group(group);
  const std::vector<int> lines = Lines_Of_Group(group);
  out->has_placement = true;
  out->placement_known = 1;
  out->group_known = 1;
  out->group = group;
  out->layer_known = 1;
  out->layer = texts.empty() ? 0 : symbolLayer(texts.front());
  readBorder(*out, lines);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Text_Record t;
    Read_Text_Record(&t, texts[i]);
    if (i == 0 && (t.line != 0 || t.version != eb::kVersion)) {
      gxErrorBox(t.line != 0 ? kBlockCorrupted : kBlockNewer, kErrorCaption);
      out->valid = false;
      out->lines.clear();
      return;
    }
    Add_Block_Line(*out, t, texts[i]);
  }
}
