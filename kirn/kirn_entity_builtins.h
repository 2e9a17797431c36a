#pragma once
// KIRN built-ins that create and change entities: texts, planes, curves and
// dimensions from values and lists, symbols tied to points, pens, codes,
// layers, attributes, flashing and planes from an integer outline. Entities
// are named by their KIRN references (kirn/kirn_entity_ref.h); point lists
// are value lists of the running program's slot. Every change is journalled:
// Edit > Undo takes back what a program made or changed.
#include <string>

// The text settings taken at every program start: the texts a program
// places have them, whatever the program or the user changes meanwhile.
struct Kirn_Saved_Text_Settings_Record {
  int font = 1;  // symbol-file number
  int flag1 = 0, flag2 = 0, justification = 1;
  double cosine = 1.0, sine = 0.0;  // direction
  double height = 3.5, widthRatio = 1.0, spacing = 1.0, slant = 0.0;
};
extern Kirn_Saved_Text_Settings_Record Kirn_Saved_Text_Settings;
// Copies the current text settings into Kirn_Saved_Text_Settings.
void Kirn_Save_Text_Settings();

// A program text ("@@" a line break, stored as character 127) in the text
// work buffer form: at most 511 characters; its length is what it holds.
std::string Kirn_Text_With_Breaks(const std::string& text, int length);

// A text of the first length characters at (x, y, z) with the saved text
// settings, drawn; symbol 0 when nothing was made (an empty text).
void Kirn_Add_Text(std::string& text, int& length, double& x, double& y, double& z, int& symbol);
// Symbol n's text becomes the new one, journalled; an empty text changes
// nothing.
void Kirn_Change_Text(int& symbol, std::string& text, int& length);

// A plane from the point numbers of the list with the current plane
// attributes, completed, journalled and drawn; plane 0 for an empty list.
void Kirn_Add_Plane(int& plane, int& list);
// The curve code of a kind (1-6) with its degree (limited to 1..9) and
// closing flag.
int Kirn_Curve_Code(int kind, int degree, int closed);
// A curve of the kind through the points of the list; curve 0 and message
// 63 when there are too few points for it.
void Kirn_Add_Curve(int& list, int& kind, int& degree, int& closed, int& curve);
// A dimension of kind + 1 (the kind is incremented in place; 0 or less makes
// nothing) from (x1, y1), (x2, y2) and the points of the list, with the
// direction mode (1 vertical, 2 along the line first in the list, 3
// aligned, others none); dimension -1 when its points are missing.
void Kirn_Add_Dimension(int& kind, double& x1, double& y1, double& x2, double& y2,
                        int& directionMode, int& list, int& dimension);
// Ties symbol n to point 1 (and point 2 above 0): see the built-in's body.
void Kirn_Attach_Symbol(int& symbol, int& point1, int& point2, double& offset, double& dx,
                        double& dy, int& mode, int& keep);

// The entity gets the value (0 or more) as its pen, line-style code or
// colour code; a negative value gives it the current one. Journalled.
void Kirn_Set_Entity_Pen(int& entityRef, int& value);
void Kirn_Set_Entity_Style(int& entityRef, int& value);
void Kirn_Set_Entity_Colour(int& entityRef, int& value);
// The entity's layer (low 12 bits of its layer word), journalled.
void Kirn_Set_Entity_Layer(int& entityRef, int& layer);
// The three reals of a circle, curve, plane, symbol (its rotation angles) or
// dimension record, journalled; points and lines are left alone.
void Kirn_Set_Entity_Vector(int& entityRef, double& r1, double& r2, double& r3);
// The three reals Kirn_Set_Entity_Vector sets; 0, 0, 0 for a point, a line
// or a reference that names nothing.
void Kirn_Entity_Vector(int entityRef, double& r1, double& r2, double& r3);

// Sets attribute code (below 1 taken as 1) of the entity to the text (80
// characters); status 0 when set, 1 for a reference that names nothing.
void Kirn_Put_Attribute(int& entityRef, int& code, std::string& text, int& status);
// The text of attribute code (below 1 taken as 1) of the entity (256
// characters) and its length.
void Kirn_Get_Attribute(int& entityRef, int& code, std::string& text, int& length);
// flag 1 when the entity carries attributes, else 0.
void Kirn_Has_Attributes(int& entityRef, int& flag);
// Shows the entity highlighted and gives the user's answer (1 accept, 2
// next, 3 or more cancel).
void Kirn_Flash_Entity(int& entityRef, int& mode, int& answer);

// Planes from count rows (z, x, y1, y2) of Int_Work_Array in local axes:
// gap rows appended, rows sorted, a quadrilateral per strip step; direction
// -1 runs the outlines the other way. count := rows handed over plus those
// appended. A count the work array cannot hold with its gap rows faults the
// run and changes nothing.
void Kirn_Planes_From_Outline(int& count, int& direction);
