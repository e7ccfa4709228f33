// The screen-texture menu scene for the tests: the click detector first in
// the file, the showcase camera with its follow camera, intro point, look
// point, marker and flight path, the vehicle-selection controller with its
// panel group, strip, texts and finger hint, the turntable with ten vehicles,
// the lock text, the credits panels, the sound registry and a row of
// buttons named as the click table names them.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/world.h"

namespace rl::test {

// Builds the scene as JSON text rather than as live objects, so it goes through the world's scene
// loader like any other. The positions are constants so that tests can compare against the same
// values the scene was built from.
struct MenuScene {
  static inline const Vec3 kCameraStart{0, 5, -20};
  static inline const Vec3 kIntroPoint{0, 2, -10};
  static inline const Vec3 kLookPoint{0, 1, 0};
  static inline const Vec3 kFlightEnd{6, 2, -4};
  // Button n of `buttons` covers pixels x 100n..100n+80, y 100..180.
  static Vec2 buttonPoint(int n) { return {100.0f * n + 40, 140}; }

  // Ids are how objects name each other in "ref" and "parent", so each must be unique within the
  // scene. The named ones run from 1 to 21, the ten cars take 40 to 49 and the buttons 60 upwards;
  // a new name after kAbout has to stay below 40.
  enum Id {
    kDetector = 1, kSounds, kCamera, kIntro, kLook, kMarker, kPath, kWay1, kWay2,
    kCarSelectUI, kPanel, kStrip, kKmText, kLockText, kFinger, kMenu,
    kTurntable, kPlatform, kCredits, kSettings, kAbout, kCar1 = 40, kButton1 = 60
  };

  // Only registers the scene under `name`; its objects exist once a test loads it, as
  // MenuTest::loadMenu does with the default name.
  static void add(World& world, const std::vector<std::string>& buttons, const std::string& name = "MainMenu") {
    using nlohmann::json;
    // In nlohmann::json a brace list made only of pairs that start with a string becomes an
    // object, and other lists become arrays. This gives {"ref": 4}, while `at` gives [x, y, z].
    // The extra brace level around each component below is what makes "components" an array.
    auto ref = [](int id) { return json{{"ref", id}}; };
    auto at = [](Vec3 p) { return json{p.x, p.y, p.z}; };
    // `inset` is x, y, width and height in pixels.
    auto screenTexture = [](json inset) {
      return json{{"type", "ScreenTexture"}, {"fields", {{"texture", "panel"}, {"pixelInset", inset}}}};
    };
    // With no x or y scale, the pixel inset alone sets a texture's size: button 2 covers x 200 to
    // 280, and buttonPoint(2) is its middle, (240, 140).
    const json flat = {0, 0, 1};
    json o = json::array();
    o.push_back({{"id", kDetector}, {"name", "Detector"}, {"components", {{{"type", "GUIClickDetector"}}}}});
    o.push_back({{"id", kSounds},
                 {"name", "Sounds"},
                 {"components", {{{"type", "SoundsManager"}, {"fields", {{"_afterStart", "start"}}}}}}});
    // The references point to ids pushed further down, so array order does not have to follow
    // them. mscript_cam also names a component, since it needs the InCamera on this same object,
    // which starts disabled, and not the object itself.
    o.push_back({{"id", kCamera},
                 {"name", "Camera"},
                 {"position", at(kCameraStart)},
                 {"components",
                  {{{"type", "InCamera"}, {"enabled", false}},
                   {{"type", "ShowCarIntro"},
                    {"fields", {{"mt_iniCam", ref(kIntro)}, {"mt_CarSelectionLook", ref(kLook)},
                                {"mscript_cam", {{"ref", kCamera}, {"component", "InCamera"}}}, {"mt_dummy", ref(kMarker)}}}}}}});
    o.push_back({{"id", kIntro}, {"name", "IntroPoint"}, {"position", at(kIntroPoint)}});
    o.push_back({{"id", kLook}, {"name", "LookPoint"}, {"position", at(kLookPoint)}});
    o.push_back({{"id", kMarker}, {"name", "Marker"}, {"position", {30, 0, 30}}});
    o.push_back({{"id", kPath}, {"name", "CamCarSelection"}});
    o.push_back({{"id", kWay1}, {"name", "W1"}, {"parent", kPath}, {"position", {3, 4, -12}}});
    o.push_back({{"id", kWay2}, {"name", "W2"}, {"parent", kPath}, {"position", at(kFlightEnd)}});
    o.push_back({{"id", kCarSelectUI}, {"name", "CarSelectUI"}, {"components", {{{"type", "UIparent"}}}}});
    o.push_back({{"id", kPanel},
                 {"name", "Panel"},
                 {"parent", kCarSelectUI},
                 {"position", {0.5, 0.5, 1}},
                 {"components", {{{"type", "MoveUIBase"}, {"fields", {{"xDir", true}, {"time", 0.5}}}}}}});
    o.push_back({{"id", kStrip}, {"name", "VehicleStrip"}, {"active", false}});
    o.push_back({{"id", kKmText}, {"name", "KmText"}, {"components", {{{"type", "ScreenText"}}}}});
    // UnlockText refers to the object it sits on, and the menu's mg_lockText names that object
    // too, so both work on one ScreenText.
    o.push_back({{"id", kLockText},
                 {"name", "LockText"},
                 {"components",
                  {{{"type", "ScreenText"}}, {{"type", "UnlockText"}, {"fields", {{"_levelDescription", ref(kLockText)}}}}}}});
    o.push_back({{"id", kFinger}, {"name", "Finger"}, {"scale", flat}, {"components", {screenTexture({0, 0, 10, 10})}}});
    o.push_back({{"id", kMenu},
                 {"name", "Menu"},
                 {"components",
                  {{{"type", "MenuHandler"},
                    {"fields", {{"ms_carSelectUI", ref(kCarSelectUI)}, {"mg_vehicleSlider", ref(kStrip)},
                                {"mg_kmText", ref(kKmText)}, {"mg_lockText", ref(kLockText)},
                                {"mgui_finger", ref(kFinger)}}}}}}});
    // Filled in the same loop that creates the cars, so entry n - 1 is car n: car 4 has id 43 and
    // index 3. MenuTest::shownCars looks up "Car1" to "Car10" without a null check, so the names
    // and the count must stay in step with it.
    json cars = json::array();
    for (int n = 1; n <= 10; ++n) {
      cars.push_back(ref(kCar1 + n - 1));
      o.push_back({{"id", kCar1 + n - 1}, {"name", "Car" + std::to_string(n)}, {"active", false}});
    }
    o.push_back({{"id", kTurntable},
                 {"name", "Turntable"},
                 {"components", {{{"type", "CarDisplay"}, {"fields", {{"mg_carArray", cars}, {"mt_platform", ref(kPlatform)}}}}}}});
    o.push_back({{"id", kPlatform}, {"name", "Platform"}, {"active", false}});
    o.push_back({{"id", kCredits},
                 {"name", "CreditsPanel"},
                 {"components", {{{"type", "Credits"}, {"fields", {{"mg_settings", ref(kSettings)}, {"mg_about", ref(kAbout)}}}}}}});
    o.push_back({{"id", kSettings}, {"name", "SettingsPanel"}, {"tag", "BG"}, {"scale", flat}, {"components", {screenTexture({0, 0, 1280, 800})}}});
    o.push_back({{"id", kAbout}, {"name", "AboutPanel"}, {"tag", "BG"}, {"scale", flat}, {"components", {screenTexture({0, 0, 1280, 800})}}});
    // An empty list adds no buttons. Thirteen fit across the 1280 pixels the panels span, the last
    // covering x 1200 to 1280.
    for (size_t i = 0; i < buttons.size(); ++i) {
      const int n = static_cast<int>(i);
      o.push_back({{"id", kButton1 + n},
                   {"name", buttons[i]},
                   {"scale", flat},
                   {"position", {0, 0, 2}},
                   {"components", {screenTexture({100.0 * n, 100, 80, 80})}}});
    }
    world.addScene(name, json{{"objects", o}}.dump());
  }
};

}  // namespace rl::test
