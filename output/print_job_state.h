#pragma once
// The print job's shared state: the printer chosen and its context, the
// document and page, the "Printing ..." dialog, the print options of the
// last dialog and the engine's words around a printed page.
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/device_records.h"

struct Print_Job_State_Record {
  // The printer: its name (empty: none chosen yet), port, paper and
  // orientation as the print dialog returned them; printerOpen stands for
  // the open printer handle.
  std::string printerName, printerPort, paper;
  int orientation = 1;
  int printerOpen = 0;
  std::uint32_t printerDc = 0;
  // The file the document is written into (empty: a file printer asks).
  std::string outputFile;
  int defaultPrinter = 0;  // use the remembered printer without a dialog
  int printToFileBox = 0;  // the dialog's Print to File box was ticked
  // The page being printed.
  int aborted = 0;
  std::uint32_t abortDialog = 0;
  std::uint32_t savedOutputDc = 0;
  Viewport_Entry savedViewport;
  int savedViewportIndex = 0;
  int dcAcquired = 0;
  int pagesPrinted = 0;
  int previewing = 0, blankPage = 0;
  // The page metrics in printer pixels.
  int pageWidth = 0, pageHeight = 0, dpiX = 0, dpiY = 0;
  int physicalWidth = 0, physicalHeight = 0, offsetX = 0, offsetY = 0;
  int technology = 2;
  // The print command.
  int printToPdf = 0, multiPage = 0, multiPageFirst = 0, multiPageNew = 0, printToFile = 0;
  int multiPageQuiet = 0, multiPagePreset = 0;
  int setupOk = 0;
  int optionsResult = 0;  // 3 Print, 2 Print Preview, 1 Printer Setup, 0 Cancel
  int setupFromOptions = 0, previewActive = 0;
  int paperSizeNow = 0, paperSizeBefore = 0;
  int modelModeEnabled = 0, modelModeSet = 0, modelMode = 1;
  int positionEnabled = 0, positionSet = 0, paperPosition = 1;
  // The print options.
  int defaultPenWidth = 1, penWidth = 1, minLineWidth = 1;
  double penWidthFactor = 1.0, dialogScale = 1.0;
  int areaKind = 1, printRangeChoice = 0, quietPrint = 0;
  int colour = 0, constructionLines = 0, darkerColours = 0, paperSize = 0;
  // The [Printer] words the options start from and are written back to.
  int relPenThickness = 0, minPenThickness = 0;
  double printScale = 1.0;
  // Print to PDF: the PDF to make, whether it holds pages already, whether
  // the page is printed through a temporary PDF, an include under way and
  // finishing held back while it ends a sequence, the number of PostScript
  // work files of the sequence, and the join list (at most 100 names).
  std::string savePdfFile;
  int pdfHasPages = 0, printViaPdf = 0, including = 0, finishHeld = 0, psCount = 0;
  std::vector<std::string> joinList;
  // Print to a file: its name, SVG asked for and the SVG stream open, and
  // the file page (resolution in dots per inch; size and margins in mm).
  std::string printFileName;
  int svgRequested = 0, svgActive = 0;
  int fileDpi = 0;
  double fileWidth = 0, fileHeight = 0;
  double fileLeft = 0, fileTop = 0, fileRight = 0, fileBottom = 0;
};
extern Print_Job_State_Record Print_Job_State;

// The engine's words around a printed page.
struct Print_Session_Record {
  int viewSaved = 0;   // the fast-draw flags and drawing scale are saved
  int jobStarted = 0;  // Print_Begin ran
  int printArea = 1;   // 1 normal; 10 whole drawing; 11 screen; 13 composed
  int areaBeforeOptions = 1;
  int printRange = 0;  // 0 sub-drawing, 1 screen, 2 window
  int optionsArea = 1;
  int defaultPrinterRun = 0;
  int optionsDone = 0;
  int printerChosen = 0;  // a print dialog succeeded once
  int windowPicked = 0;   // the window print range's corners were picked
  int fullOptions = 1;
  int statusWord = 0;  // -2 after a printer set-up, -1 while drawing, else 0
  double mmPerPixel = 0.0;
  double savedAngle = 0.0, savedSine = 0.0, savedCosine = 1.0;
  int savedViewMode = 0;
  int redrawSaved = 0;
};
extern Print_Session_Record Print_Session;
