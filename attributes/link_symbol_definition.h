#pragma once
// The link-symbol definition of the attach command (mode -99): the link
// action dialog, the drawing a link leads to, the picture options of a
// file link, and the link attributes 117 (option), 118 (keyword) and 119
// (target) they give.
#include <array>
#include <string>

namespace yv::link_definition {
// Actions of the dialog, as the attributes they write.
inline constexpr int kDrawing = 1, kDocument = 2, kFile = 3, kGoBack = 4, kZoom = 5, kZoomOnly = 6,
                     kRefsym = 7, kUncoverLayers = 8, kToggleLayers = 9, kHeaderPage = 10,
                     kHeaderLastView = 11, kHomePage = 12, kIncrementAppear = 13,
                     kCurrentFolder = 14, kToggleTransition = 15, kToggleSound = 16;
inline constexpr int kActions = 16;
// The most characters of a layer list.
inline constexpr int kListChars = 256;

// The option value (attribute 117) of the dialog's three fields A, B, C,
// and the presentation effect they choose (speed class x 64 + motion).
struct Link_Option {
  int effect = 0;
  int value = 0;
};
Link_Option optionOfFields(double a, double b, double c);

// The keyword (attribute 118) of the actions that write one alone; empty
// for the others.
std::string keywordOf(int action);
// The increment-appear prefix for appear number n.
std::string incrementAppearPrefix(int n);
// Adds a layer name to a ";"-separated list unless it is there already or
// the list would pass limit characters; false when the list is full.
bool addLayerName(std::string& list, const std::string& name, std::size_t limit = kListChars);
}  // namespace yv::link_definition

// The action picked in the link action dialog (0 none: OK alone), with the
// three fields; status 1 when cancelled. offerRefsym: the picked symbol is a
// reference symbol; afterIncrement: only the actions that may follow an
// increment appear are offered, without fields.
void Link_Action_Dialog(int offerRefsym, int afterIncrement, int& action,
                        std::array<double, 3>& fields, int& status);
// A drawing of a store chosen for a link: "store|entry" in text, status 0;
// status 1 when none. Mode 0 the store's short name, 1 its full name.
void Choose_Link_Drawing(int mode, std::string& text, int& status);
// For a picture name (.JPG, .BMP, .JPEG): its frame and companion options
// as the code before the extension; show 1 when the picture's text is shown
// first.
void Picture_Link_Options(std::string& name, int& show);

// What the definition keeps between its runs.
struct Link_Definition_State_Record {
  std::string lastFile;  // the document name of the previous definition
  int lastAppear = 1;    // the appear number last asked for
  int uncoverOnly = 1;   // the last answer to "uncover only these layers"
  int pictureFields[4] = {0, 0, 0, 0};
};
extern Link_Definition_State_Record Link_Definition_State;
