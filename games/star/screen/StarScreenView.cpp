/*
 * Turns the calls of the star rules into changes on the screen. Stars go to the pieces, texts and
 * counters to the HUD, while flashes, offers and the crying effect become children of the pop
 * layer. Effects that must be ended by a later call are kept as node handles, which are asked for
 * their node before it is destroyed. Attach has to supply the manager first, or the prop and
 * revival offers do nothing. BoardCovered and CloseTopPanel read the same pop layer, so what is
 * put there also decides whether the board counts as covered.
 */
#include "games/star/screen/StarScreenView.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Action.h"
#include "games/star/rules/StarDefs.h"
#include "games/star/rules/StarManager.h"
#include "games/star/screen/RevivePanel.h"
#include "games/star/screen/StarLook.h"
#include "games/star/screen/StarParts.h"
#include "games/star/screen/StarPopPanel.h"
#include "resources/SoundManager.h"
#include "shell/GameServices.h"
#include "shell/ShellPanel.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

namespace tw = engine::tw;

// The new node is named after the last part of the path: "Board/Clip/Stars" gives "Stars". Without
// a slash, rfind returns npos, adding 1 wraps to 0, and the whole of "PopLayer" is kept.
engine::Node& Required(engine::Node& screen, std::string_view path) {
  if (engine::Node* node = screen.Find(path)) return *node;
  // A broken template still gives a playable screen: the piece is made empty where it belongs.
  engine::LogError("PopStar: the screen template has no " + std::string(path));
  return *screen.CreateChild(std::string(path.substr(path.rfind('/') + 1)));
}

// The handle lets the node be destroyed earlier by someone else; the call then finds nothing and
// does nothing.
void DestroyLater(engine::Node& node, double seconds) {
  const engine::NodeHandle h = node.Handle();
  engine::RunTween(node, tw::Sequence({tw::Delay(seconds), tw::Call([h] {
                                         if (engine::Node* n = h.Get()) n->Destroy();
                                       })}));
}

}  // namespace

// Members are initialised in the order the header declares them, so effects_ must stay declared
// before pieces_ and hud_, which both receive it.
StarScreenView::StarScreenView(engine::Node& screen, GameServices& shell)
    : screen_(screen),
      popLayer_(Required(screen, "PopLayer")),
      effects_(Required(screen, "EffectLayer")),
      shell_(shell),
      pieces_(Required(screen, "Board/Clip/Stars"), effects_),
      hud_(screen, effects_) {}

// The empty preview also switches off the chip that shows the group's size and worth.
void StarScreenView::BoardCleared() {
  pieces_.Clear();
  hud_.ClearTokens();
  GroupPreview({}, 0);
}

// The hammer's picture has no timer and ends here. The id is not compared, so the removal of any
// star takes it away.
void StarScreenView::StarRemoved(StarId id) {
  pieces_.Remove(id);
  if (engine::Node* blow = blow_.Get()) blow->Destroy();
  blow_ = {};
}

// With seconds at 0 the node stays until the caller ends it, as HammerBlow does. The sprite name
// is also the node's name, and BoardCovered recognises harmless effects by it.
engine::Node* StarScreenView::Flash(const char* sprite, engine::Vec2 at, engine::Vec2 size,
                                    double seconds) {
  engine::Node& node = *popLayer_.CreateChild(sprite);
  node.SetSize(size);
  node.SetPosition(at);
  node.Add<engine::Sprite>().SetTexture(std::string("BuildOut/PopStar/Sprites/") + sprite);
  if (seconds > 0) DestroyLater(node, seconds);
  return &node;
}

void StarScreenView::TargetReachedShown(bool shown, bool withEffect) {
  hud_.ShowTargetReached(shown);
  if (!withEffect) return;
  engine::Node* fx = Flash("Congrats", {0, 300}, {260, 110}, 1.2);
  fx->SetScale(0.3f);
  engine::RunTween(*fx, engine::ScaleTo(*fx, 1.3f, 0.4, engine::Ease::OutBack));
}

// One praise is shown at a time, and it stays until PraiseHidden. The number picks both text and
// size: effect 2 uses "StarPraise2" at 56 + 6 * 2 = 68. It lies in the effect layer, so it never
// counts as covering the board.
void StarScreenView::PraiseShown(int effect) {
  PraiseHidden();
  engine::Node& praise = *effects_.CreateChild("Praise" + std::to_string(effect));
  praise.SetPosition({0, -120});
  praise.SetSize({600, 120});
  auto& label = praise.Add<engine::Label>(StarText("StarPraise" + std::to_string(effect)),
                                          56.0f + 6.0f * static_cast<float>(effect),
                                          engine::Color{255, 230, 154, 255});
  label.SetBold(true);
  label.SetLanguage(StringDefs::CurrentLanguage());
  praise.SetScale(0.4f);
  engine::RunTween(praise, engine::ScaleTo(praise, 1.0f, 0.3, engine::Ease::OutBack));
  praise_ = praise.Handle();
}

void StarScreenView::PraiseHidden() {
  if (engine::Node* p = praise_.Get()) p->Destroy();
  praise_ = {};
}

// An empty group hides the chip and leaves its old text in place. The pieces are updated first, so
// the stars' preview works even without a chip in the template.
void StarScreenView::GroupPreview(const std::vector<StarId>& group, int worth) {
  pieces_.Preview(group);
  engine::Node* chip = screen_.Find("Board/Preview");
  if (chip == nullptr) return;
  chip->SetActive(!group.empty());
  if (!group.empty()) {
    if (engine::Label* l = StarLabelAt(*chip, "Label")) {
      l->SetText(std::to_string(group.size()) + " \xE2\x98\x85  +" + std::to_string(worth));
    }
  }
}

void StarScreenView::HammerTipShown(bool shown) {
  if (engine::Node* tip = screen_.Find("Middle/HammerTip")) tip->SetActive(shown);
}

void StarScreenView::ColorTipShown(bool shown) {
  if (engine::Node* tip = screen_.Find("Middle/ColorTip")) tip->SetActive(shown);
}

void StarScreenView::HammerBlow(StarId, StarCell cell) {
  if (engine::Node* old = blow_.Get()) old->Destroy();
  engine::Node* fx = Flash("Blow", star_look::getPositionByIndex(cell), {140, 140}, 0);
  fx->SetScale(0.4f);
  engine::RunTween(*fx, engine::ScaleTo(*fx, 1.0f, 0.25, engine::Ease::OutBack));
  blow_ = fx->Handle();
}

// Each colour's index names its button, "Color0" to "Color3". Symbols follow the stored switch
// here, because SetSymbols may have been called before these pictures were set.
void StarScreenView::ColorPickerShown(const std::array<StarColor, 4>& colors) {
  engine::Node* picker = screen_.Find("Middle/ColorPicker");
  if (picker == nullptr) return;
  picker->SetActive(true);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    engine::Node* button = picker->Find("Color" + std::to_string(i));
    if (button == nullptr) continue;
    if (engine::Node* star = button->Find("Star")) {
      star->Get<engine::Sprite>()->SetTexture(star_look::StarSprite(colors[i]));
    }
    if (engine::Node* symbol = button->Find("Symbol")) {
      symbol->Get<engine::Sprite>()->SetTexture(star_look::SymbolSprite(colors[i]));
      symbol->SetActive(symbols_);
    }
  }
}

void StarScreenView::ColorPickerHidden() {
  if (engine::Node* picker = screen_.Find("Middle/ColorPicker")) picker->SetActive(false);
}

// Growth ends at 0.5 seconds and the fade at 0.6, when the node is due to go. No handle is kept,
// so bursts on several cells can overlap.
void StarScreenView::RefreshEffect(StarCell cell) {
  engine::Node* fx = Flash("Burst", star_look::getPositionByIndex(cell), {120, 120}, 0.6);
  fx->SetScale(0.5f);
  engine::RunTween(*fx, tw::Parallel({engine::ScaleTo(*fx, 1.5f, 0.5, engine::Ease::OutQuad),
                                      engine::FadeTo(*fx, 0.0f, 0.6)}));
}

void StarScreenView::ShowPropOffer(StarPropType type) {
  if (manager_ != nullptr) StarPopPanel::Open(*manager_, shell_, popLayer_, type);
}

void StarScreenView::ShowTip(std::string_view textKey) {
  shell_.ShowTip(StarText(textKey), &popLayer_);
}

// Handles to nodes of this layer are reset with it; praise_ is left alone because its node belongs
// to the effect layer.
void StarScreenView::PopupsCleared() {
  for (const auto& child : popLayer_.Children()) child->Destroy();
  cry_ = {};
  blow_ = {};
}

void StarScreenView::ShowRevive() {
  if (manager_ != nullptr) RevivePanel::Open(*manager_, shell_, popLayer_, GameType::PopStar);
}

// An earlier figure is removed first, so there is never more than one. The bob rises 14 and
// returns in 0.5 seconds, four times, thus 2 seconds; the node itself remains until HideCry or
// PopupsCleared.
void StarScreenView::ShowCry() {
  HideCry();
  engine::Node* cry = SpawnStarTemplate("Cry", popLayer_);
  if (cry == nullptr) return;
  cry_ = cry->Handle();
  if (engine::Node* figure = cry->Find("Figure")) {
    const engine::Vec2 at = figure->Position();
    engine::RunTween(
        *figure, tw::Repeat(tw::Sequence({engine::MoveTo(*figure, at + engine::Vec2{0, 14}, 0.25,
                                                         engine::Ease::OutQuad),
                                          engine::MoveTo(*figure, at, 0.25, engine::Ease::InQuad)}),
                            4));
  }
}

void StarScreenView::HideCry() {
  if (engine::Node* cry = cry_.Get()) cry->Destroy();
  cry_ = {};
}

void StarScreenView::ShowFailPanel() {
  shell_.ShowFailPanel();
}

void StarScreenView::PlaySound(std::string_view name, std::string_view module) {
  SoundManager::Inst().PlaySound(module, name);
}

bool StarScreenView::BoardCovered() const {
  if (ShellPanel::OpenCount() > 0) return true;  // the box's panels: shop, settings, failure ...
  for (const auto& child : popLayer_.Children()) {
    if (!child->IsActiveSelf() || child->IsDestroyed()) continue;
    const std::string& name = child->Name();
    // These names don't block the board. A new effect made with Flash must be added here, or the
    // board counts as covered while it shows.
    if (name == "CommonTip" || name == "Congrats" || name == "Blow" || name == "Burst") continue;
    return true;
  }
  return false;
}

// At most one thing is closed per call, and true means something was. The pop layer is searched
// from its last child back, and children that are neither offer nor revival, such as tips, are
// passed over.
bool StarScreenView::CloseTopPanel() {
  if (ShellPanel::CloseTop()) return true;
  const auto& children = popLayer_.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->IsDestroyed()) continue;
    if (auto* offer = (*it)->Get<StarPopPanel>()) {
      // Going through the click handler gives the same sound and ending as the panel's own button.
      offer->OnCloseClick();
      return true;
    }
    if (auto* revive = (*it)->Get<RevivePanel>()) {
      revive->OnSkipClick();  // the only way on from the revival offer besides the advert
      return true;
    }
  }
  // An armed prop (and the colour picker with it) is put back, and its price returned.
  return manager_ != nullptr && manager_->DisarmProp();
}

// The flag serves pickers shown later, while the loop updates one that may be open now.
void StarScreenView::SetSymbols(bool shown) {
  symbols_ = shown;
  pieces_.SetSymbols(shown);
  if (engine::Node* picker = screen_.Find("Middle/ColorPicker")) {
    for (int i = 0; i < 4; ++i) {
      if (engine::Node* s = picker->Find("Color" + std::to_string(i) + "/Symbol")) {
        s->SetActive(shown);
      }
    }
  }
}

}  // namespace gb
