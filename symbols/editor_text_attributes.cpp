// Text attributes of the editor's text blocks: stored and read with every
// layer on, and the entities whose attribute holds a value.
#include "symbols/editor_text_attributes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "database/entity_class.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/nga_record.h"
#include "database/records.h"
#include "database/visibility.h"

namespace {

// Longer texts are compared as text, even when they are all digits.
constexpr int kLongestIntegerValue = 20;

// The layers' state words when the outermost Layers_All_On came, and how
// many pairs are open.
std::vector<int> g_savedStates;
int g_depth = 0;

// The visibility test asks for symbols under a kind of its own; other classes pass unchanged.
int hiddenKind(int cls) { return cls == yv::kSymbolClass ? yv::visibility::kAnySymbol : cls; }

}  // namespace

// Pairs may nest: only the outermost call saves the states and switches the layers. States are
// indexed from 1, so count + 1 words are copied to keep the same indices, slot 0 included.
void Layers_All_On() {
  if (g_depth++ > 0) return;
  const int count = std::min(Layer_Table.count, yv::layer::kMaxLayers);
  g_savedStates.assign(Layer_Table.state, Layer_Table.state + count + 1);
  Set_All_Layers_Flag(1);
}

void Layers_Restore() {
  // Inner calls only lower the depth, and a call without an open pair does nothing.
  if (g_depth == 0 || --g_depth > 0) return;
  // The number of layers may differ from when the states were saved, so the loop stays within both
  // tables. Six saved words cover layers 1 to 5.
  const int count = std::min(
      {Layer_Table.count, yv::layer::kMaxLayers, static_cast<int>(g_savedStates.size()) - 1});
  for (int i = 1; i <= count; ++i) {
    const int now = Layer_Table.state[i];
    const int on = g_savedStates[static_cast<std::size_t>(i)] & yv::layer::kOnBit;
    // Puts back the on bit alone, so other state bits changed in the meantime survive; a layer
    // whose bit already matches is not written.
    if ((now & yv::layer::kOnBit) != on) Set_Layer_State_Word(i, (now & ~yv::layer::kOnBit) | on);
  }
  g_savedStates.clear();
  Refresh_Layer_Indicator();
}

void Put_Text_Attribute(int* entity, int cls, int number, const char* text, int length) {
  if (entity == nullptr || text == nullptr) return;
  // The length is held between 0 and the text's own length: "abc" with length 10 gives 3
  // characters, with -1 none.
  const std::string whole(
      text, static_cast<std::size_t>(
                std::clamp(length, 0, static_cast<int>(std::char_traits<char>::length(text)))));
  const std::string kept = whole.substr(0, yv::kBlockAttributeChars);
  Layers_All_On();
  Put_NGA(cls, *entity, number, kept, static_cast<int>(kept.size()));
  Layers_Restore();
}

void Get_Text_Attribute(int* entity, int cls, int number, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  // Terminated first, so that a null entity still leaves the caller an empty string.
  buffer[0] = '\0';
  if (entity == nullptr) return;
  Layers_All_On();
  const std::string text = yv::blockAttributeText(cls, *entity, number);
  Layers_Restore();
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  text.copy(buffer, n);
  buffer[n] = '\0';
}

namespace yv {

std::string blockAttributeText(int cls, int entity, int number) {
  // Read whole: block texts run to 511 characters, beyond the 256 that
  // Get_NGA delivers.
  return attributeText(number, entity, cls);
}

bool Parse_Integer_Text(const std::string& text, int& value) {
  // Skips a leading minus. An empty text and a lone "-" both end here with no digits left and are
  // refused; a "+" fails the digit test.
  std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
  if (at == text.size()) return false;
  long long v = 0;
  for (; at < text.size(); ++at) {
    if (std::isdigit(static_cast<unsigned char>(text[at])) == 0) return false;
    v = v * 10 + (text[at] - '0');
    // Allows one more than the largest int, because "-2147483648" passes through this value before
    // its sign is applied; the range test below refuses it without the minus. Stopping at each
    // digit also keeps v from overflowing on long texts.
    if (v > 2147483648LL) return false;
  }
  if (text[0] == '-') v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace yv

// Returns the entity numbers in ascending order, hidden entities left out. A value that parses as
// an int is looked up as a number under the attribute's numeric code, so "007" searches for 7; any
// other value must equal the whole attribute text exactly.
std::vector<int> Find_Entities_With_Text_Attribute(int cls, int number, const char* value) {
  std::vector<int> found;
  const std::string wanted = value != nullptr ? value : "";
  int integer = 0;
  const bool numeric = wanted.size() <= static_cast<std::size_t>(kLongestIntegerValue) &&
                       yv::Parse_Integer_Text(wanted, integer);
  const int highest = Drawing_Counts.highest(cls);
  for (int n = 1; n <= highest; ++n) {
    if (Is_Entity_Hidden(hiddenKind(cls), n) != 0) continue;
    const bool holds =
        numeric ? Entity_Has_NGA_Value(cls, n, number + yv::nga::kNumericCode, integer) != 0
                : yv::blockAttributeText(cls, n, number) == wanted;
    if (holds) found.push_back(n);
  }
  return found;
}
