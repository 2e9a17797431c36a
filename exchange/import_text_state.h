#pragma once
// The text state of the single-line text in hand (TEXT, ARCALIGNEDTEXT,
// attributes and each piece of a laid-out MTEXT), its readers and what the
// engine's text converters fetch of it.
#include <string>

#include "bridge/dwg_kit.h"

namespace yv::text_state {
inline constexpr int kMaxPiece = 255;  // characters handed over at a time
inline constexpr double kDegreesPerRadian = 57.29577951308232;
}  // namespace yv::text_state

struct Rdwg_Text_State_Record {
  std::string text;       // the converted symbol string
  double insertion[3]{};  // group 10, less the block base point
  double alignment[3]{};  // group 11, with the insertion point's z
  double height = 0, widthFactor = 1.0;
  double rotation = 0;      // degrees
  double oblique = 0;       // degrees
  int generation = 0;       // group 71: 2 backwards, 4 upside down
  int hjust = 0;            // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit
  int vjust = 0;            // 0 baseline, 1 bottom, 2 middle, 3 top
  int attrFlags = 0;        // group 70 of attributes: 1 invisible, 2 constant
  double planeAngles[2]{};  // angles 2 and 3 from the extrusion
  int fit = 0, arc = 0, arcReversed = 0;
  // Special fonts of the text: set by the font mapping and the maps.
  int asSym = 0, spec = 0, greek = 0, cyrillic = 0, rightToLeft = 0;
  int mirrored = 0;
  std::string style = "STANDARD", font, face;
  double runPoint[3]{};   // the end of the previous piece of a text
  int pointNumbers[2]{};  // program points of aligned and fit texts
  int piecesGiven = 0;    // rdwg_text_piece calls since the text was set
};
extern Rdwg_Text_State_Record Rdwg_Text_State;
// Before each text entity: justification left and baseline, height 0,
// oblique 0, width factor 1.0, no generation flags, the special-font,
// mirror, fit and arc flags and the program point numbers cleared.
void rdwg_reset_text_state();

// Readers: 1 a text is ready, 2 nothing to hand over.
int rdwg_read_text(int& error);
// The placement of a TEXT-like entity (TEXT, ATTDEF, ATTRIB) into the text
// state: its points, height, width factor, angles, generation and
// justification, the vertical one from group 70 + vjust_flag.
void rdwg_take_text_geometry(const adEntityRecord& r, int vjust_flag);
int rdwg_read_arc_text(int& error);

// The placement of the text in hand for the engine's text converter.
// justification 0..8 (3 x row + column); flags: 1 pending attribute record,
// 2 fit, 8 arc text, 16 arc text reversed; points: the program points of
// aligned and fit texts (0 none).
void rdwg_text_out(double (&point)[3], double& rotation, double& angle2, double& angle3,
                   double& obliqueTangent, double& height, double& widthFactor, int& layer,
                   int& pen, int& style, int& width, int& flags, int& justification,
                   int (&points)[2]);
// The next piece of the text for the engine: length -1 on the first call;
// gives the characters handed over (0 none, negative: more lines follow).
void rdwg_text_piece(std::string& buffer, int& length);
void rdwg_text_height_width(double& height, double& widthFactor, double& obliqueTangent);
// Setters of the MTEXT layout.
void rdwg_set_text_points(const double (&insertion)[3], const double (&alignment)[3]);
void rdwg_set_text_height(double height);
void rdwg_set_text_height_width(double height, double widthFactor);
void rdwg_set_justification(int horizontal, int vertical);
int rdwg_get_set_hjust(int flag, int value);
int rdwg_set_text(const std::string& text);
// At most 80 characters of the text, for the engine.
void rdwg_get_text80(std::string& buffer, int& length);
void rdwg_get_run_point(double (&point)[3]);
void rdwg_set_run_point(const double (&point)[3]);
void rdwg_restore_symhigh();
void rdwg_swap_points_if_right();
void rdwg_clear_own_data();
