#include "engine/scene/Label.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Redraw.h"

namespace engine {

Label::Label(std::string text, float size, Color color) : color_(color) {
  spec_.utf8 = std::move(text);
  spec_.size = size;
}

void Label::SetSpec(TextSpec spec) {
  spec_ = std::move(spec);
  MarkRedraw();
}

void Label::SetText(std::string utf8) {
  if (spec_.utf8 == utf8) return;
  spec_.utf8 = std::move(utf8);
  MarkRedraw();
}

void Label::SetLanguage(std::string language) {
  if (spec_.language == language) return;
  spec_.language = std::move(language);
  MarkRedraw();
}

void Label::SetFontSize(float size) {
  if (spec_.size == size) return;
  spec_.size = size;
  MarkRedraw();
}

void Label::SetBold(bool bold) {
  if (spec_.bold == bold) return;
  spec_.bold = bold;
  MarkRedraw();
}

void Label::SetAlign(TextAlign align) {
  if (spec_.align == align) return;
  spec_.align = align;
  MarkRedraw();
}

void Label::SetWrap(bool wrap) {
  if (spec_.wrap == wrap) return;
  spec_.wrap = wrap;
  MarkRedraw();
}

void Label::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkRedraw();
}

void Label::Record(const DrawCommand& base, DrawList& out) const {
  if (spec_.utf8.empty()) return;
  DrawCommand& c = out.emplace_back(base);
  c.kind = DrawCommand::Kind::Text;
  c.text = spec_;
  c.color = color_;
}

void Label::Describe(nlohmann::json& entry) const {
  entry["text"] = spec_.utf8;
}

}  // namespace engine
