#pragma once
// Installs the print command for the page set-up's page printed with the
// same set-up (output/printer_side.h). The program's start-up calls it.

namespace yv {
void installPrinterSideHooks();
}  // namespace yv
