/*
 * Takes a UI unit from template to bound instance. LoadRes supplies the node tree, Prepare hides
 * and names it, and Place hands it to a parent, records it in the unit and fills the unit's bound
 * fields. Prepare has to come before Place, which copies the root's name into UIName.
 */
#include "ui/manager/UIHelper.h"

#include <exception>
#include <string>
#include <utility>

#include "core/LogDebug.h"
#include "engine/scene/DestroyQueue.h"
#include "resources/ResourceManager.h"

namespace gb {

std::unique_ptr<engine::Node> UIHelper::LoadRes(std::string_view tag, std::string_view moduleName,
                                                std::string_view assetPath) {
  if (moduleName.empty() || assetPath.empty()) {
    LogDebug::LogError(tag, "同步加载UI预制失败,模块名字或者路径为空,模块名字:" +
                                std::string(moduleName) + ",资源路径:" + std::string(assetPath));
    return nullptr;
  }
  return ResourceManager::LoadTemplate(moduleName, assetPath);
}

void UIHelper::Prepare(engine::Node& instance, std::string_view uiName) {
  // Hidden before it is placed, so attaching it to an active parent does not show it yet.
  instance.SetActive(false);
  instance.SetName(std::string(uiName));
}

bool UIHelper::Place(UIBase& unit, std::unique_ptr<engine::Node> instance, gb::UIType uiType,
                     std::string_view tag, std::string_view moduleName, std::string_view assetPath,
                     engine::Node* parentAnchor) {
  // The raw pointer is taken first because the move below empties the owning one.
  engine::Node* root = instance.get();
  if (parentAnchor != nullptr && !parentAnchor->IsDestroyed()) {
    // The local placement is kept as the template set it.
    parentAnchor->AddChild(std::move(instance));
  }
  // Still owning the instance means there was no live parent to take it. It is queued for
  // destruction and the unit's fields stay unset.
  if (instance) {
    LogDebug::LogError(
        tag, "LoadUI 异常:" + std::string(moduleName) + ",资源路径:" + std::string(assetPath));
    engine::DestroyLater(std::move(instance));
    return false;
  }
  unit.UIName = root->Name();
  unit.Transform = root;
  unit.UIType = uiType;
  // Binding comes last because it searches from Transform. Its failures are logged and do not
  // change the result.
  AutoSetComponentPath(tag, unit);
  return true;
}

void UIHelper::AutoSetComponentPath(std::string_view tag, UIBase& ui) {
  const ComponentPathTable* table = ui.ComponentPaths();
  if (table == nullptr) return;
  engine::Node& root = ui.Transform != nullptr ? *ui.Transform : ui.GetNode();
  // A throw ends the remaining bindings but does not leave this method; fields already filled keep
  // their values.
  try {
    for (const ComponentPathTable::Entry& field : table->Entries()) {
      engine::Node* node = root.Find(field.Path);
      if (node == nullptr) {
        LogDebug::LogError(tag, "自动设置节点失败：" + table->ClassName() + " - " + field.Path);
        // A missing node leaves its field as it was, whereas a missing component below stores null
        // or passes null to the setter.
        continue;
      }
      if (!field.Assign(ui, *node)) {
        LogDebug::LogError(tag,
                           "节点没有对应组件：type【" + field.FieldKind + "】 - " + field.Path);
      }
    }
  } catch (const std::exception& failure) {
    LogDebug::LogError(tag, std::string("异常信息：") + failure.what());
  }
}

}  // namespace gb
