// The ten vehicles as the game ships them, driven on flat open ground: how
// fast each gets to 60 km/h, its top speed and its turning circle, printed
// as a table; a full lock at speed turns in a steady arc and only the hand
// brake slides the tail; later unlocks are quicker, faster and grip harder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/car_user_control.h"
#include "game/register_all.h"
#include "physics/physics_fixture.h"

namespace rl::test {
namespace {

// In the order the distance driven unlocks them.
const char* const kVehicles[] = {"Car01",  "BlackSUV",  "Car02",    "RedSUV",   "RedJeep",
                                 "Car03",  "GreenJeep", "BlueJeep", "ArmyJeep", "FastCar"};

std::string templateText(const std::string& name) {
  std::ifstream in(std::string(RL_SOURCE_DIR) + "/assets/templates/" + name + ".json");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Heading in degrees about y, 0 along +z.
float heading(const Transform& t) {
  const Vec3 f = t.forward();
  return std::atan2(f.x, f.z) * math::kRad2Deg;
}

float wrap(float degrees) { return std::remainder(degrees, 360.0f); }

struct Figures {
  float zeroTo60 = -1;     // seconds, -1 when never reached
  float topSpeed = 0;      // m/s after a long run
  float circle = 0;        // turning circle (diameter) at full lock and a walking pace, metres
  float arcSpeed = 0;      // the least speed while turning at full lock and full throttle
  float worstSlip = 0;     // degrees between heading and travel while circling
  float worstTurn = 0;     // most heading change in any half second while circling
  float handBrakeSlip = 0; // degrees of slide with the hand brake pulled in the turn
};

class VehicleHandlingTest : public PhysicsTest {
 protected:
  void SetUp() override { game::registerAll(); }

  GameObject* spawn(const std::string& name) {
    world.addTemplate(name, templateText(name));
    load(groundScene());
    GameObject* tpl = world.loadTemplate(name);
    if (!tpl) {
      for (const std::string& l : logLines()) ADD_FAILURE() << l;
      return nullptr;
    }
    GameObject* live = instantiate(*tpl, Vec3(0, 0.6f, -800), math::identity());
    EXPECT_NE(live, nullptr);
    if (!live) return nullptr;
    // The test drives the kit itself, not through the input reader.
    if (auto* reader = live->getComponent<CarUserControl>()) reader->setEnabled(false);
    m_vc = live->getComponent<VehicleController>();
    m_body = live->getComponent<Rigidbody>();
    return live;
  }
  void step(float steer, float throttle, bool handBrake = false) {
    m_vc->setHandBrake(handBrake);
    m_vc->move(steer, throttle);
    steps(1);
  }
  float slip(const GameObject& car) const {
    Vec3 v = m_body->velocity();
    v.y = 0;
    if (glm::length(v) < 1) return 0;
    const Vec3 f = car.transform().forward();
    const float travel = std::atan2(v.x, v.z) * math::kRad2Deg;
    return std::fabs(wrap(travel - std::atan2(f.x, f.z) * math::kRad2Deg));
  }

  Figures measure(const std::string& name) {
    Figures out;
    GameObject* car = spawn(name);
    EXPECT_NE(car, nullptr);
    if (!car || !m_vc || !m_body) return out;
    for (int i = 0; i < 50; ++i) step(0, 0);
    // Full throttle from standing, 40 s.
    for (int i = 0; i < 2000; ++i) {
      step(0, 1);
      if (out.zeroTo60 < 0 && m_vc->currentSpeed() >= 60 / 3.6f) out.zeroTo60 = (i + 1) * kStep;
    }
    out.topSpeed = m_vc->currentSpeed();

    // Down to 15 m/s, then full lock with full throttle for 10 s: a steady arc, never a spin.
    while (m_vc->currentSpeed() > 15) step(0, -1);
    std::vector<float> headings;
    out.arcSpeed = 1e9f;
    for (int i = 0; i < 500; ++i) {
      step(1, 1);
      headings.push_back(heading(car->transform()));
      if (i < 50) continue;  // into the arc
      out.worstSlip = std::max(out.worstSlip, slip(*car));
      out.arcSpeed = std::min(out.arcSpeed, m_vc->currentSpeed());
    }
    for (size_t i = 25; i < headings.size(); ++i)
      out.worstTurn = std::max(out.worstTurn, std::fabs(wrap(headings[i] - headings[i - 25])));

    // Pull the hand brake in the turn: the tail steps out.
    for (int i = 0; i < 50; ++i) {
      step(1, 0, true);
      out.handBrakeSlip = std::max(out.handBrakeSlip, slip(*car));
    }

    // The turning circle: full lock at a walking pace (about 5 m/s), the widest spread of one lap.
    for (int i = 0; i < 300; ++i) step(0, m_vc->currentSpeed() > 5 ? -1.0f : 0.3f);
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < 600; ++i) {
      step(1, m_vc->currentSpeed() < 5 ? 0.5f : 0.0f);
      if (i < 100) continue;
      const Vec3 p = car->transform().position();
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
    out.circle = std::max(maxX - minX, maxZ - minZ);
    return out;
  }

  VehicleController* m_vc = nullptr;
  Rigidbody* m_body = nullptr;
};

TEST_F(VehicleHandlingTest, EachVehicleTurnsSteadilySlidesOnlyOnTheHandBrakeAndBetterOnesComeLater) {
  std::vector<Figures> all;
  std::printf("vehicle    0-60 km/h  top speed   turning circle  (arc speed, worst slip, hand-brake slide)\n");
  for (const char* name : kVehicles) {
    SCOPED_TRACE(name);
    const Figures f = measure(name);
    all.push_back(f);
    std::printf("%-9s  %6.2f s   %5.1f km/h   %5.1f m         (%4.1f m/s, %4.1f deg, %4.1f deg)\n", name, f.zeroTo60,
                f.topSpeed * 3.6f, f.circle, f.arcSpeed, f.worstSlip, f.handBrakeSlip);
    EXPECT_GT(f.zeroTo60, 0) << "reaches 60 km/h";
    // A steady arc: the nose points where the vehicle goes, it keeps its pace, and it never whips round.
    EXPECT_LT(f.worstSlip, 12) << "slides at full lock without the hand brake";
    EXPECT_GT(f.arcSpeed, 7) << "scrubs off its speed in the turn";
    EXPECT_LT(f.worstTurn, 75) << "whips round in the turn";
    EXPECT_GT(f.circle, 8);
    EXPECT_LT(f.circle, 20);
    EXPECT_GT(f.handBrakeSlip, f.worstSlip + 10) << "the hand brake slides the tail";
  }
  // The unlock order promises more of everything: quicker and faster (and a firmer grip, in the data).
  for (size_t i = 1; i < all.size(); ++i) {
    SCOPED_TRACE(kVehicles[i]);
    EXPECT_LT(all[i].zeroTo60, all[i - 1].zeroTo60);
    EXPECT_GT(all[i].topSpeed, all[i - 1].topSpeed);
  }
}

}  // namespace
}  // namespace rl::test
