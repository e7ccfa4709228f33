// A stunt scene: win and the level it unlocks, fail, the outcome standing
// until a retry, save points, both retries and the way back to the open world.
#include <string>
#include <vector>

#include "driving/level_manager.h"
#include "driving/save_point.h"
#include "driving/stunt_complete.h"
#include "driving/stunt_level_fail.h"
#include "engine/audio/audio_service.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"
#include "state/sounds_manager.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

// No coordinate is zero and the rotation is not the identity, so a pose left at its default cannot
// pass for the recorded start.
const Vec3 kStart{1, 2, 3};
const Quat kStartRot = math::euler(0, 90, 0);

// SetUp prepares only the clips, the loading scene and the level choice. Each test calls
// buildScene itself, so it can first change the level name, the stunt flag or the stored progress
// that the manager works from.
class StuntLevelTest : public test::ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // Clips are registered by name before any scene is built, because buildScene looks them up
    // with AudioClip::named.
    world.service<AudioService>()->addClip("win", 1);
    world.service<AudioService>()->addClip("fail", 1);
    // An empty scene serves twice: as the place BackToGame goes through, and as a way to clear out
    // the objects of one case before the next is built.
    world.addScene("LoadingScene", R"({"objects":[]})");
    StaticVariables::sv_levelTypeStunt = true;
    StaticVariables::sv_levelName = "StuntScene03";
  }

  // The scene's objects; the manager wakes last, as scene order allows.
  void buildScene(bool withSounds = true, bool withTracker = true) {
    if (withSounds) {
      SoundsManager* s = spawn<SoundsManager>("Sounds");
      s->_levelWin = AudioClip::named("win");
      s->_levelFail = AudioClip::named("fail");
    }
    if (withTracker) spawn<AchievementHandler>("Achievements");
    car = world.createObject("Car");
    // The manager is never handed the car or the play area. It has to find them itself, so both
    // need their tags before it wakes.
    car->setTag("Player");
    car->transform().setPositionAndRotation(kStart, kStartRot);
    body = car->addComponent<Rigidbody>();
    // Without gravity the car stays at its height and moves only by the velocity a test gives it.
    body->setUseGravity(false);
    carCollider = car->addComponent<BoxCollider>();
    playArea = world.createObject("PlayArea");
    playArea->setTag("PlayAreaUI");
    winPage = hidden("WinPage");
    failPage = hidden("FailPage");
    controls = hidden("Controls");
    GameObject* go = world.createObject("StuntManager");
    // An inactive object does not wake. Keeping it hidden while the component is added and its
    // pages are set means that the manager's first hooks already see the complete set of fields.
    go->setActive(false);
    manager = go->addComponent<LevelManager>();
    manager->mscript_levelWinUI = winPage;
    manager->mscript_levelFailUI = failPage;
    manager->Newcontrols = controls;
    go->setActive(true);
    // One frame lets the manager start, which is when the retry pose is recorded and the controls
    // appear.
    frames(1, 0.02f);
  }
  GameObject* hidden(const std::string& name) {
    GameObject* go = world.createObject(name);
    go->setActive(false);
    return go;
  }
  // Returns the component and not the object, so a test can call onTriggerEnter directly with a
  // chosen collider and needs no physics step to produce the contact.
  template <class T>
  T* trigger(const std::string& name, Vec3 at = {0, 0, 0}, Quat rot = math::identity()) {
    GameObject* go = world.createObject(name);
    go->transform().setPositionAndRotation(at, rot);
    go->addComponent<BoxCollider>()->setTrigger(true);
    return go->addComponent<T>();
  }
  // The list grows over the whole test until clearRecords empties it, so comparing it with one
  // name also proves that nothing else was played.
  std::vector<std::string> sounds() { return world.service<AudioService>()->playedClips(); }
  void expectPose(Vec3 p, Quat q) {
    EXPECT_NEAR(math::distance(car->transform().position(), p), 0, 1e-4);
    EXPECT_NEAR(math::angle(car->transform().rotation(), q), 0, 1e-2);
  }

  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  Collider* carCollider = nullptr;
  GameObject* playArea = nullptr;
  GameObject* winPage = nullptr;
  GameObject* failPage = nullptr;
  GameObject* controls = nullptr;
  LevelManager* manager = nullptr;
};

TEST_F(StuntLevelTest, FirstFrameRecordsTheStartAndShowsTheControls) {
  buildScene();
  EXPECT_TRUE(StaticVariables::sv_steeringControl);
  EXPECT_EQ(LevelManager::mscript_levelManager, manager);
  EXPECT_EQ(manager->mg_playerCar, car);
  EXPECT_EQ(manager->mg_playArea, playArea);
  EXPECT_TRUE(controls->activeSelf());
  // Scene numbers and level numbers differ: the third scene is level 4, and winning it unlocks
  // level 5.
  EXPECT_EQ(manager->ms_currentLvl, "Level4");
  EXPECT_EQ(manager->mi_nextLvl, 5);
  EXPECT_NEAR(math::distance(manager->mv_retryPosi, kStart), 0, 1e-5);
  EXPECT_NEAR(math::angle(manager->mq_startRot, kStartRot), 0, 1e-2);
}

// One win: the scene played, the unlocked level stored before it and after it, and whether the
// achievement for finishing the game is logged.
struct WinCase {
  const char* scene;
  int stored;
  int after;
  bool gameComplete;
};

TEST_F(StuntLevelTest, AWinStoresTheNextLevelOnlyWhenItRaisesTheStoredOne) {
  // The stored level only goes up. The third scene unlocks 5, so a stored 4 becomes 5 while a
  // stored 7 stays. The sixth scene unlocks 11: coming from 10 it also reports the completed game,
  // but with 11 already stored nothing rises and nothing is reported.
  const std::vector<WinCase> cases = {
      {"StuntScene01", 0, 2, false},  {"StuntScene02", 2, 3, false},  {"StuntScene03", 4, 5, false},
      {"StuntScene03", 7, 7, false},  {"StuntScene04", 5, 7, false},  {"StuntScene05", 8, 9, false},
      {"StuntScene06", 10, 11, true}, {"StuntScene06", 11, 11, false},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.stored));
    // Each case needs a fresh manager, an empty log and an empty sound record, otherwise the
    // counts of exactly one below would include the wins of earlier cases.
    world.loadSceneNow("LoadingScene");
    world.log().clear();
    world.service<AudioService>()->clearRecords();
    // Both values have to be in place before buildScene, since the manager works out its level
    // during the frame that buildScene runs.
    StaticVariables::sv_levelName = c.scene;
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, c.stored);
    buildScene();
    StuntComplete* finish = trigger<StuntComplete>("Finish");
    MeshRenderer* marker = finish->gameObject().addComponent<MeshRenderer>();
    frames(1, 0.02f);
    // The car must be moving before the win, or the later check for zero velocity would prove
    // nothing.
    body->setVelocity({0, 0, 12});
    finish->onTriggerEnter(*carCollider);
    EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedLevels), c.after);
    EXPECT_EQ(count("Game Complete Achievement"), c.gameComplete ? 1u : 0u);
    EXPECT_FALSE(marker->enabled());
    EXPECT_TRUE(StaticVariables::sv_levelComplete);
    EXPECT_TRUE(manager->mb_win);
    EXPECT_FALSE(playArea->activeSelf());
    EXPECT_TRUE(winPage->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(body->velocity(), Vec3(0, 0, 0));
    EXPECT_EQ(count("LevelComplete"), 1u);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"win"}));
    finish->onTriggerEnter(*carCollider);  // a second contact changes nothing
    EXPECT_EQ(count("LevelComplete"), 1u);
  }
}

TEST_F(StuntLevelTest, AWinOutsideAStuntLevelOrWithAnUnknownSceneStoresNothing) {
  StaticVariables::sv_levelName = "StuntScene09";
  Prefs::setInt(GameSaveData::prefs_unlockedLevels, 3);
  buildScene();
  EXPECT_TRUE(logged("[error] LevelManager on 'StuntManager': no stunt level for the level name \"StuntScene09\"; "
                     "a win unlocks nothing"));
  // The win itself still runs and logs its completion; only the unlocking is left out, so the
  // stored 3 stays.
  manager->LevelWinPage(true);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedLevels), 3);
  EXPECT_TRUE(logged("LevelComplete"));

  // The first manager goes away with its scene, so the second build registers its own.
  world.loadSceneNow("LoadingScene");
  // The scene name is a known one this time. The cleared stunt flag alone leaves the current level
  // empty and the next level at 0.
  StaticVariables::sv_levelTypeStunt = false;
  StaticVariables::sv_levelName = "StuntScene01";
  buildScene();
  EXPECT_FALSE(manager->ms_currentLvl);
  EXPECT_EQ(manager->mi_nextLvl, 0);
  manager->LevelWinPage(true);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedLevels), 3);
}

// Shows the order inside LevelWinPage for the last level: the page appears first, then the
// achievement tracker is used, and only after that come the storing and the log line. With no
// tracker the call ends in the middle, so 10 does not become 11.
TEST_F(StuntLevelTest, TheLastWinWithoutATrackerEndsBeforeStoring) {
  StaticVariables::sv_levelName = "StuntScene06";
  Prefs::setInt(GameSaveData::prefs_unlockedLevels, 10);
  buildScene(true, false);
  manager->LevelWinPage(true);
  EXPECT_TRUE(winPage->activeSelf());
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedLevels), 10);
  EXPECT_FALSE(logged("LevelComplete"));
}

// LevelFail shows its page and writes its log line before it needs the sound registry, and hides
// the controls after it. Without the registry the first two still happen and the last does not.
TEST_F(StuntLevelTest, WithoutTheSoundRegistryThePagesShowButTheControlsStay) {
  buildScene(false);
  manager->LevelFail(true);
  EXPECT_TRUE(failPage->activeSelf());
  EXPECT_TRUE(logged("LevelFail"));
  EXPECT_TRUE(controls->activeSelf());
}

TEST_F(StuntLevelTest, AFailShowsTheFailPageAndStopsTheVehicle) {
  buildScene();
  StuntLevelFail* zone = trigger<StuntLevelFail>("Water");
  body->setVelocity({3, -9, 0});
  zone->onTriggerEnter(*carCollider);
  EXPECT_TRUE(StaticVariables::sv_levelFailed);
  EXPECT_TRUE(manager->mb_failed);
  EXPECT_TRUE(failPage->activeSelf());
  EXPECT_FALSE(playArea->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(body->velocity(), Vec3(0, 0, 0));
  EXPECT_EQ(sounds(), (std::vector<std::string>{"fail"}));
  // The failure already stands, so another contact must not log it again.
  zone->onTriggerEnter(*carCollider);
  EXPECT_EQ(count("LevelFail"), 1u);
}

// A win and a failure do not block each other: both pages can end up shown,
// and a win after a fall still stores the level it unlocks.
TEST_F(StuntLevelTest, AWinAndAFailureAreSeparate) {
  buildScene();
  StuntComplete* finish = trigger<StuntComplete>("Finish");
  StuntLevelFail* zone = trigger<StuntLevelFail>("Water");
  finish->onTriggerEnter(*carCollider);
  zone->onTriggerEnter(*carCollider);  // rolled on into the water after the finish
  EXPECT_TRUE(winPage->activeSelf());
  EXPECT_TRUE(failPage->activeSelf());
  EXPECT_TRUE(StaticVariables::sv_levelComplete);
  EXPECT_TRUE(StaticVariables::sv_levelFailed);
  EXPECT_EQ(count("LevelFail"), 1u);
  finish->onTriggerEnter(*carCollider);
  zone->onTriggerEnter(*carCollider);
  EXPECT_EQ(count("LevelComplete"), 1u) << "each page once until a retry";
  EXPECT_EQ(count("LevelFail"), 1u);

  // The retry clears both outcomes, which lets both triggers act again in the reverse order.
  manager->RetryWholeLevel();
  // The first win has already raised the stored level, so it goes back to 0; the 5 at the end can
  // then come only from the second win.
  Prefs::setInt(GameSaveData::prefs_unlockedLevels, 0);
  zone->onTriggerEnter(*carCollider);
  finish->onTriggerEnter(*carCollider);  // slid on to the finish after falling
  EXPECT_TRUE(winPage->activeSelf());
  EXPECT_TRUE(failPage->activeSelf());
  EXPECT_TRUE(StaticVariables::sv_levelComplete);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedLevels), 5);
}

TEST_F(StuntLevelTest, RetriesReturnToTheSavePointOrTheStart) {
  buildScene();
  // Before any save point both retries lead to the start.
  car->transform().setPosition({50, 0, 50});
  // The start doubles as the first retry pose, so RetryStunt has somewhere to go before any save
  // point is touched.
  manager->RetryStunt();
  expectPose(kStart, kStartRot);

  const Vec3 savedAt{20, 5, 40};
  const Quat savedRot = math::euler(0, 180, 0);
  SavePoint* save = trigger<SavePoint>("Save1", savedAt, savedRot);
  save->onTriggerEnter(*carCollider);
  // Destroying is put off to the end of the frame, so the save point is gone only after this step.
  frames(1, 0.02f);
  EXPECT_EQ(world.find("Save1"), nullptr);  // counts once

  manager->LevelFail(true);
  // Time is stopped and the car is moving on purpose, so the retry has to set both right by
  // itself.
  Time::setTimeScale(0);
  body->setVelocity({0, 0, 7});
  manager->RetryWholeLevel();
  // The whole-level retry goes back to the start even though a save point was reached. It does not
  // forget that point: RetryStunt below still returns there.
  expectPose(kStart, kStartRot);
  EXPECT_EQ(body->velocity(), Vec3(0, 0, 0));
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(StaticVariables::sv_levelFailed || StaticVariables::sv_levelComplete);
  EXPECT_FALSE(manager->mb_failed || manager->mb_win);
  EXPECT_FALSE(failPage->activeSelf());
  EXPECT_TRUE(playArea->activeSelf());

  manager->LevelWinPage(true);
  Time::setTimeScale(0);
  // The velocity is set after the win page, because winning stops the car. The two retries differ
  // here: the whole-level one sets the velocity to zero, while the one from the save point leaves
  // it alone.
  body->setVelocity({0, 0, 7});
  manager->RetryStunt();
  expectPose(savedAt, savedRot);
  EXPECT_EQ(body->velocity(), Vec3(0, 0, 7));  // kept
  EXPECT_EQ(Time::timeScale(), 1) << "a retry from the save point runs at full speed";
  EXPECT_FALSE(winPage->activeSelf());
  EXPECT_FALSE(StaticVariables::sv_levelComplete);
}

TEST_F(StuntLevelTest, BackToGameGoesToTrafficThroughTheLoadingScene) {
  StaticVariables::sv_gameModeSelected = "FreeRoam";
  buildScene();
  manager->LevelFail(true);
  manager->BackToGame();
  // The real destination is only noted by name; the scene that gets loaded is the loading scene,
  // which is meant to lead on to it. Both outcomes are cleared at once, while the scene itself
  // changes at the end of the next frame.
  EXPECT_EQ(StaticVariables::sv_LoadScene, "Traffic");
  EXPECT_FALSE(StaticVariables::sv_levelFailed);
  EXPECT_FALSE(manager->mb_failed);
  frames(1, 0.02f);
  EXPECT_EQ(world.activeSceneName(), "LoadingScene");
  // The manager went away with its scene, so the registration must not keep pointing at it.
  EXPECT_FALSE(LevelManager::mscript_levelManager);
}

TEST_F(StuntLevelTest, PauseHidesTheHudAndStopsTime) {
  buildScene();
  manager->PauseGame();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(playArea->activeSelf());
  manager->ResumeGame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(playArea->activeSelf());
}

TEST_F(StuntLevelTest, TriggersIgnoreEverythingButThePlayer) {
  buildScene();
  GameObject* other = world.createObject("Traffic");
  Collider* otherCollider = other->addComponent<BoxCollider>();
  trigger<StuntLevelFail>("Water")->onTriggerEnter(*otherCollider);
  trigger<StuntComplete>("Finish")->onTriggerEnter(*otherCollider);
  trigger<SavePoint>("Save", {9, 9, 9})->onTriggerEnter(*otherCollider);
  // A used save point would disappear only at the end of a frame, so the search for it below means
  // something only after this step.
  frames(1, 0.02f);
  EXPECT_FALSE(manager->mb_failed || manager->mb_win);
  EXPECT_NE(world.find("Save"), nullptr);
  // The save point stands at 9, 9, 9, so an unchanged retry position shows that the foreign
  // collider did not record it.
  EXPECT_NEAR(math::distance(manager->mv_retryPosi, kStart), 0, 1e-5);
}

// The one test in which the contact comes from the physics. The finish lies 10 units ahead along
// z, and 60 frames of 0.02 seconds at 15 units per second would carry the car 18 units. It
// advances 0.3 units a step, so it meets the finish well within the run.
TEST_F(StuntLevelTest, DrivingIntoTheFinishWinsThroughThePhysicsStep) {
  buildScene();
  trigger<StuntComplete>("Finish", kStart + Vec3(0, 0, 10));
  body->setVelocity({0, 0, 15});
  frames(60, 0.02f);
  EXPECT_TRUE(manager->mb_win);
  EXPECT_TRUE(winPage->activeSelf());
}

}  // namespace
}  // namespace rl
