#pragma once
// Lays texts out as the renderer does, with the real fonts, in the boxes of the labels that show
// them, and collects what goes wrong: a text that overflows its box, is clipped by the screen
// edge, runs under a sibling drawn beside it (a badge, an icon), breaks inside a word or breaks a
// short word that a smaller size would keep on one line, or shrinks past the floor. Used by the
// layout checks of the shell's and the games' screens in every language.
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/DrawList.h"
#include "engine/sdl/TextRenderer.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace gbtest {

struct TextFinding {
  std::string where;  // screen or template, and the label's path
  std::string language;
  std::string text;
  std::string problem;
};

// A node drawn over a label's place (a badge): the label's text must not run under it.
struct Neighbour {
  std::string name;
  engine::Vec2 low, high;  // design units, in the label's tree
};

// A label's box: its style, its size and, when its tree is a full screen, where it is on it.
struct PlacedLabel {
  std::string where;
  engine::TextStyle style;            // the label's own; text and language are set per case
  engine::Vec2 box;                   // design units
  float scale = 1;                    // pixels per design unit (world-space labels are small)
  bool onScreen = false;              // the tree is a full screen: low and high are on the screen
  bool placed = false;                // low and high are known (in the tree's own units otherwise)
  engine::Vec2 low, high;             // the box, design units
  std::vector<Neighbour> neighbours;  // its siblings drawn after it
};

class TextFitCheck {
 public:
  void Check(const PlacedLabel& at, const std::string& language, const std::string& utf8);
  // Each active label under `root` with the text it shows now.
  void CheckShown(engine::Node& root, const std::string& screen, const std::string& language);

  static PlacedLabel PlaceOf(const engine::Node& node, const engine::Label& label,
                             std::string where, bool fullScreen);
  static std::string PathOf(const engine::Node& node, const engine::Node& root);

  bool Clean() const { return findings_.empty(); }
  int Checked() const { return checked_; }
  // The findings, one line each, after a count per language.
  std::string Table() const;

 private:
  engine::TextRenderer renderer_{nullptr};
  std::vector<TextFinding> findings_;
  std::set<std::string> seen_;
  int checked_ = 0;
};

}  // namespace gbtest
