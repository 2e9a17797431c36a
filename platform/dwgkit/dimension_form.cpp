/*
 * Reshapes dimension data for saving, in two independent steps. layoutDimension sorts a
 * DIMENSION's groups into lists that run parallel to its subclass markers, following the table in
 * typeForms. dimstyleGroups filters a style record's groups and, for older releases, turns block
 * handles into names through the drawing's block header table. Both keep the order of the groups
 * they pass on.
 */
#include "platform/dwgkit/dimension_form.h"

#include <map>
#include <set>
#include <string>

namespace pl::dwgkit {
namespace {

using Groups = std::vector<adGroup>;

// The codes are compared after y and z codes are folded onto x, so 13 also covers 23 and 33.
struct TypeForm {
  std::vector<const char*> markers;  // after AcDbDimension
  std::set<int> codes;               // the codes under the first of them
};

// By dimension type (group 70 & 7).
const std::map<int, TypeForm>& typeForms() {
  static const std::map<int, TypeForm> table = {
      {0, {{"AcDbAlignedDimension", "AcDbRotatedDimension"}, {12, 13, 14, 50, 52}}},
      {1, {{"AcDbAlignedDimension"}, {12, 13, 14, 50}}},
      {2, {{"AcDb2LineAngularDimension"}, {13, 14, 15, 16}}},
      {3, {{"AcDbDiametricDimension"}, {15, 40}}},
      {4, {{"AcDbRadialDimension"}, {15, 40}}},
      {5, {{"AcDb3PointAngularDimension"}, {13, 14, 15, 16}}},
      {6, {{"AcDbOrdinateDimension"}, {13, 14}}},
  };
  return table;
}

// The block-record handle groups and the name groups older releases use.
constexpr std::pair<int, int> kBlockNames[] = {{342, 5}, {343, 6}, {344, 7}};
constexpr int kLeaderBlock = 341, kTextStyle = 340, kUnit = 270, kLinearUnit = 277;

std::string blockNameOf(const adDrawing& dwg, const std::string& hex) {
  const adHandle h = adHandleFromHex(hex);
  for (const adTableRecord& r : dwg.table(TableKind::Blkhdr).records) {
    if (r.handle == h) return r.name;
  }
  return "";
}

}  // namespace

void layoutDimension(const std::vector<adGroup>& own, SubclassLayout* layout) {
  int type = 0;
  for (const adGroup& g : own) {
    // The mask drops the higher flag bits: 37 gives type 5. The last group 70 wins, and without
    // one the type stays 0.
    if (g.code == 70) type = static_cast<int>(g.integer) & 7;
  }
  const auto found = typeForms().find(type);
  // The mask also lets 7 through, which the table lacks; it takes the form of type 0.
  const TypeForm& form = found != typeForms().end() ? found->second : typeForms().at(0);
  layout->markers = {"AcDbDimension"};
  layout->markers.insert(layout->markers.end(), form.markers.begin(), form.markers.end());
  layout->groups.assign(layout->markers.size(), {});
  for (const adGroup& g : own) {
    // A point's y and z go with its x.
    const int code = g.code >= 10 && g.code < 40 ? 10 + g.code % 10 : g.code;
    // Index 1 exists because every form has at least one marker. For type 0 the list of the second
    // marker, AcDbRotatedDimension, stays empty.
    layout->groups[form.codes.count(code) ? 1 : 0].push_back(g);
  }
}

Groups dimstyleGroups(SaveContext& c, const adTableRecord& r) {
  Groups out;
  int depth = 0;
  for (const adGroup& g : r.groups) {
    // Handles, owners, markers and {...} lists are the writer's own.
    if (g.code == 102) {
      depth += (!g.text.empty() && g.text[0] == '{') ? 1 : -1;
      // Without this floor a stray closing 102 would leave the depth at -1, and the next list's
      // contents would pass as the style's own groups.
      depth = depth < 0 ? 0 : depth;
      continue;
    }
    if (depth > 0 || g.code == 0 || g.code == 2 || g.code == 105 || g.code == 100 ||
        g.code == 330 || g.code == 360 || g.code == 70)
      continue;
    if (c.r2000()) {
      out.push_back(g);
      // The code is changed in the copy just pushed, as g belongs to the record; the value stays
      // the same.
      if (g.code == kUnit) out.back().code = kLinearUnit;
      continue;
    }
    bool named = false;
    for (const auto& [handle, name] : kBlockNames) {
      if (g.code != handle) continue;
      named = true;
      const std::string block = blockNameOf(c.dwg, g.text);
      // A handle that matches no block record drops the group: no empty name is written.
      if (!block.empty()) out.push_back(adGroup{name, block, 0, 0});
    }
    // The original handle group must not follow its name into the output. 341 has no entry in
    // kBlockNames, so it is dropped outright.
    if (named || g.code == kLeaderBlock) continue;
    // AC1009 names no text style and knows no unit variable.
    if (!c.r13() && (g.code == kTextStyle || g.code == kUnit)) continue;
    out.push_back(g);
  }
  return out;
}

}  // namespace pl::dwgkit
