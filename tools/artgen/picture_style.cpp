/*
 * Derives a picture's look from its name alone. nameWords cuts the name into lower-case words, and
 * styleFor compares them with fixed word lists to set the flags, the label, the kind and the icon.
 * The kinds are tried in a fixed order and the first match wins, so moving a branch changes the
 * result for names that fit several lists.
 */
#include "picture_style.h"

#include <algorithm>
#include <cctype>

namespace artgen {

namespace {

bool has(const std::vector<std::string>& words, std::initializer_list<const char*> any) {
  for (const std::string& w : words)
    for (const char* a : any)
      if (w == a) return true;
  return false;
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const std::vector<std::string>& iconWords() {
  static const std::vector<std::string> kWords = {
      "lock", "unlock", "star", "diamond", "arrow", "left", "right", "up", "down", "sound", "music", "mute",
      "home", "pause", "play", "settings", "gear", "trophy", "achievement", "car", "vehicle", "timer", "clock",
      "stopwatch", "check", "tick", "close", "cross", "info", "camera", "tilt", "coin", "reset", "retry", "next",
      "back", "steer", "buttons", "exit", "quit", "rate", "more", "credits", "shop"};
  return kWords;
}

}  // namespace

bool isIconWord(const std::string& word) {
  const auto& w = iconWords();
  return std::find(w.begin(), w.end(), word) != w.end();
}

// Capitals in a row stay together, since only a step from lower to upper case splits: "accDown"
// gives acc, down, but "GUIBtn" gives guibtn. Digits form words of their own, so "rain_03" gives
// rain, 03.
std::vector<std::string> nameWords(const std::string& name) {
  std::vector<std::string> words;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) words.push_back(cur);
    cur.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) {
      flush();
      continue;
    }
    const bool digit = std::isdigit(c);
    if (!cur.empty()) {
      // A non-empty `cur` means the character before was taken into it, so i is at least 1 here.
      const unsigned char prev = static_cast<unsigned char>(name[i - 1]);
      const bool caseBreak = std::isupper(c) && std::islower(prev);
      const bool digitBreak = digit != static_cast<bool>(std::isdigit(prev));
      if (caseBreak || digitBreak) flush();
    }
    cur += static_cast<char>(std::tolower(c));
  }
  flush();
  return words;
}

PictureStyle styleFor(const std::string& name) {
  PictureStyle s;
  // A hash of the whole name that relies on unsigned wrap-around; "ab" gives 97 * 31 + 98 = 3105.
  for (char c : name) s.hue = s.hue * 31u + static_cast<unsigned char>(c);
  const std::vector<std::string> words = nameWords(name);
  std::vector<std::string> text;  // words that carry meaning for a label
  int trailingNumber = -1;
  for (const std::string& w : words) {
    if (std::isdigit(static_cast<unsigned char>(w[0]))) {
      trailingNumber = std::stoi(w.substr(0, 6));
      continue;
    }
    // These words are kept out of the label only; they stay in `words`, where the button test
    // below still finds them.
    if (w == "btn" || w == "button" || w == "gui" || w == "img" || w == "tex" || w == "ui") continue;
    text.push_back(w);
  }
  // Only a number at the very end counts: "rain_03" gives 3, "03_rain" gives -1. Cutting it to six
  // digits keeps stoi within int.
  if (!words.empty() && std::isdigit(static_cast<unsigned char>(words.back()[0])))
    trailingNumber = std::stoi(words.back().substr(0, 6));
  else
    trailingNumber = -1;
  s.pressed = has(words, {"down", "pressed", "press", "active", "hold"});
  s.off = has(words, {"off", "mute", "muted", "disabled"});
  for (const std::string& w : text) {
    if (!s.label.empty()) s.label += ' ';
    s.label += upper(w);
  }
  // A name with no word left for the label shows itself whole: "btn_01" becomes "BTN_01".
  if (s.label.empty()) s.label = upper(name);

  using K = PictureStyle::Kind;
  // Must come before the pedal test, which also takes "brake", and the finger test, which also
  // takes "hand".
  if (has(words, {"handbrake", "break"}) || (has(words, {"hand"}) && has(words, {"brake"}))) {
    s.kind = K::HandBrake;
  } else if (has(words, {"pedal", "accelerator", "acc", "accel", "gas", "brake", "throttle"})) {
    s.kind = K::Pedal;
    s.label = has(words, {"brake"}) ? "BRAKE" : "GAS";
  } else if (has(words, {"wheel", "steering"})) {
    s.kind = K::Wheel;
  } else if (has(words, {"finger", "hand", "tap", "pointer", "touch"})) {
    s.kind = K::Finger;
  } else if (has(words, {"logo", "splash", "title"})) {
    s.kind = K::Logo;
    s.label = "RIDGELINE";
  } else if (trailingNumber >= 0 && has(words, {"frame", "anim", "flip", "flipbook", "rain", "loading", "spinner",
                                                "fire", "smoke", "sprite"})) {
    // "frame" is in the panel list too, so this branch has to come first: "frame_03" is frame 3 of
    // a flipbook, a bare "frame" a panel.
    s.kind = K::Flipbook;
    s.frame = trailingNumber;
  } else if (has(words, {"btn", "button"})) {
    s.kind = K::Button;
  } else if (has(words, {"bar", "progress", "fill", "slider"})) {
    s.kind = K::Bar;
  } else if (has(words, {"panel", "bg", "background", "page", "window", "popup", "dialog", "board", "frame", "box",
                         "overlay", "fade", "black", "white"})) {
    s.kind = K::Panel;
  }
  // A picture named by an icon word shows the icon (on a button, inside it).
  for (const std::string& w : text)
    if (isIconWord(w)) {
      s.icon = w;
      break;
    }
  // The icon decides the kind only when no list matched. "Btn_Retry" stays a button and carries
  // the icon "retry"; "sound_off" becomes an icon with `off` set.
  if (s.kind == K::Plain && !s.icon.empty()) s.kind = K::Icon;
  return s;
}

}  // namespace artgen
