#pragma once
// The chained dimensions' side of the DXF/DWG export: while a dimension is
// written as DIMENSION entities, each piece of a chain draws into a block
// of its own. The symbol code reaches the export through the kernel here,
// as the text drawing does.
namespace yv {
// True while the export writes dimensions as DIMENSION entities.
bool exportDimensionBlocks();
// Opens and closes the block of one piece.
void exportDimensionBlockBegin();
void exportDimensionBlockEnd();
}  // namespace yv
