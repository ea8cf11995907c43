#pragma once
// The UI layer's template component types: "UIRoot", "TransTxt" and "LanguageSet". A program
// registers them once at start, before it loads the first screen; registering again is harmless.
namespace gb {

class UIComponentTypes {
 public:
  static void Register();
};

}  // namespace gb
