// The rigid-body wrapper: a box falls and rests on a static one, the contact manifold comes back
// as points on the other body with its normal toward the asking body (whichever order the pair
// has inside the engine), and bodies come and go by id.
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

BoxDesc Floor() {
  BoxDesc d;
  d.name = "Floor";
  d.halfExtents = {5, 0.5f, 5};
  d.position = {0, -0.5f, 0};
  return d;
}

BoxDesc Crate(float x, float y) {
  BoxDesc d;
  d.name = "Crate";
  d.halfExtents = {0.5f, 0.5f, 0.5f};
  d.position = {x, y, 0};
  d.mass = 2;
  d.friction = 1;
  return d;
}

TEST(PhysicsWorld, FallingBoxRestsOnTheFloorWithUpwardNormals) {
  for (bool floorFirst : {true, false}) {
    SCOPED_TRACE(floorFirst);
    PhysicsWorld world({0, -9.8f, 0});
    BodyId floor = 0, crate = 0;
    if (floorFirst) floor = world.AddBox(Floor());
    crate = world.AddBox(Crate(0, 2));
    if (!floorFirst) floor = world.AddBox(Floor());
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(world.Position(crate).y, 0.5f, 0.02f);
    EXPECT_EQ(world.Position(floor).y, -0.5f);  // static
    const auto contacts = world.Contacts(crate);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].other, floor);
    EXPECT_EQ(world.Name(contacts[0].other), "Floor");
    ASSERT_FALSE(contacts[0].points.empty());
    for (const ContactPoint& p : contacts[0].points) {
      EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f);
      EXPECT_NEAR(p.position.y, 0.0f, 0.02f);
    }
    // Asked from the floor's side, the normal lies on the crate and points down at the floor.
    const auto fromFloor = world.Contacts(floor);
    ASSERT_EQ(fromFloor.size(), 1u);
    EXPECT_NEAR(fromFloor[0].points[0].normal.y, -1.0f, 1e-4f);
  }
}

TEST(PhysicsWorld, SideHitGivesASidewaysNormalAndVelocityWakesABody) {
  PhysicsWorld world({0, 0, 0});
  const BodyId wall = world.AddBox(Floor());
  const BodyId crate = world.AddBox(Crate(-7, -0.5f));
  world.SetVelocity(crate, {6, 0, 0});
  EXPECT_EQ(world.Velocity(crate).x, 6.0f);
  for (int i = 0; i < 60 && world.Contacts(crate).empty(); ++i) world.Step(1.0f / 60);
  const auto contacts = world.Contacts(crate);
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_EQ(contacts[0].other, wall);
  EXPECT_NEAR(contacts[0].points[0].normal.x, -1.0f, 1e-3f);
}

TEST(PhysicsWorld, RemovedBodiesAreGoneAndUnknownIdsAreHarmless) {
  PhysicsWorld world({0, -9.8f, 0});
  const BodyId floor = world.AddBox(Floor());
  const BodyId crate = world.AddBox(Crate(0, 0.5f));
  EXPECT_EQ(world.BodyCount(), 2u);
  world.Remove(floor);
  world.Remove(floor);
  world.Remove(999);
  EXPECT_FALSE(world.Has(floor));
  EXPECT_TRUE(world.Has(crate));
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  EXPECT_LT(world.Position(crate).y, 0.0f);  // nothing holds it up any more
  EXPECT_TRUE(world.Contacts(crate).empty());
  EXPECT_EQ(world.Position(999), Vec3{});
  EXPECT_EQ(world.Name(999), "");
}

}  // namespace
}  // namespace engine::physics
