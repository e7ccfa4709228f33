/*
 * Tests how a chain of trigger gates hands on from one to the next, with the last gate leading
 * back to the first. The fixture makes the sounds and the vehicle, then each test calls build()
 * before using gate(), shownGates() or passRing(), since these read the controller it sets. Passes
 * are mostly simulated by calling a gate's trigger handler directly; one test lets the physics
 * steps do it. Results are read from the gates' active flags, the played clips, the stored
 * preferences and the log.
 */
#include <string>
#include <vector>

#include "driving/check_point_detector.h"
#include "driving/check_point_manager.h"
#include "driving/checkpoint_trig.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "state/sounds_manager.h"
#include "support/game_fixture.h"

namespace rl::test {
namespace {

// The free ring of 18 gates, built in code, and a vehicle to pass them.
class Chain : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameObject* sounds = world.createObject("Sounds");
    sounds->addComponent<SoundsManager>()->_checkPoint = AudioClip::named("check");
    vehicle = world.createObject("Car");
    vehicle->setTag("Player");
    // Far below the gates, which stand at height 0, so physics touches none of them until a test
    // moves the vehicle.
    vehicle->transform().setPosition({0, -500, 0});
    player = vehicle->addComponent<BoxCollider>();
    // The child carries a second tag because the two gate types answer to different colliders:
    // ring gates to "Player", not to "PlayerBody", while CheckPointDetector ignores "Player".
    GameObject* body = world.createObject("Body", &vehicle->transform());
    body->setTag("PlayerBody");
    playerBody = body->addComponent<BoxCollider>();
  }

  // A controller over `count` gates named with a ten-character prefix.
  template <class Gate>
  void build(int count, const std::string& prefix = "CheckPoint") {
    GameObject* root = world.createObject("Chain");
    // Inactive until the list is filled, so the controller is not enabled over an empty or partial
    // chain.
    root->setActive(false);
    controller = root->addComponent<CheckPointManager>();
    for (int n = 1; n <= count; ++n) {
      GameObject* g = world.createObject(prefix + std::to_string(n), &root->transform());
      g->transform().setPosition({n * 50.0f, 0, 0});
      // Every gate starts hidden, so a gate found active was shown by the controller.
      g->setActive(false);
      g->addComponent<Gate>();
      g->addComponent<BoxCollider>()->setTrigger(true);
      controller->mg_checkPoint.push_back(g);
    }
    root->setActive(true);
    frames(1);
  }
  // Gates count from 1 and the list from 0. The index is unchecked, so n must lie between 1 and
  // the number built.
  GameObject& gate(int n) { return *controller->mg_checkPoint[static_cast<size_t>(n - 1)]; }
  std::vector<int> shownGates() {
    std::vector<int> out;
    for (size_t i = 0; i < controller->mg_checkPoint.size(); ++i)
      if (controller->mg_checkPoint[i]->activeSelf()) out.push_back(static_cast<int>(i) + 1);
    return out;
  }
  // Needs a chain built with CheckpointTrig; with another gate type getComponent finds nothing to
  // call.
  void passRing(int n) {
    gate(n).getComponent<CheckpointTrig>()->onTriggerEnter(*player);
    frames(1);  // the next gate reads its number on its first frame
  }

  GameObject* vehicle = nullptr;
  Collider* player = nullptr;
  Collider* playerBody = nullptr;
  CheckPointManager* controller = nullptr;
};

TEST_F(Chain, TheRingShowsOneGateAtATimeLapAfterLap) {
  build<CheckpointTrig>(18);
  EXPECT_EQ(CheckPointManager::mscript_chckpnt.get(), controller);
  for (int lap = 1; lap <= 2; ++lap) {
    for (int n = 1; n <= 18; ++n) {
      ASSERT_EQ(shownGates(), std::vector<int>{n}) << "lap " << lap;
      passRing(n);
      EXPECT_EQ(gate(n).getComponent<CheckpointTrig>()->chckpntNumber, n) << "the gate's own number stays";
    }
  }
  EXPECT_EQ(shownGates(), std::vector<int>{1}) << "gate 18 hands on to gate 1";
  // One clip per pass: 2 laps of 18 gates.
  EXPECT_EQ(audio().playedClips().size(), 36u);
}

TEST_F(Chain, ARingGateShownAndPassedWithinOneFrameStillHandsOn) {
  build<CheckpointTrig>(18);
  vehicle->addComponent<Rigidbody>()->setUseGravity(false);
  // Gate 1's pass shows gate 2 in the same place, so a later step of the same frame can pass it
  // too; gate 3 stays 100 units away.
  gate(2).transform().setPosition(gate(1).transform().position());  // gates 1 and 2 overlap
  vehicle->transform().setPosition(gate(1).transform().position());
  frames(1, 0.1f);  // a long frame: several physics steps before the next first frames
  EXPECT_EQ(audio().playedClips().size(), 2u);
  EXPECT_EQ(shownGates(), std::vector<int>{3}) << "gate 2 was passed before its first frame";
}

TEST_F(Chain, ThirtySixActivationsStoreTheCollectorMarkerOnce) {
  build<CheckpointTrig>(18);
  EXPECT_EQ(controller->mi_chkpointCount, 0) << "the activation made when first enabled is discarded";
  // Stops one short of two laps: the last pass here is gate 17, so gate 18 makes the 36th.
  for (int i = 0; i < 35; ++i) passRing(i % 18 + 1);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_chckPoint), 0);
  passRing(18);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_chckPoint), 36);
  for (int n = 1; n <= 5; ++n) passRing(n);
  EXPECT_EQ(timesLogged("CheckPoint collector"), 1u);
}

TEST_F(Chain, GatesIgnoreEveryColliderButTheVehicles) {
  build<CheckPointDetector>(6);
  gate(1).getComponent<CheckPointDetector>()->onTriggerEnter(*player);  // "Player", not "PlayerBody"
  EXPECT_FALSE(logged("Car Passed"));
  EXPECT_EQ(shownGates(), std::vector<int>{1});

  GameObject* ring = world.createObject("RingPoint_1");
  auto* trig = ring->addComponent<CheckpointTrig>();
  frames(1);
  trig->onTriggerEnter(*playerBody);
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_TRUE(audio().playedClips().empty());
}

TEST_F(Chain, WhileAnOutcomeIsSetTheChainNeitherCountsNorShows) {
  build<CheckpointTrig>(18);
  // Set after build(), because outcomes set before it do not stop the ring.
  StaticVariables::sv_levelComplete = true;
  passRing(1);
  EXPECT_TRUE(shownGates().empty());
  EXPECT_EQ(controller->mi_chkpointCount, 0);
  StaticVariables::sv_levelComplete = false;
  StaticVariables::sv_levelFailed = true;
  controller->CheckPointControl(1);
  EXPECT_TRUE(shownGates().empty());
}

TEST_F(Chain, AnOutcomeLeftFromAnEarlierSceneDoesNotStopTheRing) {
  StaticVariables::sv_levelFailed = true;  // failed a timed level, went home, chose the ring
  StaticVariables::sv_levelComplete = true;
  build<CheckpointTrig>(18);
  EXPECT_EQ(shownGates(), std::vector<int>{1});
  passRing(1);
  EXPECT_EQ(shownGates(), std::vector<int>{2});
}

TEST_F(Chain, MissingGatesAndGateNamesWithoutANumberAreReported) {
  // "Gate_1" has only six characters, so nothing is left after the ten-character prefix.
  build<CheckpointTrig>(3, "Gate_");
  EXPECT_TRUE(logged("[error] gate 'Chain/Gate_1': the name carries no gate number after its first ten characters"));
  passRing(1);
  EXPECT_TRUE(shownGates().empty()) << "no number: no successor";
  controller->CheckPointControl(9);
  EXPECT_TRUE(logged("[error] CheckPointManager on 'Chain': no gate 9 in mg_checkPoint (the list holds 3)"));
}

}  // namespace
}  // namespace rl::test
