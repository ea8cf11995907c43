#pragma once
// The language-choice panel: one button per language, each named by its code ("JP"), and a
// button named "Close". Choosing stores the code under "CurLanguage" and announces
// "EventUpdateLanguage" before the panel goes, so every text on screen has switched by then.
//
// In templates: {"type": "LanguageSet", "titleText": "Title"} (a path below the node; a node
// named "Title" is used when none is given).
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/localisation/Languagetype.h"

namespace engine {
class Label;
}

namespace gb {

class LanguageSet : public engine::Component {
 public:
  // An active panel starts as soon as it is added, so its title comes with it.
  explicit LanguageSet(engine::Label* titleText = nullptr) : TitleText(titleText) {}

  std::string_view TypeName() const override { return "LanguageSet"; }

  void OnChooseClick(Languagetype type);
  void OnCloseClick();

  // Call before loading templates that use it.
  static void RegisterComponentType();

  engine::Label* TitleText = nullptr;

 protected:
  void OnEnable() override;

 private:
  void Start();
  void WireButtons();

  bool started_ = false;
};

}  // namespace gb
