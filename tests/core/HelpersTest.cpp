/*
 * Checks the small core helpers one at a time: inclusive random numbers, rounding, removing null
 * pointers, get-or-add of a component, and the text and level of log lines. The tests share no
 * state of their own; the component test uses a fake object and the log test captures what is
 * written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/ListHelper.h"
#include "core/LogDebug.h"
#include "core/LogManager.h"
#include "core/Utils.h"
#include "core/V3extention.h"
#include "engine/base/Log.h"

namespace gb {
namespace {

// The upper bound is included, and -1 gives 0 instead of a draw. With 300 draws from three values,
// a missing one would point to a wrong range, not to bad luck.
TEST(Utils, RandomNumCoversOneToMinNum) {
  EXPECT_EQ(Utils::RandomNum(-1), 0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::RandomNum(1), 1);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(Utils::RandomNum(3));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(V3extention, RoundsHalvesToEvenAndDropsZ) {
  struct Case {
    Vector3 in;
    float x, y;
  };
  // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 and -2.5 both give -2.
  // For -0.5 a negative zero would pass as well, since it compares equal to 0.
  const Case cases[] = {
      {{2.5f, 3.5f, 7}, 2, 4},     {{-0.5f, 0.49f, 0}, 0, 0}, {{-1.5f, -2.5f, 1}, -2, -2},
      {{0.51f, -0.51f, 0}, 1, -1}, {{4, -4, 0}, 4, -4},
  };
  for (const Case& c : cases) {
    engine::Vec2 r = V3extention::Round(c.in);
    EXPECT_EQ(r.x, c.x) << c.in.x;
    EXPECT_EQ(r.y, c.y) << c.in.y;
  }
}

TEST(ListHelper, RemoveNullsKeepsTheOrderOfTheRest) {
  auto a = std::make_shared<int>(1), b = std::make_shared<int>(2), c = std::make_shared<int>(3);
  std::vector<std::shared_ptr<int>> list = {a, nullptr, b, nullptr, nullptr, c};
  ListHelper::RemoveNulls(list);
  EXPECT_EQ(list, (std::vector<std::shared_ptr<int>>{a, b, c}));
  // A second pass covers a list with nothing to remove.
  ListHelper::RemoveNulls(list);
  EXPECT_EQ(list, (std::vector<std::shared_ptr<int>>{a, b, c}));
  std::vector<int*> empty = {nullptr, nullptr};
  ListHelper::RemoveNulls(empty);
  EXPECT_TRUE(empty.empty());
}

struct Body {};
// Offers just the two member templates the helper calls, ignores T, and counts the adds.
struct FakeObject {
  std::unique_ptr<Body> body;
  int adds = 0;
  template <class T>
  T* GetComponent() {
    return body.get();
  }
  template <class T>
  T* AddComponent() {
    ++adds;
    body = std::make_unique<Body>();
    return body.get();
  }
};

// A second add would replace the body and raise the count to 2.
TEST(Common, GetOrAddComponentAddsOnlyWhenMissing) {
  FakeObject go;
  Body* first = Common::GetOrAddComponent<Body>(go);
  EXPECT_EQ(Common::GetOrAddComponent<Body>(go), first);
  EXPECT_EQ(go.adds, 1);
}

TEST(LogDebug, WritesTheLineForms) {
  engine::LogCapture log;
  LogDebug::Log("plain");
  LogDebug::Log("text", "red");
  LogDebug::Log("UIManager", "text", "green");
  LogDebug::LogError("failed");
  LogDebug::LogError("UIManager", "未注册UI，无法加载");
  LogManager::Inst().Error("via manager");
  const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
      {engine::LogLevel::Info, "plain"},
      {engine::LogLevel::Info, "<color=red>text</color>"},
      {engine::LogLevel::Info, "<color=green>【UIManager】text</color>"},
      {engine::LogLevel::Error, "failed"},
      {engine::LogLevel::Error, "【UIManager】未注册UI，无法加载"},
      {engine::LogLevel::Error, "via manager"},
  };
  // Stops the test on a wrong count, so the loop below cannot index past the captured lines.
  ASSERT_EQ(log.Lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log.Lines()[i].level, expected[i].first);
    EXPECT_EQ(log.Lines()[i].text, expected[i].second);
  }
}

}  // namespace
}  // namespace gb
