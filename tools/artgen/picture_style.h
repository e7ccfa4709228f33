// Reads a picture's name ("Btn_Retry", "accDown", "rain_03") and decides
// which kind of picture it gets and what it says or shows.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct PictureStyle {
  enum class Kind { Button, Pedal, HandBrake, Wheel, Finger, Logo, Flipbook, Icon, Panel, Bar, Plain };
  Kind kind = Kind::Plain;
  std::string label;   // text shown (buttons, panels, plain pictures)
  std::string icon;    // icon word ("lock", "left", "sound"...), empty for none
  bool pressed = false;  // pedals, buttons: the pressed look
  bool off = false;      // icons: the switched-off look (sound off)
  int frame = 0;         // flipbooks: the frame number
  unsigned hue = 0;      // a stable number from the name, for colour variety
};

// Lower-case words of a name split at '_', '-', spaces, digits and case changes.
std::vector<std::string> nameWords(const std::string& name);
PictureStyle styleFor(const std::string& name);
// The icon words the painter can draw.
bool isIconWord(const std::string& word);

}  // namespace artgen
