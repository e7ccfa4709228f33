// The airport gate: fixed until the player's vehicle hits it, then a light
// body that physics moves freely; each hit by the player plays the hit sound.
#include "platform/physics.h"
#include "state/sounds_manager.h"
#include "world/airport_gate.h"
#include "world_props_fixture.h"

namespace rl::test {
namespace {

// Gates are tested in two ways: by handing them a collision directly, which isolates the choice by
// tag, and by driving the vehicle into them through physics. The sound registry is a separate
// scene entry, so a test can leave it out.
class AirportGateTest : public WorldPropsTest {
 protected:
  static constexpr const char* kSounds =
      R"({"id":400,"name":"Sounds","components":[{"type":"SoundsManager","fields":{"_hitSound":"hit"}}]})";
  // The box is given no Rigidbody, so one found on it later was added by the gate.
  static std::string gate(int id, const std::string& name, Vec3 at) {
    return box(id, name, "Untagged", at, {3, 1, 0.3f}, false, R"({"type":"AirportGate"})");
  }
  void SetUp() override {
    WorldPropsTest::SetUp();
    audio().addClip("hit", 0.5f);
  }
  // Keeps only one-shots of this clip, so other sounds in the scene are not counted. The result is
  // a copy and must be fetched again after another hit.
  std::vector<AudioRecord> hitSounds() {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : audio().records())
      if (r.kind == AudioRecord::Kind::OneShot && r.clip == "hit") out.push_back(r);
    return out;
  }
  // What the gate receives when the collider of `other` touches it.
  static void hit(GameObject* gateObject, GameObject* other) {
    // Only the collider is filled in, as the gate decides by that object's tag. No physics step
    // runs, so the effect can be checked at once.
    Collision c;
    c.collider = other->getComponent<Collider>();
    gateObject->getComponent<AirportGate>()->onCollisionEnter(c);
  }
};

// Each case loads its own scene and starts with a fixed gate. Both tags of the player count, and
// no other does.
TEST_F(AirportGateTest, OnlyThePlayersCollidersKnockItLoose) {
  struct Case {
    const char* tag;
    bool withSounds;
    bool loose;
  };
  // The last case tells the order inside the gate: the sound comes before the body is added, so
  // without a registry the gate stays fixed even for the player.
  const Case cases[] = {{"Player", true, true},     {"PlayerBody", true, true},   {"Traffic", true, false},
                        {"Untagged", true, false},  {"Obstacle", true, false},
                        {"Player", false, false} /* no sound registry: the hit ends at the sound */};
  for (const Case& c : cases) {
    load(groundScene(gate(10, "Gate", {0, 1, 20}) + "," +
                     box(11, "Other", c.tag, {0, 1, 10}, {1, 1, 1}, false) + (c.withSounds ? std::string(",") + kSounds : "")));
    // Sounds of earlier cases must not count towards this one.
    audio().clearRecords();
    GameObject* g = world.find("Gate");
    hit(g, world.find("Other"));
    EXPECT_EQ(g->getComponent<Rigidbody>() != nullptr, c.loose) << c.tag << " " << c.withSounds;
    // Asserted because the first record is read below.
    ASSERT_EQ(hitSounds().size(), c.loose ? 1u : 0u) << c.tag << " " << c.withSounds;
    if (!c.loose) continue;
    EXPECT_EQ(hitSounds()[0].position, Vec3(0, 0, 0)) << "played at the world origin";
    EXPECT_FLOAT_EQ(g->getComponent<Rigidbody>()->mass(), Rigidbody::kMinMass);

    // Every later hit plays again and makes the same body light again.
    g->getComponent<Rigidbody>()->setMass(40);
    // The mass of 40 set beforehand makes it visible that this hit sets the mass anew, on the
    // existing body and not on a second one.
    hit(g, world.find("Other"));
    EXPECT_EQ(g->getComponents<Rigidbody>().size(), 1u);
    EXPECT_FLOAT_EQ(g->getComponent<Rigidbody>()->mass(), Rigidbody::kMinMass);
    EXPECT_EQ(hitSounds().size(), 2u);
  }
}

// SideGate stands well off the vehicle's path and is touched by the crate alone, so it serves as
// the control for the gate that is driven through.
TEST_F(AirportGateTest, TheVehicleDrivesThroughAndTheLooseGateFliesFree) {
  load(groundScene(vehicleEntries() + "," + gate(10, "Gate", {0, 1, 20}) + "," + gate(11, "SideGate", {30, 1, 20}) +
                   "," + box(12, "Crate", "Crate", {30, 3, 20}, {0.5f, 0.5f, 0.5f}, false, R"({"type":"Rigidbody"})") +
                   "," + kSounds));
  GameObject* g = world.find("Gate");
  GameObject* side = world.find("SideGate");
  auto* gateHits = g->addComponent<ContactRecorder>();
  auto* sideHits = side->addComponent<ContactRecorder>();
  const Vec3 start = g->transform().position();
  const Vec3 sideStart = side->transform().position();

  drive(0, 0, 60);  // settle; the crate drops onto the side gate
  // Proves that the crate did touch the gate; without a contact the next two checks would pass for
  // nothing.
  EXPECT_GE(sideHits->count("hit Crate"), 1);
  EXPECT_EQ(side->getComponent<Rigidbody>(), nullptr) << "anything but the player leaves it fixed";
  EXPECT_TRUE(hitSounds().empty()) << "and silent";

  drive(0, 1, 200);
  ASSERT_NE(g->getComponent<Rigidbody>(), nullptr);
  EXPECT_GT(math::distance(g->transform().position(), start), 1.0f);
  EXPECT_GT(kit()->currentSpeed(), 5) << "the light gate does not stop the vehicle";
  // The vehicle can touch the gate with colliders of either tag, and each such contact plays a
  // sound, so the two counts are added.
  const int playerHits = gateHits->count("hit Player") + gateHits->count("hit PlayerBody");
  EXPECT_GE(playerHits, 1);
  EXPECT_EQ(static_cast<int>(hitSounds().size()), playerHits) << "one sound per hit by the player";
  // Exact equality is right here, as a gate without a body is not moved by physics.
  EXPECT_EQ(side->transform().position(), sideStart);
}

}  // namespace
}  // namespace rl::test
