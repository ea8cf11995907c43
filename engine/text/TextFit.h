#pragma once
// Fitting a label's text into its box: the text is set on one line at its own size; if that is too
// wide it shrinks, down to a floor; only then does it wrap (at the line break points, never inside
// a word), at the largest size from its own down to the floor at which the wrapped lines fit. A
// label marked to wrap wraps first and shrinks only when its lines are too tall for the box, but
// one short word shrinks first there too.
// Wrapped lines are balanced, so a title never leaves one short word alone on its last line.
// Measuring is left to the caller, so the rules run with real fonts and in tests alike.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The smallest size a label shrinks to before it wraps, as a share of its own size.
inline constexpr float kTextFitFloor = 0.6f;
// A text without spaces up to this many characters is one short word ("ランキング", "Classifica"):
// even in a label marked to wrap it shrinks first, since a word cut in two reads worse.
inline constexpr std::size_t kShortWordLength = 12;
bool IsShortWord(std::u32string_view text);

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Width in pixels of `line` set at `pixelSize`.
  virtual int Width(std::u32string_view line, int pixelSize) = 0;
  // Distance between two baselines, and the height of one line, at `pixelSize`.
  virtual int LineSkip(int pixelSize) = 0;
  virtual int LineHeight(int pixelSize) = 0;
};

struct FitRequest {
  std::u32string_view text;
  std::string_view language = "EN";
  int pixelSize = 32;
  int boxWidth = 0;   // 0: no limit
  int boxHeight = 0;  // 0: no limit
  bool wrap = false;  // a paragraph: wraps before it shrinks
  float lineSpacing = 1.0f;
};

struct FittedText {
  int pixelSize = 0;
  std::vector<std::u32string> lines;
  int width = 0, height = 0;  // pixels of the laid-out block
  bool fits = true;           // false when even the floor size overflows the box
};

FittedText FitText(const FitRequest& request, TextMeasure& measure);

// The text as lines no wider than `width` where that is possible without cutting a word (a word
// wider than `width` stays whole on its own line). Hard line feeds always break.
std::vector<std::u32string> WrapText(std::u32string_view text, std::string_view language, int width,
                                     int pixelSize, TextMeasure& measure);

}  // namespace engine
