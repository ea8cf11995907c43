/*
 * Checks how nodes are found, ordered and owned in a tree, and how activation, updates and
 * destruction pass through it. Recorder components write each lifecycle call to a Journal, and the
 * tests compare whole journals, so the order of the calls counts as much as the calls. Destroying
 * a node has two stages: Destroy disables it and takes it out of the tree at once, while OnDestroy
 * and the freeing wait for FlushDestroyed. Tests move time themselves through the shared scheduler
 * and tween manager, which the fixture empties afterwards.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentHandle.h"
#include "engine/scene/Redraw.h"
#include "engine/time/Scheduler.h"
#include "engine/time/TweenManager.h"

namespace engine::test {
namespace {

class NodeTree : public SceneTest {};

TEST_F(NodeTree, FindsByPathAndDepth) {
  Node root("Root");
  Node& a = *root.CreateChild("a");
  Node& b = *a.CreateChild("b");
  Node& c = *b.CreateChild("c");
  Node& twin = *root.CreateChild("a");  // a second "a": paths take the first
  Node& deep = *twin.CreateChild("x");

  EXPECT_EQ(root.Find("a/b/c"), &c);
  EXPECT_EQ(root.Find("/a//b/"), &b);
  EXPECT_EQ(root.Find(""), &root);
  EXPECT_EQ(root.Find("a/c"), nullptr);  // segments are direct children only
  // The first "a" has no "x", and Find does not go back to try the twin. FindDeep looks below the
  // direct children and does reach it.
  EXPECT_EQ(root.Find("a/x"), nullptr);
  EXPECT_EQ(root.FindDeep("x"), &deep);
  EXPECT_EQ(root.FindDeep("c"), &c);
  EXPECT_EQ(c.Path(), "Root/a/b/c");
  EXPECT_EQ(c.PathFrom(a), "b/c");
  // PathFrom leaves out the starting node's own name, so Find on that node accepts the result.
  // Path starts with "Root", which Find would take for a child's name.
  EXPECT_EQ(root.Find(c.PathFrom(root)), &c);
}

TEST_F(NodeTree, SiblingOrderMovesAndClamps) {
  Node root;
  for (const char* n : {"a", "b", "c", "d"}) root.CreateChild(n);
  auto names = [&] {
    std::string s;
    for (const auto& c : root.Children()) s += c->Name();
    return s;
  };
  // The index counts places after the node is taken out: without a, "bcd" remains, and a goes in
  // at 2 to give "bcad".
  root.Find("a")->SetSiblingIndex(2);
  EXPECT_EQ(names(), "bcad");
  root.Find("d")->SetSiblingIndex(0);
  EXPECT_EQ(names(), "dbca");
  // A negative index means the last place, and one past the end is clamped to it.
  root.Find("b")->SetSiblingIndex(-1);
  EXPECT_EQ(names(), "dcab");
  root.Find("d")->SetSiblingIndex(99);
  EXPECT_EQ(names(), "cabd");
  EXPECT_EQ(root.Find("b")->GetSiblingIndex(), 2);
  root.CreateChild("e", 1);
  EXPECT_EQ(names(), "ceabd");
}

TEST_F(NodeTree, RefusesToAddAnAncestorAndLeavesItWithTheCaller) {
  LogCapture log;
  auto top = std::make_unique<Node>("top");
  Node* leaf = top->CreateChild("mid")->CreateChild("leaf");
  // Adding top below its own leaf would make a cycle of nodes that own each other. On refusal
  // AddChild must leave the unique_ptr full, or the whole tree, leaf included, would be freed
  // along with it.
  EXPECT_EQ(leaf->AddChild(std::move(top)), nullptr);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(leaf->Parent()->Parent(), top.get());
  EXPECT_TRUE(log.ContainsError("ancestor"));
}

TEST_F(NodeTree, EnablesParentFirstAndDisablesChildrenFirst) {
  Journal j;
  Node root("root");
  Node& p = *root.CreateChild("p");
  Node& c = *p.CreateChild("c");
  Node& g = *c.CreateChild("g");
  p.Add<Recorder>(j, "p");
  c.Add<Recorder>(j, "c");
  g.Add<Recorder>(j, "g");
  EXPECT_EQ(j, (Journal{"p.added", "p.enable", "c.added", "c.enable", "g.added", "g.enable"}));

  j.clear();
  p.SetActive(false);
  EXPECT_EQ(j, (Journal{"g.disable", "c.disable", "p.disable"}));
  EXPECT_FALSE(g.IsActiveInHierarchy());
  EXPECT_TRUE(g.IsActiveSelf());

  j.clear();
  c.SetActive(false);  // no change seen: p is already off
  p.SetActive(true);
  // c's own flag went off in the meantime, so the enable walk stops there and g stays off too,
  // although g's own flag is on.
  EXPECT_EQ(j, (Journal{"p.enable"}));
  j.clear();
  c.SetActive(true);
  EXPECT_EQ(j, (Journal{"c.enable", "g.enable"}));

  j.clear();
  g.Get<Recorder>()->SetEnabled(false);
  Node& late = *p.CreateChild("late");
  late.SetActive(false);
  late.Add<Recorder>(j, "late");  // added to an inactive node: not enabled yet
  EXPECT_EQ(j, (Journal{"g.disable", "late.added"}));
}

TEST_F(NodeTree, CallbacksThatChangeActivationMidWalkAreHonoured) {
  Journal j;
  Node root("root");
  Node& p = *root.CreateChild("p");
  Node& c = *p.CreateChild("c");
  c.Add<Recorder>(j, "c");
  auto& rp = p.Add<Recorder>(j, "p");
  p.SetActive(false);
  j.clear();
  // p's OnEnable switches its child off before the walk reaches it: c must never be enabled.
  rp.onEnable = [&] { c.SetActive(false); };
  // The walk has to look at c's flag after p's callback has run; a list of nodes gathered
  // beforehand would still enable c.
  p.SetActive(true);
  EXPECT_EQ(j, (Journal{"p.enable"}));
  EXPECT_FALSE(c.IsActiveInHierarchy());
}

TEST_F(NodeTree, UpdateWalkSurvivesStructuralChanges) {
  Journal j;
  Node root("root");
  Node& a = *root.CreateChild("a");
  Node& b = *root.CreateChild("b");
  Node& c = *root.CreateChild("c");
  auto& ra = a.Add<Recorder>(j, "a");
  b.Add<Recorder>(j, "b");
  c.Add<Recorder>(j, "c");
  j.clear();
  // During a's update: b is destroyed, c is taken out and freed outright, and a new node appears.
  ra.onUpdate = [&] {
    b.Destroy();
    root.RemoveChild(&c).reset();
    root.CreateChild("n")->Add<Recorder>(j, "n");
    ra.onUpdate = nullptr;
  };
  UpdateTree(root, 0.016);
  // b shows only its disable, as its destroy waits for the flush, while c is freed by reset and
  // shows both. n is enabled at once but gets no update from the walk already running; its first
  // comes with the next one.
  EXPECT_EQ(j, (Journal{"a.update", "b.disable", "c.disable", "c.destroy", "n.added", "n.enable"}));
  j.clear();
  FlushDestroyed();
  EXPECT_EQ(j, (Journal{"b.destroy"}));
  j.clear();
  UpdateTree(root, 0.016);
  EXPECT_EQ(j, (Journal{"a.update", "n.update"}));
}

TEST_F(NodeTree, NodeDestroyingItselfInItsOwnTaskIsSafeAndSilencesIt) {
  Journal j;
  Node root("root");
  Node& doomed = *root.CreateChild("doomed");
  Node& kid = *doomed.CreateChild("kid");
  auto& rec = doomed.Add<Recorder>(j, "doomed");
  kid.Add<Recorder>(j, "kid");
  int ran = 0;
  float applied = 0;
  MainScheduler().After(1.0, &doomed, [&] {
    ++ran;
    doomed.Destroy();
    EXPECT_TRUE(doomed.IsDestroyed());  // still readable until the flush
  });
  // Due at the same moment as the task above, but its owner is destroyed by then, so it must not
  // run and ran stays at 1.
  MainScheduler().After(1.0, &doomed, [&] { ++ran; });
  MainScheduler().After(2.0, &kid, [&] { ++ran; });
  MainScheduler().After(2.0, &rec, [&] { ++ran; });  // owned by a component of the node
  MainTweens().Run(tw::Value(0, 1, 5, [&](float v) { applied = v; }), &kid);
  NodeHandle handle = doomed.Handle();
  j.clear();

  MainScheduler().Advance(1.0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(root.Find("doomed"), nullptr);  // out of the tree at once
  EXPECT_EQ(j, (Journal{"kid.disable", "doomed.disable"}));
  MainScheduler().Advance(5.0);
  MainTweens().Update(1.0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(applied, 0);
  EXPECT_TRUE(handle);

  j.clear();
  FlushDestroyed();
  EXPECT_EQ(j, (Journal{"kid.destroy", "doomed.destroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(PendingDestroyCount(), 0u);
}

TEST_F(NodeTree, ComponentRemovingItselfInUpdateIsFreedAfterTheWalk) {
  Journal j;
  Node root("root");
  auto& rec = root.Add<Recorder>(j, "r");
  MainScheduler().After(1.0, &rec, [&] { j.push_back("task"); });
  rec.onUpdate = [&] { root.Remove<Recorder>(); };
  j.clear();
  UpdateTree(root, 0.016);
  // Unlike a destroyed node, a removed component gets its OnDestroy at once. Only freeing the
  // object is queued, since its own Update is still on the stack.
  EXPECT_EQ(j, (Journal{"r.update", "r.disable", "r.destroy"}));
  EXPECT_EQ(root.Get<Recorder>(), nullptr);
  EXPECT_EQ(PendingDestroyCount(), 1u);
  MainScheduler().Advance(2.0);
  EXPECT_EQ(j.back(), "r.destroy");  // its task was cancelled
}

TEST_F(NodeTree, VisibleChangesMarkARedrawAndNoOpsDoNot) {
  Node root;
  // Reading the mark clears it, so whatever setting up the node asked for cannot leak into the
  // checks below.
  ConsumeRedraw();
  root.SetPosition({1, 2});
  EXPECT_TRUE(ConsumeRedraw());
  EXPECT_FALSE(ConsumeRedraw());
  root.SetPosition({1, 2});
  root.SetName("renamed");
  EXPECT_FALSE(ConsumeRedraw());
  root.Add<RoundedRect>().SetColor({1, 2, 3, 4});
  EXPECT_TRUE(ConsumeRedraw());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(NodeTree, AComponentHandleReadsNullOnceItsNodeIsDestroyedOrFreed) {
  Journal journal;
  Node root("root");
  Node& child = *root.CreateChild("child");
  // A component handle reads null as soon as its node is destroyed, whereas a NodeHandle, as
  // tested above, stays true until the flush.
  ComponentHandle<Recorder> handle = &child.Add<Recorder>(journal, "r");
  ASSERT_NE(handle.Get(), nullptr);
  EXPECT_TRUE(handle);
  ComponentHandle<Recorder> copy = handle;
  child.Destroy();
  EXPECT_EQ(handle.Get(), nullptr);  // out of the tree at once, though not yet freed
  FlushDestroyed();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(copy == nullptr);
  handle = nullptr;
  EXPECT_EQ(handle.Get(), nullptr);
}

}  // namespace
}  // namespace engine::test
