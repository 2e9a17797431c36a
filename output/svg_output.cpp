#include "output/svg_output.h"

#include "base/engine_reset.h"
#include "output/file_page_print.h"
#include "output/print_job_state.h"

YV_ENGINE_RECORD(Svg_Output_Record, Svg_Output);

// Output points of a printed page already count from the page's origin (the
// print job's viewport entry carries it): the SVG sheet adds the margins,
// so that the printable area sits where the file page puts it.
int svg_x(int x) { return x + mm_to_print_pixels(Print_Job_State.fileLeft); }

int svg_y(int y) { return y + mm_to_print_pixels(Print_Job_State.fileTop); }
