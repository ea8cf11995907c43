/*
 * Turns the JSON entry of each built-in component into calls on the component itself. Each builder
 * wraps the entry in a TemplateFields reader, fetches or adds the node's component, and calls a
 * setter only for fields that came back with a value, so an override entry leaves unnamed settings
 * alone. The reader reports unread keys when it goes away, so a builder has to ask for every key
 * it accepts. Toggle groups are the exception to this immediate work: they are looked up after the
 * whole tree exists.
 */
#include "engine/scene/TemplateBuiltins.h"

#include "engine/scene/Button.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/DragArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/TouchBlocker.h"

namespace engine {
namespace {

// Shared by the builders of touch components; an absent or malformed field leaves the handler's
// current setting.
void ReadPassThrough(TemplateFields& f, TouchHandler& handler) {
  if (auto pass = f.Bool("passThrough")) handler.SetPassThrough(*pass);
}

// "focus": how the keyboard's ring treats the node ("first" for a panel's safe choice,
// "notFirst" for a purchase or a spend, "skip").
void ReadFocusRole(TemplateFields& f, TouchHandler& handler) {
  if (auto role = f.Choice<FocusRole>("focus", {{"normal", FocusRole::Normal},
                                                {"first", FocusRole::First},
                                                {"notFirst", FocusRole::NotFirst},
                                                {"skip", FocusRole::Skip}}))
    handler.SetFocusRole(*role);
}

// Takes the sprite's current fill by value and changes just the named fields: {"amount": 0.5} over
// a horizontal fill stays horizontal. Returning nullopt tells the caller not to touch the sprite.
std::optional<FillStyle> ReadFill(TemplateFields& f, const Node& node, FillStyle fill) {
  const auto* raw = f.Raw("fill");
  if (!raw) return std::nullopt;
  // A second reader for the nested object, so unknown keys inside "fill" are reported as well,
  // under their own label.
  TemplateFields g(node, *raw, "Sprite fill");
  if (!raw->is_object()) {
    f.Error("fill", "expected {\"method\": ..., \"amount\": ...}");
    return std::nullopt;
  }
  if (auto m = g.Choice<FillMethod>("method", {{"none", FillMethod::None},
                                               {"horizontal", FillMethod::Horizontal},
                                               {"vertical", FillMethod::Vertical},
                                               {"radial360", FillMethod::Radial360}}))
    fill.method = *m;
  if (auto a = g.Number("amount")) fill.amount = *a;
  if (auto o = g.Integer("origin")) fill.origin = *o;
  if (auto c = g.Bool("clockwise")) fill.clockwise = *c;
  return fill;
}

void BuildSprite(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "Sprite");
  auto& sprite = node.GetOrAdd<Sprite>();
  if (auto name = f.String("sprite")) sprite.SetTexture(SpriteStorePath(*name));
  if (auto c = f.Colour("color")) sprite.SetColor(*c);
  // Both keys are read before the test, so "flipY" counts as read even when "flipX" is present.
  // SetFlip takes the two together, hence the missing one is filled from the sprite: {"flipX":
  // true} on a sprite flipped vertically gives both flips.
  auto fx = f.Bool("flipX"), fy = f.Bool("flipY");
  if (fx || fy) sprite.SetFlip(fx.value_or(sprite.FlipX()), fy.value_or(sprite.FlipY()));
  if (auto fill = ReadFill(f, node, sprite.Fill())) sprite.SetFill(*fill);
}

void BuildLabel(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "Label");
  auto& label = node.GetOrAdd<Label>();
  if (auto t = f.String("text")) label.SetText(*t);
  if (auto s = f.Number("size")) label.SetFontSize(*s);
  if (auto c = f.Colour("color")) label.SetColor(*c);
  if (auto b = f.Bool("bold")) label.SetBold(*b);
  if (auto w = f.Bool("wrap")) label.SetWrap(*w);
  if (auto l = f.String("language")) label.SetLanguage(*l);
  if (auto a = f.Choice<TextAlign>(
          "align",
          {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}))
    label.SetAlign(*a);
  // Line spacing is set through the whole style, so the current style is copied first to keep its
  // other values, including those set just above.
  if (auto ls = f.Number("lineSpacing")) {
    TextStyle style = label.Style();
    style.lineSpacing = *ls;
    label.SetStyle(style);
  }
}

void BuildRoundedRect(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "RoundedRect");
  auto& rect = node.GetOrAdd<RoundedRect>();
  if (auto c = f.Colour("color")) rect.SetColor(*c);
  if (auto r = f.Number("radius")) rect.SetCornerRadius(*r);
}

void BuildButton(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "Button");
  auto& button = node.GetOrAdd<Button>();
  if (auto i = f.Bool("interactable")) button.SetInteractable(*i);
  if (auto c = f.Colour("pressedColor")) button.pressedColor = *c;
  if (auto s = f.Number("pressedScale")) button.pressedScale = *s;
  ReadPassThrough(f, button);
  ReadFocusRole(f, button);
}

// Joins the nearest ancestor with a ToggleGroup ("group": true), or the nearest ancestor of that
// name with one ("group": "Languages"); ancestors may be built later, hence the deferral.
void JoinGroupLater(Toggle& toggle, Node& node, const nlohmann::json& group) {
  // An empty name stands for "group": true and matches whichever ancestor has a group.
  std::string name = group.is_string() ? group.get<std::string>() : std::string();
  // The deferred call may run after the node or its toggle is gone. The handle finds the node
  // again, and HasComponent compares the toggle's address before the captured reference is used.
  NodeHandle handle = node.Handle();
  RunWhenTemplateBuilt([handle, name, &toggle] {
    Node* self = handle.Get();
    if (!self || !self->HasComponent(&toggle)) return;
    // Starts at the parent, so a ToggleGroup on the toggle's own node is not considered. A node
    // with the right name but no group does not end the search; a higher one of that name can
    // still match.
    for (Node* up = self->Parent(); up; up = up->Parent()) {
      if (!name.empty() && up->Name() != name) continue;
      if (auto* g = up->Get<ToggleGroup>()) {
        toggle.SetGroup(g);
        return;
      }
    }
    ReportTemplateError(*self, "Toggle \"group\": no ancestor " +
                                   (name.empty() ? std::string() : "\"" + name + "\" ") +
                                   "with a ToggleGroup");
  });
}

void BuildToggle(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "Toggle");
  auto& toggle = node.GetOrAdd<Toggle>();
  // Passes false for notify, so setting the initial state does not call this toggle's onChanged.
  // The group is joined later, and joining while on turns the others off; of several toggles
  // marked on, the last to join stays on.
  if (auto on = f.Bool("isOn")) toggle.SetIsOn(*on, false);
  if (auto i = f.Bool("interactable")) toggle.SetInteractable(*i);
  if (const auto* g = f.Raw("group")) {
    // A plain false is accepted and does nothing: it does not remove the toggle from a group it
    // already has. Numbers, objects and the like are reported.
    if (g->is_string() || (g->is_boolean() && g->get<bool>()))
      JoinGroupLater(toggle, node, *g);
    else if (!g->is_boolean())
      f.Error("group", "expected true or an ancestor's name");
  }
  ReadPassThrough(f, toggle);
  ReadFocusRole(f, toggle);
}

void BuildToggleGroup(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "ToggleGroup");
  auto& group = node.GetOrAdd<ToggleGroup>();
  if (auto a = f.Bool("allowSwitchOff")) group.allowSwitchOff = *a;
}

// For touch components whose only template field is "passThrough"; `what` is the label used in
// error lines.
template <typename T>
void BuildPlainTouch(Node& node, const nlohmann::json& entry, const char* what) {
  TemplateFields f(node, entry, what);
  ReadPassThrough(f, node.GetOrAdd<T>());
}

void BuildCamera(Node& node, const nlohmann::json& entry) {
  TemplateFields f(node, entry, "Camera2D");
  auto& camera = node.GetOrAdd<Camera2D>();
  if (auto s = f.Number("orthographicSize")) camera.SetOrthographicSize(*s);
}

}  // namespace

// Only the first slash separates the module, so "Tetris/Board/Cell" becomes
// "BuildOut/Tetris/Sprites/Board/Cell". A name without a slash is returned unchanged.
std::string SpriteStorePath(const std::string& name) {
  if (name.empty() || name.starts_with("BuildOut/")) return name;
  auto slash = name.find('/');
  if (slash == std::string::npos) return name;
  return "BuildOut/" + name.substr(0, slash) + "/Sprites/" + name.substr(slash + 1);
}

// The names given here are what a template writes as "type". The two lambdas supply the extra
// label argument that BuildPlainTouch needs and a ComponentBuilder has no place for.
void RegisterBuiltinComponentTypes(const std::function<void(std::string, ComponentBuilder)>& add) {
  add("Sprite", BuildSprite);
  add("Label", BuildLabel);
  add("RoundedRect", BuildRoundedRect);
  add("Button", BuildButton);
  add("Toggle", BuildToggle);
  add("ToggleGroup", BuildToggleGroup);
  add("DragArea",
      [](Node& n, const nlohmann::json& e) { BuildPlainTouch<DragArea>(n, e, "DragArea"); });
  add("TouchBlocker", [](Node& n, const nlohmann::json& e) {
    BuildPlainTouch<TouchBlocker>(n, e, "TouchBlocker");
  });
  add("Camera2D", BuildCamera);
}

}  // namespace engine
