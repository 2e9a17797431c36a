#include "console/text_buffers.h"

Text_Buffers_Record Text_Buffers{};
