/*
 * Runs a Bullet world of boxes behind plain ids and value types. AddBox stores a Body record under
 * a new id and writes the same id into the Bullet object, which is how Contacts names the other
 * body of a pair. Step moves the world on; the getters read the state it left, and Contacts reads
 * the manifolds Bullet already holds without running a detection of its own. An id that is not in
 * the map gives zero or empty values.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/base/Log.h"

namespace engine::physics {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// Owns what Bullet only points to. The rigid body is declared last so that it is destroyed first,
// before the motion state and shape it uses. All three live on the heap, so moving a Body into the
// map leaves their addresses unchanged.
struct Body {
  std::string name;
  Vec3 halfExtents;
  float yawDegrees = 0;
  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> rigid;
};

// A world of a few boxes: small pools (they overflow to the heap if ever needed) keep a fresh
// world cheap to build, which a restart does.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

}  // namespace

// The order of the members matters: the world is built from pointers to the four above it, so it
// must come after them and be destroyed before them.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::map<BodyId, Body> bodies;
  // Counts up and is not reused after a removal, so a stale id finds nothing instead of a newer
  // body. The first id is 1, which leaves 0 for no body.
  BodyId lastId = 0;

  // The map is declared after the world and so is destroyed before it. Taking the bodies out first
  // keeps the world from holding pointers to freed ones while it is torn down.
  ~Impl() {
    for (auto& [id, body] : bodies) world.removeRigidBody(body.rigid.get());
  }

  const Body* Find(BodyId id) const {
    auto it = bodies.find(id);
    return it == bodies.end() ? nullptr : &it->second;
  }
  Body* Find(BodyId id) {
    auto it = bodies.find(id);
    return it == bodies.end() ? nullptr : &it->second;
  }
  BodyId IdOf(const btCollisionObject* object) const { return object->getUserIndex(); }
};

PhysicsWorld::PhysicsWorld(Vec3 gravity) : impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(ToBt(gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::AddBox(const BoxDesc& desc) {
  Body body;
  body.name = desc.name;
  body.halfExtents = desc.halfExtents;
  body.yawDegrees = desc.yawDegrees;
  body.shape = std::make_unique<btBoxShape>(ToBt(desc.halfExtents));
  btTransform start;
  start.setIdentity();
  start.setOrigin(ToBt(desc.position));
  // Bullet takes radians: a yaw of 90 degrees becomes about 1.571 about the y axis.
  start.setRotation(btQuaternion(btVector3(0, 1, 0), desc.yawDegrees * kDegToRad));
  body.motion = std::make_unique<btDefaultMotionState>(start);
  btVector3 inertia(0, 0, 0);
  // With mass 0 the inertia stays zero, and Bullet treats the body as static.
  if (desc.mass > 0) body.shape->calculateLocalInertia(desc.mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(desc.mass, body.motion.get(), body.shape.get(),
                                                inertia);
  info.m_friction = desc.friction;
  info.m_restitution = desc.restitution;
  body.rigid = std::make_unique<btRigidBody>(info);
  if (desc.keepUpright) body.rigid->setAngularFactor(0);
  const BodyId id = ++impl_->lastId;
  // IdOf reads this index back when a contact is reported, so it must match the key in the map.
  body.rigid->setUserIndex(id);
  impl_->world.addRigidBody(body.rigid.get());
  impl_->bodies.emplace(id, std::move(body));
  return id;
}

void PhysicsWorld::Remove(BodyId id) {
  Body* body = impl_->Find(id);
  if (body == nullptr) return;
  // Out of the world first: erasing the record frees the rigid body the world still points to.
  impl_->world.removeRigidBody(body->rigid.get());
  impl_->bodies.erase(id);
}

bool PhysicsWorld::Has(BodyId id) const {
  return impl_->Find(id) != nullptr;
}

std::size_t PhysicsWorld::BodyCount() const {
  return impl_->bodies.size();
}

void PhysicsWorld::Step(float seconds) {
  // Written as a negation so that NaN is turned away together with zero and negative lengths.
  if (!(seconds > 0)) return;
  // maxSubSteps 0: one step of exactly `seconds`, no interpolated motion states.
  impl_->world.stepSimulation(seconds, 0);
}

Vec3 PhysicsWorld::Position(BodyId id) const {
  const Body* body = impl_->Find(id);
  return body ? FromBt(body->rigid->getWorldTransform().getOrigin()) : Vec3{};
}

Quat PhysicsWorld::Rotation(BodyId id) const {
  const Body* body = impl_->Find(id);
  if (body == nullptr) return {};
  btQuaternion q = body->rigid->getWorldTransform().getRotation();
  return {q.x(), q.y(), q.z(), q.w()};
}

Vec3 PhysicsWorld::Velocity(BodyId id) const {
  const Body* body = impl_->Find(id);
  return body ? FromBt(body->rigid->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 velocity) {
  Body* body = impl_->Find(id);
  if (body == nullptr) return;
  // A sleeping body is not moved by the step, so a velocity set without waking it would have no
  // effect.
  body->rigid->activate(true);
  body->rigid->setLinearVelocity(ToBt(velocity));
}

void PhysicsWorld::SetKeepUpright(BodyId id, bool upright) {
  Body* body = impl_->Find(id);
  if (body == nullptr) return;
  body->rigid->activate(true);
  body->rigid->setAngularFactor(upright ? 0 : 1);
}

const std::string& PhysicsWorld::Name(BodyId id) const {
  // The result is a reference, so the empty name for an unknown id must outlive the call. The name
  // of a known body is valid until that body is removed.
  static const std::string none;
  const Body* body = impl_->Find(id);
  return body ? body->name : none;
}

Vec3 PhysicsWorld::HalfExtents(BodyId id) const {
  const Body* body = impl_->Find(id);
  return body ? body->halfExtents : Vec3{};
}

float PhysicsWorld::YawDegrees(BodyId id) const {
  const Body* body = impl_->Find(id);
  return body ? body->yawDegrees : 0;
}

std::vector<Contact> PhysicsWorld::Contacts(BodyId id, float touchDistance) const {
  std::vector<Contact> out;
  const Body* body = impl_->Find(id);
  if (body == nullptr) return out;
  const btCollisionObject* self = body->rigid.get();
  btDispatcher* dispatcher = impl_->world.getDispatcher();
  const int manifolds = dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
    // The body asked about can be on either side of a manifold, A or B, and the side decides how
    // the points are read below.
    const bool selfIsA = manifold->getBody0() == self;
    if (!selfIsA && manifold->getBody1() != self) continue;
    const btCollisionObject* other = selfIsA ? manifold->getBody1() : manifold->getBody0();
    Contact contact;
    contact.other = impl_->IdOf(other);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      // Bullet also keeps points that are close but not touching. With the default of 0.01, a gap
      // of 0.02 is dropped and an overlap of -0.005 is kept.
      if (point.getDistance() >= touchDistance) continue;
      // The library's normal lies on body B and points toward body A.
      ContactPoint cp;
      // Position and normal are taken from the other body's surface. For a box resting on a floor,
      // asking about the box gives the normal (0, 1, 0) whichever side it is on; asking about the
      // floor gives (0, -1, 0).
      cp.position = FromBt(selfIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
      cp.normal = FromBt(selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
      cp.distance = point.getDistance();
      contact.points.push_back(cp);
    }
    if (!contact.points.empty()) out.push_back(std::move(contact));
  }
  return out;
}

}  // namespace engine::physics
