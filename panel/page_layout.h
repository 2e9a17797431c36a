#pragma once
// The output panel's arithmetic of pages: the printable rectangle left
// inside the margins, the messages that tell the memory an output needs,
// the large-page notice and the smaller picture used when it is declined,
// and the pages a print dialog's range prints.
#include <string>

#include "platform/dialogs/print_dialog.h"
#include "viewer/view_mode.h"

namespace panelos {

// Margins in hundredths of a millimetre, as the page set-up dialog gives them.
using PageMargins = pl::PageMarginsMm100;

// A rectangle in printer pixels.
struct PageRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend bool operator==(const PageRect&, const PageRect&) = default;
};

// The page's metrics as its device context reports them: the printable
// area in pixels and in millimetres.
struct PageMetrics {
  int horzRes = 0, vertRes = 0;
  int horzSize = 0, vertSize = 0;
};

// The printable area less the margins, each turned into pixels by the
// page's resolution (rounded). A page without a size in millimetres keeps
// its margins at 0.
PageRect pageRectFromMargins(const PageMetrics& page, const PageMargins& margins);

// The text field's message when the panel opens, for a print quality in
// megapixels.
std::string openingMessage(int printQuality);
// The message after Print Setup and Print: the opening one and the memory a
// picture of width x height needs.
std::string pageMessage(int printQuality, int width, int height);

// Pages above this many whole millions of pixels ask first.
inline constexpr long long kLargePageMegapixels = 50;
bool needsLargePageNotice(int width, int height);
// The size asked of the renderer when the notice is declined: about
// printQuality megapixels at 4:3, before fitting to the view.
vz::IntPair declinedSize(int printQuality);

// The zero-based first and last page for the range a print dialog returns:
// pages below 1 count as 1, and the last is never before the first.
struct PageRange {
  int first = 0, last = 0;
  friend bool operator==(const PageRange&, const PageRange&) = default;
};
PageRange pageRange(int fromPage, int toPage);

}  // namespace panelos
