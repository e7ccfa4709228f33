/*
 * Builds simple car meshes from boxes, prisms and cylinders, sized by one table row per model.
 * buildVehicleModel() looks the name up, then adds the lower body, the top, the extras its flag
 * bits ask for and, if wanted, four wheels. All of it goes into the caller's MeshBuilder, which
 * carries state from step to step: a colour or a placement holds for the shapes after it until the
 * next one is set. Code that places a part therefore puts the placement back to identity when
 * done. Lengths are in the car's own frame, with the ground at y 0 and the car centred on x and z
 * 0.
 */
#include "backends/desktop/vehicle_models.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace rl {

namespace {

// The flags are combined with |, so each needs a bit of its own; a new one would take 2048.
enum Extra : unsigned {
  kSpoiler = 1, kBed = 2, kRoofRack = 4, kSpare = 8, kOpenTop = 16, kHardTop = 32, kLightBar = 64,
  kSnorkel = 128, kBullBar = 256, kCanvas = 512, kJerryCans = 1024
};

// A model's side profile and extras; lengths in metres, z forward, y up.
struct Model {
  std::string_view name;
  float width, length;
  float ride, belt;          // bottom and top of the lower body
  float noseDrop, tailDrop;  // how much lower the bonnet's front and the boot's end sit
  // All but the last are z positions: the cabin's foot runs from cabinRear to cabinFront, its top
  // from roofRear to roofFront, and roof is a height. The Sedan's foot spans -1.15 to 0.98 and its
  // roof -0.72 to 0.32, so both screens slope.
  float cabinRear, roofRear, roofFront, cabinFront, roof;
  float wheelRadius;
  unsigned extras;
};

// Wheels stand 0.7 m in from each end, as the vehicles place them.
constexpr float kWheelInset = 0.7f;

// Values are positional and follow Model's field order. Both the lookup and the list of names read
// this table, so a new row is all a new model needs.
const Model kModels[] = {
    {"Hatchback", 1.76f, 4.0f, 0.3f, 0.86f, 0.14f, 0.02f, -1.82f, -1.62f, -0.1f, 0.62f, 1.46f, 0.34f, 0},
    {"Sedan", 1.8f, 4.4f, 0.3f, 0.84f, 0.1f, 0.06f, -1.15f, -0.72f, 0.32f, 0.98f, 1.42f, 0.34f, 0},
    {"Pickup", 1.92f, 4.9f, 0.5f, 1.12f, 0.06f, 0.0f, -0.45f, -0.4f, 0.62f, 1.02f, 1.88f, 0.4f, kBed},
    {"SportsCar", 1.9f, 4.4f, 0.2f, 0.66f, 0.2f, 0.0f, -1.3f, -0.58f, 0.12f, 0.78f, 1.12f, 0.33f, kSpoiler},
    {"SUV", 2.0f, 4.7f, 0.46f, 1.16f, 0.08f, 0.02f, -2.28f, -2.22f, 0.5f, 1.02f, 1.96f, 0.42f, kRoofRack},
    {"Crossover", 1.96f, 4.6f, 0.42f, 1.06f, 0.12f, 0.04f, -2.15f, -1.68f, 0.38f, 0.98f, 1.8f, 0.41f, kSpare},
    {"Jeep", 1.86f, 3.9f, 0.52f, 1.16f, 0.04f, 0.0f, -1.8f, -1.8f, 0.5f, 0.56f, 1.8f, 0.45f, kOpenTop | kSpare},
    {"HardTop", 1.88f, 4.0f, 0.52f, 1.16f, 0.04f, 0.0f, -1.86f, -1.84f, 0.46f, 0.6f, 1.98f, 0.45f,
     kHardTop | kSpare},
    {"Safari", 1.94f, 4.2f, 0.55f, 1.2f, 0.04f, 0.0f, -1.96f, -1.94f, 0.5f, 0.64f, 2.02f, 0.46f,
     kHardTop | kRoofRack | kLightBar | kSnorkel | kBullBar | kSpare},
    {"MilitaryJeep", 2.05f, 4.4f, 0.56f, 1.18f, 0.04f, 0.0f, -2.05f, -2.0f, 0.5f, 0.58f, 1.95f, 0.48f,
     kOpenTop | kCanvas | kJerryCans | kSpare | kBullBar},
};

// Exact, case-sensitive match; null when no row has the name.
const Model* find(std::string_view name) {
  for (const Model& m : kModels)
    if (m.name == name) return &m;
  return nullptr;
}

// These three helpers set a colour and add no shape, so they must come before the parts they are
// meant for.
void glass(MeshBuilder& b) { b.trim(0.16f, 0.22f, 0.3f); }
void rubber(MeshBuilder& b) { b.trim(0.09f, 0.09f, 0.1f); }
void chrome(MeshBuilder& b) { b.trim(0.72f, 0.74f, 0.78f); }

void lowerBody(MeshBuilder& b, const Model& m) {
  // The bevel is 0.4 of the body's height, capped at 0.22 m: the Sedan gets 0.54 * 0.4 = 0.216,
  // while the taller SUV (0.7 * 0.4 = 0.28) is held to 0.22.
  const float hl = m.length / 2, hw = m.width / 2, bevel = std::min(0.22f, (m.belt - m.ride) * 0.4f);
  b.color(1, 1, 1);
  // A prism takes a side profile of (z, y) points and stretches it between two x values. The
  // profiles here all start at the rear bottom and run forward, up and back; keep new ones in the
  // same direction.
  b.prism({{-hl + bevel, m.ride}, {hl - bevel, m.ride}, {hl, m.ride + bevel}, {hl - 0.06f, m.belt - m.noseDrop},
           {-hl + 0.05f, m.belt - m.tailDrop}, {-hl, m.ride + bevel}},
          -hw, hw);
  // Bumpers, the grille and the lamps.
  rubber(b);
  b.box(Vec3(0, m.ride + 0.08f, hl + 0.03f), Vec3(m.width * 0.98f, 0.16f, 0.12f));
  b.box(Vec3(0, m.ride + 0.08f, -hl - 0.03f), Vec3(m.width * 0.98f, 0.16f, 0.12f));
  // Measured down from the bonnet's front edge, so a larger noseDrop lowers lamps and grille with
  // it. For the Sedan: 0.84 - 0.1 - 0.14 = 0.6.
  const float lampY = m.belt - m.noseDrop - 0.14f;
  b.trim(0.12f, 0.12f, 0.13f);
  b.box(Vec3(0, lampY - 0.04f, hl + 0.005f), Vec3(m.width * 0.34f, 0.16f, 0.04f));
  b.lamp(1, 0.97f, 0.82f);
  for (float x : {-1.0f, 1.0f}) b.box(Vec3(x * hw * 0.68f, lampY, hl - 0.01f), Vec3(m.width * 0.2f, 0.12f, 0.06f));
  b.lamp(0.85f, 0.08f, 0.06f);
  for (float x : {-1.0f, 1.0f})
    b.box(Vec3(x * hw * 0.74f, m.belt - m.tailDrop - 0.14f, -hl + 0.02f), Vec3(m.width * 0.16f, 0.12f, 0.06f));
  // Dark wheel arches round the wheels.
  rubber(b);
  // The same z as the wheels get in buildVehicleModel(); change both together or the arches no
  // longer surround the wheels.
  const float wz = hl - kWheelInset, r = m.wheelRadius;
  for (float z : {-wz, wz})
    for (float x : {-1.0f, 1.0f})
      b.box(Vec3(x * (hw - 0.01f), m.ride + r * 0.35f, z), Vec3(0.04f, r * 0.9f + 0.1f, r * 2.3f));
}

// Height of the body's top at z, in a straight line from the tail (t = 0) to the nose (t = 1). The
// Hatchback goes from 0.84 at z -2 to 0.72 at z 2.
float beltAt(const Model& m, float z) {
  const float t = (z + m.length / 2) / m.length;
  return (m.belt - m.tailDrop) + ((m.belt - m.noseDrop) - (m.belt - m.tailDrop)) * t;
}

void cabin(MeshBuilder& b, const Model& m) {
  const float hw = m.width / 2 - 0.06f;
  // The lower end of the cabin's foot, less 0.04, sinks the glass into the sloping body so that no
  // gap shows under it. The Sedan's belt is about 0.771 at the cabin's rear and 0.751 at its
  // front, which gives a base of about 0.711.
  const float base = std::min(beltAt(m, m.cabinRear), beltAt(m, m.cabinFront)) - 0.04f;
  glass(b);
  b.prism({{m.cabinRear, base}, {m.cabinFront, base}, {m.roofFront, m.roof}, {m.roofRear, m.roof}}, -hw, hw);
  // The roof and pillars in the body's paint frame the glass.
  b.color(1, 1, 1);
  // Slightly wider than the glass and reaching from 0.05 below the roof height to 0.03 above it,
  // so the slab covers the glass's top edge.
  b.prism({{m.roofRear - 0.03f, m.roof - 0.05f}, {m.roofFront + 0.03f, m.roof - 0.05f},
           {m.roofFront, m.roof + 0.03f}, {m.roofRear, m.roof + 0.03f}},
          -hw - 0.02f, hw + 0.02f);
  // Adds a left and right pair leaning from zBase at the foot to zTop at the roof; t is half the
  // thickness along z. Each is 0.09 wide and stands 0.02 outside the glass, without which it would
  // be hidden in it.
  auto pillar = [&](float zBase, float zTop, float t) {
    for (float side : {-1.0f, 1.0f}) {
      const float x0 = side < 0 ? -hw - 0.02f : hw - 0.07f;
      b.prism({{zBase - t, base}, {zBase + t, base}, {zTop + t, m.roof}, {zTop - t, m.roof}}, x0, x0 + 0.09f);
    }
  };
  pillar(m.cabinFront - 0.04f, m.roofFront + 0.02f, 0.06f);
  pillar(m.cabinRear + 0.04f, m.roofRear - 0.02f, 0.08f);
  const float mid = (m.roofRear + m.roofFront) / 2;
  pillar(mid, mid, 0.05f);
  // Mirrors at the foot of the windscreen.
  b.trim(0.14f, 0.14f, 0.15f);
  for (float side : {-1.0f, 1.0f}) b.box(Vec3(side * (hw + 0.1f), base + 0.12f, m.cabinFront - 0.12f), Vec3(0.16f, 0.1f, 0.08f));
}

// Also used for hard tops, whose glass box and roof are added afterwards by extras(). Everything
// is measured up from the belt, and the seats and roll bar have fixed z positions, so they fit
// only cabins that reach back past about -0.9.
void openTop(MeshBuilder& b, const Model& m) {
  const float hw = m.width / 2 - 0.06f;
  // An upright windscreen in its frame, seats and a roll bar behind them.
  glass(b);
  b.prism({{m.cabinFront - 0.04f, m.belt}, {m.cabinFront + 0.02f, m.belt}, {m.cabinFront - 0.02f, m.belt + 0.55f},
           {m.cabinFront - 0.08f, m.belt + 0.55f}},
          -hw + 0.05f, hw - 0.05f);
  rubber(b);
  b.box(Vec3(0, m.belt + 0.57f, m.cabinFront - 0.05f), Vec3(m.width - 0.1f, 0.06f, 0.07f));
  for (float side : {-1.0f, 1.0f})
    b.box(Vec3(side * (hw - 0.02f), m.belt + 0.28f, m.cabinFront - 0.03f), Vec3(0.06f, 0.58f, 0.07f));
  b.trim(0.2f, 0.17f, 0.14f);
  for (float side : {-1.0f, 1.0f}) {
    b.box(Vec3(side * hw * 0.48f, m.belt + 0.1f, -0.15f), Vec3(0.5f, 0.16f, 0.5f));
    b.box(Vec3(side * hw * 0.48f, m.belt + 0.38f, -0.42f), Vec3(0.5f, 0.5f, 0.12f));
  }
  // The canvas cover fills this space, so models with one get no roll bar.
  if (!(m.extras & kCanvas)) {
    rubber(b);
    const float z = -0.85f, top = m.belt + 0.72f;
    for (float side : {-1.0f, 1.0f}) b.box(Vec3(side * (hw - 0.05f), (m.belt + top) / 2, z), Vec3(0.08f, top - m.belt, 0.08f));
    b.box(Vec3(0, top, z), Vec3(m.width - 0.16f, 0.08f, 0.08f));
  }
}

void extras(MeshBuilder& b, const Model& m) {
  const float hl = m.length / 2, hw = m.width / 2;
  if (m.extras & kBed) {
    // The pickup's open bed: a dark floor inside painted walls.
    b.trim(0.14f, 0.13f, 0.12f);
    // The bed fills the space from the tail to the cabin's rear. For the Pickup that is 2.45 -
    // 0.45 = 2 m, with a floor 0.1 shorter.
    b.box(Vec3(0, m.belt + 0.01f, (-hl + m.cabinRear) / 2), Vec3(m.width - 0.2f, 0.02f, m.cabinRear + hl - 0.1f));
    b.color(1, 1, 1);
    const float len = m.cabinRear + hl;
    for (float side : {-1.0f, 1.0f})
      b.box(Vec3(side * (hw - 0.05f), m.belt + 0.2f, -hl + len / 2), Vec3(0.1f, 0.4f, len));
    b.box(Vec3(0, m.belt + 0.2f, -hl + 0.05f), Vec3(m.width, 0.4f, 0.1f));
  }
  if (m.extras & kSpoiler) {
    rubber(b);
    for (float side : {-1.0f, 1.0f}) b.box(Vec3(side * hw * 0.6f, m.belt + 0.1f, -hl + 0.25f), Vec3(0.06f, 0.22f, 0.1f));
    b.color(1, 1, 1);
    // A wedge with its thin edge to the front, resting on the two posts.
    b.prism({{-hl + 0.05f, m.belt + 0.2f}, {-hl + 0.45f, m.belt + 0.22f}, {-hl + 0.05f, m.belt + 0.28f}}, -hw * 0.92f,
            hw * 0.92f);
  }
  if (m.extras & kHardTop) {
    // A boxy top with glass all round behind the windscreen.
    const float top = m.roof;
    glass(b);
    b.box(Vec3(0, (m.belt + top) / 2, (m.cabinRear + m.roofFront) / 2),
          Vec3(m.width - 0.12f, top - m.belt, m.roofFront - m.cabinRear));
    b.color(1, 1, 1);
    b.box(Vec3(0, top + 0.02f, (m.cabinRear + m.roofFront) / 2), Vec3(m.width - 0.08f, 0.08f, m.roofFront - m.cabinRear + 0.06f));
    for (float z : {m.cabinRear + 0.05f, (m.cabinRear + m.roofFront) / 2, m.roofFront - 0.04f})
      for (float side : {-1.0f, 1.0f})
        b.box(Vec3(side * (hw - 0.05f), (m.belt + top) / 2, z), Vec3(0.07f, top - m.belt, 0.1f));
  }
  if (m.extras & kCanvas) {
    // A canvas cover over the back, in a darker shade of the paint.
    b.color(0.78f, 0.8f, 0.72f);
    // The front edge is fixed near z 0.5 instead of following cabinFront; it suits the
    // MilitaryJeep, the one row with this flag.
    b.prism({{m.cabinRear, m.belt - 0.02f}, {0.45f, m.belt - 0.02f}, {0.5f, m.roof - 0.2f}, {0.3f, m.roof},
             {m.cabinRear + 0.15f, m.roof}, {m.cabinRear, m.roof - 0.2f}},
            -hw + 0.04f, hw - 0.04f);
  }
  if (m.extras & kRoofRack) {
    rubber(b);
    const float y = m.roof + 0.1f, z0 = m.roofRear + 0.1f, z1 = m.roofFront - 0.05f;
    for (float side : {-1.0f, 1.0f}) b.box(Vec3(side * (hw - 0.15f), y, (z0 + z1) / 2), Vec3(0.06f, 0.06f, z1 - z0));
    for (float z : {z0, (z0 + z1) / 2, z1}) b.box(Vec3(0, y, z), Vec3(m.width - 0.3f, 0.05f, 0.06f));
  }
  if (m.extras & kLightBar) {
    rubber(b);
    // Centred 0.2 above the roof, the bar has its underside at 0.14 and so clears the roof rack,
    // whose top is at 0.13.
    b.box(Vec3(0, m.roof + 0.2f, m.roofFront - 0.02f), Vec3(m.width * 0.7f, 0.12f, 0.1f));
    b.lamp(1, 0.95f, 0.75f);
    // i - 1.5 gives -1.5, -0.5, 0.5 and 1.5, which spaces the four lamps evenly about the middle.
    for (int i = 0; i < 4; ++i) b.box(Vec3((i - 1.5f) * m.width * 0.16f, m.roof + 0.2f, m.roofFront + 0.04f), Vec3(0.16f, 0.09f, 0.03f));
  }
  if (m.extras & kSnorkel) {
    rubber(b);
    // The extra 0.05 and 0.1 keep the foot at the belt while the top rises 0.1 above the roof: 1.2
    // to 2.12 on the Safari.
    b.box(Vec3(hw + 0.06f, (m.belt + m.roof) / 2 + 0.05f, m.cabinFront + 0.02f), Vec3(0.1f, m.roof - m.belt + 0.1f, 0.1f));
  }
  if (m.extras & kBullBar) {
    chrome(b);
    const float y0 = m.ride + 0.1f, y1 = m.belt - 0.05f;
    for (float x : {-hw * 0.55f, hw * 0.55f}) b.box(Vec3(x, (y0 + y1) / 2, hl + 0.14f), Vec3(0.07f, y1 - y0, 0.07f));
    b.box(Vec3(0, y1, hl + 0.14f), Vec3(m.width * 0.72f, 0.07f, 0.07f));
    b.box(Vec3(0, (y0 + y1) / 2, hl + 0.14f), Vec3(m.width * 0.72f, 0.06f, 0.06f));
  }
  if (m.extras & kSpare) {
    // The spare wheel on the tailgate.
    b.place(Vec3(0, (m.ride + m.belt) / 2 + 0.1f, -hl - 0.12f), Vec3(90, 0, 0));
    rubber(b);
    // A cylinder grows along its own y from the given point, so starting at -0.1 centres it. The
    // 90 degree turn about x points that axis along the car.
    b.cylinder(Vec3(0, -0.1f, 0), m.wheelRadius * 0.95f, m.wheelRadius * 0.95f, 0.2f, 14);
    chrome(b);
    b.cylinder(Vec3(0, -0.11f, 0), m.wheelRadius * 0.5f, m.wheelRadius * 0.5f, 0.22f, 10);
    // Without this the jerry cans below would be built in the spare wheel's turned frame.
    b.place(Mat4(1.0f));
  }
  if (m.extras & kJerryCans) {
    b.color(0.85f, 0.88f, 0.8f);
    for (float side : {-1.0f, 1.0f}) b.box(Vec3(side * hw * 0.62f, m.belt - 0.1f, -hl - 0.1f), Vec3(0.3f, 0.44f, 0.16f));
  }
}

}  // namespace

const std::vector<std::string_view>& vehicleModelNames() {
  // Filled on the first call, in table order, and kept for the rest of the run, so the returned
  // reference stays valid.
  static const std::vector<std::string_view> kNames = [] {
    std::vector<std::string_view> n;
    for (const Model& m : kModels) n.push_back(m.name);
    return n;
  }();
  return kNames;
}

void buildWheel(MeshBuilder& b, Vec3 at, float radius, float width) {
  b.place(at, Vec3(0, 0, 90));
  rubber(b);
  b.cylinder(Vec3(0, -width / 2, 0), radius, radius, width, 16);
  b.trim(0.16f, 0.16f, 0.17f);
  // Each smaller cylinder is a little longer than the one before, so it shows on both faces
  // instead of being buried in the tyre.
  b.cylinder(Vec3(0, -width / 2 - 0.005f, 0), radius * 0.78f, radius * 0.78f, width + 0.01f, 16);
  chrome(b);
  b.cylinder(Vec3(0, -width / 2 - 0.015f, 0), radius * 0.62f, radius * 0.62f, width + 0.03f, 12);
  // Five spokes on each face make the turning visible.
  b.trim(0.3f, 0.31f, 0.33f);
  for (int i = 0; i < 5; ++i) {
    const float a = 72.0f * i;
    for (float face : {-1.0f, 1.0f}) {
      // Read from the right: the spoke is first turned about the wheel's own axis, then the wheel
      // is laid along x, then moved to its place. Each call replaces the last placement, so the
      // whole chain is given every time.
      b.place(glm::translate(Mat4(1.0f), at) * glm::mat4_cast(math::euler(Vec3(0, 0, 90))) *
              glm::mat4_cast(math::euler(Vec3(0, a, 0))));
      b.box(Vec3(0, face * (width / 2 + 0.02f), radius * 0.32f), Vec3(radius * 0.16f, 0.02f, radius * 0.56f));
    }
  }
  b.trim(0.2f, 0.2f, 0.22f);
  b.place(at, Vec3(0, 0, 90));
  b.cylinder(Vec3(0, -width / 2 - 0.03f, 0), radius * 0.15f, radius * 0.15f, width + 0.06f, 8);
  b.place(Mat4(1.0f));
}

// An unknown name returns before anything is added, leaving the builder as it was.
bool buildVehicleModel(MeshBuilder& b, std::string_view name, bool withWheels) {
  const Model* m = find(name);
  if (!m) return false;
  lowerBody(b, *m);
  if (m->extras & kOpenTop) openTop(b, *m);
  else if (!(m->extras & kHardTop)) cabin(b, *m);
  else openTop(b, *m);
  extras(b, *m);
  if (withWheels) {
    // The centres sit one radius above the ground, so the tyres touch y 0. For the Sedan they are
    // at x 0.85 and z 1.5 either way.
    const float wx = m->width / 2 - 0.05f, wz = m->length / 2 - kWheelInset;
    for (float x : {-wx, wx})
      for (float z : {-wz, wz}) buildWheel(b, Vec3(x, m->wheelRadius, z), m->wheelRadius, 0.3f);
  }
  return true;
}

}  // namespace rl
