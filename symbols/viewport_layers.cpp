// The viewport layers of a viewport symbol: layer settings kept in the
// attributes of the symbol or of its boundary curve, between a record
// "VP_LAY_START" and one "VP_LAY_END", each "(I3,1X,A32)": a three-digit
// state, a comma and a 32-character layer name.
#include <cctype>
#include <string>
#include <string_view>

#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "symbols/viewport_clip.h"

namespace {

constexpr int kFirstCode = 31, kLastCode = 119;
constexpr std::string_view kStart = "VP_LAY_START", kEnd = "VP_LAY_END";
constexpr int kApply = 1;
constexpr std::size_t kNameChars = 32;

// The state and name of one setting; false when the text holds none.
bool readSetting(const std::string& text, int& state, std::string& name) {
  if (text.size() < 4 || text[3] != ',') return false;
  // I3: blanks count for nothing, one sign may lead.
  int value = 0, sign = 1;
  bool digits = false;
  for (int i = 0; i < 3; ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if ((c == '-' || c == '+') && !digits) {
      sign = c == '-' ? -1 : 1;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    value = value * 10 + (c - '0');
    digits = true;
  }
  state = sign * value;
  name = text.substr(4, kNameChars);
  name.resize(kNameChars, ' ');
  return true;
}

void applySetting(int state, const std::string& name) {
  const int layer = Find_Layer(name, 0);
  if (layer < 1) return;  // a layer the drawing lacks is ignored
  Set_Layer_State(layer, state);
  Viewport_Clip_State.layersApplied = 1;
}

void collectSetting(int state, const std::string& name) {
  Viewport_Layer_Table_Record& t = Viewport_Layer_Table;
  if (t.count >= yv::viewport::kLayerLimit) return;
  t.entries[t.count].state = state;
  t.entries[t.count].name.set(name);
  ++t.count;
}

void readLayers(int kind, int n, int mode) {
  Viewport_Clip_State.layersApplied = 0;
  if (Session_Flags.viewportLayers == 0) return;
  if (mode != kApply) Viewport_Layer_Table.count = 0;
  // The attribute texts come through the text buffer, which still holds the
  // reference text of the symbol being drawn: it is given back at the end.
  const auto callersText = Text_Buffers.text;
  struct Give_Back {
    const decltype(Text_Buffers.text)& text;
    ~Give_Back() { Text_Buffers.text = text; }
  } giveBack{callersText};
  bool started = false;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    std::string text;
    int length = 0;
    Get_NGA(kind, n, code, text, length);
    if (length == 0) continue;
    if (text.starts_with(kEnd)) break;
    if (text.starts_with(kStart)) {
      started = true;
      continue;
    }
    int state = 0;
    std::string name;
    if (!started || !readSetting(text, state, name)) continue;
    if (mode == kApply)
      applySetting(state, name);
    else
      collectSetting(state, name);
  }
}

}  // namespace

void Read_Viewport_Layers(int n, int mode) { readLayers(yv::kSymbolClass, n, mode); }

void Read_Curve_Viewport_Layers(int k) { readLayers(yv::kCurveClass, k, kApply); }
