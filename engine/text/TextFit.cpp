/*
 * Searches for a pixel size and a set of lines that keep a label inside its box. FitText picks the
 * order of attempts and hands LargestFitting a layout function, either Unwrapped or Wrapped; both
 * end in Lay, which measures the block and decides whether it fits. Wrapped lines come from
 * WrapText, which splits at line feeds and fills each paragraph greedily, and Balanced then
 * narrows the width. Pixel sizes come from the caller's TextMeasure, which is asked again for each
 * size tried.
 */
#include "engine/text/TextFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/LineBreak.h"

namespace engine {
namespace {

// The same characters after which LineBreakPoints lets a line end, so a wrapped line can be
// trimmed of them.
bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

std::u32string TrimTrailingSpaces(std::u32string line) {
  while (!line.empty() && IsSpace(line.back())) line.pop_back();
  return line;
}

std::vector<std::u32string_view> Paragraphs(std::u32string_view text) {
  std::vector<std::u32string_view> out;
  std::size_t start = 0;
  // Runs one step past the last character to close the final paragraph. An empty text gives one
  // empty paragraph, and "a\n" gives "a" and an empty one.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      std::u32string_view p = text.substr(start, i - start);
      if (!p.empty() && p.back() == U'\r') p.remove_suffix(1);
      out.push_back(p);
      start = i + 1;
    }
  }
  return out;
}

// Greedy filling of one paragraph: each line takes as many pieces between break points as fit;
// the first piece of a line is taken even when it alone is too wide (a word is never cut).
void WrapParagraph(std::u32string_view p, const std::vector<bool>& breaks, int width, int pixelSize,
                   TextMeasure& measure, std::vector<std::u32string>& out) {
  // Spaces at the end of a line are dropped before measuring, so they never push a word onto the
  // next line.
  auto piece = [&](std::size_t from, std::size_t to) {
    return TrimTrailingSpaces(std::u32string(p.substr(from, to - from)));
  };
  std::size_t lineStart = 0;
  std::size_t lastFit = 0;  // end of the whole pieces already on the line
  for (std::size_t i = 1; i <= p.size(); ++i) {
    if (i < p.size() && !breaks[i]) continue;
    // lastFit equals lineStart while the line is still empty, which lets its first piece through
    // at any width.
    if (lastFit != lineStart && measure.Width(piece(lineStart, i), pixelSize) > width) {
      out.push_back(piece(lineStart, lastFit));
      // The piece that overflowed becomes the first on the new line, so it needs no second
      // measuring.
      lineStart = lastFit;
    }
    lastFit = i;
  }
  out.push_back(piece(lineStart, p.size()));
}

int BlockWidth(const std::vector<std::u32string>& lines, int pixelSize, TextMeasure& measure) {
  int w = 0;
  for (const auto& line : lines) w = std::max(w, measure.Width(line, pixelSize));
  return w;
}

int BlockHeight(std::size_t lineCount, int pixelSize, float lineSpacing, TextMeasure& measure) {
  // The skip is held to at least one pixel. With LineSkip 40, spacing 1.5 and LineHeight 44, three
  // lines take 60 * 2 + 44 = 164 pixels.
  const int skip = std::max(1, static_cast<int>(measure.LineSkip(pixelSize) * lineSpacing));
  return skip * static_cast<int>(std::max<std::size_t>(lineCount, 1) - 1) +
         measure.LineHeight(pixelSize);
}

FittedText Lay(std::vector<std::u32string> lines, int pixelSize, const FitRequest& r,
               TextMeasure& measure) {
  FittedText t;
  t.pixelSize = pixelSize;
  t.width = BlockWidth(lines, pixelSize, measure);
  t.height = BlockHeight(lines.size(), pixelSize, r.lineSpacing, measure);
  t.lines = std::move(lines);
  t.fits =
      (r.boxWidth <= 0 || t.width <= r.boxWidth) && (r.boxHeight <= 0 || t.height <= r.boxHeight);
  return t;
}

// The narrowest width that still gives the same number of lines, so the lines come out even.
std::vector<std::u32string> Balanced(std::u32string_view text, std::string_view language, int width,
                                     int pixelSize, TextMeasure& measure) {
  std::vector<std::u32string> best = WrapText(text, language, width, pixelSize, measure);
  if (best.size() < 2) return best;
  // The widest line already gives this line count, so the search starts there. At 10 pixels a
  // character, "aaa bbb ccc d" in 110 wraps as "aaa bbb ccc" and "d"; the search ends at 70 with
  // "aaa bbb" and "ccc d".
  int lo = 1, hi = BlockWidth(best, pixelSize, measure);
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    std::vector<std::u32string> trial = WrapText(text, language, mid, pixelSize, measure);
    // The line count alone is not enough: a word wider than mid stays whole on its line, so the
    // block must also be measured against mid.
    if (trial.size() <= best.size() && BlockWidth(trial, pixelSize, measure) <= mid) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  std::vector<std::u32string> even = WrapText(text, language, hi, pixelSize, measure);
  if (even.size() == best.size()) return even;
  return best;
}

FittedText Wrapped(const FitRequest& r, int pixelSize, TextMeasure& measure) {
  // Without a box width the limit is 1048576 pixels, which in practice leaves just the hard line
  // feeds to break lines.
  const int width = r.boxWidth > 0 ? r.boxWidth : 1 << 20;
  return Lay(Balanced(r.text, r.language, width, pixelSize, measure), pixelSize, r, measure);
}

FittedText Unwrapped(const FitRequest& r, int pixelSize, TextMeasure& measure) {
  std::vector<std::u32string> lines;
  for (std::u32string_view p : Paragraphs(r.text)) lines.emplace_back(p);
  return Lay(std::move(lines), pixelSize, r, measure);
}

// The largest size in [floor, top] at which `lay` fits: the size the overflow suggests is tried
// first, then one pixel at a time, with one look back up since widths do not scale exactly.
template <typename LayFn>
std::optional<FittedText> LargestFitting(int top, int floor, const FitRequest& r, LayFn lay) {
  int size = top;
  // The smallest size known to overflow. Starting at top + 1 keeps the look back up from going
  // above top.
  int failed = top + 1;
  while (size >= floor) {
    FittedText t = lay(size);
    if (t.fits) {
      // Skipped when the next size up has already failed. If 32 overflows a 200 pixel box at 300
      // wide, the guess is 21; when 21 fits, 22 is tried as well.
      if (size + 1 < failed) {
        FittedText bigger = lay(size + 1);
        if (bigger.fits) return bigger;
      }
      return t;
    }
    failed = size;
    float ratio = 1.0f;
    if (r.boxWidth > 0 && t.width > r.boxWidth)
      ratio = std::min(ratio, static_cast<float>(r.boxWidth) / static_cast<float>(t.width));
    if (r.boxHeight > 0 && t.height > r.boxHeight)
      ratio = std::min(ratio, static_cast<float>(r.boxHeight) / static_cast<float>(t.height));
    const int guess = static_cast<int>(std::floor(static_cast<float>(size) * ratio));
    // Goes down by at least one pixel so the loop ends, yet a guess below the floor is raised to
    // it, so the floor itself is tried before giving up.
    size = std::min(size - 1, std::max(guess, floor));
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::u32string> WrapText(std::u32string_view text, std::string_view language, int width,
                                     int pixelSize, TextMeasure& measure) {
  std::vector<std::u32string> out;
  for (std::u32string_view p : Paragraphs(text)) {
    if (p.empty()) {
      out.emplace_back();
      continue;
    }
    WrapParagraph(p, LineBreakPoints(p, language), width, pixelSize, measure, out);
  }
  return out;
}

bool IsShortWord(std::u32string_view text) {
  if (text.empty() || text.size() > kShortWordLength) return false;
  return std::none_of(text.begin(), text.end(),
                      [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\u3000'; });
}

FittedText FitText(const FitRequest& r, TextMeasure& measure) {
  const int top = std::max(1, r.pixelSize);
  // Rounded up so the size never falls below the share: 32 gives 19.2, so the floor is 20.
  const int floor =
      std::max(1, static_cast<int>(std::ceil(static_cast<float>(top) * kTextFitFloor)));
  auto unwrapped = [&](int size) { return Unwrapped(r, size, measure); };
  auto wrapped = [&](int size) { return Wrapped(r, size, measure); };
  if (!r.wrap || IsShortWord(r.text)) {
    if (auto t = LargestFitting(top, floor, r, unwrapped)) return *t;
  }
  if (auto t = LargestFitting(top, floor, r, wrapped)) return *t;
  // Nothing fits down to the floor: smaller still rather than spilling out of the box.
  if (auto t = LargestFitting(floor - 1, 1, r, wrapped)) return *t;
  // Reached when no smaller size fits either; the text is laid out at the floor and overflows,
  // with fits false.
  return Wrapped(r, floor, measure);
}

}  // namespace engine
