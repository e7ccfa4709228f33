/*
 * Helpers for aiming arrows, stopping vehicles and reading numbers out of names. The vehicle
 * functions accept null and do nothing.
 */
#include "driving/scene_ops.h"

#include <charconv>

#include "platform/physics.h"

namespace game {

void turnToward(rl::Transform& arrow, rl::Vec3 target) {
  const rl::Quat desired = rl::math::lookRotation(target - arrow.position());
  // At 60 frames a second the factor is about 0.42, so the arrow closes that share of the
  // remaining turn each frame.
  arrow.setRotation(rl::math::slerp(arrow.rotation(), desired, rl::Time::deltaTime() * 25));
}

void stopBody(rl::GameObject* vehicle) {
  if (!vehicle) return;
  if (auto* body = vehicle->getComponent<rl::Rigidbody>()) body->setVelocity(rl::Vec3(0, 0, 0));
}

void placeAtRest(rl::GameObject* vehicle, rl::Vec3 position) {
  if (!vehicle) return;
  vehicle->transform().setPosition(position);
  stopBody(vehicle);
}

std::optional<int> parseInt(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus, so the plus is removed here. Without the second
  // check "+-5" would pass as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses trailing characters, as in "12a", and values too large for an int.
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}


void readGateName(const rl::Component& gate, std::string& name, int& number) {
  // "CheckPoint12" gives the name "12" and number 12; a name of ten characters or fewer gives an
  // empty name and 0.
  constexpr size_t kPrefix = 10;
  const std::string& objectName = gate.gameObject().name();
  name = objectName.size() > kPrefix ? objectName.substr(kPrefix) : std::string();
  const std::optional<int> n = parseInt(name);
  number = n ? *n : 0;
  if (!n)
    rl::Debug::logError("gate '" + gate.gameObject().path() + "': the name carries no gate number after its " +
                        "first ten characters");
}

}  // namespace game
