// Drawing one reference symbol: the drawing its text names is read after
// the drawing's own entities, placed by the symbol's scales, insertion
// point and angles, drawn and taken out again; the unpacking of a
// reference symbol keeps what was read. Everything an instance changes is
// kept in a record of its own and put back when it ends, also when it ends
// early, so nested instances leave the outer ones as they were.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "attributes/session_flags.h"
#include "console/output_areas.h"
#include "console/text_buffers.h"
#include "database/store_file.h"
#include "database/entities.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/utilities.h"
#include "display/display_factor.h"
#include "display/display_state.h"
#include "display/drawing_state_saves.h"
#include "display/viewports.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "geometry/drawing_scale.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "output/print_view.h"
#include "solids/facet_pass.h"
#include "solids/model_output.h"
#include "solids/model_writers.h"
#include "symbols/display_list_replay.h"
#include "symbols/explode_mode.h"
#include "symbols/held_drawing_table.h"
#include "symbols/instance_sources.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"
#include "symbols/viewport_clip.h"

namespace {

namespace sym = yv::symbol;
using namespace yv::instance;

// Display-list items of an instance.
constexpr int kItemNeverStored = 99, kItemDashRatio = 370, kItemScaleMaximum = 371;
constexpr int kItemEnd = 0, kItemMaxExtents = 291, kItemMinExtents = 292, kItemNestedEnd = 361;
constexpr int kItemPenSubstitution = 305, kItemColourLock = 307, kItemPenLock = 308,
              kItemThinLines = 309;
constexpr int kWord42 = 42, kFactorWords = sym::kDouble28, kDisplayFactorWords = 38;
constexpr double kScaleRatioLimit = 0.001, kNoDisplayFactor = 1e-12, kNoExtents = -1e13;
constexpr int kRefused = 2;

// What an instance puts back when it ends.
struct Saved_Instance {
  Instance_Draw_Flags_Record flags;
  Instance_Draw_State_Record state;
  Reference_Symbol_State_Record level;
  Reference_Read_Flags_Record read;
  Drawing_Scale_Common_Record scales;
  Pen_Tables_Record pens;
  Current_Drawing_Names_Record names;
  int trueTypeDisplay;
  int recording;
  int outputArea;
  int penColour;
  int storeUnit;  // a part is read from the working parts file's unit
};

Saved_Instance keep() {
  return {Instance_Draw_Flags,     Instance_Draw_State,
          Reference_Symbol_State,  Reference_Read_Flags,
          Drawing_Scale_Common,    Pen_Tables,
          Current_Drawing_Names,   Session_Flags.trueTypeDisplay,
          Display_State.recording, Get_Output_Area(),
          Get_Pen_Colour(),        Store_File_State.unit};
}

// Puts back what the instance changed; the drawn extents, the interrupt and
// the refusal stay as the instance left them for its caller.
void putBack(const Saved_Instance& s) {
  Instance_Draw_State_Record now = Instance_Draw_State;
  Instance_Draw_Flags = s.flags;
  Instance_Draw_State = s.state;
  Instance_Draw_State.cycleStop = std::max(now.cycleStop, s.state.cycleStop);
  Instance_Draw_State.lastMissingBlock = now.lastMissingBlock;
  Instance_Draw_State.explodeRequest = now.explodeRequest;
  Instance_Draw_State.partFileVersion = now.partFileVersion;
  std::copy(std::begin(now.drawnExtents), std::end(now.drawnExtents),
            std::begin(Instance_Draw_State.drawnExtents));
  Reference_Symbol_State = s.level;
  Reference_Read_Flags = s.read;
  Drawing_Scale_Common = s.scales;
  Pen_Tables = s.pens;
  Current_Drawing_Names = s.names;
  Store_File_State.unit = s.storeUnit;
  Session_Flags.trueTypeDisplay = s.trueTypeDisplay;
  Display_State.recording = s.recording;
  if (Get_Output_Area() != s.outputArea) Select_Output_Area(s.outputArea);
  Set_Pen_Colour(s.penColour);
}

bool printing() { return Print_View_Common.printerOutput != 0; }

void recordFlags(int value) {
  const auto& f = Instance_Draw_Flags;
  const std::pair<int, int> items[] = {{kItemPenSubstitution, f.penSubstitution},
                                       {kItemColourLock, f.colourLock},
                                       {kItemPenLock, f.penLock},
                                       {kItemThinLines, f.thinLines}};
  for (const auto& [item, on] : items)
    if (on == 1 || (item == kItemPenSubstitution && on > 0))
      Record_Display_Item(item, value == 0 ? 0.0 : static_cast<double>(on), 0.0, 0.0);
}

bool recordingInside() { return Display_State.recording != 0 && Refsym_Level() != 0; }

struct Placement {
  double sx = 1, sy = 1, sz = 1, x = 0, y = 0, z = 0, a1 = 0, a2 = 0, a3 = 0;
};

Placement placementOf(const Symbol_Record& r) {
  Placement p;
  p.sx = r.dbl(sym::kWidthRatio);
  p.sy = r.dbl(sym::kHeight);
  p.sz = r.dbl(sym::kDouble20);
  p.x = r.dbl(sym::kPosition);
  p.y = r.dbl(sym::kPosition + 2);
  p.z = r.dbl(sym::kPosition + 4);
  p.a1 = r.dbl(sym::kAngles);
  p.a2 = r.dbl(sym::kAngles + 2);
  p.a3 = r.dbl(sym::kAngles + 4);
  return p;
}

// The held copy of a reference shows the content where the symbol places
// it: the key carries the placement, so a moved or resized symbol is read
// again rather than shown where it was.
std::string placementDigest(const Symbol_Record& r) {
  std::uint64_t h = 1469598103934665603ull;
  for (int w = sym::kStyle; w <= kDisplayFactorWords + 1; ++w) {
    if (w >= sym::kExtents) break;
    h = (h ^ static_cast<std::uint32_t>(r.w[w])) * 1099511628211ull;
  }
  h = (h ^ static_cast<std::uint32_t>(r.w[kWord42])) * 1099511628211ull;
  char out[24];
  std::snprintf(out, sizeof out, "#%016llx", static_cast<unsigned long long>(h));
  return out;
}

void storeExtents(int n) {
  const double* e = Instance_Draw_State.drawnExtents;
  if (!(e[0] > kNoExtents)) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  // Extents-block order: x max, x min, y max, y min, z max, z min.
  const double block[6] = {e[0], e[3], e[1], e[4], e[2], e[5]};
  for (int i = 0; i < 6; ++i) r.setDbl(sym::kExtents + 2 * i, block[i]);
  Put_Symbol(n);
}

// Steps 10 and 11: the content read, placed and drawn (or replayed).
void display(int n, const Symbol_Record& rec, const Display_Code_Decode& dc, int mode, bool noList,
             int& status) {
  auto& s = Instance_Draw_State;
  auto& f = Instance_Draw_Flags;
  Limit_To_Current_Viewport(0);
  Instance_Transform(n, 1);
  const Placement p = placementOf(rec);
  // The model files mark the instance's facets as one group with its
  // placement; the exchange of DXF/DWG files draws no model.
  const bool modelGroup = Model_Output_State.active != 0 && s.importRunning == 0;
  if (modelGroup) {
    const double scale[3] = {p.sx, p.sy, p.sz}, shift[3] = {p.x, p.y, p.z},
                 turn[3] = {p.a1, p.a2, p.a3};
    Write_Model_Group_Mark(1, scale, shift, turn);
  }
  if (std::fabs(p.sy) > 0 && std::fabs(1.0 - p.sx / p.sy) > kScaleRatioLimit)
    Session_Flags.trueTypeDisplay = 0;  // stroke text follows unequal scales
  s.scaleMaximum = std::max({std::fabs(p.sx), std::fabs(p.sy), std::fabs(p.sz)});
  s.xScale = p.sx;
  s.yScale = p.sy;
  const double dash = std::max(std::fabs(p.sx), std::fabs(p.sy));
  double factor = rec.dbl(kDisplayFactorWords);
  if (!(factor > kNoDisplayFactor)) factor = 1.0;
  Set_Display_Factor(Drawing_Scale_Common.displayFactor * factor);
  if (dc.factorSet != 0) Drawing_Scale_Common.sizeFactor = dc.textFactor;
  const auto& held = Held_Drawing_Current;
  // A facet pass needs the content itself: a display list holds no faces,
  // and one recorded meanwhile would hold nothing that was drawn.
  const bool facetPass = Facet_Pass_State.running != 0;
  const bool replay = !noList && !facetPass && held.state == yv::held_state::kFoundWithList &&
                      s.collectingBlocks == 0 && held.displayList != nullptr &&
                      s.importRunning == 0 && Drawing_Scale_Common.fastDraw == 0;
  if (replay) {
    const int recording = Display_State.recording;
    Display_State.recording = 0;
    int singlePen = dc.singlePen, penLock = f.penLock, thin = f.thinLines, lock = f.colourLock,
        own = f.ownColours, substitution = f.penSubstitution;
    double dashScale = dash;
    Replay_Display_List(singlePen, penLock, thin, lock, own, substitution, dashScale);
    Display_State.recording = recording;
  } else {
    const bool records =
        (held.state == yv::held_state::kNew || held.state == yv::held_state::kFoundWithoutList) &&
        s.nested == 0 && !printing() && !facetPass;
    if (records) {
      Display_State.recording = 1;
      Record_Display_Item(kItemNeverStored, 0.0, 0.0, 0.0);
      Set_Pen_Style(rec.w[sym::kStyle] & 0xffff, 0);
      Record_Display_Item(kItemDashRatio, 1.0, 0.0, 0.0);
    }
    for (double& v : s.drawnExtents) v = kNoExtents;
    for (int i = 3; i < 6; ++i) s.drawnExtents[i] = -kNoExtents;
    Reference_Read_Flags.ownColours = f.ownColours;
    Reference_Read_Flags.factorGiven = dc.factorGiven;
    if (s.clipSymbol != 0) Viewport_Content_Window();
    Push_Pen_Colours();
    int selection = 0, view = 0, opt1 = 0, opt2 = 0, m = mode;
    // Inside the model file's group the content stays in the symbol's own
    // coordinates: the group's placement puts it in place when read.
    Placement q = modelGroup ? Placement{} : p;
    Load_Drawing(selection, m, status, q.sx, q.sy, q.sz, q.x, q.y, q.z, q.a1, q.a2, q.a3, opt1,
                 view, opt2);
    Pop_Pen_Colours();
    status = status == yv::load::kLoaded ? 0 : 1;
    if (recordingInside()) recordFlags(0);
    if (records) {
      const double* e = s.drawnExtents;
      Record_Display_Item(kItemMaxExtents, e[0], e[1], e[2]);
      Record_Display_Item(kItemMinExtents, e[3], e[4], e[5]);
      Record_Display_Item(kItemEnd, 0.0, 0.0, 0.0);
    } else if (s.nested != 0 && Display_State.recording != 0) {
      Record_Display_Item(kItemNestedEnd, 0.0, 0.0, 0.0);
    }
  }
  (void)kItemScaleMaximum;
  if (modelGroup) Write_Model_Group_Mark(2, nullptr, nullptr, nullptr);
  Instance_Transform(n, 2);
  Limit_To_Current_Viewport(1);
}

// Entity 0 stands for the drawing named in the text buffer, shown in its
// own coordinates: scales 1, no offset, no turn, no clip (the export writes
// it so into its block). No symbol record holds what it shows.
Symbol_Record unplacedRecord() {
  Symbol_Record r{};
  for (int w : {sym::kWidthRatio, sym::kHeight, sym::kDouble20}) r.setDbl(w, 1.0);
  return r;
}

// Step 9: the content read and kept (the unpacking of a reference symbol).
void explode(const Symbol_Record& rec, const Display_Code_Decode& dc, int mode, int& status) {
  Placement q = placementOf(rec);
  if (dc.factorSet != 0) Drawing_Scale_Common.sizeFactor = dc.textFactor;
  Reference_Read_Flags.ownColours = Instance_Draw_Flags.ownColours;
  Push_Pen_Colours();
  int selection = -1, view = 0, opt1 = 0, opt2 = 0, m = mode;
  Load_Drawing(selection, m, status, q.sx, q.sy, q.sz, q.x, q.y, q.z, q.a1, q.a2, q.a3, opt1, view,
               opt2);
  Pop_Pen_Colours();
  status = status == yv::load::kLoaded ? 0 : 1;
}

}  // namespace

void Draw_Symbol_Instance(int n, int style, int& interrupt, int& out, int& status) {
  out = 0;
  status = 0;
  interrupt = 0;
  const int m = std::abs(n);
  const Saved_Instance saved = keep();
  auto& s = Instance_Draw_State;
  auto& f = Instance_Draw_Flags;
  s.negativeNumber = n < 0 ? 1 : 0;
  s.insideInstance = 1;
  s.scaleMaximum = s.xScale = s.yScale = 1.0;
  const bool noList = printing() || s.heldCopyOff != 0;
  Load_Symbol(m);
  const Symbol_Record rec = m == 0 ? unplacedRecord() : Current.symbol.rec;
  const std::string text(Text_Buffers.text.view());
  bool clipped = false;
  int refsDrawn = 0;
  auto finish = [&] {
    Held_Drawing_Current.state = yv::held_state::kNone;
    if (clipped) End_Viewport_Clip(m, 0);
    s.interrupt = 0;
    putBack(saved);
    Instance_Draw_State.interrupt = 0;
    if (refsDrawn != 0) leave();
  };
  if (Is_Curve_Reference(rec.w[sym::kTie2])) {
    int nothing = 0;
    Begin_Viewport_Clip(m, nothing);
    clipped = true;
    if (nothing != 0) return finish();
    s.clipSymbol = 1;
  }
  const bool exploding = Explode_Mode.on != 0;
  if (!exploding) {
    int word = 0;
    Check_Interrupt(word);
    if (word != 0) {
      interrupt = 1;
      return finish();
    }
  }
  if (s.explodeRequest >= 1) Explode_Mode.on = 1;
  if (Refsym_Level() == 0) {
    s.nested = 0;
    Display_State.recording = 0;
  } else if (Explode_Mode.on != 0 && s.explodeRequest >= 1) {
    // Unpacked content that shows a drawing being unpacked would be
    // unpacked again without end: the unpacking stops there.
    const std::string key = referenceKeyOf(text.substr(0, 256));
    if (!key.empty() && !mayEnter(key)) s.cycleStop = 1;
    return finish();
  } else if (Explode_Mode.on == 0) {
    s.nested = 1;
  }
  Reference_Symbol_State.level = n >= 0 ? 1 : 2;
  int low = 0, high = 0;
  Split_Halves_Unsigned(style, low, high);
  if (rec.w[kWord42] > 0) {
    f.penSubstitution = rec.w[kWord42];
    f.substitutePen = low % 256;
  }
  const Display_Code_Decode dc =
      decodeDisplayCode(high, rec.dbl(kFactorWords), Drawing_Scale_Common.sizeFactor);
  f.colourLock = std::max(f.colourLock, dc.colourLock);
  f.ownColours = dc.ownColours;
  f.thinLines = dc.thinLines;
  if (dc.singlePen != 0) {
    if (saved.level.level != 0)
      f.penLock = 1;
    else
      Set_Pen_Style(low, 0);
  }
  if (recordingInside()) recordFlags(1);
  if (f.thinLines != 0 && Drawing_Scale_Common.fastDraw != 0) return finish();
  setHeldKeySuffix(placementDigest(rec));
  int mode = dc.mode;
  Resolve_Reference_Source(m, mode, noList ? 1 : 0, status);
  if (status == kRefused) {
    status = 0;
    s.cycleStop = 1;
    return finish();
  }
  if (status != 0) return finish();
  enter(openedSourceKey());
  refsDrawn = 1;
  Current_Drawing_Names.storePath.set("");
  // What an instance reads is its picture, not a change of the drawing:
  // kept out of the journal. The unpacking keeps what it reads, journalled.
  Reference_Symbol_State.expanding = Explode_Mode.on != 0 ? 0 : 1;
  Reference_Symbol_State.innerLevel = saved.level.level != 0 ? 1 : 0;
  if (Explode_Mode.on != 0)
    explode(rec, dc, mode, status);
  else
    display(m, rec, dc, mode, noList, status);
  interrupt = s.interrupt;
  if (Held_Drawing_Current.entry != 0 && s.heldCopyOff == 0 &&
      (Held_Drawing_Current.state == yv::held_state::kNew ||
       Held_Drawing_Current.state == yv::held_state::kFoundWithoutList))
    Store_Held_Drawing_Entry();
  const double left = Drawing_Scale_Common.sizeFactor;
  const bool keepExtents = m != 0 && (saved.level.level == 0 || s.nested == 0);
  finish();
  if (keepExtents) storeExtents(m);
  if (m != 0 && left != saved.scales.sizeFactor && left != 1.0 && dc.factorSet == 0) {
    Load_Symbol(m);
    Current.symbol.rec.setDbl(kFactorWords, left);
    Put_Symbol(m);
  }
}

bool Refsym_Nested() { return Refsym_Level() != 0 && Instance_Draw_State.nested != 0; }

int Symbol_Draw_Hook() { return 0; }
