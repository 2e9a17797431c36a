// The option dialog's codes, texts and layout: pure rules over the items.
#include <algorithm>
#include <cstdlib>

#include "gui/option_dialog.h"

namespace {

namespace O = yv::option_dialog;

// The order in which the key-0 items are grouped by kind.
constexpr int kGroupOrder[] = {6, 1, 2, 3, 5, 4, 7, 8};
constexpr int kGroupGap = 3;
constexpr int kMargin = 6;
// Content starts 6 down, so 26 of these 32 units lie below it; the dialog builder puts its buttons
// 20 from the bottom, which leaves at least 6 between them and the last row.
constexpr int kFrame = 32;
constexpr int kBorder = 12;
// OK and Cancel together span centre - 50 to centre + 50, so 112 leaves 6 at each side.
constexpr int kLeastWidth = 112;
constexpr int kMostOneColumnItems = 10;

// y is the offset in one unbroken column, before the margin is added or the column is split.
struct Placed {
  int item, kind, y;
};

}  // namespace

yv::Option_Dialog_Title yv::decodeOptionDialogTitle(int t) {
  Option_Dialog_Title d;
  if (std::abs(t) > O::kTitleOffset) {
    d.singleButton = true;
    // Moving towards zero keeps the sign, which is still needed below: -12669 gives a single
    // button, close on change and message 2669.
    t = t > 0 ? t - O::kTitleOffset : t + O::kTitleOffset;
  }
  d.closeOnChange = t < 0;
  d.message = std::abs(t);
  return d;
}

yv::Option_Item_Code yv::decodeOptionItemCode(int c) {
  // Division and remainder both truncate towards zero, so -1203 gives kind 3, key 12 and exit.
  return {std::abs(c % 100), std::abs(c / 100), c < 0};
}

bool yv::optionCheckBoxChecked(const std::string& text, double value) {
  auto sign = [](char ch) { return ch == '+' || ch == '-'; };
  // With "-+" a value of 0 picks the second character and shows checked, while 1 shows unchecked.
  if (text.size() >= 2 && sign(text[0]) && sign(text[1])) return text[value >= 1 ? 0 : 1] == '+';
  return static_cast<int>(value) == 1;
}

std::string yv::optionDialogText(std::string text) {
  auto dropped = [](char ch) {
    return ch == ' ' || ch == '\r' || ch == '\0' || static_cast<unsigned char>(ch) == 243;
  };
  auto trimEnd = [&] {
    while (!text.empty() && dropped(text.back())) text.pop_back();
  };
  // Trimming first lets a "^^" followed by blanks be found; trimming again after the cut turns
  // "Size ^^ " into "Size".
  trimEnd();
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "^^") == 0) {
    text.resize(text.size() - 2);
    trimEnd();
  }
  if (text.size() > static_cast<std::size_t>(O::kPromptChars)) text.resize(O::kPromptChars);
  return text;
}

const std::array<yv::Option_Kind_Metrics, O::kKinds + 1>& yv::optionKindMetrics() {
  // The list choice's allowance is its list width + 6 and the text box is 95
  // wide whatever its prompt: the measuring code adds those.
  static const std::array<Option_Kind_Metrics, O::kKinds + 1> metrics = {{{0, 0, 0},
                                                                          {10, 2, 14},
                                                                          {12, 2, 62},
                                                                          {12, 2, 62},
                                                                          {12, 2, 46},
                                                                          {12, 2, 68},
                                                                          {12, 0, 14},
                                                                          {12, 2, 6},
                                                                          {28, 2, 95}}};
  return metrics;
}

// kinds and keys need n entries each, and a kind must lie in 0 to 8 because it indexes the tables.
// Items left out keep x and y 0.
yv::Option_Dialog_Layout yv::layOutOptionDialog(int n, const std::vector<int>& kinds,
                                                const std::vector<int>& keys,
                                                const std::array<int, O::kKinds + 1>& widths,
                                                int titleWidth,
                                                const std::function<bool(int)>& tooTall) {
  const auto& m = optionKindMetrics();
  Option_Dialog_Layout l;
  l.x.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
  l.y = l.x;
  auto kindOf = [&](int i) { return kinds[static_cast<std::size_t>(i)]; };
  auto keyOf = [&](int i) { return keys[static_cast<std::size_t>(i)]; };
  // Keys descending, item numbers ascending between equal keys.
  for (int i = 0; i < n; ++i)
    if (kindOf(i) != 0) l.order.push_back(i);
  // Key 0 sorts last and stays in item order here, whereas placement below groups those items by
  // kind, so tab order can differ from the order on screen.
  std::stable_sort(l.order.begin(), l.order.end(), [&](int a, int b) {
    return keyOf(a) != keyOf(b) ? keyOf(a) > keyOf(b) : a < b;
  });
  std::array<int, O::kKinds + 1> counts{};
  for (int i : l.order) ++counts[static_cast<std::size_t>(kindOf(i))];

  std::vector<Placed> placed;
  int y = 0;
  auto place = [&](int i) {
    const auto& k = m[static_cast<std::size_t>(kindOf(i))];
    placed.push_back({i, kindOf(i), y});
    y += k.rowHeight + k.gap;
  };
  for (int i : l.order)
    if (keyOf(i) != 0) place(i);
  for (int kind : kGroupOrder) {
    for (int i = 0; i < n; ++i)
      if (kindOf(i) == kind && keyOf(i) == 0) place(i);
    // counts includes items with a key, so a kind placed wholly by key still adds its gap here.
    if (counts[static_cast<std::size_t>(kind)] > 0) y += kGroupGap;
  }
  const int h = y;
  int w = titleWidth;
  for (int k = 1; k <= O::kKinds; ++k) w = std::max(w, widths[static_cast<std::size_t>(k)]);
  auto widthOf = [&](int kind) { return widths[static_cast<std::size_t>(kind)]; };
  auto rowOf = [&](int kind) { return m[static_cast<std::size_t>(kind)].rowHeight; };

  // n counts left-out items too, so 11 items give two columns however few are shown. tooTall may
  // be empty.
  l.twoColumns = n > kMostOneColumnItems || (tooTall && tooTall(h));
  if (!l.twoColumns) {
    l.width = std::max(w + kBorder, kLeastWidth);
    for (const Placed& p : placed) {
      // Centring by the kind's width rather than the item's own lines up items of one kind.
      l.x[static_cast<std::size_t>(p.item)] = (l.width - widthOf(p.kind)) / 2;
      l.y[static_cast<std::size_t>(p.item)] = p.y + kMargin;
    }
    l.contentHeight = h;
    l.height = h + kFrame;
    return l;
  }
  l.width = std::max(2 * w + kBorder, kLeastWidth);
  const int half = l.width / 2;
  // The split: the first entry reaching half the height, or the one before
  // it when that lies nearer.
  std::size_t split = 0;
  while (split < placed.size() && 2 * placed[split].y < h) ++split;
  // Eleven whole number fields with key 0 lie 14 apart and h is 157: the entry at 84 is the first
  // past half, 11 over against 17 under for the one at 70, so six go left and five right.
  if (split > 0 && split < placed.size() && h - 2 * placed[split - 1].y < 2 * placed[split].y - h)
    --split;
  int left = 0, right = 0;
  // Subtracted from the right column's offsets so that it starts level with the left one.
  const int top = split < placed.size() ? placed[split].y : 0;
  for (std::size_t e = 0; e < placed.size(); ++e) {
    const Placed& p = placed[e];
    const std::size_t i = static_cast<std::size_t>(p.item);
    if (e < split) {
      l.x[i] = (half - widthOf(p.kind)) / 2;
      l.y[i] = p.y + kMargin;
      // Offsets ascend, so the last entry written to each column leaves its bottom edge, without
      // the gap below it.
      left = p.y + rowOf(p.kind);
    } else {
      l.x[i] = half + (half - widthOf(p.kind)) / 2;
      l.y[i] = p.y - top + kMargin;
      right = p.y - top + rowOf(p.kind);
    }
  }
  l.contentHeight = std::max(left, right);
  l.height = kFrame + l.contentHeight;
  return l;
}
