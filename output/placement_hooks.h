#pragma once
// The services of other subsystems that placing a picture calls: the view's
// world size of a device pixel and its 2D position of a picked point, the
// picture display of bitmap symbols, the new symbol record and the bitmap
// symbol placed in it. The output folder includes none of their folders, so
// it reaches them through these hooks, which the program's start-up installs
// (yv::installPlacementHooks, shell/placement_hooks_install.h). Until then
// a call does nothing (a new symbol is number 0) and writes one line to the
// trace.

namespace yv {

struct Placement_Hooks {
  // As Bitmap_Scale_Reciprocals (links/bitmap_symbols.h).
  void (*pixelWorldSize)(double& x, double& y) = nullptr;
  // As View_Project_Point (geometry/view_projection.h).
  void (*viewPoint)(double x, double y, double z, double& u, double& v) = nullptr;
  // As Start_Bitmap_Link_Display (links/bitmap_symbols.h).
  void (*startBitmapDisplay)() = nullptr;
  // New_Symbol_With_Attrs (database/new_symbol_record.h): the number it
  // reserved and left loaded, 0 when the symbol store is full.
  int (*newSymbolWithAttrs)(int layer, int pen, int colour, int style) = nullptr;
  // As Place_Bitmap_Symbol (links/bitmap_symbols.h).
  void (*placeBitmapSymbol)(double x, double y, double w, double h, double pw, double ph, int word,
                            int flags, int flags2, double angle, int extra) = nullptr;
};

// Installs the hooks; a null member keeps its default.
void setPlacementHooks(const Placement_Hooks& hooks);
// Back to the defaults everywhere.
void clearPlacementHooks();

// The placement's calls out, through the installed hook or its default.
namespace placement_services {
void pixelWorldSize(double& x, double& y);
void viewPoint(double x, double y, double z, double& u, double& v);
void startBitmapDisplay();
int newSymbolWithAttrs(int layer, int pen, int colour, int style);
void placeBitmapSymbol(double x, double y, double w, double h, double pw, double ph, int word,
                       int flags, int flags2, double angle, int extra);
}  // namespace placement_services

}  // namespace yv
