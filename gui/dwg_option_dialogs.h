#pragma once
// The option dialogs shown before a DXF or DWG file is read or written: the
// import's and the export's translation settings, each with a sub-dialog for
// a group of them, checked and handed back on OK. Answer 0: OK, the settings
// handed back; -1: cancelled, the settings untouched and the cancel told in
// the message window.

void dlgDwgImportOptions(int& answer);
void dlgDwgExportOptions(int& answer);

namespace yv::dwg_options {

// Ids the dialogs and their sub-dialogs share.
inline constexpr int kOkId = 5610, kCancelId = 5611, kSaveDefaultsBox = 5634;
inline constexpr int kCancelledMessage = 2419;

// Import dialog.
inline constexpr int kChainingButton = 5600, kNoDoublePointCheckBox = 5504, kToleranceEdit = 5502,
                     kNgaBox = 5527, kAllAttributeSymbolsBox = 5528,
                     kVisibleAttributeSymbolsBox = 5529, kModelSpaceBox = 5630,
                     kPaperSpaceBox = 5631, kFrozenBox = 5636, kInsertPenBox = 5508,
                     kOffsetBox = 5518, kDimGroup = 5620, kDimLinesRadio = 5621,
                     kDimBlocksRadio = 5622, kDimPlacesEdit = 5635, kViewportSubdBox = 232;
// Chaining sub-dialog.
inline constexpr int kChainBox = 5510, kChainCountEdit = 5513, kChainToleranceEdit = 5514;

// Export dialog.
inline constexpr int kMoreButton = 1041, kDecimalPlacesEdit = 5011, kFilter2DBox = 202,
                     kVersionList = 5637, kPenOffBox = 5633, kLayerOffBox = 5632,
                     kLinetypesBox = 231;
// Export sub-dialog.
inline constexpr int kThickBox = 215, kThickEdit = 217, kDimensionsGroup = 203,
                     kDimensions1Radio = 205, kDimensions2Radio = 206, kCurveBox = 213,
                     kCurveEdit = 212, kPointsBox = 201;

}  // namespace yv::dwg_options
