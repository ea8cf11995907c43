#pragma once
// The box's palette and the few builders the code-built screens share, so every screen draws its
// raised elements the same way: a darker copy as the shadow drawn first, then the shape.
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace gb::look {

inline constexpr engine::Color kBackgroundTop{43, 47, 99, 255};
inline constexpr engine::Color kBackgroundBottom{24, 27, 58, 255};
inline constexpr engine::Color kPanel{245, 246, 255, 255};
inline constexpr engine::Color kInk{42, 46, 82, 255};
inline constexpr engine::Color kPrimary{255, 184, 28, 255};
inline constexpr engine::Color kPrimaryInk{58, 42, 0, 255};
inline constexpr engine::Color kSecondary{91, 99, 217, 255};
inline constexpr engine::Color kDanger{255, 90, 110, 255};
inline constexpr engine::Color kWhite{255, 255, 255, 255};
inline constexpr engine::Color kSoftText{184, 190, 230, 255};
inline constexpr engine::Color kCoin{255, 201, 60, 255};
inline constexpr engine::Color kShadow{0, 0, 0, 72};
inline constexpr engine::Vec2 kShadowOffset{0, -8};

// Accents of the games, in the order of the home's buttons.
inline constexpr engine::Color kAccentBlock{255, 138, 61, 255};
inline constexpr engine::Color kAccentStar{255, 79, 139, 255};
inline constexpr engine::Color kAccentNumber{140, 108, 255, 255};
inline constexpr engine::Color kAccentMerge{245, 184, 46, 255};
inline constexpr engine::Color kAccentSliding{34, 196, 180, 255};
inline constexpr engine::Color kAccentJump{107, 214, 107, 255};

// "Coin" -> the store path of a picture of the home's art; "UI/coin" -> a shared icon.
std::string HomeSprite(std::string_view name);

engine::Node& AddRect(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                      engine::Color color, float radius);
// A rounded shape with its shadow: the shadow is the sibling drawn first.
engine::Node& AddRaised(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        engine::Color color, float radius);
engine::Node& AddSprite(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        std::string_view homeSprite);
engine::Label& AddLabel(engine::Node& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                        float fontSize, engine::Color color, bool bold = false);
// Shows the text of `key` in the current language (the language picks the font).
void SetKeyText(engine::Label& label, std::string_view key);
void SetPlainText(engine::Label& label, std::string text);
engine::Button& MakeButton(engine::Node& node, std::function<void()> onClick);

}  // namespace gb::look
