#pragma once
// One step of the number-merge or sliding-tile tutorial, as the guide panel places it. Positions
// are design units (750 x 1334, origin at the centre, y up); the panel's depth is always 0.
#include <string>

#include "engine/base/Geometry.h"

namespace gb {

struct GuideConfigInfo {
  int GuideStep = 0;
  engine::Vec2 RectPos;  // centre of the highlight frame
  float Width = 0;       // the frame is drawn at scale (Width / 100, Height / 100)
  float Height = 0;
  std::string TxtString;  // a StringKey, or empty when the step shows no tip
  engine::Vec2 TxtPos;
  engine::Vec2 FingerPos;
  bool FingerMove = false;  // the finger glides from FingerPos to FingerEndPos
  engine::Vec2 FingerEndPos;
  float FingerScale = 0;  // 1 when the step has a finger but names no scale

  friend bool operator==(const GuideConfigInfo&, const GuideConfigInfo&) = default;
};

}  // namespace gb
