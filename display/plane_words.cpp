// The outline words of planes as lists, the kind helpers of plane codes, and
// the completion of a newly built plane.
#include "display/plane_words.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "base/engine_reset.h"
#include "commands/circle_construction.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/plane_outlines.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "solids/compound_kind.h"

YV_ENGINE_RECORD(Plane_Word_Lists_Record, Plane_Word_Lists);

using namespace yv::plane_words;

namespace {

constexpr int kControlNetKind = 64, kRationalSurfaceKind = 63, kNoReferenceKind = 91;
constexpr double kModuleConstant = 1.987;

// The range tests run first, so a zero or out-of-range number counts as missing without a call to
// Point_Exists, whose nonzero result means the point is gone.
bool pointMissing(int p) {
  return p < 1 || p > Drawing_Counts.highest(yv::kPointClass) || Point_Exists(p) != 0;
}

// The chain of one plane word by word, bounded so that a damaged chain that
// loops ends.
class Chain_Reader {
 public:
  explicit Chain_Reader(int n) { Get_Chain_Node(n + Chains.planeOffset, word_, next_); }
  // The next word, 0 at the end.
  int take() {
    // The count is of words already handed out, so a looping chain yields at most kMaxChainWords +
    // 1 words and then looks ended; that extra word is enough for a full list to refuse it and
    // show its message.
    if (word_ == 0 || steps_ > yv::plane_outline::kMaxChainWords) return 0;
    const int w = word_;
    ++steps_;
    // The word in hand is the last one: clearing word_ makes the next call return 0. A zero word
    // inside the chain ends it in the same way.
    if (next_ == 0)
      word_ = 0;
    else
      Get_Chain_Node(next_, word_, next_);
    return w;
  }

 private:
  int word_ = 0, next_ = 0, steps_ = 0;
};

// Appends to a bounded list; the first refusal shows the limit.
struct Bounded_List {
  std::vector<int>& entries;
  int count = 0;
  bool full = false;
  bool add(int value) {
    if (count >= kMaxWords) {
      if (!full) {
        Prompt_Message(kFullMessage);
        Show_Message_Int(kLimitMessage, kMaxWords);
      }
      full = true;
      return false;
    }
    // Entries start at 1, so count is also the index of the last entry; the lists have kMaxWords +
    // 2 places, which leaves room for index kMaxWords.
    entries[static_cast<std::size_t>(++count)] = value;
    return true;
  }
};

// The words of a control net: a count, some header words, then the points
// (each followed by a weight word when pairs is set).
void readNet(Chain_Reader& chain, int points, int headers, bool pairs, Bounded_List& words) {
  // The caller has already taken the count words, so only the remaining headers are skipped here.
  // A chain that ends before the promised number of points just gives a shorter list.
  for (int i = 0; i < headers; ++i) chain.take();
  for (int i = 0; i < points; ++i) {
    const int w = chain.take();
    if (w == 0 || !words.add(w)) return;
    if (pairs) chain.take();
  }
}

// The words of a plain outline: missing points and repeats left out, the
// reference word after each negative word kept.
void readOutline(Chain_Reader& chain, int kind, Bounded_List& words, int& first, int& last) {
  int previous = 0;
  for (int w = chain.take(); w != 0; w = chain.take()) {
    const bool referenced = w < 0 && kind != kNoReferenceKind;
    // The reference is taken before the point is tested, so a skipped point takes its reference
    // with it and the next word read is a point again.
    const int reference = referenced ? chain.take() : 0;
    if (first == 0) first = w;
    // Previous is kept without sign, so only a positive word can be a repeat: 5, 5, -5, r gives 5,
    // -5, r, and a curved piece back to the same point stays.
    if (pointMissing(std::abs(w)) || w == previous) continue;
    if (!words.add(w)) return;
    previous = std::abs(w);
    last = previous;
    if (referenced && !words.add(reference)) return;
  }
}

}  // namespace

int Split_Cylinder_Kind(int& k) {
  // For example, 17 becomes 11 with result 1, while 14 stays 14 with result 0.
  if (k < kSecondCylinderForm) return 0;
  k -= kCylinderFormStep;
  return 1;
}

void Convert_Old_Marker_Word(int version, int& w) {
  if (version >= kMarkerVersion) return;
  const int a = std::abs(w);
  if (a < kOldMarkerLow || a >= yv::kPointWordLimit) return;
  // For example, -31000005 has a = 31000005, which gives 370000000 + 20 * 5 = 370000100, stored as
  // -370000100.
  const int converted = kMarkerBase + kOldMarkerStep * (a - kOldMarkerBase);
  w = w < 0 ? -converted : converted;
}

bool Is_Point_Word(int word) { return std::abs(word) < yv::kPointWordLimit; }

void Get_Plane_Points(int n, int& wordCount, int& pointCount, int noClose) {
  // The sign of n carries only the request for centres, so it is noted before n is made a plane
  // number.
  const bool centres = n < 0;
  n = std::abs(n);
  wordCount = pointCount = 0;
  Plane_Word_Lists_Record& lists = Plane_Word_Lists;
  lists.truncated = 0;
  Load_Plane(n);
  const int code = Current.plane.rec.w[yv::plane::kKindHatch];
  const int kind = Plane_Kind_Of_Code(code);
  Bounded_List words{lists.words};
  Chain_Reader chain(n);
  if (kind == kControlNetKind || kind == kRationalSurfaceKind) {
    const bool net = kind == kControlNetKind;
    const long long m = chain.take();
    // The product is formed in long long because two int counts can exceed int. The clamp then
    // allows one point more than the list holds, so an oversized net is still refused by the list
    // and marked truncated.
    const long long count = net ? m : m * chain.take();
    const int points = static_cast<int>(std::clamp<long long>(count, 0, kMaxWords + 1));
    readNet(chain, points, net ? 2 : 3, net, words);
    lists.truncated = words.full ? 1 : 0;
    wordCount = pointCount = words.count;
    for (int i = 1; i <= words.count; ++i)
      lists.points[static_cast<std::size_t>(i)] =
          std::abs(lists.words[static_cast<std::size_t>(i)]);
    return;
  }
  int first = 0, last = 0;
  readOutline(chain, kind, words, first, last);
  // Words 5, 6, 7 become 5, 6, 7, 5. This comes before truncated is set, so a closing word that no
  // longer fits also counts as truncation.
  if (code != yv::plane::kPlain && noClose == 0 && last != first && first != 0) words.add(first);
  lists.truncated = words.full ? 1 : 0;
  wordCount = words.count;
  // A word is a reference word when it follows a negative point word; a
  // negative reference word (a loop break, a curve) is no point word itself,
  // so the word after it is a point again.
  std::vector<char> isReference(static_cast<std::size_t>(wordCount) + 1, 0);
  // Each flag depends on the one before it, so the pass runs upwards: 5, -6, -32000, 7 gives 0, 0,
  // 1, 0.
  for (int i = 2; i <= wordCount; ++i)
    isReference[static_cast<std::size_t>(i)] = kind != kNoReferenceKind &&
                                               lists.words[static_cast<std::size_t>(i - 1)] < 0 &&
                                               isReference[static_cast<std::size_t>(i - 1)] == 0;
  Bounded_List points{lists.points};
  std::unordered_set<int> listed;
  for (int i = 1; i <= wordCount; ++i) {
    const int w = lists.words[static_cast<std::size_t>(i)];
    const bool reference = isReference[static_cast<std::size_t>(i)] != 0;
    if (reference) {
      // Only a positive reference below the point word limit is looked up as a circle; loop breaks
      // and curve references are negative and add nothing.
      if (centres && w > 0 && Is_Point_Word(w)) {
        int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
        double ratio = 1.0;
        Get_Circle_Points(w, centre, start, end, axis, spare, ratio);
        if (centre != 0) points.add(centre);
      }
      continue;
    }
    // With noClose 0 the closing word added above is not listed a second time; otherwise repeated
    // points stay in outline order.
    if (noClose == 0 && !listed.insert(std::abs(w)).second) continue;
    points.add(std::abs(w));
  }
  pointCount = points.count;
}

void Apply_Current_Hatch(int n) {
  // A pending compound kind supplies the code word itself in End_Plane_Entity, so the hatch
  // settings must not replace it.
  if (Compound_Kind_Pending.kind >= 2) return;
  Load_Current_Hatch_State();
  Restore_Attributes();
  int hatch = 0, fill = 0, reference = 0, angle = 0;
  double scale = 0.0;
  Get_Current_Hatch(hatch, fill, reference, angle, scale);
  if (hatch != 0 && !pointMissing(reference)) Add_Plane_Ref_To_Point(reference, n);
  int code = 0;
  Join_Halves(code, fill, hatch);
  // The plane is loaded after the calls above because the edits go into the shared Current record,
  // which must hold plane n when it is put back.
  Load_Plane(n);
  Plane_Record& r = Current.plane.rec;
  r.w[yv::plane::kHoleOf] = reference;
  r.w[yv::plane::kSurfaceWord] = angle;
  r.setDbl(yv::plane::kFactor, scale);
  r.w[yv::plane::kKindHatch] = code;
  Put_Plane(n);
}

void End_Plane_Entity(int n, int outlineOnly) {
  // A pending compound kind goes before outlineOnly. Each of the three branches ends with plane n
  // in Current.plane, which the common steps below rely on.
  const int compound = Compound_Kind_Pending.kind;
  if (compound >= 2) {
    Load_Current_Hatch_State();
    Restore_Attributes();
    Load_Plane(n);
    Current.plane.rec.w[yv::plane::kKindHatch] = yv::plane::kGeneratedBase - compound;
    Mark_Drawing_3D();
  } else if (outlineOnly != 0) {
    Load_Current_Hatch_State();
    Restore_Attributes();
    Load_Plane(n);
    Current.plane.rec.w[yv::plane::kKindHatch] = yv::plane::kPlain;
  } else {
    Apply_Current_Hatch(n);
    Load_Plane(n);
  }
  Plane_Record& r = Current.plane.rec;
  Set_Aux_Style_Code(0);
  int style = 0, layer = 0;
  Current_Attribute_Word(style, layer);
  Set_Layer_Field(layer, Current_Layer());
  r.w[yv::plane::kStyle] = style;
  r.w[yv::plane::kLayer] = layer;
  const Circle_Construction_Record& c = Circle_Construction_Common;
  // Each angle is a double over two record words, hence the step of 2; without an override normal
  // all three are set to 0.
  for (int k = 0; k < 3; ++k)
    r.setDbl(yv::plane::kAngles + 2 * k, c.overrideNormalSet != 0 ? c.overrideNormal[k] : 0.0);
  // The record is stored before the drawing call, which receives only the plane's number.
  Put_Plane_J(n, 0);
  int status = 0;
  Draw_Plane_Entity(n, 0, status);
}

double Plane_Module_Constant() { return kModuleConstant; }
