#pragma once
// The release the export's drawing is made and saved in.

namespace yv::export_kit {

inline constexpr int kFirstRelease = 4;  // "AC1009", R12
// The release code of the settings; below R12 (only dxf.ini gives one) R12.
int drawingRelease();

}  // namespace yv::export_kit
