#pragma once
// The coin shop: four products bought through the host; a granted purchase adds its coins to the
// purse and shows the coins-received panel. While open the board counts as covered.
#include <array>

#include "shell/ShellPanel.h"

namespace gb {

class ShopPanel : public ShellPanel {
 public:
  ShopPanel() { covers = true; }
  std::string_view TypeName() const override { return "ShopPanel"; }
  // Coins of products 0 to 3.
  static constexpr std::array<int, 4> RewardCoin = {2000, 4400, 14400, 25000};
  void OnBuyClick(int Index);
  // What a granted purchase of product `Index` does; it outlives the panel.
  static void GrantProduct(int Index);

 protected:
  void OnOpen() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateCoin();
};

}  // namespace gb
