// The fitting rules on a fixed-width stand-in font: where lines may break in each script, and the
// order of shrinking and wrapping.
#include "engine/text/TextFit.h"

#include <gtest/gtest.h>

#include "engine/text/FontChoice.h"
#include "engine/text/LineBreak.h"

namespace engine {
namespace {

// Every character is half the pixel size wide; a line is the pixel size tall.
class HalfEm final : public TextMeasure {
 public:
  int Width(std::u32string_view line, int pixelSize) override {
    return static_cast<int>(line.size()) * pixelSize / 2;
  }
  int LineSkip(int pixelSize) override { return pixelSize; }
  int LineHeight(int pixelSize) override { return pixelSize; }
};

// The text with a '|' wherever a line may break.
std::string Marked(const std::string& utf8, std::string_view language) {
  const std::u32string text = DecodeUtf8(utf8);
  const std::vector<bool> breaks = LineBreakPoints(text, language);
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (breaks[i]) out.push_back(U'|');
    out.push_back(text[i]);
  }
  return EncodeUtf8(out);
}

TEST(LineBreak, WordsStayWholeInEveryScript) {
  const struct {
    const char* language;
    const char* text;
    const char* breaks;
  } cases[] = {
      {"DE", "Rückgängig", "Rückgängig"},
      {"RU", "Отменить ход", "Отменить |ход"},
      {"EN", "well-known  words", "well-known  |words"},
      {"KO", "더 많은 게임이 곧 찾아옵니다", "더 |많은 |게임이 |곧 |찾아옵니다"},
      // Japanese breaks between characters, but never before small kana, "ー" or closing marks.
      {"JP", "ランキング", "ラ|ン|キ|ン|グ"},
      {"JP", "ゲームしよう！", "ゲー|ム|し|よ|う！"},
      {"JP", "コイン100枚", "コ|イ|ン100枚"},
      {"CN", "获得金币。", "获|得|金|币。"},
      // Thai has no spaces: its words come from a dictionary.
      {"TH", "ยกเลิกการเคลื่อนไหว", "ยกเลิก|การ|เคลื่อนไหว"},
  };
  for (const auto& c : cases) EXPECT_EQ(Marked(c.text, c.language), c.breaks) << c.language;
}

TEST(TextFit, ShrinksToTheFloorBeforeItWrapsAndNeverCutsAWord) {
  HalfEm measure;
  const std::u32string two = U"abcd efgh";  // 9 characters
  struct Case {
    std::u32string_view text;
    bool wrap;
    int boxWidth, boxHeight;
    int size;
    std::vector<std::u32string> lines;
  } cases[] = {
      {two, false, 90, 100, 20, {U"abcd efgh"}},                // fits at its own size
      {two, false, 72, 100, 16, {U"abcd efgh"}},                // shrinks to fit one line
      {two, false, 50, 100, 20, {U"abcd", U"efgh"}},            // below the floor: wraps instead
      {two, true, 50, 100, 20, {U"abcd", U"efgh"}},             // a paragraph wraps first
      {U"abcdefghijkl", false, 50, 100, 8, {U"abcdefghijkl"}},  // a long word shrinks past the
                                                                // floor
  };
  for (const Case& c : cases) {
    FitRequest r;
    r.text = c.text;
    r.pixelSize = 20;
    r.boxWidth = c.boxWidth;
    r.boxHeight = c.boxHeight;
    r.wrap = c.wrap;
    const FittedText t = FitText(r, measure);
    EXPECT_EQ(t.lines, c.lines) << EncodeUtf8(c.text) << " in " << c.boxWidth;
    EXPECT_EQ(t.pixelSize, c.size) << EncodeUtf8(c.text) << " in " << c.boxWidth;
    EXPECT_TRUE(t.fits);
  }
}

TEST(TextFit, WrappedLinesComeOutEven) {
  HalfEm measure;
  FitRequest r;
  const std::u32string text = U"aa bb cc dd ee";
  r.text = text;
  r.pixelSize = 10;
  r.boxWidth = 60;  // room for 12 characters: greedy would leave "ee" alone
  r.wrap = true;
  EXPECT_EQ(FitText(r, measure).lines, (std::vector<std::u32string>{U"aa bb cc", U"dd ee"}));
}

}  // namespace
}  // namespace engine
