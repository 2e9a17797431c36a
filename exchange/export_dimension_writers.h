#pragma once
// The dimension writers: a dimension becomes its own anonymous block ("*D"
// numbered) holding the drawn lines and texts, a dimension style that
// reproduces its settings, and one or more DIMENSION entities built from
// its definition points. The state lives from wdwg_dim_setup to
// wdwg_dim_free (one export).
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"
#include "exchange/export_writer_state.h"

// The compared variables of a dimension style (and the rest it writes).
struct Dimension_Style_Values {
  std::string dimpost;  // at most 12 characters; empty: none
  double dimscale = 1.0, dimasz = 0, dimtsz = 0, dimrnd = 0, dimtp = 0, dimtm = 0;
  double dimtxt = 0, dimgap = 0, dimexe = 2.0, dimaltf = 1.0, dimlfac = 1.0;
  int dimunit = 2, dimfrac = 0, dimtol = 0, dimlim = 0, dimtih = 1, dimtoh = 1;
  int dimse1 = 0, dimse2 = 0, dimtad = 0, dimaltd = 0, dimtofl = 0, dimtix = 0;
  int dimclrd = 0, dimclre = 0, dimclrt = 0;
  adHandle dimblk = 0, dimblk2 = 0, dimtxsty = 0;
};

struct Dimension_Style_Entry {
  std::string name;
  Dimension_Style_Values values;
};
// The styles written in this export; it grows as long as styles differ.
struct Dimension_Style_Cache_Record {
  int allocated = 0;  // 1 from wdwg_dim_setup to wdwg_dim_free
  std::vector<Dimension_Style_Entry> style;
};
extern Dimension_Style_Cache_Record Dimension_Style_Cache;

// Definition points with an integer code each, counted from 0.
struct Dimension_Point {
  double xyz[3] = {};
  int code = 0;
};
struct Dimension_Points_Record {
  std::vector<Dimension_Point> point;
};
extern Dimension_Points_Record Dimension_Points;

inline constexpr int kDimensionBlockRing = 100;
struct Dimension_Writer_State_Record {
  int blockCounter = 0;                     // numbers the blocks "*D%d"
  adHandle ring[kDimensionBlockRing] = {};  // blocks begun, in order
  std::string ringName[kDimensionBlockRing];
  int ringBegun = 0;  // blocks begun since the last DIMENSION entities
  int ringUsed = 0;   // of those, named by DIMENSION entities
  int open = 0;       // a dimension block is open in slot 1
  // 2 pi minus the in-plane rotation of the current dimension, 0 outside:
  // the text writer takes it off its texts' rotation.
  double textCorrection = 0;
  // The current dimension's settings.
  int layer = 1, colour = 0, kindCode = 0, kind = 0;
  std::string styleName;
  double linearFactor = 1.0;  // the style's DIMLFAC: measurements are scaled by it
  Writer_Ocs ocs;
};
extern Dimension_Writer_State_Record Dimension_Writer_State;

// Allocates the style cache: status 1 when it cannot.
void wdwg_dim_setup(int& status);
void wdwg_dim_free();
// Opens a dimension block (its list becomes slot 1) and closes it.
void wdwg_dim_block_begin();
void wdwg_dim_block_end();
// Builds the dimension's style from its settings and makes it current; the
// post text from text slot 1.
void wdwg_dim_style(int colour, int layer, int kindCode, double textHeight, int kind,
                    int decimalPlaces, double extensionOffset, int textFlag, int horizontalCode,
                    const int (&arrowKinds)[2], double arrowSize, double linearFactor, double scale,
                    int toleranceMode, const double (&tolerance)[2], int textStyleSlot,
                    int unitsMode, int fractionFlag);
void wdwg_dim_point(int code, const double (&point)[3]);
// The DIMENSION entities of the points (type: the DXF dimension type; P and
// Q a reference line; angles the dimension's orientation angles).
void wdwg_dimension(int type, const double (&p)[3], const double (&q)[3], const double (&angles)[3],
                    int slot, int paper);
// A point into the open dimension's OCS (unchanged without one).
void wdwg_dim_ocs_point(double (&point)[3]);
