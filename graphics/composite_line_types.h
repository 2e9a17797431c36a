#pragma once
// Composite line types: up to 16 parallel component lines, each a line type
// of its own laid at an offset across the path, with caps across their ends.
// They are drawn on fitted circles and arcs (concentric component arcs with
// the main arc's repetitions), along curves (components mitred at the
// vertices, the pattern carried on) and on single segments.

namespace yv::composite {
inline constexpr int kMaxComponents = 16;
// Cap flags: a cap at the start, at the end, a cross line at every vertex.
inline constexpr int kCapStart = 1, kCapEnd = 2, kCapVertices = 4;
// Polyline segments shorter than this draw nothing.
inline constexpr double kShortestSegment = 1e-6;
// The mitre factor of a reversal (the two segments point back on each other).
inline constexpr double kReversalMitre = 1e8;
}  // namespace yv::composite

struct Composite_Component_State {
  double start[2];        // where the component's next piece begins
  double length;          // its pattern length
  double ratio;           // its radius over the main arc's
  double position;        // its pattern position
  double offsetPoint[2];  // its point at the current vertex
  double resume[2];       // where its next piece begins (a reversal turns it over)
  double joinLength;      // mitre length at the current vertex (negative inside)
  double phase;           // pattern taken back at the start of the next segment
};

struct Composite_State_Record {
  // The outermost components: largest and smallest offset, and which holds them.
  double largest, smallest;
  int largestComponent, smallestComponent;
  Composite_Component_State component[yv::composite::kMaxComponents];
  double lastArcPoint[2];
  // Polyline mode: the drawing runs one segment behind the path.
  double previousVertex[2], currentVertex[2], previousDirection[2];
  double previousLength, currentLength;
  int firstSegment;
  int arcSetup;    // a composite arc is being drawn
  int polyline;    // a composite polyline is active
  int firstDrawn;  // the first drawn segment of the figure
  // Kept while caps or a component draw with their own attributes.
  int keptLineType, keptStyleCode, keptPen, capPenSet, componentPenSet;
};
extern Composite_State_Record Composite_State;

// Called at every move with a composite current line type.
void Prepare_Composite_Line_Type(double x, double y);
void Composite_Arc_Setup(double x, double y);
void Composite_Polyline_Setup(double x, double y);
// An arc set-up that cannot be fitted goes on as a composite polyline.
void Composite_Arc_To_Polyline();
void Composite_Arc_Segment(double x, double y);
void Draw_Composite_Arc_Components(double dx, double dy, double length);
void Composite_Polyline_Segment(double x, double y);
void Draw_Composite_Polyline_Components();
// The curve drawer ends a curve: the last segment of a composite polyline
// is drawn with its end cap, and the polyline state cleared.
void End_Composite_Polyline();
void Composite_Single_Segment(double x, double y);
void Draw_Composite_Segment_Components(double ux, double uy, double length);
// Caps in the cap attributes: across all components at a point of the path
// in direction (c, s), and between two points.
void Cap_Across(double x, double y, double c, double s);
void Cap_Between(double x1, double y1, double x2, double y2);
void Cap_Attributes_On();
void Cap_Attributes_Off();
void Component_Attributes_On(int k);
void Component_Attributes_Off(int k);
