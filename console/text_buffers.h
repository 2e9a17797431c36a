#pragma once
// The text buffers through which texts enter and leave the text store.
#include "base/fixed_text.h"

namespace yv {
inline constexpr int kTextBufferChars = 512;
}

// Three 512-character buffers: the text work buffer, the before image of an
// edited text and the new text.
struct Text_Buffers_Record {
  yv::FixedChars<yv::kTextBufferChars> text;
  yv::FixedChars<yv::kTextBufferChars> before;
  yv::FixedChars<yv::kTextBufferChars> after;
};
extern Text_Buffers_Record Text_Buffers;
