// The media of the album picture a presentation shows: the document, sound
// and movie its link symbols name, the layers that hold their buttons, and
// the caption its name and time labels make.
#include "links/picture_media.h"

#include <array>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/window_macro_services.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "display/view_commands.h"
#include "links/album_page.h"
#include "links/album_symbols.h"
#include "links/bitmap_symbols.h"
#include "links/link_actions.h"

namespace as = yv::album_symbols;

namespace {
constexpr int kLayerChars = 32, kCaptionChars = 256;
constexpr int kZoomAll = 5;
constexpr const char* kCaptionJoin = "; ";

void setLayer(const char* name, int on) {
  std::string layer = yv::fixedField(name, kLayerChars);
  Set_Layer_State_By_Name(layer, on);
}

// A companion's tag (the last two characters of attribute 1): the layer it
// switches on and the current name its target becomes.
struct Media_Link {
  const char* tag;
  const char* layer;
  std::string Link_Media_Names_Record::*name;
};
constexpr std::array<Media_Link, 3> kMediaLinks = {{
    {"_D", "F_DOC", &Link_Media_Names_Record::document},
    {"_S", "F_SOUND", &Link_Media_Names_Record::sound},
    {"_M", "F_MOVIE", &Link_Media_Names_Record::movie},
}};

std::string labelText(int n) {
  std::string text;
  int length = 0;
  Get_Symbol_Text(n, text, length);
  return yv::usedText(text);
}
}  // namespace

void Set_Picture_Media_Names(const std::string& text, int length) {
  Link_Media_Names = Link_Media_Names_Record{};
  for (const Media_Link& m : kMediaLinks) setLayer(m.layer, 0);
  std::string name, time;
  // Without a stem there is no group: a picture without a name tag has no
  // companions (every two-character tag would match an empty stem).
  if (length >= 1) {
    const std::string stem = as::stemOf(text, length);
    const int last = as::highestSymbol();
    for (int n = 1; n <= last; ++n) {
      if (!as::inUse(n) || !as::inGroup(n, stem)) continue;
      const std::string tag = as::attribute(n, yv::album::kNameTagAttribute).substr(stem.size());
      if (tag == "_T") time = labelText(n);
      if (tag == "_N") name = labelText(n);
      for (const Media_Link& m : kMediaLinks) {
        if (tag != m.tag) continue;
        setLayer(m.layer, 1);
        Link_Media_Names.*m.name = as::attribute(n, yv::link_action::kTargetAttribute);
      }
    }
  }
  std::string caption = name.empty() ? time : time.empty() ? name : name + kCaptionJoin + time;
  caption.resize(kCaptionChars, ' ');
  Shown_Picture_Caption.text = caption;
}

void Show_Picture_Media(int n) {
  std::string tag;
  int length = 0;
  Get_NGA(yv::kSymbolClass, n, yv::album::kNameTagAttribute, tag, length);
  Set_Picture_Media_Names(tag, length - as::kTagChars);
  Bitmap_Display_Mode_Word.shownPicture = n;
  setLayer("F_BITMAP", 1);
  Set_Bitmap_Display_Mode(yv::bitmap_symbols::kPicturesDrawn);
  Zoom_With_Mode(kZoomAll);
}

void Clear_Shown_Picture() { Bitmap_Display_Mode_Word.shownPicture = 0; }
