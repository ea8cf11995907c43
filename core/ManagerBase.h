#pragma once
// The singleton base of the attribute-driven managers: T is the manager, A the attribute that
// marks the classes it keeps. A manager registers itself right after its definition:
//
//   class EventManager : public ManagerBase<EventManager, EventAttribute> { ... };
//   GB_REGISTER_CLASS(EventManager);
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ClassData.h"
#include "core/ClassInfo.h"
#include "core/IManager.h"
#include "core/ManagerAttribute.h"

namespace gb {

template <class T, class A>
class ManagerBase : public IManager {
  static_assert(std::is_base_of_v<ManagerAttribute, A>,
                "A manager's attribute is a ManagerAttribute");

 public:
  using ManagerBaseType = ManagerBase;
  using ManagedClass = T;
  using AttributeType = A;

  // Created on first access, then the same object for the life of the process.
  static T& Inst() {
    if (t == nullptr) t = new T();
    return *t;
  }

  std::shared_ptr<void> CreateInstance(std::string_view typeName,
                                       const ManagerArgs& args) override {
    const ClassData* data = GetMgrClassData(typeName);
    if (data == nullptr || data->Type == nullptr || !data->Type->Create) return nullptr;
    return data->Type->Create(args);
  }

  // The typed form: nullptr unless the registered class is exactly U.
  template <class U>
  std::shared_ptr<U> CreateInstanceAs(std::string_view typeName, const ManagerArgs& args = {}) {
    const ClassData* data = GetMgrClassData(typeName);
    if (data == nullptr || data->Type == nullptr || data->Type->Id != typeid(U)) return nullptr;
    return std::static_pointer_cast<U>(CreateInstance(typeName, args));
  }

  const ClassData* GetMgrClassData(std::string_view typeName) const override {
    auto it = ClassDataMap.find(typeName);
    return it == ClassDataMap.end() ? nullptr : &it->second;
  }

  // Only attributes declared on the class itself count, never those of its bases.
  void CheckType(const ClassInfo& type) override {
    for (const auto& attribute : type.Attributes) {
      if (dynamic_cast<const A*>(attribute.get()) != nullptr) {
        SaveAttribute(attribute, type);
        return;
      }
    }
  }

  void Init(const ManagerArgs& /*args*/) override {}

  std::string Name;
  std::map<std::string, ClassData, std::less<>> ClassDataMap;

 protected:
  ManagerBase() = default;

 private:
  // A later class with the same tag replaces the earlier one.
  void SaveAttribute(const std::shared_ptr<const ManagerAttribute>& attribute,
                     const ClassInfo& type) {
    ClassDataMap.insert_or_assign(attribute->Tag, ClassData{attribute, &type});
  }

  inline static T* t = nullptr;
};

}  // namespace gb
