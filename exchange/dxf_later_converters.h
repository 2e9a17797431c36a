#pragma once
// The converters of the item kinds that later parts of the import build
// (leaders, blocks and inserts, dimensions, viewports, external
// references). Until then each counts its item as not
// translated, for the end report.

void Dxf_Viewport(int& status);
void Dxf_Leader(int& status);
void Dxf_Dimension(int& block, int& status);
void Dxf_Dimension_Block(int& block, int& status);
void Dxf_Block_Begin(int& block, int& status);
void Dxf_Insert(int& block, int& status);
void Dxf_Xref_Item(int& block, int& status);
void Dxf_Xref_Subdrawing(int& block, int& status);
void Dxf_Block_End(int& block, int& status);
