#pragma once
// Text in the node's box: fitted into it (shrunk to a floor first, then wrapped between words; a
// label marked to wrap wraps first).
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Label : public Component {
 public:
  explicit Label(std::string text = {}, float size = 32, Color color = {});

  std::string_view TypeName() const override { return "Label"; }
  void Record(const DrawCommand& base, DrawList& out) const override;
  void Describe(nlohmann::json& entry) const override;

  const TextStyle& Style() const { return style_; }
  void SetStyle(TextStyle style);
  const std::string& Text() const { return style_.utf8; }
  void SetText(std::string utf8);
  void SetLanguage(std::string language);
  void SetFontSize(float size);
  void SetBold(bool bold);
  void SetAlign(TextAlign align);
  void SetWrap(bool wrap);
  Color GetColor() const { return color_; }
  void SetColor(Color color);

 private:
  TextStyle style_;
  Color color_;
};

}  // namespace engine
