#pragma once
#include <string_view>

namespace gb {

// How a unit is shown: a page fills the screen (one at a time), windows stack above it, widgets
// float above the windows, and items are pieces placed under a node their owner chooses.
enum class UIType { Page = 0, Window = 1, Widget = 2, Item = 3 };

constexpr std::string_view UITypeName(UIType type) {
  switch (type) {
    case UIType::Page:
      return "Page";
    case UIType::Window:
      return "Window";
    case UIType::Widget:
      return "Widget";
    case UIType::Item:
      return "Item";
  }
  return "Page";
}

}  // namespace gb
