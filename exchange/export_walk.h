#pragma once
// The entity walk of the export: the drawing's entities, kind by kind,
// filtered by the output settings and handed to the entity writers
// directly or drawn through the output hooks.

// The decoded attribute words of the entity being written, also set into
// the current drawing attributes so that the kernel draws with them.
struct Export_Attributes_Record {
  int pen = 0;           // -1 by layer
  int lineStyle = 0;     // 8 the background pen
  int lineTypeCode = 0;  // 0 to 8 dash patterns, 9 to 17 styled, 18 on program line styles
  int auxiliaryCode = 0;
  int markerSize[2] = {};
  int markerKind[2] = {};
  int layer = 0;
};
extern Export_Attributes_Record Export_Attributes_State;

// The walk, in its order: fonts, points, lines, dimensions, symbols, circles
// and arcs, planes, curves, layout viewports. While the exchange state's
// reference walk is clear the last numbers kept at the start of the run
// bound the kinds (Keep_Drawing_Counts), else the current ones do.
void Export_Entities();
// The steps of the walk that write fonts and texts, dimensions, symbols
// and planes.
void Prepare_Export_Fonts();
void Export_Dimensions();
void Export_Symbols();
void Export_Planes();
void Export_Points();
void Export_Lines();
void Export_Line(int n, int firstPoint, int secondPoint, int styleWord);
void Export_Circles();
void Export_Circle(int styleWord, int ratioWord, int centre, int start, int end, int axisPoint);
void Export_Curves();
void Export_Curve(int n, int layer);
void Decode_Attribute_Word(int styleWord, int layerWord);
void Export_Line_Type(int& lineTypeIndex, double& width);
// 1 when the entity is left out; force non-zero never leaves it out.
int Skip_Entity_For_Export(int pen, int layer, int force);
void Export_Attributes(int kind, int n);
