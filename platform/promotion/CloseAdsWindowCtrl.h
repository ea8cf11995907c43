#pragma once
// The ad-removal offer: what the purchase removes, what stays free, and the buy button that asks
// the host. It closes by itself once the host confirms the purchase.
#include <functional>
#include <string_view>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "ui/manager/UIWindow.h"

namespace gb {

class CloseAdsWindowCtrl : public UIWindow {
 public:
  // The unit's registry path and its template within the "Common" module.
  static constexpr std::string_view kPath = "UI/CloseAdsWindow";
  using UIBase::Enable;
  // Opens the offer over the current screen; with isExistAnim it shrinks away towards the
  // window's TransTarget when closed. closeAction runs once it has closed.
  static CloseAdsWindowCtrl* Show(bool isExistAnim, std::function<void()> closeAction);

  void Init(bool isExistAnim, std::function<void()> closeAction);
  void Enable() override;
  void Disable() override;
  void OnBuyClick();
  void OnCloseClick();
  const ComponentPathTable* ComponentPaths() const override;

  bool isExistAnim = false;
  std::function<void()> closeAction;
  std::size_t LineCount() const { return lines_; }

 private:
  void FillTexts();
  void FillList(std::string_view key, bool isRemove, engine::Node* anchor);
  void OnBuySuccess();
  void Finish();
  engine::Node* content = nullptr;
  engine::Node* RemoveAnchor = nullptr;
  engine::Node* FreeAnchor = nullptr;
  engine::Node* TransTarget = nullptr;
  engine::Node* closeNode = nullptr;
  engine::Label* TitleText = nullptr;
  engine::Label* PriceText = nullptr;
  engine::Label* ContinueText = nullptr;
  engine::Label* BuyText = nullptr;
  engine::Button* BuyButton = nullptr;
  engine::Button* CloseButton = nullptr;
  bool filled_ = false;
  bool closing_ = false;
  std::size_t lines_ = 0;
};
GB_REGISTER_CLASS(CloseAdsWindowCtrl,
                  ::gb::UIAttribute("Common", std::string(CloseAdsWindowCtrl::kPath)));

}  // namespace gb
