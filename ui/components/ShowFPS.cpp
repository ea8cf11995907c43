#include "ui/components/ShowFPS.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace gb {
namespace {

// The readout's screen rectangle, from the top-left corner in design units.
constexpr float kLeft = 500, kTop = 10, kWidth = 200, kHeight = 60;
constexpr float kFontSize = 40;

engine::Vec2 RectCentreInDesign() {
  return {kLeft + kWidth / 2 - engine::kDesignWidth / 2,
          engine::kDesignHeight / 2 - (kTop + kHeight / 2)};
}

}  // namespace

void ShowFPS::Describe(nlohmann::json& entry) const {
  entry["FPS"] = FPS;
}

engine::Label* ShowFPS::Text() const {
  engine::Node* n = text_.Get();
  return n != nullptr ? n->Get<engine::Label>() : nullptr;
}

void ShowFPS::OnAdded() {
  engine::Node* text = GetNode().CreateChild("FPSText");
  text->SetSize({kWidth, kHeight});
  auto& label = text->Add<engine::Label>("", kFontSize, engine::Color{255, 255, 255, 255});
  label.SetAlign(engine::TextAlign::Left);
  text_ = text->Handle();
  Show();
}

void ShowFPS::Update(double dt) {
  if (dt > 0) clock_ += dt;
  ++Frames;
  const double passed = clock_ - LastInterval;
  // Frame times summed in floating point fall a hair short of round intervals.
  if (passed + 1e-9 < UpdateInterval || !(passed > 0)) return;
  FPS = static_cast<float>(Frames / passed);
  Frames = 0;
  LastInterval = clock_;
  Show();
}

void ShowFPS::Show() {
  engine::Node* text = text_.Get();
  if (text == nullptr) return;
  // The rectangle is the screen's, wherever the component's node sits.
  text->SetPosition(GetNode().DesignToLocal(RectCentreInDesign()));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "FPS %.1f", static_cast<double>(FPS));
  if (auto* label = Text()) label->SetText(buffer);
}

}  // namespace gb
