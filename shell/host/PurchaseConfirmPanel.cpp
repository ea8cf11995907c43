/*
 * Asks the player to confirm a purchase and turns the choice into a single callback. Show puts the
 * panel on a new node and hands it the offer and both callbacks; OnOpen builds the sheet from the
 * offer. The two buttons and ClosePanel end in Answer, which takes the first choice, destroys the
 * node and then runs the matching callback.
 */
#include "shell/host/PurchaseConfirmPanel.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchBlocker.h"
#include "resources/SoundManager.h"
#include "shell/ShellLook.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

// Thresholds are tested from the highest down, so the first match wins: 14400 coins give
// CoinPile3, 14399 fall through to CoinPile2.
const char* PileFor(int coins) {
  if (coins >= 25000) return "CoinPile4";
  if (coins >= 14400) return "CoinPile3";
  if (coins >= 4400) return "CoinPile2";
  return "CoinPile1";
}

// Returns the node so the caller can fetch the engine::Button from it and set a focus role.
engine::Node& AddTextButton(engine::Node& parent, std::string name, engine::Vec2 pos,
                            engine::Color face, engine::Color ink, std::string_view key,
                            std::function<void()> onClick) {
  engine::Node& button = look::AddRaised(parent, std::move(name), pos, {250, 96}, face, 28);
  auto& label = look::AddLabel(button, "Label", {0, 0}, {230, 88}, 34, ink, true);
  look::SetKeyText(label, key);
  look::MakeButton(button, std::move(onClick));
  return button;
}

}  // namespace

PurchaseConfirmPanel::PurchaseConfirmPanel(ProductOffer product, std::function<void()> onYes,
                                           std::function<void()> onNo)
    : product_(std::move(product)), onYes_(std::move(onYes)), onNo_(std::move(onNo)) {}

PurchaseConfirmPanel* PurchaseConfirmPanel::Show(engine::Node& layer, const ProductOffer& product,
                                                 std::function<void()> onYes,
                                                 std::function<void()> onNo) {
  engine::Node* node = layer.CreateChild("HostPurchase");
  node->SetSize({750, 1334});
  node->SetDrawingOrder(5000);
  return &node->Add<PurchaseConfirmPanel>(product, std::move(onYes), std::move(onNo));
}

void PurchaseConfirmPanel::OnOpen() {
  engine::Node& root = GetNode();
  engine::Node& mask = look::AddRect(root, "Mask", {0, 0}, {750, 1334}, {12, 14, 24, 170}, 0);
  mask.Add<engine::TouchBlocker>();
  engine::Node& content = *root.CreateChild("Content");
  // The host's sheet rises from the bottom edge, as store sheets do.
  engine::Node& sheet = look::AddRaised(content, "Sheet", {0, -390}, {720, 520}, look::kPanel, 40);
  look::AddRect(sheet, "Grip", {0, 230}, {90, 10}, {184, 190, 230, 255}, 5);
  auto& title = look::AddLabel(sheet, "Title", {0, 170}, {640, 70}, 40, look::kInk, true);
  // An offer without coins is shown as ad removal, with the crown as its picture and the product
  // id where the amount would stand.
  const bool coins = product_.coins > 0;
  look::SetKeyText(title, coins ? StringKey::ShopTitle : StringKey::RemoveAdsTitle);
  look::AddSprite(sheet, "Product", {-190, 40}, {150, 140},
                  coins ? PileFor(product_.coins) : "Crown");
  auto& amount = look::AddLabel(sheet, "Amount", {60, 70}, {360, 80}, 52, look::kInk, true);
  look::SetPlainText(amount, coins ? std::to_string(product_.coins) : product_.id);
  amount.SetAlign(engine::TextAlign::Left);
  auto& price = look::AddLabel(sheet, "Price", {60, 0}, {360, 60}, 36, look::kSecondary, true);
  look::SetPlainText(price, product_.price);
  price.SetAlign(engine::TextAlign::Left);
  // Cancel has the First focus role and Buy has NotFirst, so keyboard focus favours the choice
  // that spends nothing.
  AddTextButton(sheet, "Cancel", {-150, -160}, look::kSecondary, look::kWhite, StringKey::Cancel,
                [this] { Answer(false); })
      .Get<engine::Button>()
      ->SetFocusRole(engine::FocusRole::First);
  AddTextButton(sheet, "Buy", {150, -160}, look::kPrimary, look::kPrimaryInk, StringKey::Buy,
                [this] { Answer(true); })
      .Get<engine::Button>()
      ->SetFocusRole(engine::FocusRole::NotFirst);
}

void PurchaseConfirmPanel::Answer(bool yes) {
  // A second click, or a close after a choice, stops here, so at most one callback runs.
  if (answered_) return;
  answered_ = true;
  SoundManager::Inst().PlayButton();
  // Moved into a local because the members belong to a panel that Destroy ends; after that call
  // only the local is used. An empty callback is skipped.
  auto answer = yes ? std::move(onYes_) : std::move(onNo_);
  GetNode().Destroy();
  if (answer) answer();
}

}  // namespace gb
