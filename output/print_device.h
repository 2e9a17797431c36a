#pragma once
// The print job's device side: the printer context of a job, its document
// and page, the "Printing ..." dialog and the state the drawing code asks.
#include "graphics/printer_device.h"

namespace yv {
// The chosen printer with the device-mode copy's paper, orientation and
// duplex mode: what a new context is made with and an open one reset to.
printer::Choice jobDeviceMode();
}  // namespace yv

// status 0 when a printer context is ready, 1 when none could be made
// (messages 3154 and 3155 shown).
void acquire_printer_dc(int& status);
void release_printer_dc();
// Starts the document (flags value 2) and the page; status 1 when the
// document could not be started.
void print_begin_job(const char* name, int flags, int& status);
// Ends the page and, unless multi-page printing is on, the document:
// status 0, -77 when the page could not be ended, or the negative result of
// ending the document.
void print_end_job(int& status);
// Handles the waiting messages while a page is drawn; false once Cancel
// was pressed in the "Printing ..." dialog.
bool print_abort_proc();
// 1 once Cancel was pressed (the waiting messages handled first).
void print_aborted(int& flag);
// Whether a printer context is acquired for the job.
int print_dc_active();
// "%3d%%" in the progress line of the "Printing ..." dialog.
void show_print_progress(int percent);
// The printer context of the job (0 none).
unsigned print_dc();
// The page's origin in printer pixels: where the printer mapping puts the
// drawing's (0, 0), y growing upwards from it.
int print_origin_x();
int print_origin_y();
