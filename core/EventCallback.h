#pragma once
// A listener of an event with the argument types A...: what to call and who it is.
//
//   EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, this, &HomeManager::UpdateCoin);
//   EventManager::Inst().AddEvent(EventDefs::EventUpdateScore,
//       EventCallback<Vector3, int>(this, "ShowGain", [this](const Vector3& p, int s) { ... }));
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/ListenerIdentity.h"

namespace gb {

namespace detail {

template <class Op>
struct MemberOperation;

template <class C, class... P>
struct MemberOperation<void (C::*)(P...)> {
  using Class = C;
  using Target = C*;
  using Args = std::tuple<std::decay_t<P>...>;
};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...) const> {
  using Class = C;
  using Target = const C*;
  using Args = std::tuple<std::decay_t<P>...>;
};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...) noexcept> : MemberOperation<void (C::*)(P...)> {};
template <class C, class... P>
struct MemberOperation<void (C::*)(P...) const noexcept>
    : MemberOperation<void (C::*)(P...) const> {};

template <class Tuple>
struct CallbackOf;

}  // namespace detail

template <class... A>
class EventCallback {
  static_assert(sizeof...(A) <= 4, "events carry at most four values");
  static_assert((std::is_same_v<A, std::decay_t<A>> && ...), "argument types are plain values");

 public:
  using Function = std::function<void(const A&...)>;

  // A member operation of `target`.
  template <class T, class Op>
  requires std::is_member_function_pointer_v<Op> EventCallback(T* target, Op op)
      : identity_(ListenerIdentity::OfOperation(
            static_cast<typename detail::MemberOperation<Op>::Target>(target), op)) {
    using Traits = detail::MemberOperation<Op>;
    static_assert(std::is_same_v<typename Traits::Args, std::tuple<A...>>,
                  "the operation's parameters do not match the event's argument types");
    auto self = static_cast<typename Traits::Target>(target);
    function_ =
        std::make_shared<const Function>([self, op](const A&... args) { (self->*op)(args...); });
  }

  // A free function.
  template <class... P>
  requires std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<A...>> EventCallback(
      void (*fn)(P...))  // NOLINT(google-explicit-constructor): reads like a delegate
      : identity_(ListenerIdentity::OfOperation(nullptr, fn)),
        function_(std::make_shared<const Function>([fn](const A&... args) { fn(args...); })) {}

  // Any callable, identified by its owner and an operation name of the owner's choosing.
  template <class F>
  requires std::is_invocable_v<F&, const A&...> EventCallback(const void* owner,
                                                              std::string_view operation, F&& fn)
      : identity_(ListenerIdentity::OfNamed(owner, operation)),
        function_(std::make_shared<const Function>(std::forward<F>(fn))) {}

  const ListenerIdentity& Identity() const { return identity_; }
  const std::shared_ptr<const Function>& Target() const { return function_; }

 private:
  ListenerIdentity identity_;
  std::shared_ptr<const Function> function_;
};

namespace detail {
template <class... A>
struct CallbackOf<std::tuple<A...>> {
  using Type = EventCallback<A...>;
};
}  // namespace detail

// The callback of a member operation, its argument types taken from the operation.
template <class T, class Op>
requires std::is_member_function_pointer_v<Op>
auto Listener(T* target, Op op) {
  using Callback = typename detail::CallbackOf<typename detail::MemberOperation<Op>::Args>::Type;
  return Callback(target, op);
}

template <class... P>
auto Listener(void (*fn)(P...)) {
  return EventCallback<std::decay_t<P>...>(fn);
}

}  // namespace gb
