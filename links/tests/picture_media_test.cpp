// The media of a shown album picture: the names its links give, the layers
// of their buttons and the caption from its labels.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "database/layers.h"
#include "links/bitmap_symbols.h"
#include "links/link_actions.h"
#include "links/picture_media.h"
#include "links/tests/placed_album_fixture.h"

namespace {

using albumtest::Picture;
using albumtest::PlacedAlbum;

// The caption expected from a time label, laid out as asctime does but without its newline.
constexpr const char* kTime = "Sat Jan  2 17:54:47 2027";

// A name without a layer counts as off, and the test for n > 0 keeps Layer_State from being asked
// about it. Bit 0 of the state means on.
bool layerOn(const char* name) {
  const int n = Layer_Number_Of(yv::fixedField(name, 32));
  return n > 0 && (Layer_State(n) & 1) != 0;
}

// Each layer must end up on exactly when the picture has a medium of that kind, and a name that is
// not linked must come back empty. With both labels the caption joins name and time with "; ".
TEST_F(PlacedAlbum, AShownPicturesLinksNameItsMediaAndSwitchTheirLayers) {
  const struct {
    const char* what;
    Picture picture;
    bool doc, sound, movie;
    std::string caption;
  } cases[] = {
      {"a movie only",
       {"TOUR", 1, 1, 300, 200, false, false, "", "", "TOUR.AVI"},
       false,
       false,
       true,
       ""},
      {"name and time labels, a document and a sound",
       {"BEACH", 1, 1, 300, 200, true, true, "BEACH.TXT", "BEACH.WAV", ""},
       true,
       true,
       false,
       std::string("BEACH; ") + kTime},
      {"a name label", {"HILL", 1, 1, 300, 200, true, false}, false, false, false, "HILL"},
      {"a time label", {"LAKE", 1, 1, 300, 200, false, true}, false, false, false, kTime},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearPickDrawing();
    // The layers on beforehand, and a neighbour whose name begins the same.
    for (const char* layer : {"F_DOC", "F_SOUND", "F_MOVIE"}) {
      // Since all three layers start on, an expected "off" proves that Show_Picture_Media switched
      // the layer off.
      std::string name = yv::fixedField(layer, 32);
      Set_Layer_State_By_Name(name, 1);
    }
    const int n = place(c.picture);
    // If links were matched by the beginning of the name alone, BEACH could pick up OTHER.TXT from
    // BEACH2.
    place({c.picture.name + "2", 2, 1, 300, 200, true, true, "OTHER.TXT", "OTHER.WAV"});
    // Cleared so that the kPicturesDrawn expected below can only come from the call.
    Bitmap_Display_Mode_Word.mode = 0;
    Show_Picture_Media(n);
    EXPECT_EQ(layerOn("F_DOC"), c.doc);
    EXPECT_EQ(layerOn("F_SOUND"), c.sound);
    EXPECT_EQ(layerOn("F_MOVIE"), c.movie);
    EXPECT_EQ(Link_Media_Names.document, c.picture.document);
    EXPECT_EQ(Link_Media_Names.sound, c.picture.sound);
    EXPECT_EQ(Link_Media_Names.movie, c.picture.movie);
    EXPECT_EQ(yv::usedText(Shown_Picture_Caption.text), c.caption);
    EXPECT_EQ(Shown_Picture_Caption.text.size(), 256u);
    EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, n);
    EXPECT_EQ(Bitmap_Display_Mode_Word.mode, yv::bitmap_symbols::kPicturesDrawn);
    EXPECT_TRUE(layerOn("F_BITMAP"));
  }
}

TEST_F(PlacedAlbum, APictureWithoutANameTagHasNoMedia) {
  const int n = place({"BEACH", 1, 1, 300, 200, true, true, "BEACH.TXT"});
  const int lone = place({"LONE", 2, 1, 300, 200, false});
  // Emptying attribute 1 takes away the name by which the picture's links would be found.
  attribute(lone, 1, "");
  // BEACH is shown first so that its document, caption and layer are there to be cleared; showing
  // only the second picture could pass on values that were empty anyway.
  Show_Picture_Media(n);
  Show_Picture_Media(lone);
  EXPECT_EQ(Link_Media_Names.document, "");
  EXPECT_EQ(yv::usedText(Shown_Picture_Caption.text), "");
  EXPECT_FALSE(layerOn("F_DOC"));
  EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, lone);
  Clear_Shown_Picture();
  // A shownPicture of 0 means that no picture is shown.
  EXPECT_EQ(Bitmap_Display_Mode_Word.shownPicture, 0);
}

}  // namespace
