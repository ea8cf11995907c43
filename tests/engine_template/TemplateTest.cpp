/*
 * Builds node trees from JSON templates and checks the resulting nodes, their components and the
 * error lines logged on the way. Tests hand a tree to InstantiateTemplate together with a context
 * from Library, whose loader serves nested templates out of a map instead of from files. A
 * LogCapture made before the build collects its messages, so a test can require silence for good
 * input or an exact complaint for bad input. The later tests cover nesting with overrides, cycles,
 * limits on depth and size, and component types registered by the caller.
 */
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/TouchBlocker.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using nlohmann::json;

// Templates by "Module/Path", as the store would hand them out.
struct Library {
  // The transparent comparator std::less<> lets find() take the loader's string_view without
  // making a std::string first.
  std::map<std::string, json, std::less<>> templates;
  // Counts every call of the loader, including those that find nothing. The cycle test uses it to
  // show that loading stops.
  int reads = 0;

  // The source names the template being built. It appears in the error lines, starts the chain
  // printed for a cycle, and its last part names a root that has no name of its own.
  engine::TemplateContext Context(std::string source = "Test/Root") {
    engine::TemplateContext context;
    context.source = std::move(source);
    // The lambda holds a pointer to this Library, so the Library must outlive the context. The
    // json is returned as a copy, which leaves the stored template untouched by the build.
    context.loadTemplate = [this](std::string_view ref) -> std::optional<json> {
      ++reads;
      auto it = templates.find(ref);
      if (it == templates.end()) return std::nullopt;
      return it->second;
    };
    return context;
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetLogToStderr(false); }
  void TearDown() override {
    // Empties the destroy queue after each test, so that nothing queued by one test is left for
    // the next.
    engine::FlushDestroyed();
    engine::SetLogToStderr(true);
  }
  std::unique_ptr<Node> Build(const json& tree) { return InstantiateTemplate(tree, lib.Context()); }
  Library lib;
};

// The values are chosen to be told apart: x and y differ in each pair. Child A gives its scale as
// the single number 0.5, which must apply to both axes. The empty log at the end shows that
// "_comment" is accepted without an unknown-field error.
TEST_F(TemplateTest, AppliesEveryNodeField) {
  engine::LogCapture log;
  auto root = Build(json::parse(R"({
    "name": "Panel", "tag": "t", "pos": [10, -20], "size": [300, 200], "scale": [2, 3],
    "rot": 45, "pivot": [0, 1], "opacity": 0.5, "grey": true, "order": 7, "clip": true,
    "_comment": "ignored",
    "children": [{"name": "A", "scale": 0.5, "active": false}, {"name": "B"}]
  })"));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "Panel");
  EXPECT_EQ(root->Tag(), "t");
  EXPECT_EQ(root->Position(), (Vec2{10, -20}));
  EXPECT_EQ(root->Size(), (Vec2{300, 200}));
  EXPECT_EQ(root->Scale(), (Vec2{2, 3}));
  EXPECT_FLOAT_EQ(root->Rotation(), 45);
  EXPECT_EQ(root->Pivot(), (Vec2{0, 1}));
  EXPECT_FLOAT_EQ(root->Opacity(), 0.5f);
  EXPECT_TRUE(root->Grey());
  EXPECT_EQ(root->DrawingOrder(), 7);
  EXPECT_TRUE(root->ClipsChildren());
  ASSERT_EQ(root->ChildCount(), 2u);
  EXPECT_EQ(root->Find("A")->Scale(), (Vec2{0.5f, 0.5f}));
  EXPECT_FALSE(root->Find("A")->IsActiveSelf());
  EXPECT_EQ(root->ChildAt(1)->Name(), "B");
  EXPECT_TRUE(log.Lines().empty());
}

// An empty object is a valid tree and takes the last part of its source as its name, so
// "Tetris/UI/GamePage" gives "GamePage". A tree that is not an object gives no node at all.
TEST_F(TemplateTest, RootIsNamedAfterTheTemplateWhenTheTreeGivesNoName) {
  auto root = InstantiateTemplate(json::object(), lib.Context("Tetris/UI/GamePage"));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "GamePage");
  EXPECT_EQ(InstantiateTemplate(json::array(), lib.Context()), nullptr);
}

TEST_F(TemplateTest, BuildsTheEngineComponents) {
  auto root = Build(json::parse(R"({
    "name": "Root",
    "components": [{"type": "ToggleGroup"}, {"type": "TouchBlocker", "passThrough": true}],
    "children": [
      {"name": "Pic", "components": [{"type": "Sprite", "sprite": "Common/Icons/Coin",
        "color": "#FF800040", "flipX": true,
        "fill": {"method": "radial360", "amount": 0.25, "origin": 2, "clockwise": false}}]},
      {"name": "Text", "components": [{"type": "Label", "text": "Hello", "size": 40,
        "color": "#102030", "bold": true, "align": "left", "wrap": true, "language": "TH"}]},
      {"name": "Box", "components": [{"type": "RoundedRect", "color": "#FFFFFF", "radius": 24},
        {"type": "Button", "interactable": false, "pressedScale": 0.9}]},
      {"name": "Switch", "components": [{"type": "Toggle", "isOn": true, "group": true}],
        "children": [{"name": "on"}, {"name": "off"}]},
      {"name": "World", "components": [{"type": "Camera2D", "orthographicSize": 8}]}
    ]})"));
  ASSERT_TRUE(root);

  auto* sprite = root->Find("Pic")->Get<engine::Sprite>();
  ASSERT_TRUE(sprite);
  // The short sprite name is expanded: the first part, "Common", stays in front, "BuildOut" goes
  // before it and "Sprites" after it.
  EXPECT_EQ(sprite->Texture(), "BuildOut/Common/Sprites/Icons/Coin");
  // Eight hex digits are red, green, blue and alpha, so FF 80 00 40 reads as 255, 128, 0, 64. The
  // label's six-digit colour below gets alpha 255.
  EXPECT_EQ(sprite->GetColor(), (Color{255, 128, 0, 64}));
  EXPECT_TRUE(sprite->FlipX());
  EXPECT_EQ(sprite->Fill().method, engine::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(sprite->Fill().amount, 0.25f);
  EXPECT_EQ(sprite->Fill().origin, 2);
  EXPECT_FALSE(sprite->Fill().clockwise);

  auto* label = root->Find("Text")->Get<engine::Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Text(), "Hello");
  EXPECT_FLOAT_EQ(label->Style().size, 40);
  EXPECT_EQ(label->GetColor(), (Color{16, 32, 48, 255}));
  EXPECT_TRUE(label->Style().bold);
  EXPECT_TRUE(label->Style().wrap);
  EXPECT_EQ(label->Style().align, engine::TextAlign::Left);
  EXPECT_EQ(label->Style().language, "TH");

  EXPECT_FLOAT_EQ(root->Find("Box")->Get<engine::RoundedRect>()->CornerRadius(), 24);
  EXPECT_FALSE(root->Find("Box")->Get<engine::Button>()->Interactable());
  EXPECT_TRUE(root->Get<engine::TouchBlocker>()->PassThrough());

  // The toggle shows its state on its children and joined the ancestor's group.
  auto* toggle = root->Find("Switch")->Get<engine::Toggle>();
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(root->Find("Switch/on")->IsActiveSelf());
  EXPECT_FALSE(root->Find("Switch/off")->IsActiveSelf());
  // "group": true names no group. The toggle has to find the ToggleGroup on its ancestor, here the
  // root.
  EXPECT_EQ(toggle->Group(), root->Get<engine::ToggleGroup>());

  EXPECT_FLOAT_EQ(root->Find("World")->Get<engine::Camera2D>()->OrthographicSize(), 8);
}

TEST_F(TemplateTest, FaultsAreReportedWithTheNodePathAndTheNodeStillBuilds) {
  struct Case {
    const char* entry;
    const char* expectedError;
  };
  // Each entry holds one fault. The expected text needs to be only part of the logged line, which
  // is why some cases leave out the node path.
  const Case cases[] = {
      {R"({"type": "Lable", "text": "x"})", "Root/Child: unknown component type \"Lable\""},
      {R"({"type": "Label", "size": "big"})", "Root/Child: Label \"size\": expected a number"},
      {R"({"type": "Label", "colour": "#FFFFFF"})", "Root/Child: Label \"colour\": unknown field"},
      {R"({"type": "RoundedRect", "color": "#GG0000"})", "is not #RRGGBB or #RRGGBBAA"},
      {R"({"type": "Label", "align": "middle"})", "\"middle\" is not one of left, center, right"},
      {R"({"text": "no type"})", "Root/Child: node \"components\": an entry has no \"type\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    engine::LogCapture log;
    // In nlohmann's brace syntax a list of string-first pairs becomes an object and other lists
    // become arrays. So "children" and "components" are arrays of one element each, and "pos" is
    // the array [1, 2].
    json tree = {{"name", "Root"},
                 {"children",
                  {{{"name", "Child"}, {"pos", {1, 2}}, {"components", {json::parse(c.entry)}}}}}};
    auto root = Build(tree);
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->Find("Child"));
    // The position proves that a bad component entry doesn't stop the node's own fields from being
    // applied.
    EXPECT_EQ(root->Find("Child")->Position(), (Vec2{1, 2}));
    EXPECT_TRUE(log.ContainsError(c.expectedError))
        << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_TRUE(log.ContainsError("template Test/Root: "));
  }

  engine::LogCapture log;
  // Two bad fields stand around a good one: both must be reported, and the size between them must
  // still take effect.
  auto root = Build(json::parse(R"({"name": "R", "pos": [1], "size": [4, 5], "wobble": 1})"));
  EXPECT_EQ(root->Size(), (Vec2{4, 5}));
  EXPECT_TRUE(log.ContainsError("R: node \"pos\": expected [x, y]"));
  EXPECT_TRUE(log.ContainsError("R: node \"wobble\": unknown field"));
}

TEST_F(TemplateTest, ColoursAreHexWithOptionalAlpha) {
  EXPECT_EQ(engine::ParseColor("#0A0b0C"), (Color{10, 11, 12, 255}));
  EXPECT_EQ(engine::ParseColor("#FFFFFF80"), (Color{255, 255, 255, 128}));
  // Covers a missing "#", wrong lengths (3, 7 and none) and a digit that is not hex. Only six or
  // eight digits after the "#" are accepted, in either letter case.
  for (const char* bad : {"", "#FFF", "FFFFFF", "#FFFFFFF", "#12345G", "#FFFFFF8"})
    EXPECT_EQ(engine::ParseColor(bad), std::nullopt) << bad;
}

// "Common/Button" is used twice, once directly as Play and once inside "Common/Dialog", so the
// test also shows that a change made to one instance stays out of the other.
TEST_F(TemplateTest, NestedTemplateRootFieldsAreOverriddenByTheIncludingNode) {
  lib.templates["Common/Button"] = json::parse(R"({
    "name": "Button", "size": [200, 88], "pos": [5, 5],
    "components": [{"type": "RoundedRect", "color": "#3366FF", "radius": 20}, {"type": "Button"}],
    "children": [{"name": "Label", "components": [{"type": "Label", "text": "OK", "size": 32}]}]
  })");
  lib.templates["Common/Dialog"] = json::parse(R"({
    "size": [600, 400],
    "children": [{"template": "Common/Button", "name": "Yes"}]
  })");
  // Keys under "overrides" are node paths relative to the instance's root: "Yes/Label" starts at
  // Ask and reaches through the button nested in the dialog.
  auto root = Build(json::parse(R"({
    "name": "Screen",
    "children": [
      {"template": "Common/Dialog", "name": "Ask", "overrides": {
         "Yes/Label": {"components": [{"type": "Label", "text": "Sure"}]}}},
      {"template": "Common/Button", "name": "Play", "pos": [0, -300],
       "components": [{"type": "RoundedRect", "color": "#FF0000"}],
       "children": [{"name": "Badge"}]}
    ]})"));
  ASSERT_TRUE(root);

  Node* play = root->Find("Play");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->Position(), (Vec2{0, -300}));  // overridden
  EXPECT_EQ(play->Size(), (Vec2{200, 88}));      // from the template
  // An entry whose type is already on the template's root changes that component. Fields it
  // doesn't mention keep the template's values, so the colour turns red while the radius stays 20.
  ASSERT_EQ(play->Components().size(), 2u);      // the entry configured, it did not add
  EXPECT_EQ(play->Get<engine::RoundedRect>()->GetColor(), (Color{255, 0, 0, 255}));
  EXPECT_FLOAT_EQ(play->Get<engine::RoundedRect>()->CornerRadius(), 20);
  ASSERT_EQ(play->ChildCount(), 2u);
  // The template's own children come first, and those of the including node are added after them.
  EXPECT_EQ(play->ChildAt(0)->Name(), "Label");
  EXPECT_EQ(play->ChildAt(1)->Name(), "Badge");

  // Two levels down, with an override reaching into the inner instance.
  EXPECT_EQ(root->Find("Ask")->Size(), (Vec2{600, 400}));
  EXPECT_EQ(root->Find("Ask/Yes/Label")->Get<engine::Label>()->Text(), "Sure");
  // The override gave only the text, so the size of 32 from the template must survive.
  EXPECT_FLOAT_EQ(root->Find("Ask/Yes/Label")->Get<engine::Label>()->Style().size, 32);
  EXPECT_EQ(root->Find("Play/Label")->Get<engine::Label>()->Text(), "OK");
}

// A template already being built further up the chain may not be entered again. The node that asks
// for it is kept but stays empty.
TEST_F(TemplateTest, MissingAndCyclicNestedTemplatesAreRefused) {
  lib.templates["M/A"] = json::parse(R"({"children": [{"name": "ToB", "template": "M/B"}]})");
  lib.templates["M/B"] = json::parse(R"({"children": [{"name": "ToA", "template": "M/A"}]})");
  lib.templates["M/Self"] = json::parse(R"({"children": [{"name": "Me", "template": "M/Self"}]})");

  {
    engine::LogCapture log;
    // The source is "M/A", so the chain already holds that name before anything is loaded. ToB
    // brings in M/B, whose child ToA asks for M/A again and closes the cycle. The tree has no
    // name, hence the "A" at the start of the logged path.
    auto root = InstantiateTemplate(lib.templates["M/A"], lib.Context("M/A"));
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->Find("ToB/ToA"));  // built, without its contents
    EXPECT_EQ(root->Find("ToB/ToA")->ChildCount(), 0u);
    EXPECT_TRUE(log.ContainsError("A/ToB/ToA: template cycle refused: M/A -> M/B -> M/A"));
  }
  {
    engine::LogCapture log;
    auto root = Build(json::parse(R"({"name": "R", "children": [{"template": "M/Self"}]})"));
    ASSERT_TRUE(root);
    EXPECT_TRUE(log.ContainsError("template cycle refused: Test/Root -> M/Self -> M/Self"));
    // The count runs on from the block above, since both share one Library. A bound this low fails
    // if the self-reference is followed over and over.
    EXPECT_LT(lib.reads, 5);
  }
  {
    engine::LogCapture log;
    auto root = Build(json::parse(R"({"name": "R", "children": [{"name": "X", "template": "M/None",
                                       "pos": [3, 4]}]})"));
    // A node whose template can't be found is still built with its own fields.
    EXPECT_EQ(root->Find("X")->Position(), (Vec2{3, 4}));
    EXPECT_TRUE(log.ContainsError("R/X: template \"M/None\" not found"));
  }
}

// Counts the node and everything below it. `deepest` only ever grows, so the caller sets it to 0
// first and passes depth 0 for the root.
std::size_t CountNodes(const Node& node, int depth, int& deepest) {
  deepest = std::max(deepest, depth);
  std::size_t n = 1;
  for (const auto& child : node.Children()) n += CountNodes(*child, depth + 1, deepest);
  return n;
}

// Damaged or hostile template files (found by fuzzing): thousands of levels of nesting, and a
// short library of templates that each hold three copies of the next. Both build, cut off at the
// limits with a line saying so, instead of exhausting the stack or running for minutes.
TEST_F(TemplateTest, DepthAndSizeOfOneInstantiationAreLimited) {
  const std::string found = GB_SOURCE_DIR "/fuzz/found/template/";
  json deep = json::parse(std::ifstream(found + "deep-children-5000.json"));
  json fanout = json::parse(std::ifstream(found + "fanout-3-per-level-16-levels.json"));
  // The fan-out file carries its own small library, which goes into the loader's map so that its
  // root can refer to those templates by name.
  for (const auto& [name, entry] : fanout["lib"].items()) lib.templates[name] = entry;
  // Overrides recurse too: an override of the node itself, nested a thousand times.
  json overrides = json::object();
  // Each pass wraps the previous value in one more "overrides" object, so the innermost one is the
  // empty object from the line above.
  for (int i = 0; i < 1000; ++i) overrides = {{"overrides", {{"", overrides}}}};

  struct Case {
    const char* name;
    const json& tree;
    const char* line;
  };
  // Case keeps a reference to its tree, not a copy. The three json values it refers to are locals
  // that live until the loop is over.
  for (const Case& c : {Case{"deep", deep, "levels; the rest is left out"},
                        Case{"fan-out", fanout["root"], "nodes; the rest is left out"},
                        Case{"overrides", overrides, "levels; the rest is left out"}}) {
    engine::LogCapture log;
    auto root = Build(c.tree);
    ASSERT_TRUE(root) << c.name;
    int deepest = 0;
    // The count may exceed kMaxTemplateNodes by one node at most. Without a limit, three copies on
    // each of 16 levels would mean 3^16, about 43 million nodes, on the lowest level alone.
    EXPECT_LE(CountNodes(*root, 0, deepest), std::size_t{engine::kMaxTemplateNodes} + 1) << c.name;
    EXPECT_LE(deepest, engine::kMaxTemplateNodeDepth) << c.name;
    EXPECT_TRUE(log.ContainsError(c.line)) << c.name;
    // A tree cut off in many places could log a line for each, so the number of lines has its own
    // limit.
    EXPECT_LE(log.Lines().size(), 102u) << c.name << ": a flood of lines is cut short";
  }
}

TEST_F(TemplateTest, RegisteredTypesAreBuiltAndTheirFailuresReported) {
  int built = 0;
  engine::RegisterComponentType("TestCounter", [&built](Node& node, const json& entry) {
    engine::TemplateFields f(node, entry, "TestCounter");
    // An entry without "step" adds 1, so the total tells which entries were built.
    built += f.Integer("step").value_or(1);
  });
  // at() throws because the entry has no "missing" key. The exception must be caught inside the
  // build and logged with the node and the type name.
  engine::RegisterComponentType(
      "TestThrower", [](Node&, const json& entry) { (void)entry.at("missing").get<int>(); });
  engine::LogCapture log;
  auto root = Build(json::parse(R"({"name": "R", "components": [
      {"type": "TestCounter", "step": 3}, {"type": "TestThrower"}, {"type": "TestCounter"}]})"));
  ASSERT_TRUE(root);
  // 3 from the first entry plus the default 1 from the last, which shows that the entry after the
  // throwing one was still built.
  EXPECT_EQ(built, 4);
  EXPECT_TRUE(log.ContainsError("R: component \"TestThrower\" failed"));
}

}  // namespace
