/*
 * Keeps each event's listeners as an immutable chain in a map and turns bus failures into log
 * lines. Adding or removing copies the chain, edits the copy and swaps it in, so a dispatch
 * walking a snapshot is undisturbed. The templates in the header erase the listener types before
 * calling in here, which is why signatures are checked at run time.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "core/LogDebug.h"
#include "core/TypeName.h"

namespace gb {
namespace {

// The reference is polymorphic, so typeid yields the thrown class, not std::exception.
std::string Describe(const std::exception& failure) {
  return DemangledName(typeid(failure)) + ": " + failure.what();
}

std::string ErrorLine(std::string_view tag, std::string_view eventType,
                      std::string_view description) {
  std::string line(tag);
  line.append("DispatchEvent异常,eventType:").append(eventType).append(",error");
  line.append(description);
  return line;
}

}  // namespace

EventNotFound::EventNotFound(std::string_view eventType)
    : std::out_of_range("no listeners are registered for event " + std::string(eventType)) {}

void EventManager::Init(const ManagerArgs& /*args*/) {
  // A dispatch already under way still holds its snapshot and finishes it. The new generation
  // tells BusListeners to skip removals that would only log errors.
  dicEvents.clear();
  ++generation_;
}

void EventManager::AddEntry(std::string_view eventType, Entry entry) {
  auto it = dicEvents.find(eventType);
  if (it == dicEvents.end())
    it = dicEvents.emplace(std::string(eventType), std::make_shared<const Chain>()).first;
  const Chain& chain = *it->second;
  // The first listener fixes the event's signature. There is one signature object per type list,
  // so comparing pointers is enough.
  if (!chain.empty() && chain.front().signature != entry.signature) {
    PrintError("尝试为事件" + std::string(eventType) +
               "添加不同类型的委托，当前事件所对应的委托是" +
               std::string(chain.front().signature->Name()) + "，要添加的委托类型为" +
               std::string(entry.signature->Name()));
    return;
  }
  auto next = std::make_shared<Chain>(chain);
  next->push_back(std::move(entry));
  it->second = std::move(next);
}

void EventManager::RemoveEntry(std::string_view eventType, const ListenerIdentity& identity,
                               const EventSignature& signature) {
  auto it = dicEvents.find(eventType);
  if (it == dicEvents.end()) {
    PrintError(eventType, EventNotFound(eventType), "多个委托:");
    return;
  }
  const Chain& chain = *it->second;
  if (chain.empty()) {
    PrintError("移除监听错误：事件" + std::string(eventType) + "没有对应的委托");
    return;
  }
  if (chain.front().signature != &signature) {
    PrintError("移除监听错误：尝试为事件" + std::string(eventType) +
               "移除不同类型的委托，当前委托类型为" + std::string(chain.front().signature->Name()) +
               "，要移除的委托类型为" + std::string(signature.Name()));
    return;
  }
  // Searching from the back means that a listener added twice loses its latest registration first.
  auto last = std::find_if(chain.rbegin(), chain.rend(),
                           [&](const Entry& e) { return e.identity == identity; });
  if (last == chain.rend()) return;
  // Dropping the event with its last listener makes HasEvent false and lets the next listener
  // bring another signature.
  if (chain.size() == 1) {
    dicEvents.erase(it);
    return;
  }
  auto next = std::make_shared<Chain>(chain);
  // Converts the reverse iterator to an index: in a chain of 4 with the match at index 1, the
  // distance to rend is 2, minus 1 gives 1.
  next->erase(next->begin() + (std::distance(last, chain.rend()) - 1));
  it->second = std::move(next);
}

std::shared_ptr<const EventManager::Chain> EventManager::Snapshot(
    std::string_view eventType) const {
  auto it = dicEvents.find(eventType);
  return it == dicEvents.end() ? nullptr : it->second;
}

// Runs once per mismatched listener, so a wrongly typed dispatch to three listeners logs three
// lines.
void EventManager::ReportMismatch(std::string_view eventType) const {
  PrintError("广播事件错误：事件" + std::string(eventType) + "对应委托具有不同的类型");
}

void EventManager::ReportFailure(std::string_view eventType, std::exception_ptr failure,
                                 std::string_view tag,
                                 const ListenerIdentity* where) const noexcept {
  try {
    // Rethrowing is how the exception_ptr's type is recovered; the outer try also catches failures
    // while building the text, as an escape from noexcept would terminate.
    std::string description;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      description = Describe(e);
    } catch (...) {
      description = "unknown failure (not a std::exception)";
    }
    if (where != nullptr) description += " in " + where->Describe();
    PrintError(ErrorLine(tag, eventType, description));
  } catch (...) {
    // Nothing is left to report with; the bus still never throws.
  }
}

void EventManager::PrintError(std::string_view eventType, const std::exception& failure,
                              std::string_view tag) const {
  PrintError(ErrorLine(tag, eventType, Describe(failure)));
}

void EventManager::PrintError(std::string_view text) const {
  LogDebug::LogError(text);
}

bool EventManager::HasEvent(std::string_view eventType) const {
  return dicEvents.find(eventType) != dicEvents.end();
}

// Duplicate registrations count separately.
std::size_t EventManager::ListenerCount(std::string_view eventType) const {
  auto it = dicEvents.find(eventType);
  return it == dicEvents.end() ? 0 : it->second->size();
}

}  // namespace gb
