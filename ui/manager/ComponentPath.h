#pragma once
// Field binding without reflection: a unit lists, once, which of its node and component fields come
// from which node of its template, and AutoSetComponentPath fills them after loading.
//
//   const ComponentPathTable* ComponentPaths() const override {
//     static const auto table = ComponentPathTable::Of<PauseWindowCtrl>({
//         {&PauseWindowCtrl::panel, "Panel"},            // engine::Node*: the node itself
//         {&PauseWindowCtrl::scoreText, "Panel/Score"},  // a component: the first of its kind
//         there
//         {&PauseWindowCtrl::SetCloseButton, "Panel/Close"},  // or a setter taking one
//         {&PauseWindowCtrl::root, ""},                  // "" is the unit's root node
//     });
//     return &table;
//   }
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace gb {

class UIBase;

namespace detail {

template <class Field>
constexpr bool kBindableField =
    std::is_same_v<Field, engine::Node> || std::is_base_of_v<engine::Component, Field>;

// The node itself for a node field, else the first component of the field's kind on it.
template <class Field>
Field* Lookup(engine::Node& node) {
  if constexpr (std::is_same_v<Field, engine::Node>) {
    return &node;
  } else {
    return node.Get<Field>();
  }
}

}  // namespace detail

// One bound field of `Unit`: where its node is, below the unit's root ("a/b"; "" the root itself).
template <class Unit>
class ComponentPath {
 public:
  template <class Field>
  ComponentPath(Field* Unit::*field, std::string path)
      : Path(std::move(path)),
        FieldKind(TypeName<Field>()),
        Assign([field](Unit& unit, engine::Node& node) {
          Field* found = detail::Lookup<Field>(node);
          unit.*field = found;
          return found != nullptr;
        }) {
    static_assert(detail::kBindableField<Field>, "a bound field holds a node or a component");
  }

  template <class Field>
  ComponentPath(void (Unit::*setter)(Field*), std::string path)
      : Path(std::move(path)),
        FieldKind(TypeName<Field>()),
        Assign([setter](Unit& unit, engine::Node& node) {
          Field* found = detail::Lookup<Field>(node);
          (unit.*setter)(found);
          return found != nullptr;
        }) {
    static_assert(detail::kBindableField<Field>, "a bound field holds a node or a component");
  }

  std::string Path;
  std::string FieldKind;  // the field's type, as the binding messages name it
  // Stores what the node offers in the field; false when that was nothing (a missing component).
  std::function<bool(Unit&, engine::Node&)> Assign;
};

// A unit class's bound fields, in the order they are filled.
class ComponentPathTable {
 public:
  struct Entry {
    std::string Path;
    std::string FieldKind;
    // Throws std::logic_error when handed a unit of another class than the table's.
    std::function<bool(UIBase&, engine::Node&)> Assign;
  };

  template <class Unit>
  static ComponentPathTable Of(std::initializer_list<ComponentPath<Unit>> fields) {
    ComponentPathTable table;
    table.className_ = TypeName<Unit>();
    for (const ComponentPath<Unit>& field : fields) {
      table.entries_.push_back(
          {field.Path, field.FieldKind,
           [assign = field.Assign, name = table.className_](UIBase& ui, engine::Node& node) {
             auto* unit = dynamic_cast<Unit*>(&ui);
             if (unit == nullptr)
               throw std::logic_error("the bindings of " + name + " were given another unit");
             return assign(*unit, node);
           }});
    }
    return table;
  }

  const std::string& ClassName() const { return className_; }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::string className_;
  std::vector<Entry> entries_;
};

}  // namespace gb
