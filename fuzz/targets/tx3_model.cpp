// A sectioned text model (.TX3) read into a cleared drawing.
#include "fuzz/drawing_reading.h"
#include "fuzz/fuzz_support.h"
#include "geometry/kernel_messages.h"
#include "geometry/tx3_reader.h"
#include "gui/message_boxes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = yv::fuzz::writeScratchFile("MODEL.TX3", data, size);
  yv::fuzz::startFromClearedDrawing();
  yv::clearKernelMessages();
  yv::noticesShown().clear();
  Read_TX3_File(file.c_str());
  return 0;
}
