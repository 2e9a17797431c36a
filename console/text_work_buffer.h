#pragma once
// The engine's shared 512-character text work buffer: a routine composes a
// line in it and hands it on at once; what it held before is lost.
#include "base/fixed_text.h"

namespace yv {
inline constexpr int kTextWorkBufferChars = 512;
}

struct Text_Work_Buffer_Record {
  yv::FixedChars<yv::kTextWorkBufferChars> text{};
};
extern Text_Work_Buffer_Record Text_Work_Buffer;
