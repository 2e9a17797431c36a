// Opcodes 530-539: the drawing window saved as a picture, sorting integer,
// real and text arrays of program variables, planes from outline rows,
// picture areas given a new picture, points in local axes, printing without
// the options dialog and the hatch angles.
#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/option_lists.h"
#include "database/int_work_array.h"
#include "database/point_operations.h"
#include "display/hatch_state.h"
#include "geometry/local_axes.h"
#include "geometry/record_sort.h"
#include "gui/picture_areas.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "output/print_dialogs.h"
#include "output/image_writing.h"
#include "output/raster_images.h"
#include "solids/surface_attributes.h"

using namespace yv::kirn;

namespace {

constexpr std::size_t kNameChars = 256;
constexpr int kWholeDrawingArea = 3;
// Texts of a string sort: entries of 256 characters, at most 480 of them.
constexpr int kStringEntries = 480, kEntryChars = 256;
constexpr int kRowWords = 4;
constexpr double kPointTolerance = -0.001;
constexpr int kMatrixTooLargeMessage = 4420, kKeyLengthMessage = 4421;

std::string topName() {
  std::string name = poolText(getInt(Kirn_Machine.sp));
  name.resize(std::min(name.size(), kNameChars));
  return name;
}

// 530: ".TIF" (any case) as a TIFF, any other name as a BMP; ok 1 when
// written. Failures are counted, never shown in a box.
void savePicture() {
  const std::string name = yv::usedText(topName());
  const std::string upper = yv::upperCase(name);
  int status = 1;
  Begin_Image_Error_Count();
  if (upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".TIF") == 0)
    imgSaveWindowImage(0, 0, name.c_str(), status, kWholeDrawingArea);
  else
    status = imgSaveWindowBitmap(name.c_str());
  // A picture not written for want of a name or a window counts as a
  // failure too, though the writers had nothing to count.
  const bool written = Take_Image_Error_Count() <= 1 && status == 0;
  putInt(Kirn_Machine.sp, written ? 1 : 0);
}

// The cells c .. c + count - 1 lie within the slot and their words within
// the work array; otherwise the run faults before anything is copied.
bool matrixFits(long long c, long long count, long long words) {
  if (!Int_Work_Array_Fits(words)) {
    runFault(kMatrixTooLargeMessage, "Matrix Too Large For The Work Array;");
    return false;
  }
  return count <= 0 || (cellOk(c) && cellOk(c + count - 1));
}

struct Matrix_Sort {
  int c, n, m, d, k1, k2;
  long long count() const { return n > 0 && m > 0 ? 1LL * n * m : 0; }
};
Matrix_Sort popMatrixSort() {
  Matrix_Sort s{};
  s.k2 = popInt();
  s.k1 = popInt();
  s.d = popInt();
  s.m = popInt();
  s.n = popInt();
  s.c = getInt(Kirn_Machine.sp);
  return s;
}

void sortIntegers() {
  const Matrix_Sort s = popMatrixSort();
  const long long count = s.count();
  if (!matrixFits(s.c, count, count) || count == 0) return;
  int* work = Int_Work_Array.first();
  for (long long i = 0; i < count; ++i) work[i] = getInt(s.c + i);
  Sort_Int_Rows_By_Keys(work, s.n, s.m, s.k1, s.k2, s.d);
  for (long long i = 0; i < count; ++i) putInt(s.c + i, work[i]);
}

// 532: reals take two words of the work array each, which bounds the
// matrix; the sort itself runs on aligned copies of them.
void sortReals() {
  const Matrix_Sort s = popMatrixSort();
  const long long count = s.count();
  if (!matrixFits(s.c, count, 2 * count) || count == 0) return;
  std::vector<double> work(static_cast<std::size_t>(count));
  for (long long i = 0; i < count; ++i) work[static_cast<std::size_t>(i)] = getReal(s.c + i);
  Sort_Real_Rows(work.data(), s.n, s.m, std::abs(s.k1), s.k2, s.d);
  for (long long i = 0; i < count; ++i) putReal(s.c + i, work[static_cast<std::size_t>(i)]);
}

// 533: the strings of the first n cells (at most 480) by their first k
// characters; each cell then names a new string of its sorted entry.
void sortStrings() {
  moveSp(-1);  // x is not used
  const int d = popInt();
  const int k = popInt();
  const int n = std::min(popInt(), kStringEntries);
  const long long c = getInt(Kirn_Machine.sp);
  if (k < 1 || k > kEntryChars) {
    runFault(kKeyLengthMessage, "Sort Key Length Outside 1 To 256;");
    return;
  }
  if (n <= 0 || !cellOk(c) || !cellOk(c + n - 1)) return;
  std::vector<std::string> entries(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    entries[static_cast<std::size_t>(i)] = yv::fixedField(poolText(getInt(c + i)), kEntryChars);
  Sort_Strings(entries, n, k, d);
  for (int i = 0; i < n; ++i)
    putInt(c + i, newPoolString(yv::usedText(entries[static_cast<std::size_t>(i)])));
}

// 534: the rows go through the work array; n's sign is the direction and
// n becomes the row count the planes were made from.
void planesFromOutline() {
  const int address = popInt();
  const long long c = getInt(Kirn_Machine.sp);
  const int given = getInt(address);
  int rows = given < 0 ? -given : given;
  int direction = given < 0 ? -1 : 1;
  const long long words = 1LL * rows * kRowWords;
  if (!matrixFits(c, words, words)) return;
  int* work = Int_Work_Array.first();
  for (long long i = 0; i < words; ++i) work[i] = getInt(c + i);
  Kirn_Planes_From_Outline(rows, direction);
  if (Kirn_Machine.faulted != 0) return;
  putInt(address, rows);
  const long long back = 1LL * rows * kRowWords;
  if (!matrixFits(c, back, back)) return;
  for (long long i = 0; i < back; ++i) putInt(c + i, work[i]);
}

// 535: d and x are not used; the area's display mode is reset.
void pictureFile() {
  int id = popInt();
  moveSp(-1);
  const std::string file = topName();
  moveSp(-2);
  int fit = 0;
  dlgSetPictureArea(fit, id, file.c_str());
}

void localPoint() {
  const int v = popInt();
  double z = popReal(), y = popReal(), x = popReal();
  Local_To_World(x, y, z);
  int number = 0;
  Store_Point(x, y, z, number, kPointTolerance);
  putInt(v, number);
}

void planeHatchAngle() {
  double a = popReal();
  int n = getInt(Kirn_Machine.sp);
  Set_Plane_Hatch_Angle(n, a);
}

using Handler = void (*)();
constexpr Handler kHandlers[10] = {
    savePicture,
    sortIntegers,
    sortReals,
    sortStrings,
    planesFromOutline,
    pictureFile,
    localPoint,
    [] { set_quiet_print(getInt(Kirn_Machine.sp)); },
    [] { Set_Hatch_Angle_Setting(getReal(Kirn_Machine.sp)); },
    planeHatchAngle,
};

}  // namespace

void Kirn_Ops_530() { kHandlers[Kirn_Machine.opcode - 530](); }
