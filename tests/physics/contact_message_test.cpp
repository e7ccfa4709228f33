/*
 * Checks that ContactMessage calls a named operation on its object only when both the contact
 * event and the other object's tag match. The tests call its trigger hooks directly, so no physics
 * step is involved.
 */
#include "platform/physics.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class HitCounter : public Component {
 public:
  int hits = 0;
  void OnCarhit() { ++hits; }
  // Registers the method under the name that the scene data gives in "op", which is how the
  // message finds it.
  static void reflect(ClassBuilder<HitCounter>& c) { c.op("OnCarhit", &HitCounter::OnCarhit); }
};

class ContactMessageTest : public test::WorldTest {
 protected:
  // The type has to be registered before a scene that names "HitCounter" is loaded.
  void SetUp() override { registerClass<HitCounter>("HitCounter"); }
};

TEST_F(ContactMessageTest, SendsTheOperationOnlyForItsEventAndTag) {
  world.addScene("S", R"({"objects":[
    {"id":1,"name":"Traffic","components":[{"type":"HitCounter"},{"type":"BoxCollider"},
      {"type":"ContactMessage","fields":{"on":"triggerEnter","tag":"Player","op":"OnCarhit"}}]},
    {"id":2,"name":"Car","tag":"Player","components":[{"type":"BoxCollider"}]},
    {"id":3,"name":"Rock","tag":"Obstacle","components":[{"type":"BoxCollider"}]}]})");
  ASSERT_EQ(world.loadSceneNow("S").error(), "");
  auto* message = world.find("Traffic")->getComponent<ContactMessage>();
  auto* counter = world.find("Traffic")->getComponent<HitCounter>();
  Collider& car = *world.find("Car")->getComponent<Collider>();
  Collider& rock = *world.find("Rock")->getComponent<Collider>();
  // The rock has the right event but the wrong tag, and the car's exit has the right tag but the
  // wrong event.
  message->onTriggerEnter(rock);
  message->onTriggerExit(car);
  EXPECT_EQ(counter->hits, 0);
  message->onTriggerEnter(car);
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(ContactMessageTest, BadEventNameIsReported) {
  world.addScene("S", R"({"objects":[{"name":"A","components":[
    {"type":"ContactMessage","fields":{"on":"bump","op":"OnCarhit"}}]}]})");
  // A bad event name does not fail the load; it is reported in the log.
  ASSERT_EQ(world.loadSceneNow("S").error(), "");
  EXPECT_TRUE(logged("[error] ContactMessage on 'A': 'on' is \"bump\"; expected collisionEnter, triggerEnter or triggerExit"));
}

}  // namespace
}  // namespace rl
