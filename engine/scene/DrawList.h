#pragma once
// The recorded frame: what the node tree asks to be drawn, in drawing order. The SDL backend plays
// it back; tests inspect it instead of pixels. Every coordinate is in design space.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct FillStyle {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;    // 0..1 of the picture that is drawn
  int origin = 0;         // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top;
                          // Radial360: 0 bottom, 1 right, 2 top, 3 left
  bool clockwise = true;  // Radial360 only
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string utf8;
  std::string language = "EN";  // picks the font family (CJK glyph forms follow the language)
  float size = 32;              // design units
  bool bold = false;
  TextAlign align = TextAlign::Center;
  bool wrap = false;  // wrap inside the box width
  float lineSpacing = 1.0f;
  // The box the text is fitted into, in design units (shrunk, then wrapped; see engine/text
  // TextFit); zero: no limit. A label records its node's box here.
  Vec2 box;
};

// A corner of a Triangles command: a point in the node's local units and its colour.
struct ColoredVertex {
  Vec2 position;
  Color color;
};

struct DrawCommand {
  enum class Kind { Sprite, Text, Rect, Triangles };
  Kind kind = Kind::Rect;

  // The node's world transform and local box: the box spans [-pivot*size, (1-pivot)*size].
  Affine transform;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  Color color;           // tint (sprite), colour (text, rect)
  float opacity = 1.0f;  // product of the node's and all its parents' opacities
  bool grey = false;     // drawn desaturated
  bool flipX = false, flipY = false;

  std::string texture;     // Sprite: resource path of the picture (SVG or PNG)
  FillStyle fill;          // Sprite: partial drawing for bars and rings
  float cornerRadius = 0;  // Rect: rounded corners in design units
  TextStyle text;          // Text
  // Triangles: three vertices per triangle, drawn in list order (later ones cover earlier ones),
  // untextured, each corner in its own colour times the command's opacity.
  std::vector<ColoredVertex> triangles;

  std::optional<Rect> clip;  // design-space clip rectangle (scroll views, paged lists)
};

using DrawList = std::vector<DrawCommand>;

}  // namespace engine
