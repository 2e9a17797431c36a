// The current texture of a plane and its mapping onto the plane's faces:
// chosen from the plane's attributes 81 to 86, prepared once per face and
// turned into u, v per vertex.
#include "solids/texture_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/engine_reset.h"
#include "base/text_case.h"
#include "commands/working_plane.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/plane_texture_attributes.h"
#include "database/point_store.h"
#include "display/view_transforms.h"
#include "graphics/data_file_lookup.h"
#include "solids/facet_switches.h"
#include "solids/model_output_3d.h"
#include "solids/model_writers.h"

// Chooses the texture of a plane, reads how it lies on the plane from the attributes, and turns
// vertices into u and v. Load_Plane_Texture runs first for a plane, Prepare_Texture_Mapping then
// for each face, and Texture_Coordinates last for each vertex, with the face's transforms still in
// force. They pass their results on through the shared Texture_Mapping record.
// Texture_Table.current tells whether there is a texture: it is a number counted from 1, and 0
// means none, in which case the mapping may still hold values of an earlier plane.
YV_ENGINE_RECORD(Texture_Mapping_Record, Texture_Mapping);

namespace {

using namespace yv::texture;
constexpr int kNameField = 256;
constexpr int kTableFullMessage = 4762;
constexpr double kDegree = 3.141592653589793 / 180.0;

// Cuts trailing blanks only; a text of nothing but blanks becomes empty.
std::string trimmed(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The attribute's numbers; absent (no text) gives present false.
struct Attribute_Numbers {
  // Present with parsed false marks a text that is there but unreadable, which makes
  // Load_Plane_Texture drop the texture; an absent attribute keeps parsed true and does no harm.
  bool present = false, parsed = true;
  std::vector<double> v;
  double at(std::size_t i) const { return i < v.size() ? v[i] : 0.0; }
};

Attribute_Numbers readAttribute(int plane, int attribute) {
  Attribute_Numbers a;
  std::string text;
  int length = 0;
  Get_Plane_Texture_Attribute(plane, attribute, text, length);
  // A negative length counts as 0, and a blank text counts as absent.
  text = trimmed(text.substr(0, static_cast<std::size_t>(std::max(length, 0))));
  if (text.empty()) return a;
  a.present = true;
  a.parsed = attributeNumbers(text, a.v);
  return a;
}

void pointOrZero(int n, double* xyz) {
  // Zeroed first, so that a missing point gives the zero point and not leftover coordinates.
  xyz[0] = xyz[1] = xyz[2] = 0.0;
  if (Point_Exists(n) == 0) Get_Point_Xyz3(n, xyz);  // 0: the point exists
}

int nint(double x) { return static_cast<int>(std::lround(x)); }

// Steps 1 and 2: the file found and its number in the table; false when
// the plane gets no texture.
bool chooseTexture() {
  auto& table = Texture_Table;
  // Upper case lets names that differ only in case share one table entry.
  std::string name = yv::upperCase(trimmed(table.currentName));
  if (name.empty()) return false;
  std::string field = name;
  field.resize(kNameField, ' ');
  int code = 0;
  ufexsa(field, code);
  if (code == kDataFileMissing) return false;
  if (code != kFoundByName) field = Found_File_Paths.fullPath;
  // Names are kept at a fixed width of 256, blank filled or cut, so the search below compares like
  // with like.
  field.resize(kNameField, ' ');
  table.currentName = field;
  Texture_Mapping.colourWord = 0;
  table.current = 0;
  const auto at = std::find(table.names.begin(), table.names.end(), field);
  if (at != table.names.end()) {
    table.current = static_cast<int>(at - table.names.begin()) + 1;
    return true;
  }
  // Tested only after the search, so a name already in a full table still gets its number.
  if (static_cast<int>(table.names.size()) >= yv::model::kTextureRoom) {
    // A full table: the plane goes out without its texture.
    if (Model_Writer_State.textureOverflowShown == 0) Show_Message(kTableFullMessage);
    Model_Writer_State.textureOverflowShown = 1;
    return false;
  }
  table.names.push_back(field);
  table.current = static_cast<int>(table.names.size());
  return true;
}

// "-1,255,0,0" gives the word -1 and rgb 255, 0, 0; "-1,255" is too short for a colour and falls
// back to 0. With no numbers the 0 set by chooseTexture stays.
void takeColour(const Attribute_Numbers& a) {
  auto& m = Texture_Mapping;
  if (a.v.empty()) return;
  m.colourWord = nint(a.v[0]);
  if (m.colourWord != kRgbColourWord) return;
  if (a.v.size() < 4) {
    m.colourWord = 0;
    return;
  }
  for (int i = 0; i < 3; ++i) m.rgb[i] = nint(a.v[static_cast<std::size_t>(i) + 1]);
}

// A single number names a point of the drawing; otherwise the numbers are coordinates and missing
// ones are 0, so "10,20" gives (10, 20, 0).
void takeOrigin(const Attribute_Numbers& a) {
  double* o = Texture_Mapping.origin;
  o[0] = o[1] = o[2] = 0.0;
  if (!a.present) return;
  if (a.v.size() == 1) {
    pointOrZero(nint(a.v[0]), o);
    return;
  }
  for (int i = 0; i < 3; ++i) o[i] = a.at(static_cast<std::size_t>(i));
}

// The count of numbers decides their meaning: one is an angle, two are point numbers, more are
// coordinates of P1 and P2, and exactly nine add P3. The orientation remains kTwoPoints with nine,
// which Prepare_Texture_Mapping relies on when the three points span no plane.
void takeOrientation(const Attribute_Numbers& a) {
  auto& m = Texture_Mapping;
  m.orientation = kNoOrientation;
  m.threePoints = 0;
  m.angle = 0.0;
  for (int i = 0; i < 3; ++i) m.p1[i] = m.p2[i] = m.p3[i] = 0.0;
  if (!a.present) return;
  if (a.v.size() == 1) {
    m.orientation = kAngle;
    m.angle = a.v[0];
    return;
  }
  m.orientation = kTwoPoints;
  if (a.v.size() == 2) {
    pointOrZero(nint(a.v[0]), m.p1);
    pointOrZero(nint(a.v[1]), m.p2);
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    m.p1[i] = a.at(i);
    m.p2[i] = a.at(i + 3);
  }
  if (a.v.size() == 9) {
    for (std::size_t i = 0; i < 3; ++i) m.p3[i] = a.at(i + 6);
    m.threePoints = 1;
  }
}

}  // namespace

bool yv::texture::attributeNumbers(const std::string& text, std::vector<double>& numbers) {
  numbers.clear();
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string field = text.substr(start, comma - start);
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    field = trimmed(field.substr(first));
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // Refuses a field with anything left after the number, such as "12a", and values that are
    // infinite or not a number.
    if (end != field.c_str() + field.size() || !std::isfinite(value)) return false;
    numbers.push_back(value);
    // For "1," this gives 2, the text's size, so the loop runs once more, meets an empty field and
    // returns false.
    start = comma + 1;
  }
  return true;
}

void Load_Plane_Texture(int plane) {
  if (Model_File_Mode == 0 || Model_Output_Switches.noTextures != 0) return;
  auto& m = Texture_Mapping;
  // The name is the plane's attribute 81; a plane without one keeps the
  // name its caller put into the current-name field.
  std::string name;
  int length = 0;
  Get_Plane_Texture_Attribute(plane, yv::plane_texture::kNameAttribute, name, length);
  if (length > 0) Texture_Table.currentName = name.substr(0, static_cast<std::size_t>(length));
  if (!chooseTexture()) {
    Texture_Table.current = 0;
    return;
  }
  const Attribute_Numbers colour = readAttribute(plane, kColourAttribute);
  const Attribute_Numbers scale = readAttribute(plane, kScaleAttribute);
  const Attribute_Numbers origin = readAttribute(plane, kOriginAttribute);
  const Attribute_Numbers orientation = readAttribute(plane, kOrientationAttribute);
  const Attribute_Numbers coordinates = readAttribute(plane, kExplicitAttribute);
  // A texture attribute that does not read as numbers gives no texture.
  for (const Attribute_Numbers* a : {&colour, &scale, &origin, &orientation, &coordinates})
    if (a->present && !a->parsed) {
      Texture_Table.current = 0;
      return;
    }
  m.rgb[0] = m.rgb[1] = m.rgb[2] = 0;
  takeColour(colour);
  bool validScale = false;
  if (scale.v.size() >= 2) {
    m.su = scale.v[0];
    m.sv = scale.v[1];
    // Texture_Coordinates divides by both scales, so values near 0 are refused; negative ones pass
    // and mirror the texture.
    validScale = std::fabs(m.su) >= kSmallestScale && std::fabs(m.sv) >= kSmallestScale;
  }
  // Cleared even without a valid scale, or three points of an earlier plane would override this
  // plane's explicit coordinates.
  m.threePoints = 0;
  if (validScale) {
    takeOrigin(origin);
    takeOrientation(orientation);
  }
  m.explicitCoordinates = coordinates.present ? 1 : 0;
  m.explicitList = coordinates.v;
  // Explicit coordinates need no scale, so the texture is dropped only when both are missing.
  if (!coordinates.present && !validScale) Texture_Table.current = 0;
}

void Prepare_Texture_Mapping() {
  auto& m = Texture_Mapping;
  m.threePointPlane = 0;
  if (m.threePoints != 0) {
    double a[3] = {m.p1[0], m.p1[1], m.p1[2]}, b[3] = {m.p2[0], m.p2[1], m.p2[2]},
           c[3] = {m.p3[0], m.p3[1], m.p3[2]};
    int failed = 0;
    Set_Plane_From_Three_Points(yv::working_plane::kQuietKeep, a[0], a[1], a[2], b[0], b[1], b[2],
                                c[0], c[1], c[2], failed);
    if (failed == 0) {
      // The transform writes its result into its arguments, so it works on copies and the origin
      // stays unturned for the next face.
      double x = m.origin[0], y = m.origin[1], z = m.origin[2];
      Apply_Transform_1(x, y, z);
      m.rotatedOrigin[0] = x;
      m.rotatedOrigin[1] = y;
      m.threePointPlane = 1;
      return;
    }
    // Stays cleared for the plane's further faces too; the angle below then comes from the
    // direction P1 to P2.
    m.threePoints = 0;  // collinear points: the plane's own axes instead
  }
  if (m.explicitCoordinates != 0) return;
  double ox = m.origin[0], oy = m.origin[1], oz = m.origin[2];
  Apply_Transform_3(ox, oy, oz);
  double angle = m.angle * kDegree;
  // Without an orientation both points are zero and transform to the same place, so the angle
  // comes out as 0.
  if (m.orientation != yv::texture::kAngle) {
    double x1 = m.p1[0], y1 = m.p1[1], z1 = m.p1[2], x2 = m.p2[0], y2 = m.p2[1], z2 = m.p2[2];
    Apply_Transform_3(x1, y1, z1);
    Apply_Transform_3(x2, y2, z2);
    angle = std::atan2(y2 - y1, x2 - x1);
  }
  m.c = std::cos(angle);
  m.s = std::sin(angle);
  // With an angle of 90 degrees, an origin at (3, 5) becomes (5, -3).
  m.rotatedOrigin[0] = ox * m.c + oy * m.s;
  m.rotatedOrigin[1] = oy * m.c - ox * m.s;
}

void Texture_Coordinates(int& counter, double x, double y, double z, double& u, double& v) {
  const auto& m = Texture_Mapping;
  // Three points take precedence over explicit coordinates here, as they do in
  // Prepare_Texture_Mapping.
  if (m.threePointPlane != 0) {
    Apply_Transform_1(x, y, z);
    u = (x - m.rotatedOrigin[0]) / m.su;
    v = (y - m.rotatedOrigin[1]) / m.sv;
    return;
  }
  if (m.explicitCoordinates != 0) {
    const auto at = [&](int k) {
      return k >= 1 && k <= static_cast<int>(m.explicitList.size())
                 ? m.explicitList[static_cast<std::size_t>(k) - 1]
                 : 0.0;
    };
    // The counter is counted from 1 and moves on by two per vertex, so vertices must come in the
    // order of the list. For 0, 0, 1, 0 a counter of 3 gives u 1, v 0 and becomes 5; past the end
    // both are 0.
    u = at(counter);
    v = at(counter + 1);
    counter += 2;
    return;
  }
  Apply_Transform_3(x, y, z);
  // The same turn as the origin had, so the two can be subtracted: at 90 degrees, origin (3, 5)
  // and su 2, the vertex (3, 9) gives u = (9 - 5) / 2 = 2.
  const double xr = x * m.c + y * m.s, yr = y * m.c - x * m.s;
  u = (xr - m.rotatedOrigin[0]) / m.su;
  v = (yr - m.rotatedOrigin[1]) / m.sv;
}
