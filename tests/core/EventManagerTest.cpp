/*
 * Exercises EventManager, which keeps a list of listeners per event name and calls them in the
 * order they were added. Listeners are mostly Probe methods that write to the fixture's shared
 * trace, so comparing the trace proves both who was called and in which order. Errors are not
 * returned to the caller but logged, so the fixture's LogCapture is the other half of most checks.
 * The tests run from plain adding and removing, through signature mismatches and clearing, to
 * listeners that throw or change the bus while it is dispatching.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "core/EventDefs.h"
#include "core/SharedTypes.h"
#include "core/Vector3.h"
#include "engine/base/Log.h"
#include "games/block/rules/BlockEventDefs.h"

namespace gb {
namespace {

// A listener object that writes what it heard into a shared trace.
struct Probe {
  // The vector is held by reference, so it has to outlive the probe.
  Probe(std::vector<std::string>& trace, std::string name) : trace(trace), name(std::move(name)) {}
  void Hear() { trace.push_back(name); }
  void Other() { trace.push_back(name + " other"); }
  void HearInt(int v) { trace.push_back(name + " " + std::to_string(v)); }
  void HearBomb(int id, bool show) {
    trace.push_back(name + " " + std::to_string(id) + (show ? " show" : " hide"));
  }
  std::vector<std::string>& trace;
  std::string name;
};

int freeCalls = 0;
void FreeListener() {
  ++freeCalls;
}

class Bus : public ::testing::Test {
 protected:
  // Each comparison adds 0 or 1, so lines of other levels do not count.
  int ErrorLines() const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == engine::LogLevel::Error;
    return n;
  }

  EventManager bus;
  // Declared before the probes because members are built in declaration order and both probes bind
  // to it.
  std::vector<std::string> trace;
  Probe a{trace, "a"};
  Probe b{trace, "b"};
  engine::LogCapture log;
};

TEST_F(Bus, AnEventNobodyListensToIsIgnoredSilently) {
  bus.DispatchEvent(BlockEventDefs::EventGameOver);
  bus.DispatchEvent(BlockEventDefs::EventUseBomb, 3);
  EXPECT_TRUE(log.Lines().empty());
}

// Listeners form a list, not a set: two equal entries give two calls, and one removal takes away
// one entry.
TEST_F(Bus, AListenerAddedTwiceIsCalledTwiceUntilRemovedOnce) {
  bus.AddEvent(BlockEventDefs::EventGameOver, &a, &Probe::Hear);
  bus.AddEvent(BlockEventDefs::EventGameOver, &a, &Probe::Hear);
  bus.DispatchEvent(BlockEventDefs::EventGameOver);
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "a"}));
  trace.clear();
  bus.RemoveEvent(BlockEventDefs::EventGameOver, &a, &Probe::Hear);
  bus.DispatchEvent(BlockEventDefs::EventGameOver);
  EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

// Removal matches a listener by its owner and operation, not by the callable it carries. Each case
// registers the same three listeners, tries one removal and counts what is left.
TEST_F(Bus, AListenerIsItsObjectAndOperation) {
  int lambdaCalls = 0;
  auto named = [&] { ++lambdaCalls; };
  struct Case {
    const char* what;
    EventCallback<> removed;
    bool stopsListening;
  };
  // The "named" entry carries an empty lambda, unlike the one registered, and must still match,
  // since only owner and name are compared.
  const Case cases[] = {
      {"same object and operation, built again", Listener(&a, &Probe::Hear), true},
      {"other object", Listener(&b, &Probe::Hear), false},
      {"other operation", Listener(&a, &Probe::Other), false},
      {"same owner and operation name", EventCallback<>(&a, "named", [] {}), true},
      {"other operation name", EventCallback<>(&a, "renamed", [] {}), false},
      {"free function", Listener(&FreeListener), true},
  };
  for (const Case& c : cases) {
    // A new bus per case keeps one case's removal from lowering the next one's count.
    EventManager fresh;
    fresh.AddEvent(BlockEventDefs::EventGameOver, &a, &Probe::Hear);
    fresh.AddEvent(BlockEventDefs::EventGameOver, EventCallback<>(&a, "named", named));
    fresh.AddEvent(BlockEventDefs::EventGameOver, &FreeListener);
    fresh.RemoveEvent(BlockEventDefs::EventGameOver, c.removed);
    // Three were added, so a match leaves 2 and a miss leaves 3.
    EXPECT_EQ(fresh.ListenerCount(BlockEventDefs::EventGameOver), c.stopsListening ? 2u : 3u)
        << c.what;
  }
  // Half of the removals found nothing, yet none logged an error: a miss is quiet while the event
  // has listeners of the same signature.
  EXPECT_EQ(ErrorLines(), 0);
}

// The two callbacks are equal to the bus, as they share owner and name, and differ only in what
// they write. The survivor writes "1", so the search for a match goes from the end.
TEST_F(Bus, RemovalTakesTheLastOccurrence) {
  bus.AddEvent(BlockEventDefs::EventGameOver,
               EventCallback<>(&a, "op", [&] { trace.push_back("1"); }));
  bus.AddEvent(BlockEventDefs::EventGameOver,
               EventCallback<>(&a, "op", [&] { trace.push_back("2"); }));
  bus.RemoveEvent(BlockEventDefs::EventGameOver, EventCallback<>(&a, "op", [] {}));
  bus.DispatchEvent(BlockEventDefs::EventGameOver);
  EXPECT_EQ(trace, (std::vector<std::string>{"1"}));
}

// The first listener fixes the event's signature. A later one with other parameters is logged and
// left out, so the dispatch reaches a alone and adds no second error.
TEST_F(Bus, AListenerOfAnotherSignatureIsRefused) {
  bus.AddEvent(BlockEventDefs::EventBomb, &a, &Probe::HearBomb);
  bus.AddEvent(BlockEventDefs::EventBomb, &b, &Probe::HearInt);
  EXPECT_TRUE(log.ContainsError(
      "尝试为事件EventBomb添加不同类型的委托，当前事件所对应的委托是Action<int, bool>，"
      "要添加的委托类型为Action<int>"));
  bus.DispatchEvent(BlockEventDefs::EventBomb, 7, true);
  EXPECT_EQ(trace, (std::vector<std::string>{"a 7 show"}));
  EXPECT_EQ(ErrorLines(), 1);
}

// Argument types must match the listeners' exactly. No conversion is tried, so 7L fails where 7
// would pass.
TEST_F(Bus, DispatchWithOtherTypesCallsNoneAndReportsEachListener) {
  bus.AddEvent(BlockEventDefs::EventBomb, &a, &Probe::HearBomb);
  bus.AddEvent(BlockEventDefs::EventBomb, &b, &Probe::HearBomb);
  struct Case {
    const char* what;
    std::function<void()> dispatch;
  };
  const Case cases[] = {
      {"too few values", [&] { bus.DispatchEvent(BlockEventDefs::EventBomb, 7); }},
      {"no values", [&] { bus.DispatchEvent(BlockEventDefs::EventBomb); }},
      {"long instead of int", [&] { bus.DispatchEvent(BlockEventDefs::EventBomb, 7L, true); }},
  };
  for (const Case& c : cases) {
    // Clearing makes the count below belong to this case alone. The trace needs no clearing, as it
    // has to stay empty throughout.
    log.Clear();
    c.dispatch();
    EXPECT_TRUE(trace.empty()) << c.what;
    // One line for each of the two listeners, not one for the dispatch.
    EXPECT_EQ(ErrorLines(), 2) << c.what;
    EXPECT_TRUE(log.ContainsError("广播事件错误：事件EventBomb对应委托具有不同的类型")) << c.what;
  }
}

TEST_F(Bus, RemoveErrorsNameTheirCause) {
  bus.AddEvent(BlockEventDefs::EventBomb, &a, &Probe::HearBomb);
  bus.RemoveEvent(BlockEventDefs::EventBomb, &a, &Probe::HearInt);
  EXPECT_TRUE(log.ContainsError(
      "移除监听错误：尝试为事件EventBomb移除不同类型的委托，当前委托类型为Action<int, bool>，"
      "要移除的委托类型为Action<int>"));
  EXPECT_EQ(bus.ListenerCount(BlockEventDefs::EventBomb), 1u);

  log.Clear();
  // Nothing was ever added for this event, which is a different error from a listener of the wrong
  // type.
  bus.RemoveEvent(BlockEventDefs::EventUseBomb, &a, &Probe::HearInt);
  // Stops the test here if the log is empty, because the next check indexes its first line.
  ASSERT_EQ(ErrorLines(), 1);
  // rfind with position 0 can only match at the start, so this is a prefix test that leaves the
  // rest of the line open.
  EXPECT_EQ(log.Lines()[0].text.rfind("多个委托:DispatchEvent异常,eventType:EventUseBomb,error", 0),
            0u);
}

TEST_F(Bus, InitDropsEveryListener) {
  bus.AddEvent(EventDefs::EventUpdateCoin, &a, &Probe::Hear);
  bus.Init({});
  bus.DispatchEvent(EventDefs::EventUpdateCoin);
  EXPECT_TRUE(trace.empty());
  // Clearing also forgets the event itself, so removing from it is an error, whereas the dispatch
  // before it passed silently. The single error line covers both calls.
  bus.RemoveEvent(EventDefs::EventUpdateCoin, &a, &Probe::Hear);
  EXPECT_EQ(ErrorLines(), 1);
  EXPECT_TRUE(log.ContainsError("多个委托:DispatchEvent异常,eventType:EventUpdateCoin,error"));
}

// A screen taken down after the bus was cleared for the next one (its listeners went with the
// clearing) detaches without an error line.
TEST_F(Bus, ListenersClearedWithTheBusDetachQuietly) {
  EventManager& shared = EventManager::Inst();
  // The shared instance lives across tests, so listeners left by an earlier one are dropped first.
  shared.Init({});
  {
    // The inner scope destroys the owner before the final count, which shows that its destructor
    // detaches what is still attached.
    BusListeners listeners;
    listeners.Add(std::string(EventDefs::EventUpdateCoin), &a, &Probe::Hear);
    listeners.Attach();
    shared.Init({});
    // The listener is already gone from the bus here. A plain RemoveEvent would log an error in
    // this state, as InitDropsEveryListener shows; Detach must not.
    listeners.Detach();
    listeners.Attach();
    shared.DispatchEvent(EventDefs::EventUpdateCoin);
  }
  EXPECT_EQ(trace.size(), 1u) << "attached again after the clearing, it hears";
  EXPECT_EQ(ErrorLines(), 0);
  EXPECT_EQ(shared.ListenerCount(EventDefs::EventUpdateCoin), 0u) << "and goes with its owner";
}

// An event keeps its signature only while it has listeners. Once the last one goes, HearInt is
// accepted where HearBomb was.
TEST_F(Bus, RemovingTheLastListenerFreesTheEventForAnotherSignature) {
  bus.AddEvent(BlockEventDefs::EventBomb, &a, &Probe::HearBomb);
  bus.RemoveEvent(BlockEventDefs::EventBomb, &a, &Probe::HearBomb);
  EXPECT_FALSE(bus.HasEvent(BlockEventDefs::EventBomb));
  bus.AddEvent(BlockEventDefs::EventBomb, &a, &Probe::HearInt);
  bus.DispatchEvent(BlockEventDefs::EventBomb, 4);
  EXPECT_EQ(trace, (std::vector<std::string>{"a 4"}));
  EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(Bus, AFailingListenerIsReportedAndTheOthersStillRun) {
  bus.AddEvent(BlockEventDefs::EventGameOver,
               EventCallback<>(&a, "throws", [] { throw std::runtime_error("boom"); }));
  // Throws an int, so a handler that caught only std::exception would let this one escape and b
  // would never run.
  bus.AddEvent(BlockEventDefs::EventGameOver,
               EventCallback<>(&a, "throws other", [] { throw 42; }));
  // Added last, so it is heard only if the dispatch carries on past both failures.
  bus.AddEvent(BlockEventDefs::EventGameOver, &b, &Probe::Hear);
  bus.DispatchEvent(BlockEventDefs::EventGameOver);
  EXPECT_EQ(trace, (std::vector<std::string>{"b"}));
  ASSERT_EQ(ErrorLines(), 2);
  const std::string& line = log.Lines()[0].text;
  EXPECT_EQ(line.rfind("单个委托:DispatchEvent异常,eventType:EventGameOver,error", 0), 0u) << line;
  EXPECT_NE(line.find("std::runtime_error: boom"), std::string::npos) << line;
  EXPECT_NE(line.find("throws"), std::string::npos) << "names the listener: " << line;
}

// A dispatch walks the listeners the event had when it began.
TEST_F(Bus, ChangesDuringADispatchTakeEffectAtTheNextOne) {
  const auto event = EventDefs::EventUpdateLanguage;
  bus.AddEvent(event, EventCallback<>(&a, "self-removing", [&] {
                 trace.push_back("self");
                 // Matches the running callback by owner and name, so the empty body does not
                 // matter.
                 bus.RemoveEvent(event, EventCallback<>(&a, "self-removing", [] {}));
               }));
  bus.AddEvent(event, EventCallback<>(&a, "remover", [&] {
                 trace.push_back("remover");
                 // b is still to come in this dispatch and is heard all the same; only the next
                 // dispatch misses it.
                 bus.RemoveEvent(event, &b, &Probe::Hear);
                 bus.AddEvent(event, &a, &Probe::Hear);
               }));
  bus.AddEvent(event, &b, &Probe::Hear);
  bus.DispatchEvent(event);
  EXPECT_EQ(trace, (std::vector<std::string>{"self", "remover", "b"}));
  trace.clear();
  // The list is now "remover" and one a. The remover runs again: removing b finds nothing and logs
  // nothing, and the second a it adds is not heard until a later dispatch, so the trace holds a
  // single "a".
  bus.DispatchEvent(event);
  EXPECT_EQ(trace, (std::vector<std::string>{"remover", "a"}));
  EXPECT_EQ(ErrorLines(), 0);
}

// The inner dispatch runs to its end inside the first listener of the outer one: "depth 1",
// "reset", "b". The outer then goes on with "reset" and "b" from its own list, although the inner
// reset has already emptied the bus.
TEST_F(Bus, ListenersMayResetAndRedispatchFromInsideADispatch) {
  int depth = 0;
  bus.AddEvent(EventDefs::EventRestartGame, EventCallback<>(&a, "nested", [&] {
                 trace.push_back("depth " + std::to_string(depth));
                 // Only the call at depth 0 dispatches again; without this test the recursion
                 // would not end.
                 if (depth++ == 0) bus.DispatchEvent(EventDefs::EventRestartGame);
               }));
  bus.AddEvent(EventDefs::EventRestartGame, EventCallback<>(&a, "reset", [&] {
                 trace.push_back("reset");
                 bus.Init({});
               }));
  bus.AddEvent(EventDefs::EventRestartGame, &b, &Probe::Hear);
  bus.DispatchEvent(EventDefs::EventRestartGame);
  EXPECT_EQ(trace, (std::vector<std::string>{"depth 0", "depth 1", "reset", "b", "reset", "b"}));
  EXPECT_FALSE(bus.HasEvent(EventDefs::EventRestartGame));
}

// Each value has a different type and the text joins them in parameter order, so a swapped or lost
// value shows. std::to_string writes six decimals, hence 2.5 as "2.500000".
TEST_F(Bus, FourValuesArriveInOrder) {
  std::string got;
  bus.AddEvent("EventFour", EventCallback<int, double, Vector3, AdsType>(
                                &a, "four", [&](int i, double d, const Vector3& v, AdsType t) {
                                  got = std::to_string(i) + " " + std::to_string(d) + " " +
                                        std::to_string(v.z) + " " +
                                        std::to_string(static_cast<int>(t));
                                }));
  bus.DispatchEvent("EventFour", 1, 2.5, Vector3{0, 0, 3}, AdsType::Revive);
  EXPECT_EQ(got, "1 2.500000 3.000000 7");
}

// The id follows the name in decimal with no separator.
TEST(EventDefs, ShapeStatusEventsAppendTheShapeId) {
  EXPECT_EQ(BlockEventDefs::ShapeStatusEvent(12), "EventShapeStatus12");
}

}  // namespace
}  // namespace gb
