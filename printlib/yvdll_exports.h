#pragma once
// The eight entry points of the print and JPEG library (libYVDLL.so), exported
// by name with the C calling convention, and the records they exchange.
#include <cstdint>

extern "C" {

// A printer's paper names: paper_count entries of 64 characters, each
// terminated within its entry unless the name uses all 64. Allocated by
// setup_printer_paper_names, released by free_printer_paper_names only.
struct PaperNameTable {
  char* paper_names;
  std::int32_t paper_count;
};

// Opaque to the library's binding: the print options (592 bytes) and the
// Save-JPG settings (288 bytes).
struct PrintOptionsBlock;
struct SaveJpgSettings;
struct PrintControlReply;

using DrawPageCallback = int (*)(void* deviceContext);
using PrintControlCallback = void (*)(int event, PrintControlReply* reply);

using WriteJpgEntry = int (*)(const char* fileName, const unsigned char* rows, int width,
                              int height, int bytesPerRow, int quality, int flags);
using SaveJpgDialogEntry = int (*)(void* owner, SaveJpgSettings* settings);
using PrintOptionsDialogEntry = int (*)(void* owner, PrintOptionsBlock* options);
using PrintControlDialogEntry = int (*)(void* owner, PrintControlCallback callback);
using PrintPreviewEntry = int (*)(void* printer, void* deviceMode, DrawPageCallback callback);
using SetupPaperNamesEntry = void (*)(const char* printerName, PaperNameTable* table);
using FindPaperNameEntry = int (*)(PaperNameTable* table, const char* text);
using FreePaperNamesEntry = void (*)(PaperNameTable* table);
}

namespace yvdll {
constexpr int kPaperNameWidth = 64;
// The export names, in the order the main program binds them.
constexpr const char* kEntryNames[] = {"write_jpg",
                                       "dlg_save_jpg",
                                       "dlg_yv_print_options",
                                       "dlg_yv_print_control",
                                       "print_preview_win",
                                       "setup_printer_paper_names",
                                       "find_printer_paper_name",
                                       "free_printer_paper_names"};
constexpr int kEntryCount = 8;
// Results of the dialogs when they end without a choice.
constexpr int kPrintOptionsCancel = 0;
constexpr int kSaveJpgCancel = 0;
constexpr int kPrintControlClosed = 0;
constexpr int kPreviewClosed = 0;
constexpr int kJpgNotWritten = 0;
}  // namespace yvdll
