#pragma once
// The dialog table. Every dialog box of the program is one row of dlgTable
// and is named by its row number: the row holds the dialog's window (an
// entry of the window table), its font and the metrics that turn dialog base
// units into pixels, its widgets (one array per kind), its focus order, its
// run-time menu items and what makes a dialog modal: the dialog it covers
// and the saved image of the drawing under it.
//
// Base units: n horizontal units are n * base x / 4 pixels, n vertical units
// n * base y / 8 pixels (truncating). Rows -1 and -2 name the bold and the
// plain metric set wherever an operation takes a row for its metrics.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/window_table.h"

// Results of the dialog layer.
inline constexpr int kDlgNoSuchId = -2;
inline constexpr int kDlgNoSuchOperation = -3;
inline constexpr int kDlgBadRow = -4;
inline constexpr int kDlgNotUp = -5;
inline constexpr int kDlgNotInFocusList = -6;
inline constexpr int kDlgFewItems = -10;
inline constexpr int kDlgNoSuchRadio = -15;
inline constexpr int kDlgEmptyRect = -16;
inline constexpr int kDlgNoDefaultButton = -100;
inline constexpr int kDlgCancelId = 1001;
inline constexpr int kDlgOkId = 1050;
inline constexpr int kDlgOkMessage = 1551;
inline constexpr int kDlgCancelMessage = 1550;

// Rows that name a metric set.
inline constexpr int kDlgBoldSet = -1;
inline constexpr int kDlgPlainSet = -2;

// Placement codes of dlgCreate.
inline constexpr int kDlgCentred = -1;
inline constexpr int kDlgAtCursor = -2;
inline constexpr int kDlgNearEdge = -3;
inline constexpr int kDlgFarEdge = -4;
inline constexpr int kDlgEdgeGap = 5;

inline constexpr int kDlgDivisorX = 4;
inline constexpr int kDlgDivisorY = 8;
inline constexpr int kDlgTitleChars = 256;
inline constexpr int kDlgMenuItems = 100;
inline constexpr int kDlgMessageChars = 72;
inline constexpr int kDlgFocusStep = 10;
inline constexpr int kDlgBackground = 251;
inline constexpr const char* kDlgNoCaptionTitle = "FIXED";

// The widget kinds of lookups and of the focus list.
enum Dlg_Kind : int {
  kDlgEdit = 1,
  kDlgList = 2,
  kDlgPushButton = 3,
  kDlgCheckBox = 4,
  kDlgRadio = 5,
  kDlgOwnerButton = 6,
  kDlgCombo = 7,
  kDlgLabel = 9,
  kDlgFrame = 10,
  kDlgIcon = 11,
  kDlgGroupBox = 12,
  kDlgColourCombo = 13,
  kDlgOwnerMenu = 15,
  kDlgStyleList = 16,
  kDlgGraphicArea = 17,
};

// Text limits of the records.
inline constexpr int kDlgCaptionChars = 511;
inline constexpr int kDlgCheckCaptionChars = 519;
inline constexpr int kDlgOwnerTextChars = 255;
inline constexpr int kDlgColourEntries = 100;

// Push-button flags.
inline constexpr int kDlgButtonDefault = 1;
inline constexpr int kDlgButtonSkipped = 4;
inline constexpr int kDlgButtonDisabled = 8;

// An owner-drawn item as the painters get it (client coordinates of the item).
struct Dlg_Draw_Item {
  int controlId = 0;  // the control id the window system gave the control
  int itemId = -1;    // -1: the empty edit part
  unsigned action = 0;
  unsigned state = 0;
  GxHandle control = 0;
  GxDc dc = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  std::uintptr_t itemData = 0;
};
inline constexpr unsigned kDlgItemSelected = 0x0001;
inline constexpr unsigned kDlgItemFocus = 0x0010;

struct Dlg_Graphic_Area;
using Dlg_Callback = void (*)(int row, int id, int value, int notification);
using Dlg_Item_Painter = void (*)(const Dlg_Draw_Item& request);
using Dlg_Area_Paint = void (*)(const Dlg_Graphic_Area& area);

// What every record begins with; the colour (0x00BBGGRR text colour, -1 the
// system colour) is set by program dialogs and applied by the dialog box
// procedure.
struct Dlg_Widget {
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the dialog's client area
  GxHandle window = 0;
  int colour = -1;
};
struct Dlg_Edit_Box : Dlg_Widget {
  int charWidth = 0;
  int style = 0;
};
struct Dlg_List_Box : Dlg_Widget {
  int itemCount = 0;
  int extraStyle = 0;
};
struct Dlg_Push_Button : Dlg_Widget {
  int flags = 0;
  int value = 0;
  std::string caption;
  char mnemonic = 0;
};
struct Dlg_Check_Box : Dlg_Widget {
  std::string caption;
  unsigned char checked = 0;
};
struct Dlg_Radio_Button : Dlg_Widget {
  int group = 0;
  std::string caption;
  unsigned char checked = 0;
};
struct Dlg_Owner_Button : Dlg_Widget {  // owner buttons and owner menus
  unsigned char latched = 0;
  int momentary = 0;
  int controlUserId = 0;
  std::string first, second;
};
struct Dlg_Combo_Box : Dlg_Widget {
  int type = 1;  // 1 simple, 2 drop-down, 3 drop-down list
};
struct Dlg_Label : Dlg_Widget {
  int style = 0;
  std::string text;
};
struct Dlg_Frame : Dlg_Widget {
  unsigned char filled = 0;
  int value = 0;
};
struct Dlg_Icon : Dlg_Widget {};  // the id is the icon resource shown
struct Dlg_Group_Box : Dlg_Widget {
  std::string caption;
};
struct Dlg_Colour_Entry {
  int first = -1, green = 0, blue = 0, second = -1, green2 = 0, blue2 = 0;
};
struct Dlg_Colour_Combo : Dlg_Widget {
  int extraStyle = 0;
  Dlg_Item_Painter painter = nullptr;
  std::array<Dlg_Colour_Entry, kDlgColourEntries> entries{};
  int factor = 1;
};
struct Dlg_Style_List : Dlg_Widget {
  int extraStyle = 0;
  Dlg_Item_Painter painter = nullptr;
};
struct Dlg_Graphic_Area : Dlg_Widget {
  int index = 0;  // the area's window-table entry
  Dlg_Area_Paint paint = nullptr;
};
struct Dlg_Bitmap : Dlg_Widget {
  int controlUserId = 0;
  std::string name;
};
struct Dlg_Spin_Edit : Dlg_Widget {  // window: the edit box
  int spinIndex = 0;                 // the up-down control's window-table entry
  GxHandle spinWindow = 0;
};

struct Dlg_Focus_Entry {
  int kind = 0;
  GxHandle window = 0;
  int id = 0;
};
struct Dlg_Menu_Item {
  int userId = 0;
  int commandId = 0;
};

struct Dlg_Row {
  int window = 0;      // window-table index of the dialog's window
  int windowCopy = 0;  // the same, what dlgRowWindow answers
  int parentRow = -1;  // the current dialog when this one was shown modally
  int savedX = 0, savedY = 0, savedWidth = 0, savedHeight = 0;
  GxObject savedImage = 0;
  // The widget arrays, one per kind.
  std::vector<Dlg_Icon> icons;
  std::vector<Dlg_Frame> frames;
  std::vector<Dlg_Bitmap> bitmaps;
  std::vector<Dlg_Label> labels;
  std::vector<Dlg_Group_Box> groupBoxes;
  std::vector<Dlg_Graphic_Area> graphicAreas;
  std::vector<Dlg_Push_Button> pushButtons;
  std::vector<Dlg_Owner_Button> ownerButtons;
  std::vector<Dlg_Owner_Button> ownerMenus;
  std::vector<Dlg_Edit_Box> editBoxes;
  std::vector<Dlg_List_Box> listBoxes;
  std::vector<Dlg_Check_Box> checkBoxes;
  std::vector<Dlg_Spin_Edit> spinEdits;
  std::vector<Dlg_Radio_Button> radioButtons;
  std::vector<Dlg_Combo_Box> comboBoxes;
  std::vector<Dlg_Colour_Combo> colourCombos;
  std::vector<Dlg_Style_List> styleLists;
  Dlg_Callback callback = nullptr;  // none: the dialog is modal
  unsigned char attached = 0;
  unsigned char free = 0;
  // Set while the row is a link of the chain of shown modal dialogs.
  unsigned char inModalChain = 0;
  std::vector<std::vector<GxHandle>> arrowGroups;
  std::vector<Dlg_Focus_Entry> focus;
  int defaultButton = -1;  // index of the designated default push button
  GxObject measuringFont = 0;
  int charWidth = 0, charHeight = 0;
  int baseX = 0, baseY = 0;
  int divisorX = kDlgDivisorX, divisorY = kDlgDivisorY;
  // Pixels the content stands right of the client's left edge: half of
  // what the dialog was widened by for its title.
  int contentLeft = 0;
  std::string title;
  GxObject font = 0;
  unsigned menu = 0;
  std::vector<Dlg_Menu_Item> menuItems;
};

struct Dlg_Metric_Set {
  int baseX = 0;
  int baseY = 0;
};

struct Dlg_Table {
  std::vector<Dlg_Row> rows;  // size() is the capacity
  unsigned char up = 0;
  int count = 0;  // rows 0 .. count-1 were handed out (some may be free)
  int capacity = 0;
};
extern Dlg_Table dlgTable;

// The toolkit's dialog state kept beside the table.
struct Dlg_Fonts {
  GxObject bold = 0;
  bool boldCreated = false;
  GxObject fixed = 0;
  bool fixedCreated = false;
  GxObject caption = 0;  // how window managers draw titles, for measuring them
  GxObject boldHolder = 0, plainHolder = 0, fixedHolder = 0;  // measuring fonts
  GxObject extra[3] = {0, 0, 0};                              // for program dialogs
  Dlg_Metric_Set boldSet, plainSet;
  int defaultCharWidth = 0, defaultCharHeight = 0;
};
extern Dlg_Fonts dlgFonts;

// ---- life cycle
int dlgCreate(const char* title, int x, int y, int width, int height, Dlg_Callback callback,
              const char* menuName);
int dlgCreateMsg(int message, int x, int y, int width, int height, Dlg_Callback callback,
                 const char* menuName);
int dlgAttach(int window, Dlg_Callback callback);
void dlgShow(int row, unsigned char flag);
int dlgDestroy(int row);
void dlgDetach(int row);
void dlgSetTitle(int row, const char* text);

// The client width a dialog's caption needs for the whole title: the title
// as drawn in the caption font, and beside it the caption's icon, its three
// buttons and the margins around them. dlgCreate makes a dialog that wide at
// least, its content centred.
int dlgCaptionWidth(const char* title);

// ---- fonts and metric sets
bool dlgInit();
void dlgCloseDown();
void dlgReadFontMode();
void dlgSetFontMode(int mode);
int dlgFontMode();
void dlgSetFont(int row, GxObject font);
void dlgSetFontCode(int row, int code);
void dlgSetRowFont(int& row, int& code);
void dlgCharSize(int& width, int& height);
// A font for program dialogs: the face at a height of the given vertical
// base units of the row's metrics.
GxObject dlgMakeFont(int row, const char* face, int units, int weight, bool italic, bool underline);

// ---- conversions
void dlgScaleRect(int row, int x, int y, int w, int h, int& px, int& py, int& pw, int& ph);
int dlgTextWidth(int row, const char* text);
int dlgFixedTextWidth(const char* text);
int dlgYUnitsToPixels(int h, int n);
int dlgPixelsToYUnits(int h, int p);
int dlgPixelsToXUnits(int w, int p);
int dlgXUnitsToPixels(int w, int n);
const char* dlgMsgText(int n);

// ---- row queries
int dlgRowOfWindow(int window);
int dlgRowWindow(int row);
int dlgCurrentRow();
bool dlgIsModal(int row);
bool dlgIsDialogWindow(int window);
bool dlgRowHasHandle(int row, GxHandle handle);

// ---- save-under
void dlgSaveUnderMoveOn();
void dlgSaveUnderMoveOff();
bool dlgSaveUnderMoveState();
void dlgMoveSavedImage(int window, GxObject newImage, int x, int y, int w, int h);

namespace yv {
// The live row, or nullptr for a row outside 0 .. count-1 or a free row.
Dlg_Row* dialogRow(int row);
// True for a row in 0 .. count-1 (free or not).
bool dialogRowInRange(int row);
// Back to the state before dlgInit (tests).
void resetDialogLayer();
// The width of the text drawn in the font, in the row's horizontal base
// units, rounded up (as dlgTextWidth measures); 1 for an empty text.
int textUnitsInFont(int row, GxObject font, const char* text);
}  // namespace yv
