#pragma once
// The printers as the print job sees them: the print dialog, printer
// contexts and their page metrics, the document and page calls, pictures
// stretched onto the page, the modeless "Printing ..." dialog with its
// Cancel button and progress line, and the main window disabled while a
// page is drawn. Contexts and dialogs are handle numbers (0: none).
#include <cstdint>
#include <string>
#include <vector>

namespace yv::printer {

// The page of a printer context in printer pixels.
struct Metrics {
  int width = 0, height = 0;  // printable area
  int dpiX = 0, dpiY = 0;
  int physicalWidth = 0, physicalHeight = 0;
  int offsetX = 0, offsetY = 0;  // printable area on the sheet
  int technology = 0;            // 0 a plotter, 2 a raster printer
};

// What the print dialog returned.
struct Choice {
  std::string printer;
  std::string paper;
  int orientation = 1;  // 1 portrait, 2 landscape
  bool toFile = false;
  int duplex = 1;  // 1 one side, 2 turned on the short edge, 3 on the long edge
};

// The print dialog over the main window, starting at the choice; false when
// it was cancelled.
bool askPrinter(Choice& choice);
// Whether the printer exists among the dialog's printers.
bool printerKnown(const std::string& printer);
// The dialog's printers: the file printers, then the print service's queues.
std::vector<std::string> printerNames();
// Whether the printer writes its documents into files ("PostScript file",
// "PDF file") rather than a print service's queue.
bool isFilePrinter(const std::string& printer);
// The printer whose documents are the PostScript of their pages written
// into the document's file: a file printer gives "PostScript file" (a PDF
// made from captured pages needs their PostScript, not a PDF of each), a
// queue stays itself (writing into a file, it writes the PostScript it
// would send).
std::string postscriptCapturePrinter(const std::string& printer);
// The time limit of the programs that deliver a document (Ghostscript,
// lp): the same for the printers' own deliveries and for the print road's
// conversions and joins.
int deliveryTimeLimitMillis();
void setDeliveryTimeLimitMillis(int millis);

// A context for the printer with the chosen paper and orientation; 0 when
// the name is no printer.
std::uint32_t createDc(const Choice& choice);
void deleteDc(std::uint32_t dc);
// Gives an open context the choice's paper, orientation and duplex mode for
// the pages started from now on; false while a page is open, for a context
// that is no printer's, or a paper the printer has no page for.
bool resetDc(std::uint32_t dc, const Choice& choice);
// The page of a printer context (or of the recording of a printer's page
// that a preview draws on).
bool metrics(std::uint32_t dc, Metrics& out);

// The document calls: > 0 done, below 1 failed; -3 when the file name the
// document asked for was not given. An empty output lets a file printer ask
// for the file.
int startDoc(std::uint32_t dc, const std::string& title, const std::string& output, bool toFile);
int startPage(std::uint32_t dc);
int endPage(std::uint32_t dc);
int endDoc(std::uint32_t dc);
void abortDoc(std::uint32_t dc);
bool inDocument(std::uint32_t dc);
// Why the last document call failed.
std::string lastError();

// A 24-bit bottom-up picture (blue, green, red) stretched onto (x, y, w, h)
// of the context's page; false outside a page or for a bad picture.
bool stretchImage(std::uint32_t dc, int x, int y, int w, int h, int imageWidth, int imageHeight,
                  const unsigned char* bgr);

// The "Printing ..." dialog over the main window, naming printer and port;
// any of its commands (Cancel) sets *aborted. 0 when it cannot be made.
std::uint32_t openProgress(const std::string& printer, const std::string& port, int* aborted);
void showProgress(std::uint32_t dialog, const std::string& text);
// The control's text (for tests of the dialog the user sees).
std::string progressText(std::uint32_t dialog);
void closeProgress(std::uint32_t dialog);
// Handles the waiting messages while a page is drawn, the dialog's first,
// until *aborted is set or none is left.
void pumpMessages(std::uint32_t dialog, const int* aborted);
void enableMainWindow(bool enable);

// The printer handle and job settings the print library's preview takes
// for the choice; kept until the next call.
void* previewPrinter(const Choice& choice);
void* previewDeviceMode(const Choice& choice);

// The white stock pen selected into the context.
void selectWhitePen(std::uint32_t dc);

// The whole screen: its size in millimetres and in pixels.
struct ScreenSize {
  int widthMm = 0, heightMm = 0;
  int widthPixels = 0, heightPixels = 0;
};
ScreenSize screenSize();

// A picture frame in hundredths of a millimetre.
struct Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A metafile context: what is drawn on it is kept, with the screen as its
// reference device (metrics() gives the screen's page), until it is closed
// into the enhanced metafile named. It is drawn on as a printer's page that
// needs no document: the document and page calls do nothing and succeed,
// and stretchImage keeps its picture. 0 when no context can be made.
std::uint32_t createMetafileDc(const std::string& name, const Frame& frame);
bool isMetafileDc(std::uint32_t dc);
// Writes the file and deletes the context; false with the reason in error
// (the context is deleted all the same). deleteDc drops it unwritten.
bool closeMetafileDc(std::uint32_t dc, std::string& error);

}  // namespace yv::printer
