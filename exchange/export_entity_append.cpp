// The kit layer's append and handles for the export's writers.
#include <algorithm>

#include "exchange/dwg_kit_frame.h"
#include "exchange/export_setup.h"
#include "exchange/export_writers.h"
#include "exchange/export_writer_state.h"

bool dwg_add_entity(adEntList* list, int code) {
  adenhd& header = Dwg_Work_Buffers.header;
  wdwg_xdata(header, Dwg_Work_Buffers.record);
  const bool appended = adEntListAppend(list, &header, &Dwg_Work_Buffers.record);
  if (header.xdatablob) {
    adBlobFree(header.xdatablob);
    header.xdatablob = 0;
  }
  if (!appended) dwg_kit_error(code);
  return appended;
}

// Handles are taken ahead of their appends (a polyline's handle is kept
// for its viewport), so the counter runs ahead of the kit's next free one.
void dwg_new_handle(adHandle& h) {
  adHandle next = 0;
  if (Dwg_Work_Buffers.drawing) adNextHandleCopy(Dwg_Work_Buffers.drawing, &next);
  h = std::max(next, Export_Writer_State.nextHandle);
  Export_Writer_State.nextHandle = h + 1;
}
