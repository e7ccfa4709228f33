/*
 * Checks when components receive their hooks: on creation, over frames, when hidden or disabled,
 * on destruction, on scene change and on copying. Small components defined here write each hook,
 * or a single finding, to shared state, and the tests compare that record with the expected
 * sequence. The event list is global and is emptied before every test, and again inside a test
 * once the setup events no longer matter. Most tests follow one pattern: build objects, run a
 * number of frames, then read the record.
 */
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace rl {
namespace {

std::vector<std::string> g_events;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Component {
 public:
  std::string label;
  bool hideSelfOnStart = false;
  void awake() override { rec("awake"); }
  void onEnable() override { rec("onEnable"); }
  void start() override {
    rec("start");
    if (hideSelfOnStart) gameObject().setActive(false);
  }
  void update() override { rec("update"); }
  void lateUpdate() override { rec("lateUpdate"); }
  void fixedUpdate() override { rec("fixedUpdate"); }
  void onDisable() override { rec("onDisable"); }
  void onDestroy() override { rec("onDestroy"); }
  // The label wins when it is set; otherwise the name of the object is used, so events read as
  // "A.start".
  void rec(const char* hook) { g_events.push_back((label.empty() ? name() : label) + "." + hook); }
};

// A manager that publishes itself while enabled.
class Registered : public Component {
 public:
  static Ref<Registered> instance;
  // The first enabled instance keeps the slot, and later ones do not replace it.
  void onEnable() override {
    if (!instance) instance = this;
  }
  // Only the holder clears the slot, so disabling some other instance leaves the registration
  // alone.
  void onDisable() override {
    if (instance == this) instance = nullptr;
  }
};
Ref<Registered> Registered::instance;

// Shows another object from inside an operation.
class Shower : public Component {
 public:
  Ref<GameObject> target;
  void Show() {
    target->setActive(true);
    g_events.push_back("after setActive");
  }
  // The field name lets instantiate copy and retarget the reference, and the operation name is
  // what call("Show") looks up.
  static void reflect(ClassBuilder<Shower>& c) { c.field("target", &Shower::target).op("Show", &Shower::Show); }
};

class LifecycleTest : public test::WorldTest {
 protected:
  void SetUp() override {
    g_events.clear();
    registerClass<Recorder>("Recorder");
    registerClass<Shower>("Shower");
  }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
  GameObject* a = world.createObject("A");
  a->addComponent<Recorder>();
  // Adding a component to an active object wakes and enables it within the call; start waits for
  // the first frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.awake", "A.onEnable"}));
  g_events.clear();
  frames(1, 0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.start", "A.fixedUpdate", "A.update", "A.lateUpdate"}));
  g_events.clear();
  destroy(a);
  EXPECT_TRUE(g_events.empty()) << "destroy is deferred to the end of the frame";
  // Taken after destroy on purpose: the object still exists, runs one more full frame, and only
  // then is disabled and destroyed, at which point the handle reads as empty.
  Ref<GameObject> handle = a;
  frames(1, 0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.fixedUpdate", "A.update", "A.lateUpdate", "A.onDisable",
                                                "A.onDestroy"}));
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ActivationInsideAnOperationRunsHooksBeforeReturning) {
  GameObject* target = world.createObject("Target");
  target->setActive(false);
  target->addComponent<Recorder>();
  EXPECT_TRUE(g_events.empty()) << "an inactive object does not wake";
  GameObject* button = world.createObject("Button");
  auto* shower = button->addComponent<Shower>();
  shower->target = target;
  EXPECT_TRUE(shower->call("Show"));
  // The order of the three entries is the point: the hooks of the target have finished before
  // setActive returns to Show.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Target.awake", "Target.onEnable", "after setActive"}));
}

TEST_F(LifecycleTest, StartWaitsUntilEnabledAndRunsOnce) {
  GameObject* a = world.createObject("A");
  auto* r = a->addComponent<Recorder>();
  r->setEnabled(false);
  // Drops the events of adding and disabling, so the count of onEnable below covers only the two
  // later calls that enable it.
  g_events.clear();
  frames(3);
  EXPECT_EQ(g_events, (std::vector<std::string>{})) << "a disabled component neither starts nor updates";
  r->setEnabled(true);
  frames(1);
  r->setEnabled(false);
  r->setEnabled(true);
  frames(1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "A.start"), 1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "A.onEnable"), 2);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  GameObject* a = world.createObject("A");
  a->addComponent<Recorder>();
  auto fixedCount = [] { return std::count(g_events.begin(), g_events.end(), "A.fixedUpdate"); };
  // 50 frames of 0.01 seconds make 0.5 seconds, which at 0.02 seconds a step gives 25 steps.
  frames(50, 0.01f);  // half a second
  EXPECT_EQ(fixedCount(), 25);
  g_events.clear();
  world.setTimeScale(0);
  frames(10, 0.05f);
  EXPECT_EQ(fixedCount(), 0) << "paused game time runs no physics steps";
  world.setTimeScale(1);
  frames(1, 1.0f);  // a long stall is capped at a third of a second
  // A third of a second holds 16 whole steps of 0.02 seconds; the rest is too short for another.
  EXPECT_EQ(fixedCount(), 16);
}

TEST_F(LifecycleTest, HidingAParentDisablesChildrenAndDestroyEmptiesHandles) {
  GameObject* parent = world.createObject("P");
  GameObject* child = world.createObject("C", &parent->transform());
  parent->addComponent<Recorder>();
  child->addComponent<Recorder>();
  g_events.clear();
  parent->setActive(false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"P.onDisable", "C.onDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // Hiding the parent does not touch the child's own flag, only its effective state.
  EXPECT_TRUE(child->activeSelf());
  Ref<Recorder> childRec = child->getComponent<Recorder>();
  // Destroying the parent takes the child with it, so the handle to the child's component empties
  // and no object remains.
  destroy(parent);
  frames(1);
  EXPECT_FALSE(childRec);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, RegisteredInstanceEmptiesOnDestroyAndSceneUnload) {
  // The slot is static and outlives a test, so it starts from a known empty state.
  Registered::instance = nullptr;
  world.addScene("One", R"({"objects":[{"name":"Manager","components":[{"type":"Registered"}]}]})");
  world.addScene("Two", R"({"objects":[]})");
  registerClass<Registered>("Registered");
  ASSERT_EQ(world.loadSceneNow("One").error(), "");
  ASSERT_TRUE(Registered::instance);
  Registered* first = Registered::instance.get();
  SceneManager::loadScene("Two");
  EXPECT_EQ(Registered::instance.get(), first) << "a scene load waits for the end of the frame";
  frames(1);
  EXPECT_EQ(world.activeSceneName(), "Two");
  EXPECT_FALSE(Registered::instance);
  EXPECT_TRUE(logged("[engine] scene Two"));

  GameObject* m = world.createObject("M");
  m->addComponent<Registered>();
  ASSERT_TRUE(Registered::instance);
  destroy(m);
  frames(1);
  EXPECT_FALSE(Registered::instance);
}

// Finds, at creation, an object that stands later in the scene file.
class FindsAtAwake : public Component {
 public:
  // Static, so the test can read the result without first finding the component that the scene
  // created.
  static inline bool found = false;
  void awake() override { found = GameObject::findWithTag("Later") != nullptr; }
};

// The first object looks for a tag that belongs to the object after it in the file. It can find it
// only if the whole scene is built and active before any hook runs.
TEST_F(LifecycleTest, EveryObjectOfANewSceneIsActiveBeforeTheFirstAwake) {
  registerClass<FindsAtAwake>("FindsAtAwake");
  world.addScene("S", R"({"objects":[{"name":"First","components":[{"type":"FindsAtAwake"}]},
                                     {"name":"Second","tag":"Later","components":[{"type":"Recorder"}]}]})");
  FindsAtAwake::found = false;
  ASSERT_EQ(world.loadSceneNow("S").error(), "");
  EXPECT_TRUE(FindsAtAwake::found);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Second.awake", "Second.onEnable"}));
}

TEST_F(LifecycleTest, HookFailureIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
  };
  GameObject* a = world.createObject("A");
  // The failing component is added ahead of the recorder, so the recorded update proves that the
  // frame went on past the exception.
  a->addComponent<Thrower>();
  a->addComponent<Recorder>();
  frames(1);
  EXPECT_TRUE(std::find(g_events.begin(), g_events.end(), "A.update") != g_events.end());
  ASSERT_FALSE(logLines().empty());
  EXPECT_NE(logLines().back().find("failed: boom"), std::string::npos);
  // Soak and fuzz runs tell these lines from the game's own errors.
  EXPECT_TRUE(World::isHookFailure(logLines().back()));
  EXPECT_FALSE(World::isHookFailure("[error] Timer on 'Timer': timerLabel is not set"));
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRetargetsInnerReferences) {
  GameObject* root = world.createObject("Root");
  GameObject* inner = world.createObject("Inner", &root->transform());
  // Hidden before copying, so the check at the end can show that the copy keeps the inactive
  // state.
  inner->setActive(false);
  auto* s = root->addComponent<Shower>();
  s->target = inner;
  g_events.clear();
  GameObject* copy = instantiate(*root, Vec3(1, 2, 3), math::identity());
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
  auto* cs = copy->getComponent<Shower>();
  ASSERT_NE(cs, nullptr);
  ASSERT_TRUE(cs->target);
  // A reference to an object inside the copied tree has to lead to its counterpart in the copy.
  // Left pointing at the original, the new object would show and hide part of the old one.
  EXPECT_NE(cs->target.get(), inner);
  EXPECT_EQ(cs->target->parentObject(), copy);
  EXPECT_FALSE(cs->target->activeSelf());
}

}  // namespace
}  // namespace rl
