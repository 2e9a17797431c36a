#pragma once
// Reading the drawing a reference symbol shows (Load_Drawing's modes 12 to
// 15 and -12 to -15).

namespace yv::load {
// Reads the source the instance opened, placed by the scales, offsets and
// angles, and draws it; selection -1 keeps what was read, any other value
// takes it out again. In a facet pass the content's faces are extracted
// instead of drawn. status kLoaded or kNotLoaded.
void readReferenceDrawing(int selection, int& status, double& sx, double& sy, double& sz,
                          double& ox, double& oy, double& oz, double& a1, double& a2, double& a3);
// True while a facet pass reads an instance's content for its faces (not
// while the edge extraction draws the symbols).
bool facetsOfInstance();
// The full-layout chain at the record set, read quietly as a reference
// symbol's drawing; false when it could not be read.
bool readReferenceChain(double& sx, double& sy, double& sz, double& ox, double& oy, double& oz,
                        double& a1, double& a2, double& a3);
// The part file open on the store unit, read through the reader of its
// layout; false when it could not be read.
bool readPartFileOnUnit(double& sx, double& sy, double& sz, double& ox, double& oy, double& oz,
                        double& a1, double& a2, double& a3);
}  // namespace yv::load
