#pragma once
// The input of one compound entity, shared by the steps of the compound
// input: the kind's own questions and picks, the point input and the store.
#include <vector>

namespace yv::compound_input {

// Kinds.
inline constexpr int kPlain = 1, kCuboid = 71, kPrism = 72, kLift = 41, kPyramid = 51,
                     kCylinder = 11, kPartialCylinder = 12, kSphere = 21, kSecondSphere = 22,
                     kRoundToQuad = 27, kTorus = 31, kBezierPatch = 61, kBezierSurface = 62,
                     kRevolution = 43, kPartialRevolution = 44, kPipe = 81, kSweep = 82,
                     kScrewThread = 84, kRuled = 91;
// Cylinders from a circle and points, whose repeated point words are not
// registered.
inline constexpr int kCylinderSixPoints = 9, kPartialSixPoints = 10, kCylinderThreePoints = 13,
                     kPartialThreePoints = 14;
inline constexpr int kEndOptionOffset = 6;

// Messages.
inline constexpr int kAbandonedMessage = 164, kCountMessage = 664, kExtraPointMessage = 1261,
                     kWrongPlaneMessage = 1117, kWrongCurveMessage = 1260,
                     kNumberedPointMessage = 1008, kEndQuestion = 1288, kSweepMessage = 1263,
                     kScrewThreadMessage = 1282;
inline constexpr int kPlanePrompt = 9;  // Pick_Plane's prompt code
inline constexpr int kArcPrompt = -407;

// Status of an input step.
enum class Outcome { kDone, kCancelled };

struct Entity_Input {
  int kind = kPlain;             // the kind asked for
  int stored = kPlain;           // the kind stored (a variant of kind)
  int endOffset = 0;             // 6 with the cylinder's end answer yes
  int plane = 0;                 // the new plane's number
  int target = 0;                // points to take (0: none)
  int minimum = 0;               // fewer points abandon the entity
  bool extraPoint = false;       // one more point after the target (cuboid, prism)
  int radiusOptionAt = 0;        // the point (from 1) offered the radius option, 0 none
  int radiusFrom[2] = {0, 0};    // the segment the radius point is taken across
  bool sphereRadius = false;     // the radius is taken from the first point
  bool numberedPoints = false;   // message 1008 with the point's number before each
  int noteBeforeFourth = 0;      // a message before the fourth point
  std::vector<int> before;       // words before the points
  std::vector<int> circleWords;  // centre, start, end interleaved with the points
  std::vector<int> points;       // the accepted points (the work list)
  std::vector<int> after;        // words after the points
  int pickedPlane = 0;           // a lift's profile or a pyramid's base, deleted
  double box[6] = {0, 0, 0, 0, 0, 0};
};

// Whether points p and q lie at the same place.
bool samePosition(int p, int q);
// The chain words of the entity in order.
std::vector<int> chainWords(const Entity_Input& e);
// Whether the word at index i (from 0) of the chain registers the plane.
bool registersWord(int kind, int index);

// The kind's questions and picks before the points; kCancelled ends the
// command.
Outcome takeKindInput(Entity_Input& e);
// The points of the entity until the target (kCancelled: the user ended the
// points first).
Outcome takePoints(Entity_Input& e);
// One more point (the extra point of a cuboid or prism).
Outcome takeOnePoint(Entity_Input& e);
// The entity stored as a plane; false when no plane number was free.
bool storeEntity(Entity_Input& e);

// Picks that repeat until they are right; false when the user cancelled.
bool pickPlainPlane(int& plane);
bool pickPathCurve(int& curve, int& firstPoint, int& secondPoint);
bool pickAnyCurve(int& curve);
// The point words of a plane as its outline lists them.
std::vector<int> planeWords(int plane);
// The local-axes angles become the angles of the plane made now.
void recordLocalAxesAngles();
// The plane angles of circle n become the angles of the plane made now.
void recordCircleAngles(int circle);
void clearRecordedAngles();
// The radius point of a pipe or a sphere: the option list of a radius or a
// point; with a radius the point is stored and given in number. kDone with
// number 0: a point is to be taken.
Outcome radiusOption(const Entity_Input& e, int& number);

}  // namespace yv::compound_input
