// The plane loop of the facet extraction: every shown plane's faces, plain
// planes from their point chains, generated kinds through their generators.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/plane_texture_attributes.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/visibility.h"
#include "display/compound_generators.h"
#include "display/plane_normal.h"
#include "display/plane_outlines.h"
#include "display/view_transforms.h"
#include "graphics/interrupt_polling.h"
#include "geometry/view_records.h"
#include "solids/facet_extraction.h"
#include "solids/facet_polygon.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_writers.h"
#include "solids/plane_visibility.h"

namespace {

constexpr int kGenerated = yv::plane::kGeneratedBase;  // -900 - k: kind k
// With the base at -900, generated kinds k run from 0 to 98.
constexpr int kLowestGenerated = -998;
constexpr int kGeneratedCulled = 31;
constexpr int kLoopBreakLow = -349999999, kLoopBreakHigh = -32000;
constexpr int kLastTransparentFill = 49, kClampedFill = 14;
// The opacity of fill patterns 1 to 14 in percent.
constexpr int kOpacity[kClampedFill + 1] = {0, 100, 88, 75, 62, 50, 38, 25, 18, 12, 9, 6, 3, 1, 0};
constexpr int kPieceRoom = 4096;

}  // namespace

// Gives the transparency in percent, or -1 for a plane to be left out. Kind word 0 counts as
// opaque before the layer word is looked at; the sign test comes before the switch, so a left-out
// plane stays out with transparency off.
int Plane_Transparency(int kindWord, int layerWord) {
  if (kindWord == 0) return 0;
  if (layerWord < 0) return -1;  // bit 31 of the layer word
  if (Model_Output_Switches.noTransparency != 0) return 0;
  // The low 16 bits, read as signed, hold the fill pattern. Pattern 3 has opacity 75 and gives 25;
  // pattern 20 is clamped to 14, opacity 0, and gives 100; pattern 50 gives 0.
  int s = static_cast<short>(kindWord & 0xFFFF);
  if (s < 1 || s > kLastTransparentFill) return 0;
  if (s > kClampedFill) s = kClampedFill;
  return 100 - kOpacity[s];
}

namespace {

// Inside a reference-symbol instance its placement is in force.
bool insideInstance() { return View3D_State.instanceFlag != 0; }

void loadTexture(int n) {
  // Cleared before the early returns, so a plane without a texture does not keep the previous
  // plane's.
  Texture_Table.current = 0;
  if (Model_Output_Switches.noTextures != 0 || insideInstance()) return;
  if (!Plane_Has_Texture(n)) return;
  // The texture loader takes the file name from the current-name field.
  std::string name;
  int length = 0;
  Get_Plane_Texture_Attribute(n, yv::plane_texture::kNameAttribute, name, length);
  // A negative length would convert to a huge size and keep the whole name.
  Texture_Table.currentName = name.substr(0, static_cast<std::size_t>(std::max(length, 0)));
  Load_Plane_Texture(n);
}

// Turns one point chain into vertices 1 to count of Facet_Vertex_List; a new walk overwrites from
// vertex 1.
struct Chain_Walk {
  int count = 0;
  int previousWord = 0;
  double at[3] = {0, 0, 0};                // the last stored point in the plane's frame
  double extents[6] = {0, 0, 0, 0, 0, 0};  // widened by the reads, not kept

  void append(double x, double y, double z, int point) {
    Facet_Vertex_Record& v = Facet_Vertex_List.vertex[++count];
    v.x = x, v.y = y, v.z = z;
    v.code = yv::kOrdinaryVertex;
    v.point = point;
  }

  void storePoint(int p, int w) {
    // A word repeated directly after itself adds no second vertex.
    if (w == previousWord) return;
    double x = 0, y = 0, z = 0;
    Get_Plane_Point_Xyz(p, x, y, z, extents);
    // Kept before the transform, because piece starts its arc or curve from the untransformed
    // point.
    at[0] = x, at[1] = y, at[2] = z;
    Apply_Transform_4(x, y, z);
    append(x, y, z, p);
  }

  // The side to point p along the arc or curve named by v.
  void piece(int p, int v) {
    // Vertices made here carry point 0, so the ids no longer cover the whole face.
    Facet_Collection.vertexIdsValid = 0;
    std::vector<double> rows(3 * kPieceRoom);
    int n = 0;
    double end[3] = {0, 0, 0};
    Generate_Outline_Piece(at, p, v, rows.data(), kPieceRoom, n, end);
    for (int i = 0; i < n; ++i) {
      double x = rows[3 * i], y = rows[3 * i + 1], z = rows[3 * i + 2];
      Apply_Transform_4(x, y, z);
      append(x, y, z, 0);
    }
    std::copy(end, end + 3, at);
  }

  // Returns the first chain word.
  int run(int n) {
    int word = 0, next = 0, first = 0, last = 0, steps = 0;
    Get_Chain_Node(n + Chains.planeOffset, word, next);
    auto advance = [&] {
      if (next == 0) return 0;
      Get_Chain_Node(next, word, next);
      return word;
    };
    const int highest = Drawing_Counts.highest(yv::kPointClass);
    // A positive word is a point; a negative one is a point that takes the next word with it, as a
    // loop break or an arc or curve. The step limit ends a chain that links back to itself.
    for (int w = word; w != 0 && ++steps <= yv::plane_outline::kMaxChainWords; w = advance()) {
      if (first == 0) first = w;
      last = w;
      const int p = std::abs(w);
      const int v = w < 0 ? advance() : 0;
      // The companion word is already consumed, so passing over a point keeps the walk in step.
      if (p < 1 || p > highest || Point_Exists(p) != 0) continue;
      if (w < 0) {
        if (v >= kLoopBreakLow && v <= kLoopBreakHigh && Facet_Collection.mode >= 1) {
          if (count > 0) Facet_Vertex_List.vertex[count].code = yv::facets::kOutlineEnd;
          // Zero matches no chain word, so the new loop's first point is stored even if its word
          // repeats.
          previousWord = 0;
          storePoint(p, w);
        } else if (v != 0) {
          piece(p, v);
        }
      } else {
        storePoint(p, w);
      }
      previousWord = w;
      if (v == 0 && w < 0) break;
    }
    // A chain that ends on its first word would repeat the start vertex, so the last one is
    // dropped.
    if (count > 1 && last == first) --count;
    return first;
  }
};

void generated(int n, int k) {
  Facet_Collection.cleaningOff = 1;
  // Saved because kind 31 forces culling for its own faces only.
  const int culling = Facet_Collection.culling;
  if (k == kGeneratedCulled) Facet_Collection.culling = 1;
  int entity = n, mode = yv::compound::kFacetMode;
  Draw_Compound_Entity(entity, mode, k);
  Facet_Collection.culling = culling;
  Facet_Collection.cleaningOff = 0;
}

void plain(int n, const Plane_Record& r) {
  loadTexture(n);
  const int t = Plane_Transparency(r.w[yv::plane::kKindHatch], r.w[yv::plane::kLayer]);
  if (t < 0) return;
  Facet_Collection.transparency = t;
  int status = 0;
  Set_Plane_Transform(n, status);
  // Set before the walk, since piece may clear it.
  Facet_Collection.vertexIdsValid = 1;
  Chain_Walk walk;
  walk.run(n);
  int culled = 0;
  Tessellate_Plane(walk.count, 0.0, 0.0, 1.0, culled);
  if (insideInstance()) Clear_Plane_Attribute_Head(n);
}

}  // namespace

void Extract_Plane_Facets(int first, int& interrupted) {
  interrupted = 0;
  // Read once: planes that Tessellate_Plane stores into the drawing beyond this number are not
  // extracted again in the same loop.
  const int highest = Drawing_Counts.highest(yv::kPlaneClass);
  for (int n = std::max(first, 1); n <= highest; ++n) {
    // Polled now and then: a poll costs more than a small plane.
    int word = 0;
    yv::checkInterruptNowAndThen(word, n == std::max(first, 1));
    if (word != 0) {
      interrupted = 1;
      break;
    }
    if (Is_Entity_Hidden(yv::kPlaneClass, n) != 0) continue;
    Load_Plane(n);
    const Plane_Record r = Current.plane.rec;
    const int style = r.w[yv::plane::kStyle];
    Facet_Plane = {style, Visibility_State(style), Reversed_Normal_Flag(style)};
    if (Facet_Collection.mode == yv::facets::kCollectFacets && Facet_Plane.visibility == 1)
      continue;
    const int kind = r.w[yv::plane::kKindHatch];
    if (kind == yv::plane::kPlain) continue;
    if (kind >= kLowestGenerated && kind <= kGenerated)
      generated(n, std::abs(kind) + kGenerated);
    else
      plain(n, r);
  }
  // Reached after an interrupt too, so the last plane's transparency does not linger.
  Facet_Collection.transparency = 0;
}
