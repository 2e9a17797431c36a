// The actions of a picked link, one table row per action; the codes of a
// target's kind (text, other file, picture) and a drawing follow the table.
#include "links/link_follow.h"

#include <cstdlib>
#include <string>

#include "attributes/nga.h"
#include "attributes/symbol_text.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layer_command.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/menu_view_commands.h"
#include "display/zoom_pan.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/link_actions.h"
#include "links/link_drawing_open.h"
#include "links/link_history.h"
#include "links/link_targets.h"
#include "links/link_zoom.h"
#include "links/picture_media.h"
#include "links/screen_transitions.h"
#include "shell/home_page.h"
#include "shell/presentation_settings.h"

using namespace yv::link_action;
using yv::follow::Outcome;

namespace {

constexpr int kNotALink = 1169, kNoReferenceText = 130;
// The sign picks the layer action: TOGGLE rows send 36, the UNCOVER rows send -36 with the names.
constexpr int kLayerListCode = 36, kShowLayerList = -36;
constexpr int kZoomToBox = -3, kZoomToBoxWithText = -4, kLeaveZoom = -1;
constexpr int kHomeWithHotLinks = 1, kSayNoHomePage = 0;
constexpr int kActionUnit = 100;
constexpr int kReferenceSymbolCode = 998;  // a reference symbol's code word

// The link in hand: the symbol, its code and target.
struct Link {
  int symbol = 0;
  int code = 0;
  int option = 0;
  std::string target;
};

// Reads attribute 118 of the symbol and cuts it to the length Get_NGA reports, so padding beyond
// that length does not reach the layer commands.
std::string actionText(int symbol) {
  std::string text;
  int length = 0;
  Get_NGA(yv::kSymbolClass, symbol, kActionAttribute, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}

// The box of symbol n: x max, x min, y max, y min, z max, z min.
void symbolBox(int n, double box[6]) {
  // Loading puts symbol n into the shared Current.symbol, and the box is read from there, so the
  // load must come first and whatever symbol stood there is replaced.
  Load_Symbol(n);
  const yv::Extents_Block e = Current.symbol.rec.extents(yv::symbol::kExtents);
  for (int i = 0; i < 6; ++i) box[i] = e.v[i];
}

// entity is what the link words remember and symbol is where the box comes from. They differ on
// purpose: callers pass the negated symbol number, for a drawing target with kDrawingLinkOffset
// added before negating, while the zoom actions call Set_Link_Box with the plain number.
void keepLinkBox(int entity, int symbol) {
  double box[6];
  symbolBox(symbol, box);
  Set_Link_Box(entity, box);
}

// Actions that change what is shown in place: no transition for them.
void noTransition() {
  Presentation_State.lastLinkTransition = 0;
  Presentation_State.transitionOverride = yv::transition::kNoTransition;
}

// No origin is passed, so Open_Link_Drawing takes its default, Link_Origin::drawing, and confines
// store and part files to the folders a drawing may name. A user who keeps unsaved changes also
// ends in notOpened.
Outcome openDrawing(const std::string& target) {
  int status = 0;
  Open_Link_Drawing(target, status);
  return status == 0 ? Outcome::followed : Outcome::notOpened;
}

// A JPEG picture symbol's text file of the same name, when there is one.
bool pictureText(int symbol, std::string& textFile) {
  std::string name;
  Symbol_Text(symbol, name, 0);
  name = std::string(yv::trimmedRight(name));
  // Only the copy used for the comparison is in upper case; the candidate is cut from the name as
  // written. "Plan.jpg" gives "Plan.TXT". textFile is changed only when the result is true.
  const std::string upper = yv::upperCase(name);
  const std::size_t dot = upper.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = upper.substr(dot);
  if (extension != ".JPG" && extension != ".JPEG") return false;
  const std::string candidate = name.substr(0, dot) + ".TXT";
  if (!fileExists(candidate.c_str())) return false;
  textFile = candidate;
  return true;
}

// Zooms to the link's symbol (alone for GO_ZOOM_SYM_BITMAP_ONLY); a text
// target, or the picture's own text, is shown over the zoomed view.
void zoomToSymbol(Link& link) {
  // Codes above 100 carry a text target: 104 is action 4 with a text and zooms with mode -4, while
  // plain 4 zooms with mode -3.
  const int action = link.code % kActionUnit;
  Link_Zoom.symbol = action == kZoomSymbolBitmapOnly ? link.symbol : 0;
  int zoomMode = link.code > kActionUnit ? kZoomToBoxWithText : kZoomToBox;
  // A plain 14 whose picture has a text file is turned into 114 here, with the target replaced, so
  // the test after the zoom sees it as a text target. The code test comes first, so a 114 keeps
  // the target it came with.
  if (action == kZoomSymbolBitmapOnly && link.code <= kActionUnit &&
      pictureText(link.symbol, link.target)) {
    link.code += kTextFileOffset;
    zoomMode = kZoomToBoxWithText;
  }
  double box[6];
  symbolBox(link.symbol, box);
  Set_Link_Box(link.symbol, box);
  for (int i = 0; i < 6; ++i) Link_Zoom.window[i] = box[i];
  // The state is kZooming only while Zoom_To_Box runs and kZoomed afterwards. The window and
  // symbol are filled in before the call, so they already describe this link during the zoom.
  Link_Zoom.state = yv::link_zoom::kZooming;
  Zoom_To_Box(box, Link_Zoom.symbol, zoomMode);
  Link_Zoom.state = yv::link_zoom::kZoomed;
  // A target starting with the placeholder is shown as text even when the code is 100 or less; the
  // current document's name takes its place.
  const bool replaced = link.target.starts_with("$$REPLACE$$");
  if (link.code <= kActionUnit && !replaced) return;
  if (replaced) link.target = Link_Media_Names.document;
  Link_Display_Words.textTarget = 1;
  Show_Text_Target(link.target);
  Link_Display_Words.textTarget = 0;
}

void stepAppear() {
  noTransition();
  Next_Appearance();
}

// The keyword actions, by action (code mod 100).
struct Action_Row {
  // The handler gets the link by reference because zoomToSymbol may change its code and target.
  int action;
  Outcome (*run)(Link&);
};
const Action_Row kActions[] = {
    {kGoBack,
     [](Link&) {
       Link_History_Step(9);
       Reset_Link_Zoom();
       return Outcome::followed;
     }},
    {kGoReferenceSymbol,
     [](Link& link) {
       keepLinkBox(-link.symbol, link.symbol);
       // Set before the open because Open_Link_Drawing reads it at once: with 1 it puts off
       // Reset_Link_Zoom until the end of the open, then clears the flag.
       Link_Display_Words.refsymFromLink = 1;
       return yv::follow::openReferenceSymbol(link.symbol);
     }},
    {kHeaderPage,
     [](Link&) {
       int direction = kHeaderPage;
       Next_Header_Page(direction);
       return Outcome::followed;
     }},
    {kHeaderPageLastView,
     [](Link&) {
       int direction = kHeaderPageLastView;
       Next_Header_Page(direction);
       return Outcome::followed;
     }},
    {kHomePage,
     [](Link&) {
       Go_To_Home_Page(kHomeWithHotLinks, kSayNoHomePage);
       return Outcome::followed;
     }},
    {kIncrementAppear,
     [](Link&) {
       stepAppear();
       return Outcome::followed;
     }},
    {kToggleTransition,
     [](Link&) {
       Toggle_Transition_Display();
       return Outcome::followed;
     }},
    {kToggleSoundPlay,
     [](Link&) {
       Toggle_Link_Sound();
       return Outcome::followed;
     }},
    {kUncoverLayer,
     [](Link& link) {
       noTransition();
       Layer_Command_For_Names(0, kShowLayerList, actionText(link.symbol));
       return Outcome::followed;
     }},
    {kUncoverLay00,
     [](Link& link) {
       noTransition();
       // The flags of all layers go to 0 before BASIC and the named layers are handled; done
       // later, this would wipe out what those two commands set.
       Set_All_Layers_Flag(0);
       std::string basic = yv::fixedField("BASIC", 32);
       Layer_Command(kLayerListCode, basic);
       Layer_Command_For_Names(0, kShowLayerList, actionText(link.symbol));
       return Outcome::followed;
     }},
    {kToggleLayers,
     [](Link& link) {
       noTransition();
       Layer_Command_For_Names(0, kLayerListCode, actionText(link.symbol));
       return Outcome::followed;
     }},
    {kZoomSymbolBitmap,
     [](Link& link) {
       zoomToSymbol(link);
       return Outcome::followed;
     }},
    {kZoomSymbolBitmapOnly,
     [](Link& link) {
       zoomToSymbol(link);
       return Outcome::followed;
     }},
    {kDisplayInViewport,
     [](Link& link) {
       Show_Picture_Media(link.symbol);
       return Outcome::followed;
     }},
};

// Targets judged by their kind: a picture, another file, a text, else a
// drawing.
Outcome followTarget(Link& link) {
  // The tests run from the highest code down, each relying on the one before: 301 is a picture,
  // 201 another file, 101 a text, and 1 falls through to the drawing.
  if (link.code >= kPicture) {
    keepLinkBox(-link.symbol, link.symbol);
    Show_Link_Picture(link.target);
    return Outcome::followed;
  }
  if (link.code >= kOtherFile) {
    Open_Link_File(link.target);
    return Outcome::followed;
  }
  if (link.code > kActionUnit) {
    Show_Text_Target(link.target);
    return Outcome::followed;
  }
  keepLinkBox(-(link.symbol + yv::hot_link::kDrawingLinkOffset), link.symbol);
  return openDrawing(link.target);
}

}  // namespace

Outcome yv::follow::followLink(int symbol) {
  Link link;
  link.symbol = symbol;
  int length = 0;
  Link_Action_Code(1, symbol, link.code, link.option, link.target, length);
  // Zero means neither a keyword nor a target, so this returns before the appear step and nothing
  // on the screen moves.
  if (link.code == kNone) {
    Window_Message(kNotALink);
    return Outcome::notFollowed;
  }
  // The increment-appear prefix steps the appear layer before the action.
  if (Link_Display_Words.appearStep != 0) stepAppear();
  const int action = link.code % kActionUnit;
  // The codes of 4, 14 and 15 with a text target keep their action; a
  // picture or another file is judged by its kind.
  const bool keyword = link.code < kOtherFile && action != kDrawing;
  // Code 115 gives action 15 and runs its row, whereas 101 gives action 1 and goes to followTarget
  // as a text. An action without a row also ends up there.
  if (keyword)
    for (const Action_Row& row : kActions)
      if (row.action == action) return row.run(link);
  return followTarget(link);
}

Outcome yv::follow::openReferenceSymbol(int symbol) {
  Load_Symbol(symbol);
  std::string text;
  Symbol_Text(symbol, text, 0);
  text = std::string(yv::trimmedRight(text));
  // The code word counts with either sign. The symbol's trimmed text is the target itself, in the
  // same form as a link's, so a blank one is refused here.
  if (std::abs(Current.symbol.rec.w[yv::symbol::kCode]) != kReferenceSymbolCode || text.empty()) {
    Window_Message(kNoReferenceText);
    return Outcome::notFollowed;
  }
  return openDrawing(text);
}

void yv::follow::leaveLinkZoom() {
  // The transition is switched off before the zoom command so that its redraw is plain, and
  // historyStepping is 1 only while that command runs. The link zoom is reset last.
  Presentation_State.lastLinkTransition = 0;
  Presentation_State.transitionOverride = yv::transition::kNoTransition;
  Link_Display_Words.historyStepping = 1;
  int code = kLeaveZoom, flag = 0;
  Zoom_Command(code, flag);
  Link_Display_Words.historyStepping = 0;
  Reset_Link_Zoom();
}

// Open_Link_Drawing calls this near its end, whether or not the open succeeded. Only zooms, files
// and texts are acted on; a drawing target (code 1) does nothing here, so this function does not
// start another open itself.
void Run_Current_Link_Action() {
  const int n = Current_Link_Entity.kind == yv::kSymbolClass ? Current_Link_Entity.number : 0;
  if (n <= 0) return;
  Link link;
  link.symbol = n;
  int length = 0;
  Link_Action_Code(0, n, link.code, link.option, link.target, length);
  const int action = link.code % kActionUnit;
  // Code 104 zooms and then shows its text, while 201 and above skip the zoom whatever their
  // remainder. Pictures (301) go to Open_Link_File here, not to Show_Link_Picture as in
  // followTarget.
  if (link.code < kOtherFile && (action == kZoomSymbolBitmap || action == kZoomSymbolBitmapOnly)) {
    Link_Zoom.symbol = action == kZoomSymbolBitmapOnly ? n : 0;
    double box[6];
    symbolBox(n, box);
    Set_Link_Box(n, box);
    Link_Zoom.state = yv::link_zoom::kZooming;
    Zoom_To_Box(box, Link_Zoom.symbol, link.code > kActionUnit ? kZoomToBoxWithText : kZoomToBox);
    Link_Zoom.state = yv::link_zoom::kZoomed;
    for (int i = 0; i < 6; ++i) Link_Zoom.window[i] = box[i];
    if (link.code > kActionUnit) Show_Text_Target(link.target);
  } else if (link.code > kOtherFile - 1) {
    Open_Link_File(link.target);
  } else if (link.code > kActionUnit) {
    Show_Text_Target(link.target);
  }
}
