// Template builders of the animation components (see ComponentTemplateTypes.h).
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateFields.h"
#include "ui/components/AnimeControl.h"
#include "ui/components/ComponentTemplateTypes.h"
#include "ui/components/TemplateLinks.h"
#include "ui/components/UIAnimation.h"
#include "ui/components/UIAnimationBreath.h"
#include "ui/components/UIAnimationFade.h"

namespace gb {
namespace {

// A member's name, or its number as stored by older scene data.
template <typename E>
std::optional<E> ReadEnum(engine::TemplateFields& f, std::string_view key, int count,
                          std::optional<E> (*named)(std::string_view)) {
  // A missing value returns without an error, so the caller keeps what the component already has;
  // only a value that is present but wrong is reported.
  const nlohmann::json* raw = f.Raw(key);
  if (raw == nullptr) return std::nullopt;
  if (raw->is_string()) {
    // An unknown name does not return here but falls through to the shared error below, as does a
    // number out of range or a value of another JSON type.
    if (auto value = named(raw->get<std::string>())) return value;
  } else if (raw->is_number_integer()) {
    const auto n = raw->get<long long>();
    // Checked before the cast, because a cast would accept any number. With a count of 22, 0 to 21
    // pass, while -1 and 22 are reported.
    if (n >= 0 && n < count) return static_cast<E>(n);
  }
  f.Error(key, raw->dump() + " is no member");
  return std::nullopt;
}

// Reads pairs such as [[0, 0], [0.5, 1], [1, 1]]. Their order does not matter, since
// AnimationCurve sorts them.
std::optional<AnimationCurve> ReadCurve(engine::TemplateFields& f) {
  const nlohmann::json* raw = f.Raw("curve");
  if (raw == nullptr) return std::nullopt;
  std::vector<CurveKey> keys;
  if (raw->is_array()) {
    for (const auto& key : *raw) {
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
        // One bad key rejects the whole curve: emptying the list leads to the same error as an
        // empty array or a value that is no array, so a partly read curve is never used.
        keys.clear();
        break;
      }
      keys.push_back({key[0].get<float>(), key[1].get<float>()});
    }
  }
  if (keys.empty()) {
    f.Error("curve", "expected [[time, value], ...]");
    return std::nullopt;
  }
  return AnimationCurve(std::move(keys));
}

std::optional<Vector3> ReadVector3(engine::TemplateFields& f, std::string_view key) {
  const nlohmann::json* raw = f.Raw(key);
  if (raw == nullptr) return std::nullopt;
  // The shape is settled before any element is looked at, so the indexing at the end only touches
  // numbers that exist. A pair gets z = 0: [100, 50] becomes (100, 50, 0).
  const bool shaped = raw->is_array() && (raw->size() == 2 || raw->size() == 3);
  bool numbers = shaped;
  if (shaped)
    for (const auto& v : *raw) numbers = numbers && v.is_number();
  if (!numbers) {
    f.Error(key, "expected [x, y] or [x, y, z]");
    return std::nullopt;
  }
  return Vector3{(*raw)[0].get<float>(), (*raw)[1].get<float>(),
                 raw->size() == 3 ? (*raw)[2].get<float>() : 0.0f};
}

// Assigns only when the field yields a value, so otherwise the component's default, or a value set
// earlier, stays. ReadNumber keeps the same rule.
void ReadFlag(engine::TemplateFields& f, std::string_view key, bool& into) {
  if (auto v = f.Bool(key)) into = *v;
}

void ReadNumber(engine::TemplateFields& f, std::string_view key, float& into) {
  if (auto v = f.Number(key)) into = *v;
}

// GetOrAdd may hand back a component that is already on the node, and each field is written only
// if its read succeeds. An entry can therefore override a few settings and leave the others as
// they were.
void BuildUIAnimation(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "UIAnimation");
  auto& a = node.GetOrAdd<UIAnimation>();
  if (auto t =
          ReadEnum<AnimationType>(f, "choseAnimationType", kAnimationTypeCount, AnimationTypeNamed))
    a.ChoseAnimationType = *t;
  // The 6 is the number of play types, 0 to 5. A new one needs it raised, or its stored number is
  // reported as no member.
  if (auto p = ReadEnum<AnimationPlayType>(f, "playType", 6, AnimationPlayTypeNamed))
    a.PlayType = *p;
  ReadFlag(f, "isUseEase", a.IsUseEase);
  if (auto name = f.String("ease")) {
    if (auto ease = engine::EaseFromName(*name)) {
      a.Ease = *ease;
    } else {
      f.Error("ease", "\"" + *name + "\" is no ease");
    }
  }
  if (auto curve = ReadCurve(f)) a.Curve = *curve;
  ReadNumber(f, "animationDuration", a.AnimationDuration);
  ReadNumber(f, "delay", a.Delay);
  ReadNumber(f, "loopInterval", a.LoopInterval);
  ReadFlag(f, "isLoop", a.IsLoop);
  ReadFlag(f, "isWordSpace", a.IsWordSpace);
  ReadFlag(f, "isOutOfScreen", a.IsOutOfScreen);
  if (auto v = ReadVector3(f, "targetValue")) a.TargetValue = *v;
  ReadFlag(f, "isSnapping", a.IsSnapping);
  ReadFlag(f, "ignoreTimeScale", a.IgnoreTimeScale);
  ReadFlag(f, "autoKillOnDisable", a.AutoKillOnDisable);
  if (auto effect = f.String("effect")) a.Effect = *effect;
}

void BuildBreath(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "UIAnimationBreath");
  auto& b = node.GetOrAdd<UIAnimationBreath>();
  ReadNumber(f, "startValue", b.StartValue);
  ReadNumber(f, "endValue", b.EndValue);
  ReadNumber(f, "duration", b.Duration);
  ReadFlag(f, "isStartPlay", b.IsStartPlay);
}

// The entry only makes sure the component is there; no setting is read from it.
void BuildFade(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "UIAnimationFade");
  node.GetOrAdd<UIAnimationFade>();
}

void BuildAnimeControl(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "AnimeControl");
  auto& control = node.GetOrAdd<AnimeControl>();
  if (auto scene = f.String("sceneName")) control.sceneName = *scene;
  const nlohmann::json* buttons = f.Raw("buttons");
  // Without the key the present list stays, whereas a list that is given, even an empty one,
  // replaces it.
  if (buttons == nullptr) return;
  if (!buttons->is_array()) {
    f.Error("buttons", "expected a list of node paths");
    return;
  }
  control.m_srcObj.clear();
  // An entry that is no string is skipped before it takes a slot, so "A", 7, "B" fills slots 0 and
  // 1 and reports the 7.
  for (const auto& path : *buttons) {
    if (!path.is_string()) {
      f.Error("buttons", path.dump() + " is no node path");
      continue;
    }
    // Each keeps its place in the row even if found after a later one.
    const std::size_t slot = control.m_srcObj.size();
    control.m_srcObj.emplace_back();
    LinkWhenBuilt(node, "AnimeControl", path.get<std::string>(),
                  [&control, slot](engine::Node& self, engine::Node& button) {
                    // The link may be made later, when the control could have been removed or its
                    // list replaced by a shorter one. The component is looked up by address first,
                    // since control may be read only if the node still has it; then the slot is
                    // checked.
                    if (self.HasComponent(&control) && slot < control.m_srcObj.size())
                      control.m_srcObj[slot] = button.Handle();
                  });
  }
}

}  // namespace

void RegisterAnimationComponentTypes() {
  engine::RegisterComponentType("UIAnimation", BuildUIAnimation);
  engine::RegisterComponentType("UIAnimationBreath", BuildBreath);
  engine::RegisterComponentType("UIAnimationFade", BuildFade);
  engine::RegisterComponentType("AnimeControl", BuildAnimeControl);
}

}  // namespace gb
