/*
 * Fills one line of the offer by choosing the label and column that match IsRemove.
 */
#include "platform/promotion/AdsTipItemCtrl.h"

#include "engine/scene/Label.h"
#include "ui/localisation/StringDefs.h"

namespace gb {

const ComponentPathTable* AdsTipItemCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<AdsTipItemCtrl>({
      {&AdsTipItemCtrl::removeColumn, "Remove"},
      {&AdsTipItemCtrl::freeColumn, "Free"},
      {&AdsTipItemCtrl::TxtRemove, "Remove/TxtRemove"},
      {&AdsTipItemCtrl::TxtFree, "Free/TxtFree"},
  });
  return &table;
}

void AdsTipItemCtrl::Init(const AdsTipData& data) {
  engine::Label* text = data.IsRemove ? TxtRemove : TxtFree;
  engine::Node* column = data.IsRemove ? removeColumn : freeColumn;
  // Label and column are checked separately, so a template lacking one still shows the other. The
  // language goes in with the text because a label's font depends on it.
  if (text != nullptr) {
    text->SetLanguage(StringDefs::CurrentLanguage());
    text->SetText(data.Content);
  }
  if (column != nullptr) column->SetActive(true);
}

}  // namespace gb
