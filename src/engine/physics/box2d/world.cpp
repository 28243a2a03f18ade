/*
 * Runs one scene's physics in Box2D. Before a step, each Include gathers colliders in `shapes_`,
 * and Follow finds or makes the twin, moves it to its node and rebuilds its fixtures if the shape
 * changed. Step destroys the twins that were not included, simulates, writes the movement back to
 * the bodies' nodes and compares the touching pairs with those of the step before. So whatever
 * takes part has to be included again before each step.
 */
#include "engine/physics/box2d/world.h"

#include <list>
#include <unordered_map>

#include "engine/physics/body.h"
#include "engine/physics/box2d/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr Vec2 kGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
// More than is usual, since all that keeps a walking body out of a wall is being pushed back.
constexpr int kPositionIterations = 12;
constexpr float kObstacleFriction = 0.4f;

// One collider as it was when its fixtures were built.
struct Shape {
  Ref<Collider> collider;
  unsigned revision;
  bool operator==(const Shape&) const = default;
};

// The Box2D body that stands for one Body, or for one obstacle.
struct Twin {
  ObjectId source;
  b2Body* body;
  Ref<Body> mover;
  // Position and angle are from the last Follow, the axes from the last rebuild.
  Pose pose;
  std::vector<Shape> shapes;
  bool included = false;
};

Ref<Collider> ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool IsSamePair(const World::Contact& a, const World::Contact& b) {
  return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

bool HasPair(const std::vector<World::Contact>& contacts, const World::Contact& pair) {
  return std::ranges::any_of(contacts, [&](const World::Contact& other) { return IsSamePair(pair, other); });
}

// The shapes decide how hard the body is to turn, but not its mass; it always turns about its node.
void SetMass(b2Body& body, float mass) {
  // The fixtures have density 1, so this scales their inertia to the wanted mass: 2 at a mass of 4
  // becomes 5 at a mass of 10.
  const float inertia = body.GetMass() > 0 ? body.GetInertia() / body.GetMass() * mass : 0;
  const b2MassData data{mass, b2Vec2_zero, inertia};
  body.SetMassData(&data);
}

void RebuildFixtures(Twin& twin) {
  while (b2Fixture* old = twin.body->GetFixtureList()) twin.body->DestroyFixture(old);
  for (const Shape& shape : twin.shapes) {
    b2FixtureDef fixture;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(shape.collider.Get());
    fixture.isSensor = shape.collider->IsTrigger();
    fixture.density = 1;
    fixture.friction = twin.mover ? twin.mover->Friction() : kObstacleFriction;
    fixture.restitution = twin.mover ? twin.mover->Bounce() : 0;
    AddFixtures(*twin.body, *shape.collider, twin.pose, fixture);
  }
  // After the fixtures, because Box2D works out the mass afresh as each one is added.
  if (twin.mover) SetMass(*twin.body, twin.mover->Mass());
}

void MoveNode(const Twin& twin) {
  Body& mover = *twin.mover;
  Node& node = mover.GetNode();
  const Vec2 position = FromBox2d(twin.body->GetPosition());
  if (position != twin.pose.position) node.SetXY(position);
  // Adds this step's turn to the node's own rotation instead of writing the body's angle, which
  // came from the world matrix: going from 10 to 12 degrees adds 2.
  if (mover.Spins()) node.SetRotation(node.Rotation() + Degrees(twin.body->GetAngle() - twin.pose.radians));
  mover.SetVelocity(FromBox2d(twin.body->GetLinearVelocity()));
  mover.SetAngularVelocity(Degrees(twin.body->GetAngularVelocity()));
}

}  // namespace

class World::Mirror final : public b2ContactListener {
 public:
  Mirror() {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
  }

  void Include(Body& mover) {
    shapes_.clear();
    for (const Owned<Component>& component : mover.GetNode().Components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (collider && collider->IsActiveAndEnabled())
        shapes_.push_back({collider, collider->ShapeRevision()});
    }
    b2Body& body = *Follow(mover, &mover).body;
    body.SetGravityScale(mover.Gravity());
    // After Follow, since a rebuild can shift the centre of mass, and Box2D then adjusts the
    // velocity.
    body.SetLinearVelocity(ToBox2d(mover.Velocity()));
    body.SetAngularVelocity(mover.Spins() ? Radians(mover.AngularVelocity()) : 0);
    hasBodies_ = true;
  }

  void Include(Collider& obstacle) {
    shapes_.assign({{obstacle, obstacle.ShapeRevision()}});
    Follow(obstacle, nullptr);
  }

  bool HasBodies() const { return hasBodies_; }

  void Step(float seconds, std::vector<Contact>& begun) {
    ForgetAbsentees();
    std::swap(touching_, touchedBefore_);
    touching_.clear();
    world_.Step(seconds, kVelocityIterations, kPositionIterations);

    for (const Twin& twin : twins_) {
      if (twin.mover) MoveNode(twin);
    }
    // BeginContact is not called again for a pair that goes on touching, so the list is walked as
    // well. Without it a lasting contact would drop out of `touching_`, and rebuilding a shape
    // would report it anew.
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) NoteTouching(*contact);
    }
    for (const Contact& contact : touching_) {
      if (!HasPair(touchedBefore_, contact)) begun.push_back(contact);
    }
  }

 private:
  // A fast body can hit and leave within one step.
  void BeginContact(b2Contact* contact) override { NoteTouching(*contact); }

  // Contacts are kept by collider, not by fixture, so that rebuilding a shape does not begin them again.
  void NoteTouching(b2Contact& contact) {
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    const Contact pair{ColliderOf(a), ColliderOf(b), a->IsSensor() || b->IsSensor()};
    if (!HasPair(touching_, pair)) touching_.push_back(pair);
  }

  // Brings the component's twin in line with its node and with `shapes_`.
  Twin& Follow(Component& source, Body* mover) {
    const Pose pose(source.GetNode().WorldMatrix());
    Twin*& known = twinOf_[source.Id()];
    const bool isNew = !known;
    if (isNew) known = &twins_.emplace_back(source.Id(), NewBody(pose, mover), mover, pose);
    Twin& twin = *known;
    twin.included = true;

    // Moves the body only if the node is elsewhere. An angle that ran past half a turn comes back
    // from atan2 wrapped, say 190 degrees as -170, and is set again too.
    if (FromBox2d(twin.body->GetPosition()) != pose.position || twin.body->GetAngle() != pose.radians) {
      twin.body->SetTransform(ToBox2d(pose.position), pose.radians);
    }
    twin.pose.position = pose.position;
    twin.pose.radians = pose.radians;
    // `isNew` matters for a body without colliders: its empty list equals the twin's, yet its mass
    // must be set. The axes are compared with those last built, so slow growth adds up: at 0.00004
    // a step, the third step rebuilds.
    if (isNew || twin.shapes != shapes_ || !twin.pose.StretchesLike(pose)) {
      twin.pose = pose;
      twin.shapes = shapes_;
      RebuildFixtures(twin);
    }
    return twin;
  }

  b2Body* NewBody(const Pose& pose, const Body* mover) {
    b2BodyDef body;
    // Box2D makes no contact between two static bodies, so one side of each pair is a mover.
    body.type = mover ? b2_dynamicBody : b2_staticBody;
    body.position = ToBox2d(pose.position);
    body.angle = pose.radians;
    body.fixedRotation = !mover || !mover->Spins();
    return world_.CreateBody(&body);
  }

  void ForgetAbsentees() {
    twins_.remove_if([this](Twin& twin) {
      // Reads the mark and clears it for the next step in one go.
      if (std::exchange(twin.included, false)) return false;
      world_.DestroyBody(twin.body);
      twinOf_.erase(twin.source);
      return true;
    });
    hasBodies_ = false;
  }

  b2World world_{ToBox2d(kGravity)};
  // A list, because `twinOf_` points into it and its elements stay put as others come and go.
  std::list<Twin> twins_;
  std::unordered_map<ObjectId, Twin*> twinOf_;
  bool hasBodies_ = false;
  std::vector<Shape> shapes_;
  std::vector<Contact> touching_;
  std::vector<Contact> touchedBefore_;
};

World::World() : mirror_(std::make_unique<Mirror>()) {}
// Defined here, where Mirror is complete, as unique_ptr has to destroy it.
World::~World() = default;

void World::Include(Body& body) { mirror_->Include(body); }
void World::Include(Collider& obstacle) { mirror_->Include(obstacle); }
bool World::HasBodies() const { return mirror_->HasBodies(); }
void World::Step(float seconds, std::vector<Contact>& begun) { mirror_->Step(seconds, begun); }

}  // namespace kiru
