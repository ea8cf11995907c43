/*
 * Keeps a text style and a colour and turns them into one text draw command. The single-value
 * setters mark a redraw only when the value differs, so setting the same text every frame triggers
 * nothing, while SetStyle marks every time. Record copies the stored state into the draw list.
 */
#include "engine/scene/Label.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/scene/Redraw.h"

namespace engine {

Label::Label(std::string text, float size, Color color) : color_(color) {
  style_.utf8 = std::move(text);
  style_.size = size;
}

void Label::SetStyle(TextStyle style) {
  style_ = std::move(style);
  MarkRedraw();
}

void Label::SetText(std::string utf8) {
  if (style_.utf8 == utf8) return;
  style_.utf8 = std::move(utf8);
  MarkRedraw();
}

void Label::SetLanguage(std::string language) {
  if (style_.language == language) return;
  style_.language = std::move(language);
  MarkRedraw();
}

void Label::SetFontSize(float size) {
  if (style_.size == size) return;
  style_.size = size;
  MarkRedraw();
}

void Label::SetBold(bool bold) {
  if (style_.bold == bold) return;
  style_.bold = bold;
  MarkRedraw();
}

void Label::SetAlign(TextAlign align) {
  if (style_.align == align) return;
  style_.align = align;
  MarkRedraw();
}

void Label::SetWrap(bool wrap) {
  if (style_.wrap == wrap) return;
  style_.wrap = wrap;
  MarkRedraw();
}

void Label::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkRedraw();
}

void Label::Record(const DrawCommand& base, DrawList& out) const {
  // Empty text adds no command at all, not an empty one.
  if (style_.utf8.empty()) return;
  DrawCommand& c = out.emplace_back(base);
  c.kind = DrawCommand::Kind::Text;
  c.text = style_;
  // The box takes the size without its sign: -200 x 50 gives 200 x 50.
  c.text.box = {std::fabs(base.size.x), std::fabs(base.size.y)};
  c.color = color_;
}

void Label::Describe(nlohmann::json& entry) const {
  entry["text"] = style_.utf8;
}

}  // namespace engine
