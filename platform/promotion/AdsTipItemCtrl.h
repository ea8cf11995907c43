#pragma once
// One line of the ad-removal offer: something the purchase removes, or something that stays free.
#include <string>

#include "engine/scene/Label.h"
#include "ui/manager/UIItem.h"

namespace gb {

struct AdsTipData {
  bool IsRemove = false;
  std::string Content;
};

class AdsTipItemCtrl : public UIItem {
 public:
  // The unit's registry path and its template within the "Common" module.
  static constexpr std::string_view kPath = "UI/AdsTipItem";
  // Shows Content in the removed column (TxtRemove) or the free column (TxtFree), making that
  // column visible.
  void Init(const AdsTipData& data);
  const ComponentPathTable* ComponentPaths() const override;

 private:
  engine::Node* removeColumn = nullptr;
  engine::Node* freeColumn = nullptr;
  engine::Label* TxtRemove = nullptr;
  engine::Label* TxtFree = nullptr;
};
GB_REGISTER_CLASS(AdsTipItemCtrl, ::gb::UIAttribute("Common", std::string(AdsTipItemCtrl::kPath)));

}  // namespace gb
