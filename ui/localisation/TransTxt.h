#pragma once
// A text that translates itself: shows the text of its key, in the current language, in the first
// Label of its node or below. It refreshes each time it becomes active and, while active, on every
// "EventUpdateLanguage", so a language chosen while it is hidden shows as soon as it is shown.
//
// In templates: {"type": "TransTxt", "transKey": "Start"} (a key name, or its number).
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/localisation/TransKey.h"

namespace gb {

class TransTxt : public engine::Component {
 public:
  explicit TransTxt(TransKey key = TransKey::PropTitle) : transKey(key) {}

  std::string_view TypeName() const override { return "TransTxt"; }
  void Describe(nlohmann::json& entry) const override;

  // Changes the key, showing its text at once when active.
  void SetTransKey(TransKey key);
  TransKey GetTransKey() const { return transKey; }

  // Writes the key's text (and its language, which picks the font) into the label.
  void Refresh();

  // Makes "TransTxt" a component type templates can use; call before loading such templates.
  static void RegisterComponentType();
  // The member called `name` ("Start"), or nullopt.
  static std::optional<TransKey> KeyNamed(std::string_view name);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateLanguage();

  TransKey transKey;
  bool listening_ = false;
};

}  // namespace gb
