#pragma once
// Entities of kinds that AC1009 lacks, written as the kinds it has: a
// light-weight polyline as a polyline of its vertices (widths and bulges
// kept), an ellipse or a spline as a 3D polyline through points on it, a
// multi-line text as one text of its words.
#include <vector>

#include "platform/dwgkit/dxf_writer.h"

namespace pl::dwgkit {

std::vector<Record> releaseForms(SaveContext& c, const std::vector<Record>& list);

}  // namespace pl::dwgkit
