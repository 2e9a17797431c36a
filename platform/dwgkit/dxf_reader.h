#pragma once
// Builds the in-memory drawing from the bytes of a DXF file, ASCII or binary.
#include <memory>
#include <string_view>

#include "platform/dwgkit/drawing.h"

namespace pl::dwgkit {

// The drawing, or a ReadError thrown for a malformed file.
std::unique_ptr<adDrawing> readDxf(std::string_view bytes);

}  // namespace pl::dwgkit
