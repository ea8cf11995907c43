#pragma once
// Who is listening: an object and one of its operations. Two callbacks built separately from the
// same object and operation are the same listener, which is what lets a screen remove the
// listener it added without keeping the callback it built.
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

namespace gb {

class ListenerIdentity {
 public:
  ListenerIdentity() = default;

  // A member or free function, identified by its address.
  template <class Op>
  static ListenerIdentity OfOperation(const void* target, Op op) {
    static_assert(sizeof(Op) <= sizeof(OpBytes), "operation pointer too large");
    ListenerIdentity id;
    id.target_ = target;
    id.kind_ = &typeid(Op);
    std::memcpy(id.op_.data(), &op, sizeof(Op));
    return id;
  }

  // A callable that is not a named function (a lambda) answers to an operation name chosen by its
  // owner.
  static ListenerIdentity OfNamed(const void* owner, std::string_view operation) {
    ListenerIdentity id;
    id.target_ = owner;
    id.name_ = operation;
    return id;
  }

  friend bool operator==(const ListenerIdentity& a, const ListenerIdentity& b) {
    return a.target_ == b.target_ && *a.kind_ == *b.kind_ && a.op_ == b.op_ && a.name_ == b.name_;
  }

  // For log lines: where a failing listener lives.
  std::string Describe() const;

 private:
  using OpBytes = std::array<unsigned char, 16>;

  const void* target_ = nullptr;
  const std::type_info* kind_ = &typeid(void);
  OpBytes op_{};
  std::string name_;
};

}  // namespace gb
