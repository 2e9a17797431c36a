#pragma once
// Print jobs on a printer device context: a document of pages started,
// drawn and ended on the context, written as PostScript (see postscript.h)
// and delivered where the printer sends it:
// - "PostScript file": the PostScript itself, into the job's file;
// - "PDF file": turned into PDF by Ghostscript's `gs` into the job's file
//   (the job cannot start without `gs`);
// - a queue of the print service: handed to `lp` (the job cannot start
//   without it) with the title, and the copies, paper, sides and
//   orientation of the context's settings when the document started (see
//   printerDcMode; each page carries its own paper, orientation and sides
//   as the context had them when the page started); or into the job's file
//   when it prints to a file.
// Ghostscript and lp get the time of deliveryTimeLimit(); one that cannot
// be started, ends with another exit code than 0 or is stopped for taking
// too long fails the document with its own words (its standard error), and
// no copy of the document is left in the temporary folder.
// A file printer, or a job printing to a file, without a file name asks
// for one with the save-file dialog ("Print to File"). A page shows what
// was drawn on the context between startPage and endPage, in that order:
// lines, polylines, polygons, rectangles, ellipses, filled rectangles and
// text (see postscript_drawing.h), and the images stretched onto it.
// Drawing outside a page is dropped.
#include <cstdint>
#include <span>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"
#include "platform/window/types.h"

namespace pl::print {

struct DocInfo {
  std::string name;    // the job's title
  std::string output;  // a file to print into, or empty
  bool printToFile = false;
  Window owner = kNoWindow;  // owner of the file-name dialog
};

// Results of the job calls: > 0 done; these on failure.
namespace sp {
inline constexpr int error = -1;
inline constexpr int userAbort = -3;  // the file-name dialog was cancelled
}  // namespace sp

// Starts a document: a job number (> 0), or sp::error (the reason in
// printError()) or sp::userAbort. Fails on a context that is no printer
// context or already has a document.
int startDoc(Hdc dc, const DocInfo& info);
// A new page; sp::error without a document or inside a page.
int startPage(Hdc dc);
int endPage(Hdc dc);
// Ends the page still open, closes the document and delivers it; sp::error
// when that failed (nothing is left behind in the job's file then).
int endDoc(Hdc dc);
// Drops the document: nothing is delivered and its file is removed.
int abortDoc(Hdc dc);
// Whether the context has a document or a page open.
bool inDocument(Hdc dc);
bool inPage(Hdc dc);

// Why the last job call on this thread failed.
const std::string& printError();

// How long Ghostscript or lp may take for one document before it is
// stopped and the document fails: 120 seconds unless set (1 millisecond
// at least).
int deliveryTimeLimitMillis();
void setDeliveryTimeLimitMillis(int millis);

// Stretches a 24-bit bottom-up DIB (info.height < 0: top-down) onto
// (x, y, w, h) of the context. On a printer context inside a page it
// becomes an image of the page; a recording context keeps it (a copy of its
// rows) for its page; on any other context it is drawn on its pixels
// (nearest pixel, copied). False for a bad image or context, or a
// printer context outside a page.
bool stretchDibBits(Hdc dc, int x, int y, int w, int h, const DibInfo& info,
                    std::span<const std::uint8_t> bits);

}  // namespace pl::print
