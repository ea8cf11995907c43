/*
 * Builds small node trees, flattens them with BuildDrawList and checks the resulting commands:
 * which nodes appear, in what order, and with which opacity, grey flag, transform, clip and
 * content. Most checks identify a node by a letter stored in its colour, so a whole drawing order
 * can be compared as a string. The list is refilled by each build, so a test changes the tree
 * first and builds again before reading it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SceneTestSupport.h"
#include "engine/scene/Button.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// Holds one tree and one list per test. Sequence() both rebuilds the list and returns its letters,
// so it has to run before a test looks at list[i].
class DrawListTest : public SceneTest {
 protected:
  // Each RoundedRect gets a distinct red channel so commands can be told apart.
  Node& Tagged(Node& parent, const std::string& name, std::uint8_t id) {
    Node& n = *parent.CreateChild(name);
    n.SetSize({10, 10});
    n.Add<RoundedRect>(Color{id, 0, 0, 255});
    return n;
  }
  std::string Sequence() {
    BuildDrawList(root, list);
    std::string s;
    // Reads the letter back from the red channel, which works only while the commands come from
    // Tagged nodes and nothing alters their colour.
    for (const auto& c : list) s += static_cast<char>(c.color.r);
    return s;
  }
  Node root{"root"};
  DrawList list;
};

TEST_F(DrawListTest, OpacityMultipliesAndGreyInheritsDownTheSubtree) {
  Node& a = Tagged(root, "a", 'a');
  Node& b = Tagged(a, "b", 'b');
  Tagged(b, "c", 'c');
  Node& d = Tagged(root, "d", 'd');
  Tagged(d, "e", 'e');
  // Opacity multiplies along the path: a is 0.5, b is 0.5 * 0.5 = 0.25, and c, which sets none,
  // stays at 0.25. Grey starts at b, so a keeps its colour while c inherits it.
  a.SetOpacity(0.5f);
  b.SetOpacity(0.5f);
  b.SetGrey(true);
  d.Add<Button>().SetInteractable(false);  // a button that cannot be pressed greys its subtree

  ASSERT_EQ(Sequence(), "abcde");
  EXPECT_FLOAT_EQ(list[0].opacity, 0.5f);
  EXPECT_FLOAT_EQ(list[1].opacity, 0.25f);
  EXPECT_FLOAT_EQ(list[2].opacity, 0.25f);
  EXPECT_FLOAT_EQ(list[3].opacity, 1.0f);
  std::vector<bool> grey;
  for (const auto& c : list) grey.push_back(c.grey);
  EXPECT_EQ(grey, (std::vector<bool>{false, true, true, true, true}));
}

// Each node here is invisible for a different reason, and only "i" may come out. Inactive and
// fully transparent nodes take their children with them, whereas a node with no area loses just
// its own command.
TEST_F(DrawListTest, SkipsWhatCannotBeSeen) {
  Tagged(root, "hidden", 'h').SetActive(false);
  Tagged(*root.Find("hidden"), "under", 'u');
  Node& faded = Tagged(root, "faded", 'f');
  faded.SetOpacity(0);
  Tagged(faded, "underFaded", 'g');
  Node& empty = Tagged(root, "empty", 'e');
  empty.SetSize({0, 10});
  Tagged(empty, "inEmpty", 'i');  // a zero-size container still draws its children
  Node& off = Tagged(root, "off", 'o');
  // Only the component is switched off; the node itself stays active.
  off.Get<RoundedRect>()->SetEnabled(false);
  Node& blank = *root.CreateChild("blank");
  blank.SetSize({10, 10});
  // A label without text and a sprite without a texture name have nothing to draw even though the
  // node has a size.
  blank.Add<Label>("");
  blank.Add<Sprite>("");
  Node& doomed = Tagged(root, "doomed", 'd');
  // FlushDestroyed has not run yet, so this covers a node that is marked for destruction but not
  // yet freed.
  doomed.Destroy();
  EXPECT_EQ(Sequence(), "i");
}

TEST_F(DrawListTest, DrawingOrderSortsSiblingSubtreesStably) {
  // Parents must be listed before their children, because the loop below looks each parent up by
  // name in the tree built so far. Names are single letters, since the first character becomes the
  // tag.
  struct NodeDesc {
    const char* name;
    const char* parent;  // "" = root
    std::optional<int> order;
  };
  struct Case {
    const char* what;
    std::vector<NodeDesc> nodes;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"tree order without orders", {{"a", "", {}}, {"b", "", {}}, {"c", "", {}}}, "abc"},
      {"lower order first", {{"a", "", 2}, {"b", "", 1}, {"c", "", 0}}, "cba"},
      {"equal orders keep tree order", {{"a", "", 1}, {"b", "", 1}, {"c", "", {}}}, "cab"},
      {"negative below the unordered", {{"a", "", {}}, {"b", "", -1}, {"c", "", {}}}, "bac"},
      {"a subtree moves as a whole",
       {{"a", "", 1}, {"x", "a", {}}, {"b", "", {}}, {"y", "b", {}}},
       "byax"},
      {"unordered children inherit the parent's order",
       {{"a", "", 5}, {"x", "a", {}}, {"y", "a", 4}, {"z", "a", 6}},
       "ayxz"},
      {"an order only competes with siblings",
       {{"a", "", {}}, {"x", "a", 100}, {"b", "", {}}},
       "axb"},
  };
  for (const Case& c : cases) {
    Node tree("root");
    for (const NodeDesc& s : c.nodes) {
      // An empty parent string means the root itself.
      Node* parent = *s.parent ? tree.FindDeep(s.parent) : &tree;
      Node& n = *parent->CreateChild(s.name);
      n.SetSize({1, 1});
      n.Add<RoundedRect>(Color{static_cast<std::uint8_t>(s.name[0]), 0, 0, 255});
      n.SetDrawingOrder(s.order);
    }
    BuildDrawList(tree, list);
    std::string got;
    for (const auto& cmd : list) got += static_cast<char>(cmd.color.r);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// The child's offset (10, 0) is doubled to (20, 0), turned by 90 degrees to (0, 20) and moved by
// the parent's (100, 0), giving (100, 20). DesignToLocal has to undo the same chain.
TEST_F(DrawListTest, CommandsCarryTheComposedTransform) {
  Node& parent = *root.CreateChild("parent");
  parent.SetPosition({100, 0});
  parent.SetRotation(90);
  parent.SetScale(2);
  Node& child = Tagged(parent, "child", 'c');
  child.SetPosition({10, 0});
  // Pivot (0, 0) differs from the centred default, so the check below shows that the command
  // carries the node's own value.
  child.SetPivot({0, 0});
  ASSERT_EQ(Sequence(), "c");
  Vec2 origin = list[0].transform.Apply({0, 0});
  EXPECT_NEAR(origin.x, 100, 1e-3);
  EXPECT_NEAR(origin.y, 20, 1e-3);
  EXPECT_EQ(list[0].pivot, (Vec2{0, 0}));
  Vec2 back = child.DesignToLocal(origin);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

// A node's clip applies to its descendants and not to itself, so "outer" has none and "inner" has
// only outer's. Boxes are centred on their position: outer spans [-50, 50] on both axes and inner
// spans [20, 60] in x, so the leaf gets x from 20 to 50, a width of 30, and outer's full height of
// 100.
TEST_F(DrawListTest, ClipChildrenClipsTheSubtreeInsideOuterClips) {
  Node& outer = Tagged(root, "outer", 'o');
  outer.SetSize({100, 100});
  outer.SetClipChildren(true);
  Node& inner = Tagged(outer, "inner", 'i');
  inner.SetPosition({40, 0});
  inner.SetSize({40, 200});
  inner.SetClipChildren(true);
  Tagged(inner, "leaf", 'l');
  Node& outside = Tagged(outer, "outside", 'x');
  // This box lies wholly beyond outer's clip yet still yields a command, since a node is dropped
  // only when the clip it inherits is empty.
  outside.SetPosition({500, 0});
  outside.SetClipChildren(true);
  Tagged(outside, "lost", 'y');  // clip of "outside" and "outer" do not overlap: not drawn

  ASSERT_EQ(Sequence(), "oilx");
  EXPECT_FALSE(list[0].clip.has_value());
  ASSERT_TRUE(list[1].clip.has_value());
  EXPECT_FLOAT_EQ(list[1].clip->x, -50);
  EXPECT_FLOAT_EQ(list[1].clip->w, 100);
  ASSERT_TRUE(list[2].clip.has_value());  // inner box [20, 60] x [-100, 100] inside outer's
  EXPECT_FLOAT_EQ(list[2].clip->x, 20);
  EXPECT_FLOAT_EQ(list[2].clip->w, 30);
  EXPECT_FLOAT_EQ(list[2].clip->y, -50);
  EXPECT_FLOAT_EQ(list[2].clip->h, 100);
}

TEST_F(DrawListTest, CameraMapsWorldUnitsToDesign) {
  Node& cameraNode = *root.CreateChild("camera");
  auto& camera = cameraNode.Add<Camera2D>(5.0f);
  cameraNode.SetPosition({2, 1});
  Node& cell = Tagged(cameraNode, "cell", 'c');
  cell.SetPosition({3, 1});
  cell.SetSize({1, 1});

  // A camera size of 5 is half the visible height in world units, so one unit is 1334 / 2 / 5 =
  // 133.4 design units.
  const float k = 1334.0f / 2 / 5;
  EXPECT_FLOAT_EQ(camera.DesignUnitsPerWorldUnit(), k);
  // The camera sits at (2, 1), so world (3, 1) is one unit right of the centre and lands at (k,
  // 0). The inverse below takes (-1, 2) units from the centre to (1, 3).
  Vec2 screen = camera.WorldToScreen({3, 1});
  EXPECT_NEAR(screen.x, k, 1e-3);
  EXPECT_NEAR(screen.y, 0, 1e-3);
  Vec2 world = camera.ScreenToWorld({-k, 2 * k});
  EXPECT_NEAR(world.x, 1, 1e-4);
  EXPECT_NEAR(world.y, 3, 1e-4);
  // The cell's position is already in world units: being a child of the camera node does not add
  // the camera's (2, 1) to it.
  EXPECT_NEAR(cell.WorldPosition().x, 3, 1e-5);
  EXPECT_NEAR(cell.DesignToWorld({0, 0}).x, 2, 1e-5);

  ASSERT_EQ(Sequence(), "c");
  Vec2 corner = list[0].transform.Apply({0.5f, 0.5f});
  EXPECT_NEAR(corner.x, 1.5f * k, 1e-2);
  EXPECT_NEAR(corner.y, 0.5f * k, 1e-2);
  // The cell is one unit wide around (k, 0), so it covers x from 0.5k to 1.5k and leaves out the
  // screen centre.
  EXPECT_TRUE(cell.ContainsDesignPoint({k, 0}));
  EXPECT_FALSE(cell.ContainsDesignPoint({0, 0}));
}

TEST_F(DrawListTest, SpritesAndLabelsRecordTheirOwnFields) {
  Node& n = *root.CreateChild("n");
  n.SetSize({50, 20});
  auto& sprite = n.Add<Sprite>("BuildOut/Common/Sprites/bar.svg", Color{10, 20, 30, 255});
  sprite.SetFill({FillMethod::Radial360, 0.25f, 2, false});
  sprite.SetFlip(true, false);
  auto& label = n.Add<Label>("Hello", 40, Color{1, 2, 3, 255});
  label.SetWrap(true);
  BuildDrawList(root, list);
  // One node yields a command per drawable component, in the order they were added.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, DrawCommand::Kind::Sprite);
  EXPECT_EQ(list[0].texture, "BuildOut/Common/Sprites/bar.svg");
  EXPECT_EQ(list[0].fill.method, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(list[0].fill.amount, 0.25f);
  EXPECT_TRUE(list[0].flipX);
  EXPECT_EQ(list[1].kind, DrawCommand::Kind::Text);
  EXPECT_EQ(list[1].text.utf8, "Hello");
  EXPECT_TRUE(list[1].text.wrap);
  EXPECT_EQ(list[1].size, (Vec2{50, 20}));
  sprite.SetFillAmount(0);  // an empty bar draws nothing
  BuildDrawList(root, list);
  EXPECT_EQ(list.size(), 1u);
}

}  // namespace
}  // namespace engine::test
