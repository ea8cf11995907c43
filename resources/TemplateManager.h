#pragma once
// The plain loader of the shared panels: a component the home screen places on a node it keeps
// across scene changes. Inst is the live one, null before it is placed and after it is gone.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace gb {

class TemplateManager : public engine::Component {
 public:
  ~TemplateManager() override;

  static TemplateManager* Inst() { return inst_; }

  std::string_view TypeName() const override { return "TemplateManager"; }

  // A new tree from the template at `Path` (a store path such as TemplatePath::ShopPanel); null,
  // with an error line, when there is none.
  std::unique_ptr<engine::Node> SpawnTemplate(std::string_view Path) const;

 protected:
  void OnAdded() override;
  void OnDestroy() override;

 private:
  static TemplateManager* inst_;
};

}  // namespace gb
