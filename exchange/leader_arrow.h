#pragma once
// The arrowhead of the LEADER in hand, as the leader reader gives it.

namespace yv::leader_arrow {
inline constexpr int kNone = -2, kDefault = -1;  // else the arrow block's index
}  // namespace yv::leader_arrow

// The arrow of the leader: kNone, kDefault or the index of its block.
int rdwg_leader_arrow();
// Its placement: tip point, direction angle and the two tilt angles
// (degrees), size, and the attributes.
void rdwg_leader_arrow_values(double (&tip)[3], double& direction, double (&tilt)[2], double& size,
                              int& layer, int& pen, int& style, int& width);

#include <string>
namespace yv {
// The folder of the import's block part files, as the block import sets
// it up (relative to the installation folder, with its separator).
std::string partFileFolder();
}  // namespace yv
