#include "tests/support/TextFitCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontChoice.h"
#include "engine/text/LineBreak.h"
#include "engine/text/TextFit.h"

namespace gbtest {
namespace {

// Half of the 750 by 1334 design screen, whose origin is at the centre: x runs from -375 to 375.
constexpr float kHalfWidth = 375, kHalfHeight = 667;

std::string Utf8(std::u32string_view s) {
  return engine::EncodeUtf8(s);
}

// A node's box in its tree's units.
void BoxOf(const engine::Node& node, engine::Vec2& low, engine::Vec2& high) {
  const engine::Affine m = node.WorldTransform();
  const engine::Vec2 lo{-node.Pivot().x * node.Size().x, -node.Pivot().y * node.Size().y};
  const engine::Vec2 a = m.Apply(lo), b = m.Apply({lo.x + node.Size().x, lo.y + node.Size().y});
  low = {std::min(a.x, b.x), std::min(a.y, b.y)};
  high = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Whether the node itself draws something a text could run under (a picture or a shape).
bool Drawn(const engine::Node& node) {
  return node.Get<engine::Sprite>() != nullptr || node.Get<engine::RoundedRect>() != nullptr;
}

// The first place where the lines and the text part ways, or where a line break falls inside a
// word; empty when the lines are the text broken at allowed places.
std::string MidWordBreak(std::u32string_view text, std::string_view language,
                         const std::vector<std::u32string>& lines) {
  // pos is the first character no line has covered yet. For "big red" split into "big" and "red",
  // the first line moves pos to 3, the space is skipped to 4, and the break is judged at 4.
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    while (pos < text.size() && (text[pos] == U' ' || text[pos] == U'\r')) ++pos;
    if (text.substr(pos, lines[i].size()) != lines[i]) return "lines differ from the text";
    pos += lines[i].size();
    if (i + 1 == lines.size()) break;
    std::size_t next = pos;
    while (next < text.size() && text[next] == U' ') ++next;
    // A newline in the text ends a line by itself, so such a break needs no permission.
    if (next < text.size() && text[next] == U'\n') {
      pos = next + 1;
      continue;
    }
    // The paragraph around the break decides whether it is allowed.
    std::size_t start = text.rfind(U'\n', pos == 0 ? 0 : pos - 1);
    start = start == std::u32string_view::npos ? 0 : start + 1;
    std::size_t end = text.find(U'\n', pos);
    if (end == std::u32string_view::npos) end = text.size();
    const std::u32string_view paragraph = text.substr(start, end - start);
    const std::vector<bool> allowed = engine::LineBreakPoints(paragraph, language);
    if (!allowed[next - start]) {
      return Utf8(text.substr(start, pos - start)) + "|" + Utf8(text.substr(next, end - next));
    }
    pos = next;
  }
  return {};
}

}  // namespace

void TextFitCheck::Check(const PlacedLabel& at, const std::string& language,
                         const std::string& utf8) {
  if (utf8.empty()) return;
  engine::TextStyle style = at.style;
  style.utf8 = utf8;
  style.language = language;
  style.box = at.box;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * at.scale)));
  const int wrap = style.wrap ? static_cast<int>(at.box.x * at.scale) : 0;
  const engine::FittedText fit = renderer_.Fit(style, pixelSize, wrap);
  ++checked_;
  auto report = [&](std::string problem) {
    // A screen under a panel stays shown: each label is reported once, under its first screen.
    const std::string path = at.where.substr(at.where.find(": ") + 2);
    if (seen_.insert(language + path + utf8 + problem).second)
      findings_.push_back({at.where, language, utf8, std::move(problem)});
  };
  const float boxW = at.box.x * at.scale, boxH = at.box.y * at.scale;
  if (at.box.x > 0 && static_cast<float>(fit.width) > boxW + 0.5f) {
    std::ostringstream o;
    o << "overflows: " << fit.width << " px wide in " << boxW;
    report(o.str());
  }
  if (at.box.y > 0 && static_cast<float>(fit.height) > boxH + 0.5f) {
    std::ostringstream o;
    o << "overflows: " << fit.height << " px tall in " << boxH << " (" << fit.lines.size()
      << " lines)";
    report(o.str());
  }
  const int floor =
      static_cast<int>(std::ceil(static_cast<float>(pixelSize) * engine::kTextFitFloor));
  if (fit.pixelSize < floor) {
    report("shrunk past the floor: " + std::to_string(fit.pixelSize) + " of " +
           std::to_string(pixelSize) + " px");
  }
  const std::u32string text = engine::DecodeUtf8(utf8);
  if (std::string cut = MidWordBreak(text, language, fit.lines); !cut.empty())
    report("breaks inside a word: " + cut);
  if (fit.lines.size() > 1 && engine::IsShortWord(text)) {
    engine::TextStyle oneLine = style;
    oneLine.wrap = false;
    const engine::FittedText shrunk = renderer_.Fit(oneLine, pixelSize, 0);
    if (shrunk.lines.size() == 1 && shrunk.pixelSize >= floor &&
        static_cast<float>(shrunk.width) <= boxW + 0.5f)
      report("breaks a short word that fits on one line at " + std::to_string(shrunk.pixelSize) +
             " px");
  }
  if (!at.placed) return;
  // Where the laid-out text lands in its box (centred vertically, aligned sideways).
  const float w = static_cast<float>(fit.width) / at.scale;
  float x0 = (at.low.x + at.high.x - w) / 2;
  if (style.align == engine::TextAlign::Left) x0 = at.low.x;
  if (style.align == engine::TextAlign::Right) x0 = at.high.x - w;
  const float h = std::min(static_cast<float>(fit.height) / at.scale, at.high.y - at.low.y);
  const float y0 = (at.low.y + at.high.y - h) / 2;
  for (const Neighbour& n : at.neighbours) {
    // A sibling the whole text lies on is its background, not a neighbour.
    const bool under = n.low.x <= x0 + 0.5f && n.high.x >= x0 + w - 0.5f && n.low.y <= y0 + 0.5f &&
                       n.high.y >= y0 + h - 0.5f;
    const bool overlap = n.low.x < x0 + w - 0.5f && n.high.x > x0 + 0.5f &&
                         n.low.y < y0 + h - 0.5f && n.high.y > y0 + 0.5f;
    if (!under && overlap) report("runs under " + n.name);
  }
  if (!at.onScreen) return;
  // A box wholly off the screen is on another page of a paged list; one partly on it shows.
  const bool shown = at.high.x > -kHalfWidth && at.low.x < kHalfWidth && at.high.y > -kHalfHeight &&
                     at.low.y < kHalfHeight;
  if (shown && (x0 < -kHalfWidth - 0.5f || x0 + w > kHalfWidth + 0.5f || y0 < -kHalfHeight - 0.5f ||
                y0 + h > kHalfHeight + 0.5f))
    report("clipped by the screen edge");
}

// An inactive or destroyed node ends the walk for its whole subtree, as nothing below it is shown.
// Each label is checked with the text it holds now, so the language passed in must be the one the
// screen was opened in.
void TextFitCheck::CheckShown(engine::Node& root, const std::string& screen,
                              const std::string& language) {
  std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) return;
    if (auto* label = node.Get<engine::Label>(); label != nullptr && !label->Text().empty())
      Check(PlaceOf(node, *label, screen + ": " + PathOf(node, root), true), language,
            label->Text());
    for (const auto& child : node.Children()) walk(*child);
  };
  walk(root);
}

PlacedLabel TextFitCheck::PlaceOf(const engine::Node& node, const engine::Label& label,
                                  std::string where, bool fullScreen) {
  PlacedLabel at;
  at.where = std::move(where);
  at.style = label.Style();
  // The box in the label's own units; scaled parents scale text and box alike.
  at.box = {std::fabs(node.Size().x), std::fabs(node.Size().y)};
  at.scale = at.style.size < 4 ? 40.0f : 1.0f;  // world-space labels: a cell is about 80 px
  if (node.WorldCamera() != nullptr) return at;
  BoxOf(node, at.low, at.high);
  at.placed = true;
  at.onScreen = fullScreen;
  // A label switched off in its template (its place taken by a picture) hides behind nothing.
  if (const engine::Node* parent = node.Parent(); parent != nullptr && node.IsActiveSelf()) {
    bool drawnAfter = false;  // siblings after the label are drawn over it
    for (const auto& sibling : parent->Children()) {
      if (sibling.get() == &node) {
        drawnAfter = true;
        continue;
      }
      // Only what is drawn over the text can hide it (a badge); what lies under it is its ground.
      if (!drawnAfter || !sibling->IsActiveSelf() || sibling->IsDestroyed() || !Drawn(*sibling))
        continue;
      Neighbour n{sibling->Name(), {}, {}};
      BoxOf(*sibling, n.low, n.high);
      at.neighbours.push_back(std::move(n));
    }
  }
  return at;
}

// The root's own name is left out: a Coin under Top under the root gives "Top/Coin". When the node
// is the root itself, its own name is climbed from, so pass a root that contains the node.
std::string TextFitCheck::PathOf(const engine::Node& node, const engine::Node& root) {
  std::string path = node.Name();
  for (const engine::Node* p = node.Parent(); p != nullptr && p != &root; p = p->Parent())
    path = p->Name() + "/" + path;
  return path;
}

// Totals per language come first, in sorted order, then one row per finding in the order found.
std::string TextFitCheck::Table() const {
  std::ostringstream out;
  std::map<std::string, int> byLanguage;
  for (const TextFinding& f : findings_) ++byLanguage[f.language];
  out << findings_.size() << " of " << checked_ << " layouts failed;";
  for (const auto& [language, count] : byLanguage) out << ' ' << language << '=' << count;
  out << '\n';
  for (const TextFinding& f : findings_)
    out << f.language << " | " << f.where << " | \"" << f.text << "\" | " << f.problem << '\n';
  return out.str();
}

}  // namespace gbtest
