#pragma once
// The converters of the item kinds that later parts of the import build
// (leaders, dimensions and their blocks, viewports). Until then each counts
// its item as not translated, for the end report. The block, insert and
// external-reference converters are in dxf_blocks.h.

void Dxf_Viewport(int& status);
// LEADER: Dxf_Leader_Curve, then the arrowhead.
void Dxf_Leader(int& status);
void Dxf_Leader_Curve(int& status);
void Dxf_Dimension(int& block, int& status);
void Dxf_Dimension_Block(int& block, int& status);
