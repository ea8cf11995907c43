#pragma once
// The box's publish/subscribe bus. Events are named (EventDefs) and carry up to four typed
// values; dispatch is synchronous and calls the listeners in the order they were added. The
// listener list an event had when its dispatch began is the one that dispatch walks, so listeners
// may add, remove and dispatch from inside a dispatch. No failure reaches the caller: each one is
// one error line.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/ClassRegistry.h"
#include "core/EventAttribute.h"
#include "core/EventCallback.h"
#include "core/EventSignature.h"
#include "core/ManagerBase.h"

namespace gb {

// The failure reported when a listener is removed from an event that has none.
class EventNotFound : public std::out_of_range {
 public:
  explicit EventNotFound(std::string_view eventType);
};

class EventManager : public ManagerBase<EventManager, EventAttribute> {
 public:
  // Drops every listener.
  void Init(const ManagerArgs& args) override;
  // Counts the Inits: a listener added before the last one is gone already.
  unsigned Generation() const { return generation_; }

  template <class... A>
  void AddEvent(std::string_view eventType, const EventCallback<A...>& callback) {
    Guarded(eventType, [&] {
      AddEntry(eventType,
               Entry{callback.Identity(), &EventSignature::Of<A...>(), callback.Target()});
    });
  }
  template <class T, class Op>
  requires std::is_member_function_pointer_v<Op>
  void AddEvent(std::string_view eventType, T* target, Op op) {
    AddEvent(eventType, Listener(target, op));
  }
  template <class... P>
  void AddEvent(std::string_view eventType, void (*fn)(P...)) {
    AddEvent(eventType, Listener(fn));
  }

  template <class... A>
  void RemoveEvent(std::string_view eventType, const EventCallback<A...>& callback) {
    Guarded(eventType,
            [&] { RemoveEntry(eventType, callback.Identity(), EventSignature::Of<A...>()); });
  }
  template <class T, class Op>
  requires std::is_member_function_pointer_v<Op>
  void RemoveEvent(std::string_view eventType, T* target, Op op) {
    RemoveEvent(eventType, Listener(target, op));
  }
  template <class... P>
  void RemoveEvent(std::string_view eventType, void (*fn)(P...)) {
    RemoveEvent(eventType, Listener(fn));
  }

  // The values' types (decayed) must be the listeners' argument types exactly; to pass a null or
  // a literal of another type, name the types: DispatchEvent<std::vector<Vector3>, Sprite*>(...).
  template <class... A>
  void DispatchEvent(std::string_view eventType, const A&... args) {
    static_assert(sizeof...(A) <= 4, "events carry at most four values");
    using Function = typename EventCallback<std::decay_t<A>...>::Function;
    try {
      std::shared_ptr<const Chain> snapshot = Snapshot(eventType);
      if (!snapshot) return;
      const EventSignature* signature = &EventSignature::Of<std::decay_t<A>...>();
      for (const Entry& entry : *snapshot) {
        if (entry.signature != signature) {
          ReportMismatch(eventType);
          continue;
        }
        try {
          (*static_cast<const Function*>(entry.target.get()))(args...);
        } catch (...) {
          ReportFailure(eventType, std::current_exception(), "单个委托:", &entry.identity);
        }
      }
    } catch (...) {
      ReportFailure(eventType, std::current_exception(), "多个委托:", nullptr);
    }
  }

  // tag + "DispatchEvent异常,eventType:" + event + ",error" + the failure's description.
  void PrintError(std::string_view eventType, const std::exception& failure,
                  std::string_view tag) const;
  void PrintError(std::string_view text) const;

  // For diagnostics and tests.
  bool HasEvent(std::string_view eventType) const;
  std::size_t ListenerCount(std::string_view eventType) const;

 private:
  struct Entry {
    ListenerIdentity identity;
    const EventSignature* signature;
    std::shared_ptr<const void> target;  // the EventCallback<...>::Function of `signature`
  };
  // Published chains are never changed: a change builds a new one, so a dispatch in progress
  // keeps walking the chain it started with.
  using Chain = std::vector<Entry>;

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void AddEntry(std::string_view eventType, Entry entry);
  void RemoveEntry(std::string_view eventType, const ListenerIdentity& identity,
                   const EventSignature& signature);
  std::shared_ptr<const Chain> Snapshot(std::string_view eventType) const;
  void ReportMismatch(std::string_view eventType) const;
  void ReportFailure(std::string_view eventType, std::exception_ptr failure, std::string_view tag,
                     const ListenerIdentity* where) const noexcept;

  template <class F>
  void Guarded(std::string_view eventType, F&& body) {
    try {
      body();
    } catch (...) {
      ReportFailure(eventType, std::current_exception(), "多个委托:", nullptr);
    }
  }

  std::unordered_map<std::string, std::shared_ptr<const Chain>, NameHash, std::equal_to<>>
      dicEvents;
  unsigned generation_ = 0;
};
GB_REGISTER_CLASS(EventManager);

}  // namespace gb
