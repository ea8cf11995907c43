// Manager discovery, registration and start-up. The fake manager registers after the core ones
// (this file includes their headers first), so it plays the part of the UI manager.
#include "core/LogManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "core/LauncherBridge.h"
#include "core/Startup.h"
#include "core/UIAttribute.h"
#include "engine/base/Log.h"

namespace gb {
namespace {

// A type of its own, because a manager picks its classes by attribute type; the inherited
// constructors take the tag.
class FakeAttribute : public ManagerAttribute {
 public:
  using ManagerAttribute::ManagerAttribute;
};

// The counter lives in the shared instance, so it keeps growing over repeated starts.
class FakeManager : public ManagerBase<FakeManager, FakeAttribute> {
 public:
  void Init(const ManagerArgs&) override { ++inits; }
  int inits = 0;
};
GB_REGISTER_CLASS(FakeManager);

class TaggedUnit {};
GB_REGISTER_CLASS(TaggedUnit, FakeAttribute("Game/TaggedUnit"));
class DerivedUnit : public TaggedUnit {};  // inherits no registration
// Registered without an attribute, so it must not add a second entry to FakeManager's map, which
// the launch test expects to hold one.
GB_REGISTER_CLASS(DerivedUnit);
class SubManager : public FakeManager {};  // its ManagerBase is over FakeManager: not a manager
// Were this class taken for a manager, the list of three expected in the launch test would gain a
// fourth.
GB_REGISTER_CLASS(SubManager);

class Other {};
struct WithArgs {
  // -1 marks a call without arguments. A first argument that is not an int makes any_cast throw.
  explicit WithArgs(const ManagerArgs& args) : n(args.empty() ? -1 : std::any_cast<int>(args[0])) {}
  int n;
};

// Throws while its instance is being made, before Init could be reached.
class BrokenManager : public ManagerBase<BrokenManager, FakeAttribute> {
 public:
  BrokenManager() { throw std::runtime_error("broken manager"); }
};

struct Recorder {
  void OnCoin() { ++calls; }
  int calls = 0;
};

// Starts the program's managers twice in one process, as if the user entered the game again. The
// same instances must come back, be initialised again, and keep no listener from the time before.
TEST(LauncherBridge, EveryEntryFindsTheSameManagersAndDropsEarlierListeners) {
  std::vector<std::string> appCalls;
  App& app = App::Inst();
  app.ShowGamePage = [&] { appCalls.push_back("page"); };
  app.StopSound = [&](std::string_view s) { appCalls.push_back("stop " + std::string(s)); };
  app.PlaySound = [&](std::string_view s, bool loop, std::string_view module) {
    appCalls.push_back("play " + std::string(s) + (loop ? " loop " : " once ") +
                       std::string(module));
  };
  // The order is part of the check: the vector comparison fails if the managers come back in
  // another order.
  const std::vector<IManager*> expected = {&EventManager::Inst(), &LogManager::Inst(),
                                           &FakeManager::Inst()};
  Recorder recorder;

  for (int entry = 1; entry <= 2; ++entry) {
    // Added anew before each start, so the check after it shows that this start cleared the bus.
    EventManager::Inst().AddEvent(EventDefs::EventUpdateCoin, &recorder, &Recorder::OnCoin);
    Startup startup;
    // Constructing a Startup makes it the current instance, so on the second pass this must be the
    // new object and not the first.
    EXPECT_EQ(Startup::Inst(), &startup);
    startup.Start();

    EXPECT_EQ(LauncherBridge::Managers(), expected) << "entry " << entry;
    EXPECT_EQ(FakeManager::Inst().inits, entry);
    EXPECT_FALSE(EventManager::Inst().HasEvent(EventDefs::EventUpdateCoin)) << "entry " << entry;
    const ClassData* unit = FakeManager::Inst().GetMgrClassData("Game/TaggedUnit");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Type->Name, "TaggedUnit");
    // The second start registers the unit again under the same tag, which replaces the entry, so
    // the map stays at one.
    EXPECT_EQ(FakeManager::Inst().ClassDataMap.size(), 1u);
  }
  EXPECT_EQ(app.DragOffetY, 160);
  EXPECT_TRUE(App::isInitGame);
  EXPECT_EQ(app.Name(), "App");
  const std::vector<std::string> once = {"page", "stop firework", "stop HomeBG",
                                         "play tetrisBg loop Tetris"};
  // The hooks must fire in the same order on both starts, so the expected calls are the single
  // list twice over.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(appCalls, twice);
  // The hooks capture the local appCalls by reference while App outlives this test, so they must
  // be dropped before it returns.
  app.ShowGamePage = nullptr;
  app.StopSound = nullptr;
  app.PlaySound = nullptr;
}

TEST(LauncherBridge, AManagerThatFailsToComeUpIsReportedAndSkipped) {
  // A registry local to the test keeps the failing manager away from the other tests.
  ClassRegistry registry;
  registry.Add(MakeClassInfo<BrokenManager>("BrokenManager"));
  registry.Add(MakeClassInfo<FakeManager>("FakeManager"));
  engine::LogCapture log;
  EXPECT_EQ(LauncherBridge::StartManagers(registry), std::vector<IManager*>{&FakeManager::Inst()});
  EXPECT_TRUE(log.ContainsError("broken manager"));
}

// A class is taken by the type of its attribute. A class with none or with another manager's is
// passed over, and with several of the right type the first one counts.
TEST(ManagerBase, CheckTypeRegistersOnlyClassesCarryingItsOwnAttribute) {
  struct Case {
    const char* what;
    ClassInfo type;
    const char* expectedTag;  // nullptr: nothing registered
  };
  std::vector<Case> cases;
  cases.push_back({"no attribute", MakeClassInfo<Other>("Other"), nullptr});
  cases.push_back(
      {"another manager's", MakeClassInfo<Other>("Other", EventAttribute("Other")), nullptr});
  cases.push_back({"own attribute", MakeClassInfo<TaggedUnit>("T", FakeAttribute("t")), "t"});
  cases.push_back({"first of two",
                   MakeClassInfo<Other>("Other", EventAttribute("e"), FakeAttribute("first"),
                                        FakeAttribute("second")),
                   "first"});
  for (const Case& c : cases) {
    // A separate manager, not the shared instance, so the map starts empty for each case.
    FakeManager manager;
    manager.CheckType(c.type);
    if (c.expectedTag == nullptr) {
      EXPECT_TRUE(manager.ClassDataMap.empty()) << c.what;
    } else {
      ASSERT_EQ(manager.ClassDataMap.size(), 1u) << c.what;
      const ClassData* data = manager.GetMgrClassData(c.expectedTag);
      ASSERT_NE(data, nullptr) << c.what;
      // The entry points at the ClassInfo passed in and holds no copy, so that object must live as
      // long as the manager uses it.
      EXPECT_EQ(data->Type, &c.type) << c.what;
      EXPECT_EQ(data->Attribute->Tag, c.expectedTag) << c.what;
    }
  }
}

// The tag is the map key, so the later class takes over the entry. Looking up an unknown tag gives
// null.
TEST(ManagerBase, ALaterClassWithTheSameTagReplacesTheEarlier) {
  FakeManager manager;
  ClassInfo first = MakeClassInfo<TaggedUnit>("TaggedUnit", FakeAttribute("dup"));
  ClassInfo second = MakeClassInfo<Other>("Other", FakeAttribute("dup"));
  manager.CheckType(first);
  manager.CheckType(second);
  EXPECT_EQ(manager.GetMgrClassData("dup")->Type, &second);
  EXPECT_EQ(manager.GetMgrClassData("unknown"), nullptr);
}

// A registered tag asked for as an unrelated type gives null, as does an unknown tag. The optional
// arguments reach the constructor: {5} gives n = 5, and none gives -1.
TEST(ManagerBase, CreateInstanceMakesOnlyRegisteredClassesOfTheRequestedKind) {
  FakeManager manager;
  ClassInfo unit = MakeClassInfo<TaggedUnit>("TaggedUnit", FakeAttribute("unit"));
  ClassInfo withArgs = MakeClassInfo<WithArgs>("WithArgs", FakeAttribute("args"));
  manager.CheckType(unit);
  manager.CheckType(withArgs);
  EXPECT_NE(manager.CreateInstanceAs<TaggedUnit>("unit"), nullptr);
  EXPECT_EQ(manager.CreateInstanceAs<Other>("unit"), nullptr);
  EXPECT_EQ(manager.CreateInstanceAs<TaggedUnit>("unknown"), nullptr);
  EXPECT_EQ(manager.CreateInstanceAs<WithArgs>("args", {5})->n, 5);
  EXPECT_EQ(manager.CreateInstanceAs<WithArgs>("args")->n, -1);
}

// The path serves whole as tag and view. Its last segment is the UI name, and that name plus
// "Ctrl" is the controller: UI/GamePage gives GamePage and GamePageCtrl.
TEST(UIAttribute, DerivesItsNamesFromThePath) {
  UIAttribute attr("Tetris", "UI/GamePage");
  EXPECT_EQ(attr.Tag, "UI/GamePage");
  EXPECT_EQ(attr.View, "UI/GamePage");
  EXPECT_EQ(attr.ModuleName, "Tetris");
  EXPECT_EQ(attr.UIName, "GamePage");
  EXPECT_EQ(attr.Ctrl, "GamePageCtrl");
}

}  // namespace
}  // namespace gb
