#pragma once
// The short tip: a text chip that rises and goes by itself. Several may be on screen at once.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace gb {

class CommTip {
 public:
  // Shows `Tip` (a text already in the player's language) in a chip from the template
  // "CommonTip" under `parent`, drawn above its siblings; it rises from (0, -100) to (0, 200) in
  // 0.5 s and is removed 1 s after it appeared. Null when there is no parent or template.
  static engine::Node* ShowPanel(std::string_view Tip, engine::Node* parent);
  static constexpr std::string_view kTemplate = "BuildOut/Common/Templates/CommonTip";
};

}  // namespace gb
