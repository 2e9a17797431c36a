// The buttons of the main window's side toolbar (by tool-bar mode) and menu
// toolbar (by status-line-1 layout), named as the toolbox commands are.
#include <iterator>

#include "gui/toolbox_bars.h"

namespace {

using yv::Side_Button;

// Expands to two initializers, the fly-out's pointer and its length, so a row of a button table
// can't pair a list with the wrong count. The argument must be a real array, since std::size does
// not take a pointer. With kFileOpen it yields the list and 16; a name added to a list needs no
// other edit.
#define YV_FLY(list) list, static_cast<int>(std::size(list))

// ---- modes 0 (normal) and 2 (simple)
constexpr const char* kFileOpen[] = {
    "FILE NEW",  "SAVE SUBD",           "SAVE MOD",        "SAVEOVER",       "OPENCURDTA",
    "SET SCALE", "ALTERNATE DIRECTORY", "COMPOSE DRAWING", "PRINT",          "PRINTM",
    "PRINTME",   "INQ POINT",           "INQ PT TO PT",    "INQ PT TO LINE", "INQ ANGLE",
    "EXIT"};
// The normal list less ALTERNATE DIRECTORY, 15 names instead of 16. The two lists are separate
// arrays, so a command meant for both modes must be added to each.
constexpr const char* kFileOpenSimple[] = {
    "FILE NEW",  "SAVE SUBD",       "SAVE MOD",       "SAVEOVER",  "OPENCURDTA",
    "SET SCALE", "COMPOSE DRAWING", "PRINT",          "PRINTM",    "PRINTME",
    "INQ POINT", "INQ PT TO PT",    "INQ PT TO LINE", "INQ ANGLE", "EXIT"};
// Shared by the normal and simple tables, so an edit here shows in both modes. The last two names
// are also offered in present mode, under REDRAW, from a list of their own.
constexpr const char* kPointAdd[] = {"POINT MOVE",        "POINT DEL",
                                     "POINT DEL FREE",    "POINT PRESCRIBED SPACING",
                                     "DRAW POINT TOGGLE", "DRAW POINT SOLID"};
// The command of the bar button itself, LINE ADD, is left out of its fly-out; the other fly-outs
// in these tables keep the same rule towards their own buttons.
constexpr const char* kLineAdd[] = {"LINE BOX",
                                    "LINE CONX",
                                    "LINE CONL",
                                    "LINE TANGENT CIRCLE",
                                    "LINE TANGENT CIRCLE CIRCLE",
                                    "LINE PERPENDICULAR",
                                    "LINE PARALLEL",
                                    "LINE BISECT",
                                    "LINE ARROW TO LINE",
                                    "LINE ANGLE",
                                    "LINE CHANGE",
                                    "LINE CHAGLO"};
// The 24 names open as a single row, because guiDockSideToolbox passes the length as the column
// count with one row. Each name added here makes that row longer, not deeper.
constexpr const char* kCircleAdd[] = {"CIRCLE ADD CENTRE AND POINT",
                                      "CIRCLE ADD CENTRE AND RADIUS",
                                      "CIRCLE ADD DIAMETER",
                                      "CIRCLE ADD 3 POINTS",
                                      "CIRCLE ADD 2 POINTS AND RADIUS",
                                      "CIRCLE ADD TANGENT AND CENTRE",
                                      "CIRCLE ADD TANGENT POINT AND RADIUS",
                                      "CIRCLE ADD 2 TANGENT LINES AND TANGENT POINT",
                                      "CIRCLE ADD 2 TANGENT LINES AND RADIUS",
                                      "CIRCLE ADD 3 TANGENT LINES",
                                      "ADD ELLIPSE",
                                      "ARC ANGLE",
                                      "ARC RADIUS",
                                      "ARC 3 POINTS",
                                      "ARC TANGENT",
                                      "ARC TAN 2 PT",
                                      "ARC TAN RAD ANG",
                                      "ARC TAN 2L1P",
                                      "ARC TAN 2L+R",
                                      "ARC SEMI",
                                      "ARC 2PC",
                                      "CIRCLE POLYGON",
                                      "CIRCLE CHANGE",
                                      "CIRCLE CHAGLO"};
// Half of the normal list, 12 of 24 names in the same relative order. Left out are the diameter
// circle, the circle by two points and radius, and the tangent forms of circle and arc.
constexpr const char* kCircleAddSimple[] = {"CIRCLE ADD CENTRE AND POINT",
                                            "CIRCLE ADD CENTRE AND RADIUS",
                                            "CIRCLE ADD 3 POINTS",
                                            "ADD ELLIPSE",
                                            "ARC ANGLE",
                                            "ARC RADIUS",
                                            "ARC 3 POINTS",
                                            "ARC SEMI",
                                            "ARC 2PC",
                                            "CIRCLE POLYGON",
                                            "CIRCLE CHANGE",
                                            "CIRCLE CHAGLO"};
// Used by both modes 0 and 2. Present mode offers just one of these, CURVE OPEN UNCONTROLLED,
// through kPresentColour.
constexpr const char* kCurveAdd[] = {"CURVE OPEN CONTROLLED",
                                     "CURVE OPEN UNCONTROLLED",
                                     "CURVE CLOSED",
                                     "CURVE BEZIER",
                                     "CURVE B-SPLINE",
                                     "CURVE B-SPLINE CONTROLLED",
                                     "POLYLINE",
                                     "POLYLINE TRACE",
                                     "CURVE CHANGE",
                                     "CURVE CHAGLO"};
// The longest fly-out of the side toolbar, 28 names in one row. A change here affects modes 0 and
// 2 alike; present mode repeats four of the names in kPresentColour and has to be edited there.
constexpr const char* kSymbolAdd[] = {
    "KEYB ADD",           "SYMBOL FILE",        "SYMBOL TTF FILE",   "SYMBOL ALT FILE",
    "SYMBOL DEFAULT",     "SYMBOL EDIT",        "SYMBOL REPLACE",    "SYMBOL DEL",
    "SYMBOL MOVE",        "SYMBOL COPY",        "SYMBOL ROTATE",     "SYMBOL MOVEROTATE",
    "SYMBOL ROTATEMOVE",  "SYMBOL CHANGE",      "SYMBOL CHAGLO",     "UNPACK SYMBOL",
    "ADD REFSYM",         "REFSYM CHANGE",      "CHANGE REFNAME",    "UNPACK REFSYM",
    "SYMBOL ADDREFCOMP",  "SYMBOL TO TOP",      "SYMBOL OPAQUE",     "YVEDITOR OPEN",
    "YVEDITOR TEXT MOVE", "YVEDITOR EDIT TEXT", "YVEDITOR GET TEXT", "YVEDITOR TEXT DELETE"};
// Both spellings, DIMEN and DIMENSION, occur in the names. They are handed to the toolbox as
// written, so evening them out here would change which command text an entry carries.
constexpr const char* kDimensionAdd[] = {"DIMEN DEFAULT",
                                         "DIMEN MOVE",
                                         "DIMENSION ADD SINGLE",
                                         "DIMENSION ADD VALUE",
                                         "DIMENSION ADD MULTIPLE",
                                         "DIMENSION ADD RUNNING",
                                         "DIMENSION ADD EXTERNAL",
                                         "DIMENSION ADD ANGULAR",
                                         "DIMENSION ADD RADIUS OR DIAMETER",
                                         "DIMENSION ADD ARC LENGTH",
                                         "DIMENSION ADD AREA OR PERIMETER",
                                         "DIMENSION ADD BEARING AND DISTANCE",
                                         "DIMEN EDIT",
                                         "DIMEN CHANGE",
                                         "DIMEN CHAGLO"};
// Shared by modes 0 and 2. The hatch and solid fill entries appear again in present mode, there
// beside PLANE ADD itself, which is no bar button in that mode.
constexpr const char* kPlaneAdd[] = {"PLANE HATCH PATTERN", "PLANE SOLID FILL", "PLANE UNPACK",
                                     "PLANE EXTRACT",       "PLANE TRACE",      "PLANE TRACE LR",
                                     "PLANE CHANGE",        "PLANE CHAGLO"};
// CHOPG is also a direct button of the reduced menu toolbar, as is TRIM LINE, the button this list
// belongs to. Renaming either means changing kMenuReduced too.
constexpr const char* kTrimLine[] = {"LINE MULTTRM", "CHOPG",         "TRIM CTRIM", "TRIM CMTRIM",
                                     "LINE BREAK",   "LINE BREAKALT", "LINE DELSEG"};
// LINE STRETCH and LINE ALIGN are repeated as direct buttons in kMenuReduced, so with that layout
// they can be on both bars at once.
constexpr const char* kLineExtend[] = {"LINE STRETCH", "LINE MERGE", "LINE ALIGN", "LINE ALIGN1",
                                       "LINE SWAP"};
// Reached in modes 0 and 2 alone: neither these names nor the FILLET button occur in the present
// or minimum tables.
constexpr const char* kFillet[] = {"CHAMFER", "FILLET CC", "FILLET CPT", "FILLET CLN", "SCALLOP"};
// Like the fillet list, offered in the normal and simple tables and nowhere else in the side
// toolbar.
constexpr const char* kEditMove[] = {"MOVE MIRRORX", "MOVE MIRRORY", "EDIT TRANSLATION", "MIRRORX",
                                     "MIRRORY",      "EDIT COPYROT", "SCALEA",           "ZZERO"};
// Holds the source names of kPresentBitmap too: the eight entries there all occur in this list,
// though in another order.
constexpr const char* kLineStyle[] = {
    "GLOBAL PEN",   "LINE COLOUR",     "PEN ONOFF",      "TTF TOGGLE",
    "ROTINC ANG",   "MAG FAC",         "TOOLBOX TOGGLE", "TOOLBOX LOCKUNLOCK",
    "TOOLBOX MODS", "TOOLBOX CONTROL", "LAYER",          "LAYER ON_OFF",
    "LAYER PEN ON", "LAYER LOCK",      "LAYER SEL_ENT",  "LAYER SEL_ENT_ON",
    "LAYER UNCOVER"};
// Five names fewer than the normal list, 12 against 17: the four TOOLBOX entries and LAYER UNCOVER
// are dropped, the rest keep their order.
constexpr const char* kLineStyleSimple[] = {"GLOBAL PEN", "LINE COLOUR",   "PEN ONOFF",
                                            "TTF TOGGLE", "ROTINC ANG",    "MAG FAC",
                                            "LAYER",      "LAYER ON_OFF",  "LAYER PEN ON",
                                            "LAYER LOCK", "LAYER SEL_ENT", "LAYER SEL_ENT_ON"};
// HIDDEN LINE and SHADED ZBUF each stand beside a REGEN form. They are separate commands, so
// neither is a duplicate to be removed.
constexpr const char* kZoomOutFactor[] = {
    "ZOOM IN FACTOR",  "REVERT LAST VIEW",  "ZOOM IN SCALE", "ZOOM OUT",          "ARROW KEY",
    "HIDDEN LINE",     "HIDDEN LINE REGEN", "SHADED ZBUF",   "SHADED ZBUF REGEN", "VUZO3D",
    "FLYOVER",         "WALKTHRU",          "DRAW MOVPARTS", "ZOOM FAC",          "PAN FAC",
    "DISPLAY OPTIONS", "DISPLAY NORMAL",    "DISPLAY SIMP",  "DISPLAY TOOL",      "DISPLAY MIN",
    "DISPLAY FULL"};
// Has 17 of the 21 normal names. Of the hidden line and shaded pairs only the REGEN forms stay,
// and ZOOM FAC and PAN FAC are gone.
constexpr const char* kZoomOutFactorSimple[] = {
    "ZOOM IN FACTOR",    "REVERT LAST VIEW",  "ZOOM IN SCALE",  "ZOOM OUT",     "ARROW KEY",
    "HIDDEN LINE REGEN", "SHADED ZBUF REGEN", "VUZO3D",         "FLYOVER",      "WALKTHRU",
    "DRAW MOVPARTS",     "DISPLAY OPTIONS",   "DISPLAY NORMAL", "DISPLAY SIMP", "DISPLAY TOOL",
    "DISPLAY MIN",       "DISPLAY FULL"};
// Shared by modes 0 and 2; the present and minimum bars offer none of these seven.
constexpr const char* kExtrude[] = {"SURFACE ADD", "CUBOID", "PRISM",     "PYRAMID",
                                    "CONE",        "TORUS",  "PLANE PIPE"};
// The last five entries, the ones about colour, are what the simple mode leaves out.
constexpr const char* kView[] = {
    "LOCAL AXIS",        "LOCAL AXIS 3PT",     "LOCAL AXIS STORE",      "LOCAL AXIS RETRIEVE",
    "EDIT COLOUR TABLE", "STORE COLOUR TABLE", "RETRIEVE COLOUR TABLE", "DEFAULT COLOUR TABLE",
    "SYSTEM COLOUR"};
// Keeps the four LOCAL AXIS entries of kView. VIEW itself stays reachable as the bar button, so
// the list need not name it.
constexpr const char* kViewSimple[] = {"LOCAL AXIS", "LOCAL AXIS 3PT", "LOCAL AXIS STORE",
                                       "LOCAL AXIS RETRIEVE"};
// TOGGLE BITMAP is a fly-out entry here but a bar button with its own fly-out in present mode; the
// other six names are not offered there.
constexpr const char* kImportBitmap[] = {"MOVE BITMAP",      "RESIZE BITMAP", "REPLACE BITMAP NAME",
                                         "EDIT BITMAP NAME", "DELETE BITMAP", "REMOVE ALL BITMAP",
                                         "TOGGLE BITMAP"};
// Three of these, TO REF SYM, GO2BASE and GO BACK, become direct buttons in present mode, and the
// last two of them in minimum mode. SOUND TOGGLE and TRANSDISPLAY move to the zoom fly-outs of
// those modes.
constexpr const char* kHotLink[] = {
    "TO REF SYM", "GO2HEAD",       "GO2BASE",       "GO BACK",      "GO FORWARD",
    "HOTLINKSET", "HOTLINKEDIT",   "HOTLINKEDITM",  "HOTLINKDEL",   "SETBASE",
    "RESETBASE",  "SETBCOL",       "SETHEAD",       "SETHEAD0",     "ADD ARROW",
    "SET ARROW",  "SYMBOL APPEAR", "SYMBOL SHADOW", "SOUND TOGGLE", "TRANSDISPLAY"};

// A row's place is its button's place: guiDockSideToolbox uses the row index both as the button's
// position in the column and as the key for attaching its fly-out. Inserting a row therefore moves
// the later buttons down, with their fly-outs still in step.
constexpr Side_Button kNormal[] = {
    {"FILE OPEN", YV_FLY(kFileOpen)},
    {"POINT ADD", YV_FLY(kPointAdd)},
    {"LINE ADD", YV_FLY(kLineAdd)},
    {"CIRCLE ADD", YV_FLY(kCircleAdd)},
    {"CURVE ADD", YV_FLY(kCurveAdd)},
    {"SYMBOL ADD", YV_FLY(kSymbolAdd)},
    {"DIMENSION ADD", YV_FLY(kDimensionAdd)},
    {"PLANE ADD", YV_FLY(kPlaneAdd)},
    {"TRIM LINE", YV_FLY(kTrimLine)},
    {"LINE EXTEND", YV_FLY(kLineExtend)},
    {"FILLET", YV_FLY(kFillet)},
    {"EDIT MOVE", YV_FLY(kEditMove)},
    {"LINE STYLE", YV_FLY(kLineStyle)},
    {"ZOOM OUT FACTOR", YV_FLY(kZoomOutFactor)},
    {"EXTRUDE", YV_FLY(kExtrude)},
    {"VIEW", YV_FLY(kView)},
    {"IMPORT BITMAP", YV_FLY(kImportBitmap)},
    {"HOT LINK", YV_FLY(kHotLink)},
};
// The same 18 buttons in the same order as kNormal. Five have a shorter fly-out (FILE OPEN, CIRCLE
// ADD, LINE STYLE, ZOOM OUT FACTOR and VIEW); the other 13 point at the very lists kNormal uses.
constexpr Side_Button kSimple[] = {
    {"FILE OPEN", YV_FLY(kFileOpenSimple)},
    {"POINT ADD", YV_FLY(kPointAdd)},
    {"LINE ADD", YV_FLY(kLineAdd)},
    {"CIRCLE ADD", YV_FLY(kCircleAddSimple)},
    {"CURVE ADD", YV_FLY(kCurveAdd)},
    {"SYMBOL ADD", YV_FLY(kSymbolAdd)},
    {"DIMENSION ADD", YV_FLY(kDimensionAdd)},
    {"PLANE ADD", YV_FLY(kPlaneAdd)},
    {"TRIM LINE", YV_FLY(kTrimLine)},
    {"LINE EXTEND", YV_FLY(kLineExtend)},
    {"FILLET", YV_FLY(kFillet)},
    {"EDIT MOVE", YV_FLY(kEditMove)},
    {"LINE STYLE", YV_FLY(kLineStyleSimple)},
    {"ZOOM OUT FACTOR", YV_FLY(kZoomOutFactorSimple)},
    {"EXTRUDE", YV_FLY(kExtrude)},
    {"VIEW", YV_FLY(kViewSimple)},
    {"IMPORT BITMAP", YV_FLY(kImportBitmap)},
    {"HOT LINK", YV_FLY(kHotLink)},
};

// ---- mode 3 (present)
constexpr const char* kPresentRedraw[] = {
    "SHADED ZBUF REGEN", "VUZO3D",   "HIDDEN LINE REGEN", "DRAW POINT TOGGLE", "DRAW POINT SOLID",
    "FLYOVER",           "WALKTHRU", "DRAW MOVPARTS",     "ARROW KEY",         "VIEW"};
// Starts with ZOOM OUT FACTOR, a bar button in the other modes, because the present bar has only
// ZOOM IN to hang the zoom commands on.
constexpr const char* kPresentZoomIn[] = {"ZOOM OUT FACTOR", "ZOOM IN FACTOR", "REVERT LAST VIEW",
                                          "ZOOM IN SCALE",   "ZOOM OUT",       "SOUND TOGGLE",
                                          "TRANSDISPLAY"};
// Despite hanging on TOGGLE BITMAP, the entries are layer, pen and toolbox commands, since the
// present bar has no LINE STYLE button.
constexpr const char* kPresentBitmap[] = {"LAYER ON_OFF",     "LAYER PEN ON",  "LAYER SEL_ENT",
                                          "LAYER SEL_ENT_ON", "LAYER UNCOVER", "TTF TOGGLE",
                                          "TOOLBOX TOGGLE",   "PEN ONOFF"};
// The drawing commands of present mode, gathered under LINE COLOUR. LINE ADD, PLANE ADD, DIMENSION
// ADD and SYMBOL ADD are listed because they have no bar button of their own here.
constexpr const char* kPresentColour[] = {"LINE ADD",
                                          "LINE BOX",
                                          "LINE ARROW TO LINE",
                                          "CIRCLE ADD CENTRE AND POINT",
                                          "ARC 3 POINTS",
                                          "CURVE OPEN UNCONTROLLED",
                                          "PLANE HATCH PATTERN",
                                          "PLANE SOLID FILL",
                                          "PLANE ADD",
                                          "DIMEN DEFAULT",
                                          "DIMENSION ADD",
                                          "SYMBOL FILE",
                                          "SYMBOL TTF FILE",
                                          "SYMBOL DEFAULT",
                                          "SYMBOL ADD",
                                          "KEYB ADD"};
// FILE NEW and FILE OPEN sit with the inquiries, the reverse of modes 0 and 2, where the inquiries
// are in the FILE OPEN fly-out.
constexpr const char* kPresentInquire[] = {"INQ POINT", "INQ PT TO PT", "INQ PT TO LINE",
                                           "INQ ANGLE", "FILE NEW",     "FILE OPEN"};
// A null list with count 0 marks a plain button: the caller attaches a fly-out only where the
// count is above 0, so the pointer is not used. Of the 14 buttons, five have a fly-out.
constexpr Side_Button kPresent[] = {
    {"HOT LINK", nullptr, 0},
    {"GO2BASE", nullptr, 0},
    {"GO BACK", nullptr, 0},
    {"TO REF SYM", nullptr, 0},
    {"REDRAW", YV_FLY(kPresentRedraw)},
    {"FIT TO SCREEN", nullptr, 0},
    {"ZOOM IN", YV_FLY(kPresentZoomIn)},
    {"PAN", nullptr, 0},
    {"TOGGLE BITMAP", YV_FLY(kPresentBitmap)},
    {"LINE COLOUR", YV_FLY(kPresentColour)},
    {"INQUIRE", YV_FLY(kPresentInquire)},
    {"DISPLAY NORMAL", nullptr, 0},
    {"PRINT", nullptr, 0},
    {"EXIT", nullptr, 0},
};

// ---- mode 4 (minimum)
constexpr const char* kMinimumFlyout[] = {
    "ZOOM IN FACTOR",    "SOUND TOGGLE",      "TRANSDISPLAY",  "ARROW KEY", "VIEW",
    "HIDDEN LINE REGEN", "SHADED ZBUF REGEN", "VUZO3D",        "INQ POINT", "INQ PT TO PT",
    "INQ PT TO LINE",    "INQ ANGLE",         "DISPLAY NORMAL"};
// Only ZOOM OUT FACTOR carries a fly-out, of 13 names. kMinimumZuva has ten rows in matching
// positions and shares that fly-out, so its entries keep their plain names in both sets; a button
// added here needs a partner there.
constexpr Side_Button kMinimum[] = {
    {"HOT LINK", nullptr, 0}, {"GO2BASE", nullptr, 0},
    {"GO BACK", nullptr, 0},  {"FIT TO SCREEN", nullptr, 0},
    {"ZOOM IN", nullptr, 0},  {"ZOOM OUT FACTOR", YV_FLY(kMinimumFlyout)},
    {"PAN", nullptr, 0},      {"PRINT", nullptr, 0},
    {"HELP", nullptr, 0},     {"EXIT", nullptr, 0},
};
// The second set runs the same commands through their ZERA entries.
constexpr Side_Button kMinimumZuva[] = {
    {"ZERA LINK", nullptr, 0},
    {"ZERA GO2BASE", nullptr, 0},
    {"ZERA GO BACK", nullptr, 0},
    {"ZERA FIT TO SCREEN", nullptr, 0},
    {"ZERA ZOOM IN FACTOR", nullptr, 0},
    {"ZERA ZOOM OUT FACTOR", YV_FLY(kMinimumFlyout)},
    {"ZERA PAN", nullptr, 0},
    {"ZERA PRINT", nullptr, 0},
    {"ZERA HELP", nullptr, 0},
    {"ZERA EXIT", nullptr, 0},
};

#undef YV_FLY

// ---- the menu toolbar
constexpr const char* kMenuFull[] = {"SETTING", "REDRAW",  "FIT TO SCREEN", "ZOOM IN",
                                     "PAN",     "INQUIRE", "SNAP",          "UNDO",
                                     "REDO",    "BACKUP",  "RETRIEVE",      "HELP"};
// The reduced two-dimensional set. Its fourth drawing button adds a line.
constexpr const char* kMenuReduced[] = {
    "SETTING",  "REDRAW",         "FIT TO SCREEN", "ZOOM IN",      "PAN",
    "INQUIRE",  "UNDO",           "REDO",          "LAYER PEN ON", "LINE ADD",
    "LINE BOX", "LINE STRETCH",   "TRIM LINE",     "LINE EXTEND",  "LINE ALIGN",
    "CHOPG",    "POINT DEL FREE", "POINT MOVE",    "DELETE BLOCK", "VIEW"};
// Matched exactly, not as a lower bound: 30 or 32 gets the full menu.
constexpr int kReducedLayout = 31;

// Taking the table by reference to an array keeps its length in the type, so N is deduced and no
// count can go stale: kPresent gives 14. The pointer passed out stays valid for the whole run, as
// the tables have static storage.
template <std::size_t N>
int give(const Side_Button (&table)[N], const Side_Button*& out) {
  out = table;
  return static_cast<int>(N);
}

}  // namespace

// Sets the pointer on every path and returns the row count, so the caller may loop without a null
// check. The tables are shared and read-only; nothing is copied or to be freed.
int yv::sideToolbarButtons(int mode, int zuvaRidiv, const Side_Button*& buttons) {
  switch (mode) {
    case 2: return give(kSimple, buttons);
    case 3: return give(kPresent, buttons);
    // Any non-zero zuvaRidiv picks the ZERA set; in the other modes the argument has no effect.
    case 4: return zuvaRidiv ? give(kMinimumZuva, buttons) : give(kMinimum, buttons);
    // Takes mode 0 and every value without a case, such as 5 for full screen or -1 before the
    // display options are read, so the bar is never left without buttons.
    default: return give(kNormal, buttons);
  }
}

// Gives bare names without fly-outs; guiDockMenuToolbox puts name i in column i of one row, so the
// order in the list is the order on screen. The result is 20 for the reduced layout and 12
// otherwise, and the names pointer is set either way.
int yv::menuToolbarButtons(int statusLine1, const char* const*& names) {
  if (statusLine1 == kReducedLayout) {
    names = kMenuReduced;
    return static_cast<int>(std::size(kMenuReduced));
  }
  // Reached for all other layouts, zero and negative values included, so an unknown layout still
  // gets a working menu bar.
  names = kMenuFull;
  return static_cast<int>(std::size(kMenuFull));
}
