// Steps both front ends share: recording a vehicle choice from its button,
// the unlock test of a recorded vehicle, and the hand-over of a scene to the
// loading screen.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A vehicle button (car number 1 to 10): records its name and index, then
// shows it on the registered turntable and its lock text. An absent
// turntable or lock text ends the steps there; other numbers do nothing.
void chooseVehicle(int carNumber);

// Whether the vehicle of that name may start a drive: "Car01" always, the
// others when their unlock key reads exactly 1, any other name never.
bool vehicleMayStart(std::string_view vehicleName);

// The recorded play mode; when none was picked yet (the screen-texture menu
// can reach the vehicle selection first) the open world, "Traffic", is
// recorded and given, so the loading screen always has a scene to load.
const std::string& recordedModeOrDefault();

// Names the scene the loading screen loads next and loads "LoadingScene".
void loadThroughLoadingScene(const std::string& scene);

}  // namespace game
