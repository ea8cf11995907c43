/*
 * Dumps node trees to JSON and compares the result with the nodes themselves. The first test
 * checks the fields of each kind of node and then feeds every dumped path back into Find; the
 * second covers nodes with empty names, whose paths are compared with PathFrom instead because
 * Find cannot reach them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "engine/scene/Button.h"
#include "engine/scene/DumpTree.h"
#include "engine/scene/Label.h"
#include "engine/scene/Toggle.h"

namespace engine::test {
namespace {

class DumpTreeTest : public SceneTest {};

TEST_F(DumpTreeTest, DescribesNodesAndTheirComponentsWithFindablePaths) {
  Node root("Home");
  Node& panel = *root.CreateChild("panel");
  // Switching off the parent separates the two flags checked below: title stays active itself but
  // is not active in the hierarchy.
  panel.SetActive(false);
  Node& title = Box(panel, "title", {10, 20}, {300, 60});
  title.Add<Label>("Game Box");
  title.SetGrey(true);
  title.SetOpacity(0.5f);
  Box(root, "play", {0, -200}, {200, 88}).Add<Button>().SetInteractable(false);
  Box(root, "music", {0, -400}, {88, 88}).Add<Toggle>(true);

  nlohmann::json tree = DumpTree(root);
  EXPECT_EQ(tree["name"], "Home");
  EXPECT_EQ(tree["path"], "");
  ASSERT_EQ(tree["children"].size(), 3u);
  const auto& t = tree["children"][0]["children"][0];
  EXPECT_EQ(t["path"], "panel/title");
  EXPECT_EQ(t["text"], "Game Box");
  EXPECT_EQ(t["active"], true);
  EXPECT_EQ(t["activeInHierarchy"], false);
  EXPECT_EQ(t["position"], nlohmann::json::array({10.0, 20.0}));
  EXPECT_EQ(t["size"], nlohmann::json::array({300.0, 60.0}));
  EXPECT_EQ(t["opacity"], 0.5);
  EXPECT_EQ(t["grey"], true);
  // The RoundedRect comes from the Box helper, so it is listed before the Label added afterwards.
  EXPECT_EQ(t["components"], nlohmann::json::array({"RoundedRect", "Label"}));
  EXPECT_EQ(tree["children"][1]["interactable"], false);
  EXPECT_EQ(tree["children"][2]["isOn"], true);

  // A std::function is used because the lambda calls itself, and it captures itself by reference.
  // The root's path is empty, so Find must return the root for it.
  std::function<void(const nlohmann::json&)> check = [&](const nlohmann::json& n) {
    const Node* found = root.Find(n["path"].get<std::string>());
    ASSERT_NE(found, nullptr) << n["path"];
    EXPECT_EQ(found->Name(), n["name"]);
    for (const auto& child : n["children"]) check(child);
  };
  check(tree);
}

// Found by fuzzing: built on the way down, the paths must still be the nodes' own paths, also
// below a node without a name (which a path cannot find, but still spells).
TEST_F(DumpTreeTest, PathsBelowAnUnnamedNodeAreTheNodesOwnPaths) {
  Node root("Root");
  Node& unnamed = *root.CreateChild("");
  Node& leaf = *unnamed.CreateChild("leaf");
  Node& deeper = *leaf.CreateChild("");
  nlohmann::json tree = DumpTree(root);
  const auto& u = tree["children"][0];
  EXPECT_EQ(u["path"], unnamed.PathFrom(root));
  EXPECT_EQ(u["children"][0]["path"], leaf.PathFrom(root));
  EXPECT_EQ(u["children"][0]["children"][0]["path"], deeper.PathFrom(root));
  // The unnamed node contributes an empty segment, so its child's path is "" + "/" + "leaf". A
  // builder that skipped the separator after an empty prefix would give "leaf", which names a
  // different place.
  EXPECT_EQ(u["children"][0]["path"], "/leaf");
}

}  // namespace
}  // namespace engine::test
