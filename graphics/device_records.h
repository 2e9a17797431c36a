#pragma once
// The display device's global state: the viewport table, the colour list
// behind every colour number, the device pen, the contexts and metrics of the
// drawing window, the polyline buffer, the screen fonts, brushes, cursors and
// mouse settings, and the colour ramps. Handles of the drawing layer are kept
// as 32-bit words.
#include <cstdint>
#include <vector>

#include "graphics/drawing_palette.h"

namespace yv {
inline constexpr int kDeviceViewportCount = 26;  // viewports of the display device
inline constexpr int kDrawingArea = 1;           // viewport of the drawing area
inline constexpr int kTopStrip = 2;              // the strip above it
inline constexpr int kWholeClient = 3;           // the whole client area
inline constexpr int kTextViewport = 4;          // small font, own pen viewport
inline constexpr int kDrawingAreaAlias = 5;      // selecting it selects 1
inline constexpr int kDrawingAreaCopy = 6;
inline constexpr int kBackingStore = 10;  // addresses the backing bitmap
inline constexpr int kWholeWindow = 11;   // its clip is the whole window
inline constexpr int kFirstLayoutViewport = 12;
inline constexpr int kLastLayoutViewport = 15;
inline constexpr int kBackingStoreBlack = 100;  // clearing code: backing store to black

inline constexpr int kPolylineLimit = 23745;
inline constexpr int kColourUnset = -99;  // current colour number: next choice applies
inline constexpr int kLowColourListSize = 246;
inline constexpr int kHighColourListSize = 4000;
inline constexpr int kFramePlaces = 8;     // entries N .. N + 7
inline constexpr int kWhiteCode = 999999;  // decimal rrggbb white
}  // namespace yv

// One viewport: a rectangle in client pixels and the drawing attributes of
// the pen that draws in it.
struct Viewport_Entry {
  int left = 0, top = 0, width = 0, height = 0;
  int colourMode = 0;   // 0 normal, 1 erase, 2 XOR highlight
  int dashStyle = 0;    // 0 solid, 1 dashed, 2 dotted
  int colourIndex = 1;  // colour-list entry of the pen colour
  int penWidth = 1;
};

struct Viewport_Table_Record {
  Viewport_Entry entry[yv::kDeviceViewportCount];
  int clipRect[yv::kDeviceViewportCount][4] = {};           // 0, 0, width, height
  std::uint32_t clipRegion[yv::kDeviceViewportCount] = {};  // 0 = empty
  int current = 1;                                          // viewport of positions
  int penViewport = 1;  // viewport whose entry holds the attributes
  int layoutMode = 1;   // 1 to 8
  int marginX = 0, marginY = 0;
  std::uint32_t tempClip = 0;
  int tempClipActive = 0;
  int clipNumber = 11;  // viewport whose region is selected on the window
  int ownLocatorBounds = 0;
};
extern Viewport_Table_Record Viewport_Table;

// The colour list: the base list built at start-up and the current list that
// every drawing operation reads (drawingPalette.entries).
struct Colour_List_Record {
  std::vector<Palette_Entry> base;
  int listSize = 0;  // 246 or 4000
  int usable = 0;    // N
  int deviceColours = 0;
  int manyColours = 0;
  int lightBackground = 0;
  int backgroundDarker = 0;
  int frameDefaults = 0;
  std::uint32_t frameColours[5] = {};  // background, white, shadow, highlight, text
  Palette_Entry gradient;              // base colour of the background gradients
};
extern Colour_List_Record Colour_List;

// The pen of the device, one set for all device contexts.
struct Device_Pen_Record {
  int colourNumber = yv::kColourUnset;
  std::uint32_t penColour = 0;  // colour word of the chosen colour
  int rop = 13;                 // raster operation (13 copy)
  int xorEcho = 0;
  int noColour = 0;
  int colourBase = 0;
  int rememberedIndex = 4;  // entry of the last ordinary colour, for -1
  // The drawing-layer pen last selected, and on which context.
  std::uint32_t cacheDc = 0;
  std::uint32_t cacheColour = 0xFFFFFFFFu;
  int cacheWidth = -1, cacheStyle = -1;
  std::uint32_t bkDc = 0;
  std::uint32_t bkColour = 0xFFFFFFFFu;
  int bkModeWord = -1, bkRop = -1;
  int svgRed = 0, svgGreen = 0, svgBlue = 0;
  int svgWidth = 1;
  int penWidth = 1;  // the last width chosen
};
extern Device_Pen_Record Device_Pen;

// Contexts, flags and metrics of the drawing window.
struct Device_State_Record {
  std::uint32_t window = 0;    // the drawing window (0: a memory window)
  std::uint32_t windowDc = 0;  // the window's own context
  std::uint32_t outputDc = 0;  // where the primitives draw
  std::uint32_t backingDc = 0, savedDc = 0, spareDc = 0;
  std::uint32_t backingBitmap = 0, savedBitmap = 0;
  std::uint32_t backingPrevious = 0, savedPrevious = 0;
  int backingExists = 0, savedExists = 0;
  int contextsReady = 0, initialised = 0, upForRedraws = 0;
  int startFlag = 0;
  int clientWidth = 0, clientHeight = 0;
  int drawingWidth = 0, drawingTop = 0, resizeHeight = 0;
  int screenWidth = 0, screenHeight = 0;
  int colourDepth = 0;
  int charWidth = 0, charHeight = 0;
  int textLines = 0, lineHeight = 0;
  int drawingSuppressed = 0;
  int screenSaved = 0;
  int stretchMultiplier = 1;
  int backingStoreOff = 0;
  int captureWord = 0;             // 1 while a dragged picture is captured
  int exposeRunning = 0;           // a repaint of the drawing is in progress
  int pointerX = 0, pointerY = 0;  // pointer in client pixels of the drawing window
  // Polyline buffer in output coordinates.
  std::vector<int> lineX, lineY;
  int lineCount = 0;
  int lineLimit = yv::kPolylineLimit;
  int flushing = 0;
};
extern Device_State_Record Device_State;

// Screen fonts, text cells, brushes, drawing colours, cursors, mouse.
struct Screen_Setup_Record {
  std::uint32_t largeFont = 0, tinyFont = 0, smallFont = 0;
  int largeCellWidth = 0, largeCellHeight = 0;
  int tinyCellWidth = 0, tinyCapHeight = 0;
  int smallCellWidth = 0, smallCapHeight = 0;
  int textCellWidth = 0, textCellHeight = 0, smallCellChosen = 0;
  int columns = 0;  // characters of the message lines
  std::uint32_t clearingBrush = 0;
  std::uint32_t frameBrush[5] = {};  // background, white, text, highlight, shadow
  int canvasOn = 0, canvasMode = 0;
  int patternForeground = 0;
  std::uint32_t patternBackground = 0xFFFFFF;
  int foreground = yv::kWhiteCode, drawingArea = 0, foreground2 = yv::kWhiteCode;
  int foregroundReplaced = 0;
  std::uint32_t arrowCursor = 0, secondArrow = 0, blankCursor = 0, queryCursor = 0;
  std::uint32_t currentCursor = 0;
  int twoButtons = 1;
  int leftCode = 1, middleCode = 2, rightCode = 4;
  int dragPointerX = 0, dragPointerY = 0, lastDragCode = 0;
};
extern Screen_Setup_Record Screen_Setup;

// Colour ramps of the shaded output.
struct Colour_Ramps_Record {
  int on = 0;
  int count = 0;
  int mode = 0;
  int entriesPerRamp = 0;
};
extern Colour_Ramps_Record Colour_Ramps;
