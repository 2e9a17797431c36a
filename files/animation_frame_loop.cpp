// The frame loop of the moving-parts animation: each frame moves, turns,
// scales and hides the keyframed symbols, moves the symbols with motion
// records, draws the trails and shows or writes the frame.
#include <cstdlib>
#include <map>
#include <vector>

#include "base/frame_wait.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/pens.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "files/animation_run.h"
#include "graphics/device_output.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "output/raster_images.h"
#include "solids/animation_keyframes.h"
#include "solids/animation_keys.h"
#include "solids/facet_cache.h"
#include "solids/model_output_3d.h"
#include "symbols/text_drawing.h"

namespace yv::animation {

namespace {

namespace sym = yv::symbol;
constexpr int kFrameMessage = 2971, kWaitMessage = 3506, kFrameNotWritten = 4081;
constexpr int kFrameModel = 5, kWholeArea = 3, kSymbolPlaneMode = 9;
// A keyframe scale below this, zero and negative ones included, counts as 1.0.
constexpr double kSmallestScale = 0.001;

// The sign of the code word carries the hiding: code 4 is stored as -4. Taking the absolute value
// first makes a repeated call harmless.
void setHidden(int n, bool hidden) {
  Load_Symbol(n);
  int& code = Current.symbol.rec.w[sym::kCode];
  code = hidden ? -std::abs(code) : std::abs(code);
  Put_Symbol(n);
}

bool isHidden(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[sym::kCode] < 0;
}

// Frame f (from 1) of a keyframed symbol that still has frames.
void applyFrame(const Keyframed_Symbol& k, int f) {
  const Frame_Values& v = k.frames[static_cast<std::size_t>(f - 1)];
  // The first frame is the symbol's starting state: it can hide the symbol, but its angles, scales
  // and position are not applied.
  if (f == 1) {
    if (hidesSymbol(v.position[0])) setHidden(k.symbol, true);
    return;
  }
  // Shown again first, because an earlier frame may have hidden it; the last line hides it anew if
  // this frame asks for that.
  setHidden(k.symbol, false);
  Placement_Words p = placementOf(k.symbol);
  for (int i = 0; i < 3; ++i) p.w[7 + i] = v.angles[i];
  const auto scale = [](double s) { return s < kSmallestScale ? 1.0 : s; };
  p.w[5] = scale(v.scales[0]);
  p.w[0] = scale(v.scales[1]);
  p.w[6] = scale(v.scales[2]);
  // Only the difference between two frames is added: x going from 10 to 14 shifts the symbol by 4
  // from wherever it stands. The steps add up, so frames have to be applied in order. If either
  // frame is not a moving one, the position stays.
  const Frame_Values& before = k.frames[static_cast<std::size_t>(f - 2)];
  // The symbol follows the path's shape from where it stands.
  if (movesSymbol(v.position[0]) && movesSymbol(before.position[0]))
    for (int i = 0; i < 3; ++i) p.w[1 + i] += v.position[i] - before.position[i];
  setPlacement(k.symbol, p);
  if (hidesSymbol(v.position[0])) setHidden(k.symbol, true);
}

void takePreviousPlacements() {
  Animation_Placements& p = Animation_Placement;
  for (int i = 0; i < p.count; ++i) p.previous[i] = placementOf(p.symbol[i]);
}

// The trails' last points of each symbol, by symbol number.
using Trail_Points = std::map<int, std::vector<int>>;

// Joins each trail's point of this frame to its point of the frame before; a symbol's first
// visible frame only stores points. A hidden symbol keeps its old points, so its next line starts
// where it was last seen.
void drawTrails(Trail_Points& last) {
  const Animation_Placements& p = Animation_Placement;
  for (int i = 0; i < p.count; ++i) {
    const int n = p.symbol[i];
    if (isHidden(n)) continue;
    Read_Trails(n);
    const Animation_Keyframes t = Keyframe_Table;
    if (t.trailCount == 0) continue;
    Set_Symbol_Plane(n, kSymbolPlaneMode);
    std::vector<int> points;
    for (int k = 0; k < t.trailCount; ++k) {
      double x = t.trails[k].offset[0], y = t.trails[k].offset[1], z = t.trails[k].offset[2];
      Apply_Transform_8(x, y, z);
      int point = 0;
      Store_Point(x, y, z, point, 0.0);
      points.push_back(point);
    }
    auto before = last.find(n);
    if (before != last.end()) {
      // The number of trails may differ from the frame before, so the loop stops at the shorter of
      // the two lists.
      for (int k = 0; k < t.trailCount && k < static_cast<int>(before->second.size()); ++k) {
        const Trail_Row& r = t.trails[k];
        Set_Pen_By_Index(r.pen);
        Set_Colour_Code(r.colour - 1);
        Set_Current_Pen(Map_Code12_Back(r.weight + 1) - 1);
        const int ends[2] = {before->second[static_cast<std::size_t>(k)],
                             points[static_cast<std::size_t>(k)]};
        int line = 0, status = 0;
        Add_Line_Between_Points(ends, 0, 1, 1, 1, line, status);
      }
    }
    last[n] = points;
  }
}

void showFrame(int f, const Run_Options& o, Frame_Output output, const std::string& base) {
  if (o.modelEveryFrame || output == Frame_Output::Models) {
    // The symbols have moved since the last frame, so the cached facets are dropped before the
    // model is built.
    Mark_3D_Facets_Stale();
    Reset_3D_Facet_Cache();
    // The output mode is a shared setting, borrowed for this one model and put back after it.
    const int mode = Model_Output_Mode;
    Model_Output_Mode = yv::kBinaryModelFile;
    int status = 0;
    Model_Output_3D(kFrameModel, f, status);
    Model_Output_Mode = mode;
  } else {
    Redraw_Picture();
    Show_Message_Int(kFrameMessage, f);
    flushg();
  }
  if (output == Frame_Output::Models) {
    const std::string file = frameFileName(base, f, output);
    // Copies the model just written above, so it has to come after that step. A failed copy is
    // reported and the run goes on.
    if (!copyFrameModel(file))
      Show_Message_Text(kFrameNotWritten, file, static_cast<int>(file.size()));
  }
  if (output == Frame_Output::Pictures) {
    int status = 0;
    imgSaveWindowImage(0, 0, frameFileName(base, f, output).c_str(), status, kWholeArea);
    // Frame 1 is saved twice, as the numbered 001.TIF and as the .SHA file that opens the run.
    if (f == 1) imgSaveWindowImage(0, 0, (base + ".SHA").c_str(), status, kWholeArea);
  }
}

}  // namespace

// Returns the highest frame reached over all passes: a run of 10 frames stopped at frame 3 of its
// second pass gives 10.
int runFrames(Run_Symbols& run, const Run_Options& o, Frame_Output output,
              const std::string& base) {
  // The symbol with the most frames sets the length; the others get no more keyframes once theirs
  // run out.
  std::size_t most = 0;
  for (const Keyframed_Symbol& k : run.keyframed) most = std::max(most, k.frames.size());
  int frames = static_cast<int>(most);
  if (o.oneFewer && frames > 0) --frames;
  int run_ = 0;
  for (;;) {
    // New for each pass, so that no trail line joins the last frame to the first frame of the next
    // pass.
    Trail_Points trails;
    for (int f = 1; f <= frames; ++f) {
      for (const Keyframed_Symbol& k : run.keyframed)
        if (f <= static_cast<int>(k.frames.size())) applyFrame(k, f);
      if (run.motionCount > 0) Apply_Motion_Records();
      // Taken after both kinds of movement, so the previous placements are those this frame ended
      // with.
      takePreviousPlacements();
      if (o.trails) drawTrails(trails);
      showFrame(f, o, output, base);
      // Counted before the waits, so a frame at which the user stops is included.
      run_ = std::max(run_, f);
      if (o.waitForKey) {
        Show_Message(kWaitMessage);
        int stop = 0;
        Wait_Key_Prompt(stop);
        if (stop == 1) return run_;
      }
      yv::waitTenths(o.frameTenths);
      int stop = 0;
      Check_Key_Interrupt(stop);
      if (stop == 1) return run_;
    }
    // Without the test for zero frames a repeating run would never end, for example when one frame
    // fewer is asked of a single frame.
    if (!o.repeat || frames == 0) return run_;
    // Frame 1 sets no placement and later frames add to the present one, so without this each pass
    // would start where the last one ended.
    restoreRun();
    takePreviousPlacements();
  }
}

}  // namespace yv::animation
