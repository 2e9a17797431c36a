#include "database/packed_pairs.h"

#include <cmath>

#include "database/utilities.h"

using namespace yv;

void Pack_Scale_Pair(int& word, double cosine, double sine) {
  int low = static_cast<int>(std::lround(cosine * packed::kScaleFactor));
  const int high = static_cast<int>(std::lround(sine * packed::kScaleFactor));
  if (high == 0) low = cosine < 0.0 ? -packed::kScaleLimit : packed::kScaleLimit;
  Join_Halves(word, low, high);
}

void Unpack_Scale_Pair(int word, double& cosine, double& sine) {
  if (word == 0) {
    cosine = 1.0;
    sine = 0.0;
    return;
  }
  int low = 0, high = 0;
  Split_Halves(word, low, high);
  if (low > packed::kScaleLimit) {
    low = packed::kScaleLimit;
    high = 0;
  } else if (low < -packed::kScaleLimit) {
    low = -packed::kScaleLimit;
    high = 0;
  } else if (high > packed::kScaleLimit) {
    high = packed::kScaleLimit;
    low = 0;
  } else if (high < -packed::kScaleLimit) {
    high = -packed::kScaleLimit;
    low = 0;
  }
  cosine = low / packed::kScaleFactor;
  sine = high / packed::kScaleFactor;
}

void Pack_Milli_Pair(int& word, double a, double b) {
  Join_Halves(word, static_cast<int>(std::lround(a * packed::kMilliFactor)),
              static_cast<int>(std::lround(b * packed::kMilliFactor)));
}

void Unpack_Milli_Pair(int word, double& a, double& b) {
  int low = 0, high = 0;
  Split_Halves(word, low, high);
  a = low / packed::kMilliFactor;
  b = high / packed::kMilliFactor;
}
