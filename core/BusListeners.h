#pragma once
// The bus listeners of one object, added and removed as a set: attached while the object is on
// screen, detached when it goes, so no event reaches a component whose node is gone.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"

namespace gb {

class BusListeners {
 public:
  BusListeners() = default;
  ~BusListeners() { Detach(); }
  BusListeners(const BusListeners&) = delete;
  BusListeners& operator=(const BusListeners&) = delete;

  // Listens from the next Attach on (at once when attached already).
  template <class T, class Op>
  void Add(std::string eventType, T* target, Op op) {
    Entry entry{
        [eventType, target, op] { EventManager::Inst().AddEvent(eventType, target, op); },
        [eventType, target, op] { EventManager::Inst().RemoveEvent(eventType, target, op); }};
    if (attached_) entry.add();
    entries_.push_back(std::move(entry));
  }

  void Attach() {
    if (attached_) return;
    attached_ = true;
    generation_ = EventManager::Inst().Generation();
    for (const Entry& e : entries_) e.add();
  }
  // A screen taken down after the bus was cleared for the next one has nothing left to remove.
  void Detach() {
    if (!attached_) return;
    attached_ = false;
    if (generation_ != EventManager::Inst().Generation()) return;
    for (const Entry& e : entries_) e.remove();
  }
  // Detaches and forgets every listener.
  void Clear() {
    Detach();
    entries_.clear();
  }
  bool Attached() const { return attached_; }

 private:
  struct Entry {
    std::function<void()> add;
    std::function<void()> remove;
  };
  std::vector<Entry> entries_;
  bool attached_ = false;
  unsigned generation_ = 0;
};

}  // namespace gb
