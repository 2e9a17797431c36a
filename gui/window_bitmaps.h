#pragma once
// Pictures between windows, bitmaps, files and the clipboard, and the
// save-under of dialogs: the part of the drawing window a modal dialog
// covers is kept in a bitmap so that moving or closing the dialog puts the
// drawing back without a redraw.
//
// Bitmaps are the window system's bitmap handle words (0: none); whoever
// receives one from here deletes it with gxDeleteBitmap unless it is handed
// back to an operation that says it deletes it.
#include <cstdint>
#include <string>

#include "gui/window_table.h"

using GxBitmap = GxObject;  // a bitmap handle word; 0 none

// The TIFF byte-order mark "II" (little-endian) the image layer writes.
inline constexpr int kTiffByteOrderMark = 0x4949;
// Messages of the clipboard operations.
inline constexpr int kClipboardOpenFailedMessage = 2768;
inline constexpr int kClipboardPutFailedMessage = 2769;
inline constexpr int kClipboardEmptyFailedMessage = 2772;
inline constexpr int kClipboardNoBitmapMessage = 2773;
inline constexpr int kBitmapDrawFailedMessage = 2775;

// Mode 1 (BMP) or 2 (TIFF) becomes the image layer's output format; other
// values leave it.
void gxSetImageMode(int mode);
void imgSetOutputFormat(int type);
// The image layer's JPEG scale denominator := n; a negative n gives 16 and
// sets the size-only flag, else the flag is cleared.
void yvSetJpegScale(int& n);
void imgSetJpegScale(int n);
int gxByteOrderMark();

// A bitmap of the entry's client area as it is shown (its children drawn
// over it), 1:1; 0 for a bad index.
GxBitmap gxCaptureClient(int index);
// A bitmap of the whole screen: every shown top-level window of the program
// where it stands; 0 when the screen has no size.
GxBitmap gxCaptureScreen();
// Writes the bitmap as a bitmap file: 8 bits per pixel on palette displays,
// else 24; a 40-byte header, one plane, no compression, rows padded to 4
// bytes. 0 when written, 1 when the bitmap is bad or the file cannot be
// written.
int gxWriteBitmapFile(int index, GxBitmap bitmap, const std::string& path);
void gxDeleteBitmap(GxBitmap bitmap);
// Its size; 0 x 0 for a bad bitmap.
void gxBitmapInfo(GxBitmap bitmap, int& w, int& h);
// Draws the bitmap into the entry's device context at (0, 0), 1:1; on
// failure a box with message 2775 over the main window.
void gxDrawBitmapInto(int index, GxBitmap bitmap);

// The clipboard. Failures show their numbered message (gxNoticeBox).
// Puts the bitmap on the clipboard (for the main window) and forgets the
// pasted bitmap.
void gxPutClipboardBitmap(GxBitmap bitmap);
// Empties the clipboard and puts a copy of the bitmap on it.
void gxCopyToClipboard(GxBitmap bitmap);
// A copy of the clipboard's bitmap, kept as the pasted bitmap and returned;
// 0 (message 2773) when the clipboard holds none.
GxBitmap gxPasteFromClipboard();
void gxSetPastedBitmap(GxBitmap bitmap);
GxBitmap gxPastedBitmap();
// The Edit menu's paste: the engine's clipboard-bitmap command with 0 when
// the clipboard holds a bitmap.
void guiPasteBitmapCommand();

// Save-under. For index -1 the area is the screen rectangle x, y, w, h, else
// the entry's window rectangle; it is cut to the drawing window and turned
// into drawing-window client coordinates (returned in x, y, w, h), and that
// part of the drawing is copied into a new bitmap. 0 (and an empty
// rectangle) when the area misses the drawing window.
GxBitmap gxSaveUnder(int index, int& x, int& y, int& w, int& h);
// Validates the drawing window; copies the bitmap back at x, y, w, h and
// deletes it (nothing to copy for 0).
void gxRestoreUnder(GxBitmap bitmap, int x, int y, int w, int h);
// Validates the drawing window, copies the old bitmap back at its place,
// copies the part where the old and new rectangles overlap from the old
// bitmap into the new one, deletes the old one and returns the new one.
GxBitmap gxMoveUnder(GxBitmap oldBitmap, int x, int y, int w, int h, GxBitmap newBitmap, int nx,
                     int ny, int nw, int nh);
void gxValidateDrawing();
