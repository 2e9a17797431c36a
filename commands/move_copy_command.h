#pragma once
// The move and copy command's modes, messages and the settings it keeps
// from one run to the next.

namespace yv::move_copy {
inline constexpr int kTranslation = 1, kRotation = 2, kTranslationRotation = 3,
                     kMirrorTwoPoints = 4, kMirrorPoint = 5, kMirrorX = 6, kMirrorY = 7,
                     kMirrorZ = 8, kMatrix = 9, kTranslationOnly = 10, kExtrude = 12;
inline constexpr int kMoveMessage = 641, kCopyMessage = 669, kMoveEntitiesMessage = 499,
                     kCopyEntitiesMessage = 809, kMoveBoxMessage = 982, kCopyBoxMessage = 1001;
inline constexpr int kDialogTitleBase = 2078;
inline constexpr int kScaleLabel = 2121, kMergeLabel = 2122, kCountLabel = 2123,
                     kColumnsLabel = 2124, kRowsLabel = 2125, kSurfacesLabel = 2126,
                     kEndPlaneLabel = 2274, kBackwardsLabel = 2275;
inline constexpr int kBackPlaneQuestion = 2276, kBackPlaneMessage = 2277, kEndPlaneMessage = 2278;
inline constexpr int kPlaneNoteFirst = 1295, kPlaneNoteSecond = 1296;
inline constexpr int kBackDistancePrompt = 2273, kScaleCentreMessage = 519;
inline constexpr int kColumnSpacingMessage = 1301, kRowSpacingMessage = 1302;
inline constexpr int kMirrorCentreMessage = 436, kRotationCentreMessage = 429;
inline constexpr int kGrowQuestion = 729, kOrientationQuestion = 2057;
inline constexpr int kAnglesDialogMode = 5;
}  // namespace yv::move_copy

struct Move_Copy_Settings_Record {
  int copies = 1;
  int columns = 1, rows = 1;
  int surfaces = 1, endAtPlane = 0, backwards = 0;
  int incremental = 1;  // the last answer: the angles grow with each copy
  int backPlaneAnswer = 1;
  double angles[3] = {0.0, 0.0, 0.0};
  int merge = 0;  // new points merged with existing ones
  double backDistance = 1.0;
  double base[3] = {0.0, 0.0, 0.0};  // the last base point
};
extern Move_Copy_Settings_Record Move_Copy_Settings;
