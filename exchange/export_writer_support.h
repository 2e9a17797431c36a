#pragma once
// What the entity writers share: the entity list of a slot, the layer and
// width rules, the OCS of three orientation angles and the append.
#include "exchange/dxf_output_state.h"
#include "exchange/export_writer_state.h"
#include "exchange/export_writers.h"

namespace yv::writers {

// The list of slot 0 to 9; null for another slot or an empty one.
adEntList* listOf(int slot);
bool spaceSlot(int slot);
// Most writers put layers below 2 on layer 1.
int atLeastOne(int layer);
// The ThickLines rule: on, the width at least the threshold, model or paper space.
bool wideWidth(double width, int slot);
// The width as the file holds it: divided by the drawing scale.
double fileWidth(double width);
// Angles in degrees: an OCS when the second or third is at least 1e-10 in
// size; else the first is a rotation about Z (radians in rotation).
Writer_Ocs ocsOf(const double (&angles)[3]);
// A world point into the system (unchanged without one).
void toOcs(const Writer_Ocs& ocs, double (&point)[3]);
// The system's extrusion into the prepared header.
void putExtrusion(const Writer_Ocs& ocs);
// Appends the prepared entity to the slot's list; false (reported with the
// code) when the kit refused it.
bool append(int slot, int code);
void copyPoint(adPoint& to, const double (&from)[3]);
double degrees(double radians);

}  // namespace yv::writers
