// The dialogs of a new B-spline surface and of a surface's attributes: knot type, order, closure
// and knot vector of each direction, and its own display densities.
#include <cstdio>
#include <string>

#include "base/memory.h"
#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_entities.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

using namespace yv::nurbs;
using namespace yv::nurbs_edit;

constexpr int kButtonW = 40, kButtonH = 14, kRadioW = 53, kRadioH = 10, kEditH = 12, kLabelH = 8;
constexpr int kLabelAuto = -1;
constexpr int kTextRoom = kKnotTextRoom;
// The range of each of the four densities, the same 2 to 100 that the labels beside the fields
// show.
constexpr int kMinDensity = 2, kMaxDensity = 100;
// The four bits of one direction, 0xF once the w bits are shifted down.
constexpr int kDirectionBits = kPeriodicU | kNonuniformU | kOpenU | kClosedU;

// The widgets of one direction of the Attributes dialog; the w bits are
// the u bits moved up by shift.
struct Direction {
  int group, open, periodic, nonuniform, order, knots, closed, shift;
};
// Index 0 is u and 1 is w. The counts, orders, stored and read arrays of the dialogs follow the
// same order, so one loop index serves them all.
constexpr Direction kDirections[2] = {
    {kSurfaceKnotGroupU, kSurfaceOpenU, kSurfacePeriodicU, kSurfaceNonuniformU, kSurfaceOrderU,
     kSurfaceKnotsU, kSurfaceClosedU, 0},
    {kSurfaceKnotGroupW, kSurfaceOpenW, kSurfacePeriodicW, kSurfaceNonuniformW, kSurfaceOrderW,
     kSurfaceKnotsW, kSurfaceClosedW, kWShift}};

// The New Surface dialog has no nonuniform radio and no knot text (id 0).
constexpr Direction kNewDirections[2] = {
    {kNewKnotGroupU, kNewOpenU, kNewPeriodicU, 0, kNewOrderU, 0, kNewClosedU, 0},
    {kNewKnotGroupW, kNewOpenW, kNewPeriodicW, 0, kNewOrderW, 0, kNewClosedW, kWShift}};
// The bits that exclude one another as the knot type, 0x7. The closed bit is left out, so
// replacing the type does not by itself clear closure.
constexpr int kTypeBits = kPeriodicU | kNonuniformU | kOpenU;
constexpr int kMaxNetSize = 1000;

// Gives either direction as u bits, so callers test against the u constants. With flags 0x94, u
// gives 0x4 (open) and w gives 0x9 (periodic and closed); the mask drops the line and density bits
// above.
int bitsOf(int flags, const Direction& d) { return (flags >> d.shift) & kDirectionBits; }

// The three group boxes and, per direction, its knot-type radios, order
// field with its range and its "Closed" box; the radio and box show flags.
void addDirectionWidgets(int row, const Direction* dirs, int knotHeight, const int* counts,
                         const int* orders, int flags) {
  dlgGroupBox(row, Nurbs_Text(9), 6, 6, 146, knotHeight + 16);
  dlgGroupBox(row, Nurbs_Text(13), 158, 6, 67, 44);
  dlgGroupBox(row, Nurbs_Text(15), 158, 52, 74, 22);
  for (int i = 0; i < 2; ++i) {
    const Direction& d = dirs[i];
    const char* axis = i == 0 ? "u" : "w";
    const int gx = i == 0 ? 12 : 82, rx = gx + 4, oy = i == 0 ? 19 : 33;
    dlgGroupBox(row, axis, gx, 17, 64, knotHeight);
    dlgRadioButton(row, Nurbs_Text(10), d.group, d.open, rx, 30, kRadioW, kRadioH);
    dlgRadioButton(row, Nurbs_Text(11), d.group, d.periodic, rx, 42, kRadioW, kRadioH);
    // Id 0 means the dialog lacks this radio, so the test keeps a button without an id of its own
    // from being made.
    if (d.nonuniform)
      dlgRadioButton(row, Nurbs_Text(12), d.group, d.nonuniform, rx, 54, kRadioW, kRadioH);
    dlgLabel(row, axis, 1, 0, 164, oy + 2, kLabelAuto, kLabelH);
    dlgEditBox(row, std::to_string(orders[i]).c_str(), 1, d.order, 172, oy, 23, kEditH);
    char range[64];
    std::snprintf(range, sizeof range, "(2-%d)", counts[i]);
    dlgLabel(row, range, 1, 0, 198, oy + 2, kLabelAuto, kLabelH);
    dlgCheckBox(row, axis, d.closed, i == 0 ? 192 : 213, 60, 15, kRadioH);
    const int bits = bitsOf(flags, d);
    // Nonuniform comes first where its radio exists, then periodic, then open. In the New Surface
    // dialog whatever is not periodic shows as open, since id 0 cannot be selected. The choice
    // changes the display and leaves flags alone.
    const int shown = (bits & kNonuniformU) && d.nonuniform ? d.nonuniform
                      : (bits & kPeriodicU)                 ? d.periodic
                      : (bits & kOpenU) || !d.nonuniform    ? d.open
                                                            : d.nonuniform;
    dlgSetRadio(row, d.group, shown);
    dlgSetCheck(row, d.closed, (bits & kClosedU) ? 1 : 0);
  }
}

// The knot type of a direction (a u bit); closure needs the periodic type,
// so it goes with its box otherwise.
void setKnotType(int row, int& flags, const Direction& d, int type) {
  // The type is given as a u bit and shifted into place. For example, a closed periodic u of 0x9
  // set to open becomes 0xC here, and the test below then drops the closed bit, leaving 0x4 and an
  // unticked box.
  flags = (flags & ~(kTypeBits << d.shift)) | (type << d.shift);
  if ((flags & (kClosedU << d.shift)) && !(flags & (kPeriodicU << d.shift))) {
    flags &= ~(kClosedU << d.shift);
    dlgSetCheck(row, d.closed, 0);
  }
}

// "Closed" of a direction ticked or unticked; ticking it while the type is
// not periodic selects periodic (true then).
bool toggleClosed(int row, int& flags, const Direction& d) {
  // The flag and the box are both flipped rather than set, so they must agree beforehand;
  // addDirectionWidgets starts them from the same flags. Ticking an open w goes from 0x40 to 0xC0,
  // then to 0x90 once periodic replaces open. Unticking leaves the type periodic and returns
  // false.
  flags ^= kClosedU << d.shift;
  dlgToggleCheck(row, d.closed);
  if (!(flags & (kClosedU << d.shift)) || (flags & (kPeriodicU << d.shift))) return false;
  flags = (flags & ~(kTypeBits << d.shift)) | (kPeriodicU << d.shift);
  dlgSetRadio(row, d.group, d.periodic);
  return true;
}

// Copies the working densities in the order wireframe u, w, shading u, w. Without the
// own-densities bit the surface's fields stay as they were, since the global settings apply then.
void takeDensities(Nurbs_Surface& s, int flags, const int* densities) {
  if (!(flags & kOwnDensities)) return;
  s.wire_u = densities[0], s.wire_w = densities[1];
  s.shade_u = densities[2], s.shade_w = densities[3];
}

// Size of a knot vector of n controls and order k, needed again on release. Six controls of order
// 4 take 10 doubles, 80 bytes.
long knotBytes(int n, int k) { return static_cast<long>(n + k) * sizeof(double); }

}  // namespace

namespace yv {

// Lets the user choose between the global densities and the surface's own. Returns 1 with own set
// and densities filled, 0 with own cleared and densities untouched, or -1 with both unchanged when
// cancelled or when the dialog could not be created.
int surfaceDisplayDialog(int* densities, bool& own) {
  const int row = dlgCreate(Nurbs_Text(20), kDlgCentred, kDlgCentred, 223, 104, nullptr, nullptr);
  if (row < 0) return -1;
  dlgGroupBox(row, Nurbs_Text(21), 6, 6, 207, 60);
  dlgGroupBox(row, Nurbs_Text(23), 14, 14, 93, 45);
  dlgGroupBox(row, Nurbs_Text(22), 113, 14, 93, 45);
  // densities: wireframe u, w, shading u, w; fields 3, 4, 5, 6.
  const int ids[4] = {kSurfaceWireU, kSurfaceWireW, kSurfaceShadeU, kSurfaceShadeW};
  // The array holds wireframe first, but on screen the wireframe pair stands in the right box and
  // the shading pair in the left.
  const int xs[4] = {127, 127, 28, 28}, ys[4] = {28, 42, 28, 42};
  for (int i = 0; i < 4; ++i) {
    dlgLabel(row, i % 2 ? "w" : "u", 1, 0, xs[i] - 8, ys[i] + 2, kLabelAuto, kLabelH);
    dlgEditBox(row, std::to_string(densities[i]).c_str(), 1, ids[i], xs[i], ys[i], 47, kEditH);
    dlgLabel(row, "(2-100)", 1, 0, xs[i] + 50, ys[i] + 2, kLabelAuto, kLabelH);
  }
  dlgCheckBox(row, Nurbs_Text(47), kSurfaceDisplayGlobal, 6, 69, 200, kRadioH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kDefaultsOk, 58, 86, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kDefaultsCancel, 121, 86, kButtonW, kButtonH);
  // The box states the opposite of own. The choice is kept in this local until OK, so cancelling
  // leaves the caller's own as it was.
  bool global = !own;
  dlgSetCheck(row, kSurfaceDisplayGlobal, global ? 1 : 0);
  dlgShow(row, 1);
  return nurbs_edit::runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kSurfaceDisplayGlobal:
        global = !global;
        dlgSetCheck(row, kSurfaceDisplayGlobal, global ? 1 : 0);
        return kGoOn;
      case kDefaultsOk: {
        if (global) {
          own = false;
          return 0;
        }
        // All four fields are read into a local array first. If the third is refused, the dialog
        // stays open and the first two have not reached the caller's densities.
        int read[4];
        for (int i = 0; i < 4; ++i) {
          read[i] = Read_Int_Field(row, ids[i], kMinDensity, kMaxDensity, 1);
          if (read[i] < kMinDensity) return kGoOn;
        }
        for (int i = 0; i < 4; ++i) densities[i] = read[i];
        own = true;
        return 1;
      }
      case kDefaultsCancel:
      case kDlgCancelId: return -1;
      default: return kGoOn;
    }
  });
}

// Works on the caller's working flags and densities, not on the surface, so cancelling the outer
// dialog also discards what was chosen here.
void applySurfaceDisplay(int& flags, int* densities) {
  bool own = (flags & kOwnDensities) != 0;
  int d[4] = {densities[0], densities[1], densities[2], densities[3]};
  // A surface without its own densities starts from the global values in use; unticking the global
  // box and pressing OK makes those shown values its own.
  if (!own) {
    const Nurbs_Display_Settings& g = Nurbs_Display;
    d[0] = g.wire_u, d[1] = g.wire_w, d[2] = g.shade_u, d[3] = g.shade_w;
  }
  if (surfaceDisplayDialog(d, own) < 0) return;  // cancelled: as it was
  if (own) {
    flags |= kOwnDensities;
    for (int i = 0; i < 4; ++i) densities[i] = d[i];
  } else {
    // The densities array keeps its old values here. They have no effect, because takeDensities
    // ignores them without the bit.
    flags &= ~kOwnDensities;
  }
}

// Edits copies of the flags and densities and changes s only after every field has been accepted
// on OK. Returns 1 then, and 0 on cancel or when the dialog cannot be created. The grid is not
// touched, so the caller has to evaluate it again after a 1.
int surfaceAttributesDialog(Nurbs_Surface& s) {
  int working = s.flags;
  int densities[4] = {s.wire_u, s.wire_w, s.shade_u, s.shade_w};
  const int counts[2] = {s.n_u, s.n_w}, orders[2] = {s.order_u, s.order_w};
  // Borrowed pointers: the surface owns these vectors until OK replaces them. Either is null when
  // its direction is not nonuniform.
  double* stored[2] = {s.knots_u, s.knots_w};
  const int row = dlgCreate(Nurbs_Text(19), kDlgCentred, kDlgCentred, 281, 128, nullptr, nullptr);
  if (row < 0) return 0;
  addDirectionWidgets(row, kDirections, 52, counts, orders, working);
  dlgGroupBox(row, Nurbs_Text(14), 6, 76, 269, 46);
  for (int i = 0; i < 2; ++i) {
    const Direction& d = kDirections[i];
    const char* axis = i == 0 ? "u" : "w";
    dlgLabel(row, axis, 1, 0, 13, i == 0 ? 92 : 106, kLabelAuto, kLabelH);
    std::string knots;
    Format_Knot_Text(bitsOf(working, d), counts[i], orders[i], stored[i], knots, kTextRoom);
    dlgEditBox(row, knots.c_str(), 1, d.knots, 25, i == 0 ? 90 : 104, 244, kEditH);
  }
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kSurfaceAttrOk, 235, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kSurfaceAttrCancel, 235, 23, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(48), 0, kSurfaceAttrOptions, 235, 40, kButtonW, kButtonH);
  dlgShow(row, 1);

  // The knot text of a direction for its chosen type and the order in its
  // field: the stored vector while it was nonuniform and keeps its order.
  auto showKnots = [&](int i) {
    const Direction& d = kDirections[i];
    const int k = Read_Int_Field(row, d.order, kMinOrder, counts[i], 0);
    // While the order field holds no usable order, the knot text stays as it is.
    if (k < kMinOrder) return;
    // Tests the surface's flags, not the working ones, because the stored vector belongs to the
    // type the surface came with. Its length also depends on the order: with six controls, order 4
    // has 10 knots and order 5 needs 11, so a changed order passes null.
    const bool keep = (bitsOf(s.flags, d) & kNonuniformU) && k == orders[i];
    std::string text;
    Format_Knot_Text(bitsOf(working, d), counts[i], k, keep ? stored[i] : nullptr, text, kTextRoom);
    dlgSetText(row, d.knots, text.c_str());
  };
  return nurbs_edit::runNurbsDialog(row, [&](int id, int value) -> int {
    // Widgets of the two directions are handled first; an id that matches none of them goes on to
    // the buttons below.
    for (int i = 0; i < 2; ++i) {
      const Direction& d = kDirections[i];
      if (id == d.group) {
        setKnotType(row, working, d,
                    value == d.periodic     ? kPeriodicU
                    : value == d.nonuniform ? kNonuniformU
                                            : kOpenU);
        showKnots(i);
        return kGoOn;
      }
      if (id == d.order) {
        showKnots(i);
        return kGoOn;
      }
      if (id == d.closed) {
        if (toggleClosed(row, working, d)) showKnots(i);
        return kGoOn;
      }
    }
    switch (id) {
      case kSurfaceAttrOptions: applySurfaceDisplay(working, densities); return kGoOn;
      case kSurfaceAttrOk: {
        int k[2];
        // Both orders are settled before any knot text is read, since a vector's length is the
        // control count plus the order.
        for (int i = 0; i < 2; ++i) {
          k[i] = Read_Int_Field(row, kDirections[i].order, kMinOrder, counts[i], 1);
          if (k[i] < kMinOrder) return kGoOn;
        }
        // New vectors are held here until both directions have passed. An entry stays null for a
        // direction that is not nonuniform, which is also what the surface stores for it.
        double* read[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
          const Direction& d = kDirections[i];
          if (!(bitsOf(working, d) & kNonuniformU)) continue;
          // The text shows whole parts only: a stored vector left as shown
          // is kept exactly, not replaced by its whole parts.
          const bool applies = (bitsOf(s.flags, d) & kNonuniformU) && k[i] == orders[i];
          read[i] = readKnotField(row, d.knots, stored[i], applies, counts[i], k[i]);
          if (read[i] == nullptr) {
            // The w text was refused after a u vector had been made. That one is released with the
            // new order it was sized for, and the surface still has its old vectors.
            if (i == 1 && read[0]) scFree(read[0], knotBytes(counts[0], k[0]));
            return kGoOn;
          }
        }
        // The old vectors go before the orders are overwritten, because their sizes come from the
        // old orders. The vectors in read must be separate blocks, as they take over the freed
        // ones' place.
        if (s.knots_u) scFree(s.knots_u, knotBytes(s.n_u, s.order_u));
        if (s.knots_w) scFree(s.knots_w, knotBytes(s.n_w, s.order_w));
        s.knots_u = read[0];
        s.knots_w = read[1];
        s.order_u = k[0];
        s.order_w = k[1];
        s.flags = working;
        takeDensities(s, working, densities);
        return 1;
      }
      case kSurfaceAttrCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

// On entry n_u and n_w serve as the upper limits of the orders. On OK n_w becomes the net width
// entered, while n_u is left to the caller. A controls block made for the old n_w no longer fits
// then and has to be replaced.
int newSurfaceDialog(Nurbs_Surface& s) {
  int working = s.flags;
  int densities[4] = {s.wire_u, s.wire_w, s.shade_u, s.shade_w};
  const int counts[2] = {s.n_u, s.n_w}, orders[2] = {s.order_u, s.order_w};
  const int row = dlgCreate(Nurbs_Text(19), kDlgCentred, kDlgCentred, 281, 104, nullptr, nullptr);
  if (row < 0) return 0;
  addDirectionWidgets(row, kNewDirections, 42, counts, orders, working);
  dlgGroupBox(row, Nurbs_Text(31), 6, 64, 72, 30);
  // The net width starts at the w order, the smallest width the OK step accepts for that order.
  dlgEditBox(row, std::to_string(s.order_w).c_str(), 1, kNewNetSize, 12, 76, 60, kEditH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kNewOk, 235, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kNewCancel, 235, 23, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(48), 0, kNewOptions, 235, 40, kButtonW, kButtonH);
  dlgShow(row, 1);
  return runNurbsDialog(row, [&](int id, int value) -> int {
    for (int i = 0; i < 2; ++i) {
      const Direction& d = kNewDirections[i];
      if (id == d.group) {
        setKnotType(row, working, d, value == d.periodic ? kPeriodicU : kOpenU);
        return kGoOn;
      }
      if (id == d.closed) {
        toggleClosed(row, working, d);
        return kGoOn;
      }
      if (id == d.order) {
        // The result is dropped here; OK reads the order again and decides on it.
        Read_Int_Field(row, d.order, kMinOrder, counts[i], 0);
        return kGoOn;
      }
    }
    switch (id) {
      case kNewNetSize: return kGoOn;
      case kNewOptions: applySurfaceDisplay(working, densities); return kGoOn;
      case kNewOk: {
        const int ku = Read_Int_Field(row, kNewOrderU, kMinOrder, counts[0], 1);
        if (ku < kMinOrder) return kGoOn;
        const int kw = Read_Int_Field(row, kNewOrderW, kMinOrder, counts[1], 1);
        if (kw < kMinOrder) return kGoOn;
        // The w order just read is the lower limit, so a net of order 4 in w needs at least 4
        // controls per row. This is why the orders are read first.
        const int net = Read_Int_Field(row, kNewNetSize, kw, kMaxNetSize, 1);
        if (net < kw) return kGoOn;
        // From here nothing can be refused, so the surface receives all its settings together or,
        // on an earlier return, none of them.
        takeDensities(s, working, densities);
        s.order_u = ku;
        s.order_w = kw;
        s.n_w = net;
        s.flags = working;
        return 1;
      }
      case kNewCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

}  // namespace yv
