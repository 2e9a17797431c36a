#include "files/pdf_area_print.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "files/print_command.h"
#include "output/pdf_print.h"

YV_ENGINE_RECORD(Pdf_Area_Print_Record, Pdf_Area_Print);

void Print_Area_To_Pdf(const char* name, int length, int& status, int value, const double* reals) {
  Pdf_Area_Print.value = value;
  std::copy(reals, reals + 6, Pdf_Area_Print.reals);
  status = 0;
  set_save_pdf_file_f(name, length, status);
  if (status != 0) return;
  // Same set-up: the printer and options of the last print, so that a
  // program's PDF needs no questions once a printer was chosen.
  int sameSetup = 1;
  print_command(sameSetup);
}
