// What one entry of the picture list declares: its size, its style and
// what it shows (label, icon, colours, vehicle model, flipbook frame).
// Nothing is read from the picture's name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "canvas.h"

namespace artgen {

enum class Style {
  Button,     // a glossy rounded button with an icon and/or a label
  Icon,       // a round badge with an icon
  Banner,     // a ribbon with a label (page titles, result banners)
  Panel,      // a dark rounded panel, with a header when it has a label
  Bar,        // a long rounded strip (vehicle strip, list field)
  Title,      // the game's title art
  Backdrop,   // a full-screen off-road landscape, with the title when it has a label
  Vehicle,    // a vehicle button: the side view of one vehicle model
  Pedal,      // a foot pedal: label "GAS" or "BRAKE"
  HandBrake,  // the round hand-brake button
  Wheel,      // the steering wheel
  Finger,     // a hand pointing with its index finger
  Spinner,    // one frame of a turning loading wheel
  Board,      // a level board panel: an illustration and its label
};

struct PictureSpec {
  std::string name;
  int width = 0, height = 0;
  Style style = Style::Button;
  std::string label;     // the words the picture shows, as declared
  std::string icon;      // an icon of iconNames(), or empty
  Rgba color{0.95f, 0.55f, 0.1f, 1};  // the main colour (button face, banner, vehicle body)
  std::string model;     // vehicles: one of vehicleModels()
  bool pressed = false;  // the pressed look (pedals, buttons)
  bool off = false;      // the switched-off look (icons)
  int frame = 0, frames = 8;  // spinners
  int variant = 0;            // backdrops: which lay of the land
};

const std::vector<std::string>& styleNames();
const std::vector<std::string>& iconNames();
const std::vector<std::string>& vehicleModels();

// Reads one entry; on a bad entry returns nothing and sets `error` to what is wrong.
std::optional<PictureSpec> readPictureSpec(const std::string& name, const nlohmann::json& entry, std::string& error);

}  // namespace artgen
