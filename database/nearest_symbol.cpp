// The symbol search of a pick: a symbol without extents whose insertion
// point lies at the pick is taken at once; otherwise every shown symbol of
// the sub-kind whose extents, widened by the pick size, hold the pick (an
// ordinary symbol or text also by its strokes or its frame) is a candidate,
// the one with the smallest extents first.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/candidate_flash.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/nearest_entities.h"
#include "database/nearest_symbol.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "display/entity_drawing.h"
#include "display/pick_mode_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"
#include "links/hot_link_mode.h"
#include "links/playback_stop.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::nearest_symbol;

namespace {

constexpr int kAlwaysAsk = 999;
constexpr int kDrawingArea = 1;

struct Candidate {
  int symbol;
  double area;  // of its extents seen in the view
};

// The sub-kinds that admit bitmaps besides other symbols.
bool admitsBitmaps(int subKind) {
  return subKind == kBitmaps || subKind == kOrdinaryAndBitmaps || subKind == kAll ||
         subKind == kLinkSymbols;
}

// Whether symbol n (loaded) may be offered for the sub-kind at all.
bool symbolTried(int n, int subKind) {
  const int code = Current.symbol.rec.w[symbol::kCode];
  if (code <= 0) return false;
  if (Is_Entity_Hidden(std::abs(subKind) * 10 + kSymbolClass, n) != 0) return false;
  Load_Symbol(n);
  if (Is_Bitmap_Code(code) && !admitsBitmaps(subKind)) return false;
  if (subKind == kEditorTexts && Is_Editor_Text(n) == 0) return false;
  Load_Symbol(n);
  return true;
}

// True when the pick lies on the symbol as pick mode draws it: a stroke
// passes it or it lies inside the symbol's four-corner frame.
bool strokesOrFrameHit(int n, double u, double v) {
  Set_Pick_Drawing(1, u, v);
  Draw_Symbol_Entity(n, 0);
  const Pick_Mode_Drawing_Record drawn = Pick_Mode_Drawing;
  Set_Pick_Drawing(0, 0.0, 0.0);
  Load_Symbol(n);
  if (drawn.hit != 0) return true;
  int crossings = 0;
  return drawn.frameSet != 0 && Point_In_Polygon_2D(drawn.frame, 4, u, v, crossings) == 1;
}

// Shows the choice among the candidates; the accepted one, 0 when every
// one was passed over or the choice was cancelled (cancelled then true).
int offerCandidates(Candidate* list, int count, bool& cancelled) {
  for (int i = 0; i < count; ++i)
    Pick_Candidate_List.w[i + 1] = entityWord(kSymbolClass, list[i].symbol);
  if (count > 1) Show_Message_Int(kCountMessage, count);
  for (int i = 1; i <= count; ++i) {
    const int n = list[i - 1].symbol;
    const int kind = Symbol_Kind(n);
    if (kind == symbol_kind::kReference998 || kind == symbol_kind::kBitmap) {
      const std::string text = symbolText(n);
      Show_Message_Text(kNamedTextMessage, text, static_cast<int>(text.size()));
    }
    int answer = 0;
    Flash_Candidate_Entities(Pick_Candidate_List.w, count, i, i, pick::kChoosePrompt, answer);
    if (answer == pick::kAccept) return n;
    if (answer >= pick::kCancelFrom) {
      cancelled = true;
      return 0;
    }
  }
  Window_Message(pick::kNonePickedMessage);
  return 0;
}

}  // namespace

void Find_Nearest_Symbol(int& found, double& x, double& y, double& z, int& mode, int& confirmed,
                         int subKind) {
  const int leaveOut = std::abs(found);
  const int asked = mode;
  found = 0;
  confirmed = 0;
  mode = nearest::kStatusFound;
  const bool playing = macroWord(kMacroPlaying) != 0;
  if (playing) {
    int stop = 0;
    Check_Playback_Stop(stop);
    if (stop != 0) {
      mode = kStatusCancelled;
      return;
    }
  }
  const double s = Drawing_Scale_Common.displaySize;
  double u = 0.0, v = 0.0;
  View_Project_Point(x, y, z, u, v);
  static Candidate list[pick::kMaxCandidates];
  int count = 0, best = 0;
  double bestArea = 0.0;
  int first = 0, last = 0;
  Kind_Number_Range(kSymbolClass, first, last);
  for (int n = first < 1 ? 1 : first; n <= last && found == 0; ++n) {
    if (n == leaveOut) continue;
    Load_Symbol(n);
    if (!symbolTried(n, subKind)) continue;
    const Extents_Block b = Current.symbol.rec.extents(symbol::kExtents);
    if (b.v[0] < b.v[1]) {
      // No extents: the insertion point alone, and the first one at the
      // pick is the answer.
      double pu = 0.0, pv = 0.0;
      const Symbol_Record& r = Current.symbol.rec;
      View_Project_Point(r.dbl(symbol::kPosition), r.dbl(symbol::kPosition + 2),
                         r.dbl(symbol::kPosition + 4), pu, pv);
      if (std::hypot(pu - u, pv - v) <= s) found = n;
      continue;
    }
    double e[4] = {};
    View_Box_Extents(b.v, e);
    if (u < e[1] - s || u > e[0] + s || v < e[3] - s || v > e[2] + s) continue;
    if (Is_Plain_Symbol_Code(Current.symbol.rec.w[symbol::kCode]) && !strokesOrFrameHit(n, u, v))
      continue;
    if (count == pick::kMaxCandidates) {
      Prompt_Message_Int(pick::kTooManyMessage, pick::kMaxCandidates);
      break;
    }
    const double area = std::fabs(e[0] - e[1]) * std::fabs(e[2] - e[3]);
    if (count == 0 || area < bestArea) {
      bestArea = area;
      best = count;
    }
    list[count++] = Candidate{n, area};
  }
  if (found == 0) {
    if (asked == kCountOnly) {
      found = count;
      return;
    }
    if (count == 0) {
      if (asked < kQuietFrom && subKind >= 0 && Link_Mode_Ready() == 0)
        Prompt_Message(subKind == kBitmaps ? kNoBitmapMessage : kNoSymbolMessage);
    } else if (subKind == kLinkSymbols) {
      found = list[count - 1].symbol;
    } else if (asked == kBestAtOnce || (count == 1 && asked != kAlwaysAsk)) {
      found = list[best].symbol;
    } else {
      std::swap(list[0], list[best]);
      bool cancelled = false;
      found = offerCandidates(list, count, cancelled);
      if (found != 0) confirmed = 1;
      if (cancelled) mode = kStatusCancelled;
    }
  }
  Apply_Text_Style();
  Select_Output_Area(kDrawingArea);
  if (playing && found == 0) Stop_Mex_Playback();
}
