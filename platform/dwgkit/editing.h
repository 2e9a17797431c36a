#pragma once
// The writing half's operations on the in-memory drawing, which kit.cpp's
// entry points call.
#include <string>
#include <vector>

#include "platform/dwgkit/drawing.h"

namespace pl::dwgkit {

bool tableAppend(adDrawing* dwg, TableKind kind, adTableRecord* record);
bool tableReplace(adDrawing* dwg, TableKind kind, const adTableRecord* record);
// The groups written to an open blob; null for a blob that is no such one.
const std::vector<adGroup>* writtenBlob(adBlob blob);
// Whether two table names are one (case ignored), compared in place:
// every entity appended or inserted looks names up.
bool sameNameIgnoringCase(const std::string& a, const std::string& b);
// The drawing's next free handle, taken; or h when it is free.
adHandle takeHandle(adDrawing& dwg, adHandle h);

}  // namespace pl::dwgkit
