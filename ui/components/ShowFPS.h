#pragma once
// A frame-rate readout for development: counts frames and, whenever UpdateInterval seconds have
// passed since the last measurement, sets FPS to frames / seconds and counts again. Shown as white
// text, size 40, in the screen rectangle x 500, y 10, 200 x 60 (from the top-left corner), on a
// child node it makes.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/NodeHandle.h"

namespace engine {
class Label;
}

namespace gb {

class ShowFPS : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ShowFPS"; }
  void Describe(nlohmann::json& entry) const override;

  float UpdateInterval = 0.5f;  // seconds
  double LastInterval = 0;      // clock reading of the last measurement
  int Frames = 0;
  float FPS = 0;

  engine::Label* Text() const;

 protected:
  void OnAdded() override;
  void Update(double dt) override;

 private:
  void Show();

  double clock_ = 0;  // seconds of frames seen
  engine::NodeHandle text_;
};

}  // namespace gb
