#pragma once
// The page metrics a print job lays its page out by, taken from the job's
// record in one piece, so that a test compares them with what it expects
// and a failure shows every one of them.
#include <ostream>

#include "output/print_job_state.h"

namespace printtest {

struct Page_Metrics {
  int dpiX = 0, dpiY = 0;
  int pageWidth = 0, pageHeight = 0;          // the printable area in pixels
  int physicalWidth = 0, physicalHeight = 0;  // the sheet
  int offsetX = 0, offsetY = 0;               // the printable area on the sheet
  bool operator==(const Page_Metrics&) const = default;
};

inline Page_Metrics pageMetrics(const Print_Job_State_Record& s) {
  return {s.dpiX,          s.dpiY,           s.pageWidth, s.pageHeight,
          s.physicalWidth, s.physicalHeight, s.offsetX,   s.offsetY};
}

inline std::ostream& operator<<(std::ostream& out, const Page_Metrics& m) {
  return out << m.dpiX << "x" << m.dpiY << " dpi, page " << m.pageWidth << "x" << m.pageHeight
             << ", sheet " << m.physicalWidth << "x" << m.physicalHeight << ", offset " << m.offsetX
             << "," << m.offsetY;
}

}  // namespace printtest
