// The Draw menu's items: each command's label, the display item and
// sub-option it runs, and its status-line text.
#include <gtest/gtest.h>

#include <string>

#include "shell/menu_catalogue.h"

namespace {

// The pointer refers to an element of the catalogue itself, so the rows must outlive this call.
// The first match wins, and nullptr means that no item has the id.
const yv::Menu_Catalogue_Row* rowOf(int id) {
  // The kind is tested as well as the id, so a row of another kind with the same number is passed
  // over.
  for (const auto& row : yv::menuCatalogueRows())
    if (row.kind == yv::Menu_Row_Kind::item && row.id == id) return &row;
  return nullptr;
}

TEST(DrawMenu, EachCommandRunsItsDisplayItemWithItsStatusText) {
  const struct {
    int id;
    const char* label;
    // Together these pick the command: 667 and 669 share item 11 and differ only in variant, 3
    // against 33.
    int item, variant;
    const char* status;
  } rows[] = {
      {663, "&All\t@", 1, 1, "Redraw all entities."},
      {664, "... with &Border (Refresh Ref Syms)", 1, 2,
       "Redraw all entities with range border (refresh reference symbols)."},
      {665, "&Hidden Line", 10, 1, "Draw with hidden lines removed."},
      {666, "... &Regenerate", 10, 2, "Regenerate hidden line view. "},
      {667, "Shaded Image (&Z-Buffer)\tCtrl+D", 11, 3, "Draw shaded image (z-buffer algorithm)."},
      {668, "... R&egenerate", 11, 4, "Regenerate z-buffer shading"},
      {669, "Vuzo&3D", 11, 33, "Activate Vuzo3D Graphics Interactive Rendering Engine"},
      {670, "&Points (Toggle)", 2, 1, "Draw points in inverse mode (toggle on/off switch)."},
      {671, "... (Sol&id Mode)", 2, 2, "Draw points in solid mode."},
      {672, "&Lines", 3, 1, "Draw lines only."},
      {673, "Cur&ves", 4, 1, "Draw curves only."},
      {674, "&Circles", 5, 1, "Draw circles only."},
      {675, "S&urfaces", 6, 1, "Draw surfaces only."},
      {676, "S&ymbols", 7, 1, "Draw symbols only."},
      {677, "&Dimensions", 8, 1, "Draw dimensions only."},
      {678, "A&xes", 13, 2, "Draw Axes"},
      {679, "Dra&wing", 13, 1, "Draw drawing (the composition currently loaded)."},
      {680, "&Non Graphics Attributes", 9, 1, "Display non-graphics attributes of entities."},
  };
  for (const auto& r : rows) {
    const yv::Menu_Catalogue_Row* row = rowOf(r.id);
    // A missing row ends the whole test here, since the checks below dereference the pointer;
    // their own failures let the loop go on.
    ASSERT_NE(row, nullptr) << r.id;
    EXPECT_STREQ(row->label, r.label) << r.id;
    // The call is compared as text, with no space after the comma: 665 must give
    // "Display_Command_Group(10,1)".
    EXPECT_EQ(std::string(row->calls), "Display_Command_Group(" + std::to_string(r.item) + "," +
                                           std::to_string(r.variant) + ")")
        << r.id;
    // The match is exact, so the blank that ends the text of 666 counts.
    EXPECT_STREQ(row->status, r.status) << r.id;
  }
}

}  // namespace
