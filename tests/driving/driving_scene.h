// A small open-world driving scene for the tests: the manager with its HUD
// groups, pages, arrow, lock markers and board positions; a checkpoint
// board (level 3) with its level object of seven gates; two stunt boards;
// the shared board textures; and the ten vehicle templates.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/world.h"
#include "state/vehicles.h"

namespace rl::test {

// Builds the scene as JSON, with objects tied together by numeric id. Each id must be used once:
// gates take 22 to 28, lock markers 40 to 48 and board positions 51 to 60, between the fixed ids.
// The constants are shared with the tests, which compare positions, times and counts with them.
struct DrivingScene {
  // More gates than a win needs, so tests can check that later ones stay hidden. A ninth gate
  // would take id 22 + 9 - 1 = 30, which is the manager's.
  static constexpr int kGates = 7;
  static constexpr float kLevelTime = 30;
  static constexpr float kNeeded = 3;
  static inline const Vec3 kCarStart{5, 0, 5};
  // The world position of CarPoint: the board at 200, 0, 0 plus the child's offset of 0, 0, 10.
  // Moving either one means changing this value too.
  static inline const Vec3 kLevelCarPoint{200, 0, 10};
  static constexpr int kGateId = 22;      // gate n has id kGateId + n - 1
  static constexpr int kBoardPosId = 51;  // board position k has id kBoardPosId + k - 1

  // Adds the vehicle templates and the scene under `name` to the world.
  static void add(World& world, const std::string& name = "Traffic") {
    using nlohmann::json;
    // One template per vehicle name. The manager's car list below is built from the same array in
    // the same order, so an index into kNames selects the same vehicle there.
    for (size_t i = 0; i < vehicles::kNames.size(); ++i) {
      const std::string car(vehicles::kNames[i]);
      // Each vehicle has two colliders with different tags: the root is the one that enters
      // boards, and the Body child is the one that counts at gates. Gravity is off because the
      // scene has no ground to hold the vehicle.
      json tpl = {{"objects",
                   {{{"name", car},
                     {"tag", "Player"},
                     {"components",
                      {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}}}}, {{"type", "BoxCollider"}}}},
                     {"children", {{{"name", "Body"}, {"tag", "PlayerBody"}, {"components", {{{"type", "BoxCollider"}}}}}}}}}}};
      world.addTemplate(car, tpl.dump());
    }
    // A reference may point to an object listed later: the board names ids 11 and 20 before either
    // of them is added.
    auto ref = [](int id) { return json{{"ref", id}}; };
    auto trigger = json{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}};
    auto texture = [](const char* picture) { return json{{"type", "ScreenTexture"}, {"fields", {{"texture", picture}}}}; };
    const json flat = {0, 0, 1};  // screen textures placed by their pixel inset alone
    json objects = json::array();
    objects.push_back({{"id", 1},
                       {"name", "Sounds"},
                       {"components",
                        {{{"type", "SoundsManager"},
                          {"fields", {{"_checkPoint", "check"}, {"_levelWin", "win"}, {"_levelFail", "fail"},
                                      {"_diamond", "diamond"}}}}}}});
    // No field in this scene refers to the play area, the arrow or the timer text, so their tags
    // have to stay as they are for the code to find them.
    objects.push_back({{"id", 2}, {"name", "PlayArea"}, {"tag", "PlayAreaUI"}});
    objects.push_back({{"id", 3}, {"name", "Arrow"}, {"tag", "ArrowDirection"}, {"components", {{{"type", "MeshRenderer"}}}}});
    objects.push_back({{"id", 4}, {"name", "TimerUI"}});
    // The text is a child of TimerUI, so hiding the group hides the countdown with it.
    objects.push_back({{"id", 5}, {"name", "TimerText"}, {"tag", "Timer"}, {"parent", 4}, {"components", {{{"type", "ScreenText"}}}}});
    objects.push_back({{"id", 6}, {"name", "OpenWorldUI"}});
    // Both result pages start inactive, so a test that finds one shown knows that an outcome
    // opened it.
    objects.push_back({{"id", 7}, {"name", "WinPage"}, {"active", false}});
    objects.push_back({{"id", 8}, {"name", "FailPage"}, {"active", false}});
    objects.push_back({{"id", 12}, {"name", "PlayButton"}, {"scale", flat}, {"tag", "PlayGame"}, {"components", {texture("play")}}});
    objects.push_back({{"id", 13}, {"name", "StuntPanel"}, {"scale", flat}, {"tag", "stuntBoard"}, {"components", {texture("panel")}}});
    objects.push_back({{"id", 14}, {"name", "LevelPanel"}, {"scale", flat}, {"tag", "levelBoard"}, {"components", {texture("panel")}}});
    objects.push_back({{"id", 15}, {"name", "Controls"}});
    objects.push_back({{"id", 16}, {"name", "Finger"}, {"tag", "Tuts"}});
    // The inset covers x from 1000 to 1200 and y from 600 to 700. Tests tap 1100, 650 to hit it,
    // and 10, 10 or 500, 300 to miss it.
    objects.push_back({{"id", 17},
                       {"name", "Tutorial"}, {"scale", flat},
                       {"components",
                        {{{"type", "ScreenTexture"}, {"fields", {{"texture", "tuts"}, {"pixelInset", {1000, 600, 200, 100}}}}}}}});
    // Parent of the three boards, so switching off this one object takes them all out of the world
    // during a level.
    objects.push_back({{"id", 9}, {"name", "Boards"}});
    // The tag, not the object's name, becomes the level name. Its number decides what a win
    // stores: Level3 leads to 4.
    objects.push_back({{"id", 10},
                       {"name", "CheckPointLvl3_Activator"},
                       {"tag", "Level3"},
                       {"parent", 9},
                       {"position", {200, 0, 0}},
                       {"components",
                        {{{"type", "LevelDetector"}, {"fields", {{"mt_levelCarPosi", ref(11)}, {"mg_level", ref(20)}}}},
                         trigger}}});
    objects.push_back({{"id", 11}, {"name", "CarPoint"}, {"parent", 10}, {"position", {0, 0, 10}}});
    for (int k : {1, 2}) {
      // For k = 1 and 2 this gives ids 18 and 19 and x positions 400 and 500, clear of the level
      // board at 200. These boards set neither a car point nor a level object.
      objects.push_back({{"id", 17 + k},
                         {"name", "StuntLvl" + std::to_string(k) + "_Activator"},
                         {"tag", "Stunt"},
                         {"parent", 9},
                         {"position", {300 + 100 * k, 0, 0}},
                         {"components", {{{"type", "LevelDetector"}}, trigger}}});
    }
    // The order of the references is the order of the chain: gate n sits at index n - 1.
    json gates = json::array();
    for (int n = 1; n <= kGates; ++n) gates.push_back(ref(kGateId + n - 1));
    // The level starts inactive and lies 1000 units up, which lifts its gates away from the open
    // world. Gate 1, for example, is at 20, 1000, 0.
    objects.push_back({{"id", 20},
                       {"name", "Level3"},
                       {"active", false},
                       {"position", {0, 1000, 0}},
                       {"components",
                        {{{"type", "SetLevelObjectives"},
                          {"fields", {{"mf_thisLevelPoints", kNeeded}, {"mb_timer", true}, {"mf_setTime", kLevelTime},
                                      {"mt_startPosi", ref(21)}}}},
                         {{"type", "CheckPointManager"}, {"fields", {{"mg_checkPoint", gates}}}}}}});
    // Given no position, it begins at the level's own origin; after a retry the tests expect it at
    // kLevelCarPoint.
    objects.push_back({{"id", 21}, {"name", "Start"}, {"parent", 20}});
    // Gates begin inactive so that the chain controller decides which one is shown.
    for (int n = 1; n <= kGates; ++n) {
      objects.push_back({{"id", kGateId + n - 1},
                         {"name", "CheckPoint" + std::to_string(n)},
                         {"parent", 20},
                         {"active", false},
                         {"position", {n * 20, 0, 0}},
                         {"components", {{{"type", "CheckPointDetector"}}, trigger}}});
    }
    json locks = json::array();
    // Nine markers serve ten levels, since marker k stands for level k + 1.
    for (int k = 1; k <= 9; ++k) {
      locks.push_back(ref(39 + k));
      objects.push_back({{"id", 39 + k}, {"name", "Lock" + std::to_string(k)}, {"components", {{{"type", "MeshRenderer"}}}}});
    }
    json boardPositions = json::array();
    // Seen from the arrow at the origin, each board lies in its own direction. Even boards 9 and
    // 10, at about 42 and 45 degrees, are further apart than the 0.5 degrees the arrow test
    // allows.
    for (int k = 1; k <= 10; ++k) {
      boardPositions.push_back(ref(kBoardPosId + k - 1));
      objects.push_back({{"id", kBoardPosId + k - 1}, {"name", "BoardPos" + std::to_string(k)}, {"position", {k * 10, 0, 100}}});
    }
    objects.push_back({{"id", 31}, {"name", "CarStart"}, {"position", {kCarStart.x, kCarStart.y, kCarStart.z}}});
    json cars = json::array();
    for (auto car : vehicles::kNames) cars.push_back({{"template", std::string(car)}});
    // The manager comes last, so every HUD object it looks up at creation is there.
    objects.push_back({{"id", 30},
                       {"name", "Manager"},
                       {"components",
                        {{{"type", "GameManager"},
                          {"fields",
                           {{"mg_timerUIDisplay", ref(4)}, {"mg_levelNotUI", ref(6)}, {"mscript_levelWinUI", ref(7)},
                            {"mscript_levelFailUI", ref(8)}, {"mg_levelParent", ref(9)}, {"mt_iniPosi", ref(31)},
                            {"mg_carArray", cars}, {"mgui_tuts", ref(17)}, {"mt_lvlPosi", boardPositions},
                            {"newcontrols", ref(15)}}}},
                         {{"type", "LevelLockManager"}, {"fields", {{"mrend_lock", locks}}}}}}});
    world.addScene(name, json{{"objects", objects}}.dump());
  }
};

}  // namespace rl::test
