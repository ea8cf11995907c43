/*
 * Binds a translation key to a label and keeps the label's text current. The registered factory
 * reads the key from a template entry and creates or updates the component. Enabling refreshes the
 * label and subscribes to the language event, whose handler refreshes again; disabling
 * unsubscribes.
 */
#include "ui/localisation/TransTxt.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateFields.h"
#include "ui/localisation/StringDefs.h"

namespace gb {
namespace {

// Depth first in sibling order, the node's own label first.
engine::Label* FirstLabelIn(engine::Node& node) {
  if (auto* label = node.Get<engine::Label>()) return label;
  for (const auto& child : node.Children()) {
    if (auto* label = FirstLabelIn(*child)) return label;
  }
  return nullptr;
}

// Nullopt means either no "transKey" or an unusable one. The second case is reported here, so the
// caller reports only the first.
std::optional<TransKey> KeyFromEntry(engine::Node& node, engine::TemplateFields& fields) {
  const nlohmann::json* raw = fields.Raw("transKey");
  if (raw == nullptr) return std::nullopt;
  std::optional<TransKey> key;
  if (raw->is_string()) {
    key = TransTxt::KeyNamed(raw->get<std::string>());
  } else if (raw->is_number_integer()) {
    const auto number = raw->get<long long>();
    // The range is checked before the cast: 69 is BestTime, while 70 and -1 are refused.
    if (number >= 0 && number < static_cast<long long>(kTransKeyCount)) {
      key = static_cast<TransKey>(number);
    }
  }
  if (!key) engine::ReportTemplateError(node, "TransTxt: transKey " + raw->dump() + " is no key");
  return key;
}

}  // namespace

void TransTxt::Describe(nlohmann::json& entry) const {
  // Written as a name, which KeyFromEntry reads back through KeyNamed.
  entry["transKey"] = std::string(TransKeyName(transKey));
}

void TransTxt::SetTransKey(TransKey key) {
  transKey = key;
  // An inactive text only stores the key; OnEnable shows it later.
  if (IsActive()) Refresh();
}

void TransTxt::Refresh() {
  engine::Label* label = FirstLabelIn(GetNode());
  if (label == nullptr) return;
  label->SetLanguage(StringDefs::CurrentLanguage());
  label->SetText(StringDefs::GetString(TransKeyName(transKey)));
}

void TransTxt::OnEnable() {
  Refresh();
  // The flag keeps one registration per component, so a repeated enable refreshes without
  // subscribing twice.
  if (listening_) return;
  EventManager::Inst().AddEvent(EventDefs::EventUpdateLanguage, this, &TransTxt::OnUpdateLanguage);
  listening_ = true;
}

void TransTxt::OnDisable() {
  if (!listening_) return;
  EventManager::Inst().RemoveEvent(EventDefs::EventUpdateLanguage, this,
                                   &TransTxt::OnUpdateLanguage);
  listening_ = false;
}

void TransTxt::OnUpdateLanguage() {
  Refresh();
}

std::optional<TransKey> TransTxt::KeyNamed(std::string_view name) {
  // The scan relies on the key numbers running from 0 to kTransKeyCount - 1 without gaps.
  for (std::size_t i = 0; i < kTransKeyCount; ++i) {
    const auto key = static_cast<TransKey>(i);
    if (TransKeyName(key) == name) return key;
  }
  return std::nullopt;
}

void TransTxt::RegisterComponentType() {
  engine::RegisterComponentType("TransTxt", [](engine::Node& node, const nlohmann::json& entry) {
    engine::TemplateFields fields(node, entry, "TransTxt");
    const std::optional<TransKey> key = KeyFromEntry(node, fields);
    auto* text = node.Get<TransTxt>();
    // A node that already has the component gets the new key instead of a second component. If the
    // entry gives no usable key, an existing component keeps the one it has.
    if (key && text != nullptr) {
      text->SetTransKey(*key);
    } else if (key) {
      node.Add<TransTxt>(*key);
    } else if (text == nullptr && !fields.Has("transKey")) {
      // Without a key the label keeps the text the template wrote.
      engine::ReportTemplateError(node, "TransTxt: no transKey");
    }
  });
}

}  // namespace gb
