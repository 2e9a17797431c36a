#pragma once
// The export's entity writers: each appends one entity, or a short
// sequence, to an entity list of the kit drawing. Common arguments: a
// colour (program colour or pen 0 to 63, negative by layer), a line-type
// index (negative none, 0 to 17 Linetype_Handle_Table, 18 on a program line
// style), a layer number, a slot (yv::dxf_slot) and a paper-space flag.
// Orientation angles (degrees) make an extrusion only when the second or
// third is at least 1e-10; otherwise the first is a rotation about Z.
// A failed append reports dwg_kit_error with the writer's code; the export
// goes on.
#include <string>

#include "bridge/dwg_kit.h"

using Export_Point = double[3];

// Entity preparation into Dwg_Work_Buffers: kind, layer (the current layer
// outside slots 3 and 9), colour, line type, a new handle.
void wdwg_entity_header(int kind, int layer, int colour, int lineType, int slot);
void wdwg_extrusion(int flag, const double (&direction)[3]);
void wdwg_set_current_layer(int layer);
void wdwg_set_colour_by_block(int on);

void wdwg_point(const Export_Point& point, int slot, int paper);
void wdwg_line(const Export_Point& start, const Export_Point& end, double width, int colour,
               int lineType, int layer, int slot, int paper);
void wdwg_circle(const Export_Point& centre, double radius, int colour, int lineType, int layer,
                 int slot, int paper);
void wdwg_arc(const Export_Point& centre, double radius, double startAngle, double endAngle,
              int colour, int lineType, int layer, int slot, int paper);
// full out: whether the arc counted as full.
void wdwg_wide_arc(const Export_Point& angles, int colour, int lineType, int layer, double width,
                   const Export_Point& centre, const Export_Point& startPoint,
                   const Export_Point& endPoint, double startAngle, double endAngle, int& full,
                   int slot, int paper);
void wdwg_ellipse(const Export_Point& angles, int colour, int lineType, int layer, double ratio,
                  const Export_Point& centre, const Export_Point& startPoint,
                  const Export_Point& endPoint, const Export_Point& majorAxisPoint,
                  double startAngle, double endAngle, double rotation, int& full, int slot,
                  int paper);
void wdwg_solid(const Export_Point* corners, int count, int colour, int lineType, int layer,
                int slot, int paper);
void wdwg_3dface(const Export_Point* corners, int count, int invisibleEdges, int colour,
                 int lineType, int layer, int slot, int paper);
// The text from text slot 1; justification 0 to 8; length the text's length
// along its direction; direction the text direction in radians.
void wdwg_text(const Export_Point& position, const Export_Point& angles, double height,
               double widthFactor, double oblique, int justification, double length, int underline,
               double direction, int styleSlot, int colour, int lineType, int layer, int slot,
               int paper);
// The block named in text slot 1; status 0 written, -3 no room for a placeholder.
void wdwg_insert(const Export_Point& point, double rotation, const Export_Point& angles,
                 double xScale, double yScale, double zScale, int lineType, int colour, int layer,
                 int slot, int paper, int attributesFollow, int& status);
void wdwg_polyline_begin(const Export_Point& firstPoint, const Export_Point& angles, int colour,
                         int lineType, int layer, double width, int flags, int slot, int paper);
void wdwg_polyline_vertex(const Export_Point& point, int slot, int paper);
// A positive viewport number records the polyline as that viewport's clip boundary.
void wdwg_polyline_end(int slot, int paper, int viewportNumber);
void wdwg_polyline2d_begin(double width, int flags, int colour, int lineType, int layer, int slot,
                           int paper);
void wdwg_polyline2d_vertex(const Export_Point& point, double width, double bulge, int flags,
                            int colour, int lineType, int layer, int slot, int paper);
void wdwg_seqend_slot(int slot, int paper);
void wdwg_seqend_to(int slot, int paper);
void wdwg_mesh_style(int colour, int lineType, int layer, int slot, int paper);
void wdwg_mesh_colour(int colour, int lineType);
// A paper-space VIEWPORT; layer -1 the current layer.
void wdwg_viewport(int number, double centreX, double centreY, double width, double height,
                   double scale, double viewCentreX, double viewCentreY, int colour, int lineType,
                   int layer, int slot);
// Attribute n (1 to 10) is "name=value" of text slots 1 and 2.
void wdwg_pending_attr(int n);
// Called by dwg_add_entity before every append: pending texts become the
// entity's extended data under "YORVANE".
void wdwg_xdata(adenhd& header, adEntityRecord& record);
void wdwg_text_filter(std::string& text);
double wdwg_ellipse_angle(double angle, double ratio);
// mode -5: an ATTRIB below the last INSERT (tag and value from text slots 1
// and 2); counter 0 starts at the insertion point.
void wdwg_attrib(int mode, int counter, int slot, int paper);
