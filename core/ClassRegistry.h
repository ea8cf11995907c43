#pragma once
// The table of the box's classes in declaration order, which the launcher walks to find the
// managers and to register tagged classes with them. A class enters it by one line after its
// definition, in its header:
//
//   GB_REGISTER_CLASS(GamePageCtrl, ::gb::UIAttribute("Tetris", "UI/GamePage"));
//
// The registration is an inline variable, so every program that includes the header registers
// the class, and classes whose headers include each other register includer-last: a header that
// includes another's header registers after it. Managers rely on that for their discovery order.
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/ClassInfo.h"
#include "core/IManager.h"

namespace gb {

class ClassRegistry {
 public:
  // The program's table, filled before main by GB_REGISTER_CLASS.
  static ClassRegistry& Main();

  // Entries keep their address for the life of the registry.
  const ClassInfo& Add(ClassInfo info);
  const std::deque<ClassInfo>& Classes() const { return classes_; }

 private:
  std::deque<ClassInfo> classes_;
};

namespace detail {

// A manager is a class whose ManagerBase is over itself; a class derived from a manager is not.
template <class C, class = void>
struct IsDirectManager : std::false_type {};
template <class C>
struct IsDirectManager<C, std::void_t<typename C::ManagerBaseType>>
    : std::bool_constant<std::is_same_v<typename C::ManagerBaseType::ManagedClass, C>> {};

template <class C>
std::function<std::shared_ptr<void>(const ManagerArgs&)> FactoryFor() {
  constexpr bool fromArgs = std::is_constructible_v<C, const ManagerArgs&>;
  constexpr bool fromNothing = std::is_default_constructible_v<C>;
  if constexpr (fromArgs || fromNothing) {
    return [](const ManagerArgs& args) -> std::shared_ptr<void> {
      if constexpr (fromArgs) {
        if (!args.empty() || !fromNothing) return std::make_shared<C>(args);
      }
      if constexpr (fromNothing) return std::make_shared<C>();
      return nullptr;
    };
  }
  return {};
}

}  // namespace detail

template <class C, class... Attributes>
ClassInfo MakeClassInfo(std::string name, Attributes&&... attributes) {
  static_assert((std::is_base_of_v<ManagerAttribute, std::decay_t<Attributes>> && ...),
                "a registered class carries manager attributes only");
  ClassInfo info;
  info.Name = std::move(name);
  info.Id = typeid(C);
  (info.Attributes.push_back(
       std::make_shared<const std::decay_t<Attributes>>(std::forward<Attributes>(attributes))),
   ...);
  if constexpr (detail::IsDirectManager<C>::value) {
    info.ManagerInstance = []() -> IManager& { return C::Inst(); };
  }
  info.Create = detail::FactoryFor<C>();
  return info;
}

template <class C>
class ClassRegistrar {
 public:
  template <class... Attributes>
  explicit ClassRegistrar(const char* name, Attributes&&... attributes)
      : info_(&ClassRegistry::Main().Add(
            MakeClassInfo<C>(name, std::forward<Attributes>(attributes)...))) {}
  const ClassInfo& Info() const { return *info_; }

 private:
  const ClassInfo* info_;
};

}  // namespace gb

// Use at namespace scope, in the namespace of `Class`, right after its definition.
#define GB_REGISTER_CLASS(Class, ...)                                  \
  inline const ::gb::ClassRegistrar<Class> gbRegisteredClass_##Class { \
#Class __VA_OPT__(, ) __VA_ARGS__                                  \
  }
