// Opcodes 600-609: the paper of the next print, per-layer values, PDF
// output and merges, two-sided printing and plane geometry.
#include <string>

#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/layer_values.h"
#include "database/layers.h"
#include "database/records.h"
#include "geometry/plane_outline.h"
#include "geometry/plane_space.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "output/paper_choice.h"
#include "output/pdf_print.h"

using namespace yv::kirn;

namespace {

constexpr int kPdfNameChars = 259;

void layerValue() {
  const int v = popInt();
  const int layer = Find_Layer(poolText(popInt()), 0);
  // The table is indexed by the layer number itself, from 1. A lookup result outside the range
  // changes nothing, though both operands have been popped.
  if (layer >= 1 && layer <= yv::layer::kMaxLayers) Layer_Value_Table.values[layer] = v;
}

void pdfOfPrintLayer() {
  int status = 0;
  set_print_via_pdf(status);
  // The status overwrites the top cell, whose earlier value is not read.
  putInt(Kirn_Machine.sp, status);
}

void pdfName() {
  const std::string name = poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  set_save_pdf_file_f(name.c_str(), static_cast<int>(name.size()), status);
  putInt(Kirn_Machine.sp, status);
}

void duplexCapable() {
  const int v = popInt();
  int result = yv::paper::kNoPrinter;
  query_duplex_support(result, v);
  // The top cell holds a variable's address, so the result goes into that variable and the address
  // stays on the stack. The variable gets kNoPrinter if the query leaves result alone.
  putInt(getInt(Kirn_Machine.sp), result);
}

void mergePdf() {
  // Pushed as output, first input, second input. All three are brought to one width because the
  // merge takes a single length for them. The output's cell is only read, as the status replaces
  // it.
  const std::string in2 = yv::fixedField(poolText(popInt()), kPdfNameChars);
  const std::string in1 = yv::fixedField(poolText(popInt()), kPdfNameChars);
  const std::string out = yv::fixedField(poolText(getInt(Kirn_Machine.sp)), kPdfNameChars);
  int status = 0;
  merge_to_pdf_f(out.c_str(), in1.c_str(), in2.c_str(), kPdfNameChars, status);
  putInt(Kirn_Machine.sp, status);
}

// A plane's unit normal and constant; false when its outline cannot be read.
struct Plane_Equation {
  double first[3], centre[3], normal[3], constant;
};
// The outline's curve value is not passed on. Both callers hand in a zeroed record.
bool planeEquation(int n, Plane_Equation& e) {
  int curve = 0, status = 0;
  Get_Plane_Outline(n, e.first[0], e.first[1], e.first[2], e.centre[0], e.centre[1], e.centre[2],
                    e.normal[0], e.normal[1], e.normal[2], e.constant, curve, status);
  return status == 0;
}

// Writes three neighbouring cells. Taking the array by const reference lets callers pass a braced
// list of values.
void putReals(int address, const double (&v)[3]) {
  for (int k = 0; k < 3; ++k) putReal(address + k, v[k]);
}

// 608: the line where planes n and m meet.
void planesLine() {
  const int a4 = popInt();
  const int a3 = popInt();
  const int a2 = popInt();
  const int a1 = popInt();
  const int m = popInt();
  const int n = getInt(Kirn_Machine.sp);
  Plane_Equation p{}, q{};
  // Starts at 1 so that an outline that cannot be read reports failure without the intersection
  // being called.
  int status = 1;
  double direction[3] = {}, point[3] = {};
  if (planeEquation(n, p) && planeEquation(m, q))
    Intersect_Two_Planes(p.normal[0], p.normal[1], p.normal[2], p.constant, q.normal[0],
                         q.normal[1], q.normal[2], q.constant, direction[0], direction[1],
                         direction[2], point[0], point[1], point[2], status, 0);
  // Stored before the test, so the program gets a status in either case; the result variables are
  // written only when it is 0.
  putInt(Kirn_Machine.sp, status);
  if (status != 0) return;
  // The direction goes into three separate variables, while the point fills three neighbouring
  // cells from a4.
  putReal(a1, direction[0]);
  putReal(a2, direction[1]);
  putReal(a3, direction[2]);
  putReals(a4, point);
}

// 609: the outline's first point, its centre, the extent box's upper and
// lower corners, the unit normal and the constant.
void planeFacts() {
  int a[8];
  for (int k = 7; k >= 0; --k) a[k] = popInt();
  const int n = popInt();
  Plane_Equation p{};
  planeEquation(n, p);
  // Must come before the extents are read, since r refers to the current plane's record.
  Load_Plane(n);
  const Plane_Record& r = Current.plane.rec;
  // Extents blocks hold x max, x min, y max, y min, z max, z min.
  double box[6];
  // Each double advances the record index by 2, so the six values are read at offsets 0, 2, 4, 6,
  // 8 and 10 from kExtents.
  for (int k = 0; k < 6; ++k) box[k] = r.dbl(yv::plane::kExtents + 2 * k);
  putReals(a[0], p.first);
  putReals(a[1], p.centre);
  // Even entries are the maxima and odd ones the minima, so the upper corner is 0, 2, 4 and the
  // lower 1, 3, 5.
  putReals(a[2], {box[0], box[2], box[4]});
  putReals(a[3], {box[1], box[3], box[5]});
  putReal(a[4], p.normal[0]);
  putReal(a[5], p.normal[1]);
  putReal(a[6], p.normal[2]);
  putReal(a[7], p.constant);
}

}  // namespace

// Opcodes 600, 601 and 609 pop all their operands. The others leave one cell on top, which 602,
// 603, 607 and 608 overwrite with a status.
void Kirn_Ops_600() {
  switch (Kirn_Machine.opcode) {
    case 600: set_fit_override(popInt()); break;
    case 601: layerValue(); break;
    case 602: pdfOfPrintLayer(); break;
    case 603: pdfName(); break;
    case 604: duplexCapable(); break;
    case 605: set_duplex_mode(getInt(Kirn_Machine.sp)); break;
    case 606: print_blank_page_if_odd(getInt(Kirn_Machine.sp)); break;
    case 607: mergePdf(); break;
    case 608: planesLine(); break;
    case 609: planeFacts(); break;
    default: break;
  }
}
