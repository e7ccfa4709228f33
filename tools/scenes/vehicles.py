"""The ten vehicle templates: size, mass, power, top speed and grip of each,
a root collider tagged "Player", a body collider on a child tagged
"PlayerBody", four tagged wheels, the brake lights ("LBrakeLight",
"RBrakeLight"), the input reader, the follow camera (tag "MainCamera") and
the guide arrow (tag "ArrowDirection") that the driving-scene manager turns,
with the distance to its target beside it, and the "CheckPoint" mode's arrow
to the ring's next gate (RingGateGuide). Where no manager turns the guide
arrow (a stunt course), GuideDistance puts it away.

A stunt scene that places a vehicle itself can switch the arrow off with an
override: {"path": "GuideArrow", "components": [{"type": "MeshRenderer",
"enabled": false}]}."""
from dataclasses import dataclass

from scenelib import DesignError, Obj, design, emit, image_effects, mesh, model_size, write_template
import sounds


@dataclass(frozen=True)
class Vehicle:
    """One row of assets/design/vehicles.toml."""
    number: int
    name: str
    colour: list
    size: tuple
    mass: float
    engine_force: float
    top_speed: float
    grip: float
    wheel_radius: float
    body_mesh: str
    picture: str
    engine: dict
    revs: tuple


# What an engine's sound is made of (the sound generator's kind "engine").
ENGINE_NUMBERS = ("cylinders", "tone", "tone2", "rough", "hiss", "burble", "whine")


def _read():
    rows = design("vehicles.toml")["vehicle"]
    out = []
    for i, row in enumerate(rows):
        where = "vehicles.toml: vehicle #%d" % (i + 1)
        fields = {}
        for key in Vehicle.__dataclass_fields__:
            fields[key] = row[key]
        if fields["number"] != i + 1:
            raise DesignError("%s: number %r out of order: the vehicles are listed by car number, 1 first"
                              % (where, fields["number"]))
        for key, count in (("colour", 3), ("size", 3)):
            v = fields[key]
            if not isinstance(v, list) or len(v) != count or not all(
                    isinstance(x, (int, float)) and not isinstance(x, bool) for x in v):
                raise DesignError("%s: %s: expected %d numbers, got %r" % (where, key, count, v))
        revs = fields["revs"]
        if not isinstance(revs, list) or len(revs) != 3 or not all(isinstance(x, int) and x > 0 for x in revs) or \
                revs[0] >= revs[1]:
            raise DesignError("%s: revs: expected [idle rpm, red line rpm, gears], whole numbers above 0 with the "
                              "idle below the red line, got %r" % (where, revs))
        engine = fields["engine"]
        engine = {k: engine[k] for k in list(engine)} if isinstance(engine, dict) else engine
        if not isinstance(engine, dict) or not all(
                k in ENGINE_NUMBERS and isinstance(x, (int, float)) and not isinstance(x, bool) for k, x in engine.items()):
            raise DesignError("%s: engine: expected numbers named among %s, got %r" % (where, ", ".join(ENGINE_NUMBERS),
                                                                                       engine))
        fields["engine"] = engine
        fields["revs"] = tuple(revs)
        fields["size"] = tuple(fields["size"])
        fields["colour"] = list(fields["colour"])
        out.append(Vehicle(**fields))
    names = [v.name for v in out]
    if len(set(names)) != len(names):
        raise DesignError("vehicles.toml: a vehicle name is listed twice: %s" % names)
    return out


VEHICLES = _read()


def by_name(name):
    for v in VEHICLES:
        if v.name == name:
            return v
    raise DesignError("vehicles.toml: no vehicle named '%s'" % name)


def _cpp_float(v):
    text = repr(float(v))
    return text + "f"


def _names_header():
    """src/state/vehicles.h: the vehicles as the game and the picture generator see them."""
    rows = ",\n".join('    {%d, "%s", {%s}, "%s"}' % (v.number, v.name, ", ".join(_cpp_float(c) for c in v.colour),
                                                        v.picture) for v in VEHICLES)
    quoted = ['"%s"' % v.name for v in VEHICLES]
    names = ",\n    ".join(", ".join(quoted[i:i + 5]) for i in range(0, len(quoted), 5))
    return """// The vehicles: car number 1 to %(n)d (the number of its button) and index
// 0 to %(last)d (its place in the driving scene's vehicle list); index = number - 1.
// Built by tools/scenes from assets/design/vehicles.toml: edit that file and
// run ./run scenes.
#pragma once

#include <array>
#include <string_view>

namespace vehicles {

struct Vehicle {
  int number;
  std::string_view name;
  std::array<float, 3> colour;  // body colour, also of its menu pictures
  std::string_view picture;     // the drawing of its menu pictures
};

inline constexpr int kCount = %(n)d;
inline constexpr std::array<Vehicle, kCount> kTable = {{
%(rows)s,
}};
inline constexpr std::array<std::string_view, kCount> kNames = {
    %(names)s};

// The name of a car number 1 to %(n)d.
inline std::string_view nameOf(int carNumber) { return kNames[static_cast<size_t>(carNumber - 1)]; }

}  // namespace vehicles
""" % {"n": len(VEHICLES), "last": len(VEHICLES) - 1, "rows": rows, "names": names}

# The layer of the guide arrows and their distances: the follow camera draws them, the
# result pages' camera leaves them out. The obstacle copies' layer, which only the eye
# cameras draw.
GUIDE_LAYER = 9
EYE_CAM_LAYER = 8

WHEELS = [("FrontLeft", -1, 1, True), ("FrontRight", 1, 1, True),
          ("BackLeft", -1, -1, False), ("BackRight", 1, -1, False)]


def _arrow_at(h):
    return [0, round(h + 2.55, 3), 2.5]


def _distance(name, h):
    """The 3D text beside a guide arrow, facing the follow camera."""
    x, y, z = _arrow_at(h)
    o = Obj(name, layer=GUIDE_LAYER, pos=[x + 1.7, y, z])
    # Dark: it stands against the sky or the far hills, which a light text fades into.
    o.add("TextMesh", enabled=False, text="", anchor="MiddleLeft", fontSize=56, characterSize=0.1,
          color=[0.07, 0.1, 0.18, 1])
    return o


def vehicle(spec, extra=None):
    """The template root of one vehicle; `extra(root, parts)` adds game components."""
    name, colour, (w, h, l), mass, force, top, grip, radius, model_mesh = (
        spec.name, spec.colour, spec.size, spec.mass, spec.engine_force, spec.top_speed, spec.grip,
        spec.wheel_radius, spec.body_mesh)
    root = Obj(name, tag="Player", pos=[0, 0, 0])
    root.add("Rigidbody", mass=mass, drag=0.1, centerOfMass=[0, -0.35, 0])
    # The chassis box rides clear of the ground so rough tracks do not scrape it.
    root.add("BoxCollider", size=[w, h * 0.35, l], center=[0, 0.3 + h * 0.175, 0])
    root.add("VehicleController", engineForce=force, brakeForce=force * 1.5, topSpeed=top,
             reverseSpeed=9, grip=grip)
    root.add("CarUserControl")
    root.add("BrakeLights")
    body = root.child(Obj("Body", tag="PlayerBody", pos=[0, h * 0.55, -0.1]))
    body.add("BoxCollider", size=[w * 0.92, h * 0.6, l * 0.7])
    mw, mh, ml = model_size(model_mesh)
    model = root.child(Obj("Model", pos=[0, 0, 0], scale=[round(w / mw, 3), round(h / mh, 3), round(l / ml, 3)]))
    model.add("MeshFilter", mesh=mesh(model_mesh)).add("MeshRenderer", material={"name": name, "color": colour + [1]},
                                                       castShadows=True)
    parts = {"root": root, "body": body, "model": model, "wheels": {}}
    for tag, sx, sz, steer in WHEELS:
        wheel = root.child(Obj("Wheel" + tag, tag=tag, pos=[sx * (w / 2 - 0.05), radius, sz * (l / 2 - 0.7)]))
        # The kit's suspension and grip; the tyre under it is turned and steered with the wheel.
        tyre = wheel.child(Obj("Tyre", scale=[1, 2 * radius, 2 * radius]))
        tyre.add("MeshFilter", mesh=mesh("Wheel")).add("MeshRenderer", material={"name": "Tyre", "color": [1, 1, 1, 1]})
        wheel.add("VehicleWheel", radius=radius, steer=steer, drive=True, visual=tyre.ref())
        parts["wheels"][tag] = wheel
    red = {"name": "BrakeLight", "color": [1, 0.05, 0.05, 1]}
    for tag, sx in (("LBrakeLight", -1), ("RBrakeLight", 1)):
        light = root.child(Obj(tag, tag=tag, pos=[sx * (w / 2 - 0.25), h * 0.55, -l / 2 - 0.02], scale=[0, 0, 0]))
        light.child(Obj("Lamp", scale=[0.35, 0.18, 0.05])).add("MeshFilter", mesh=mesh("Cube")).add(
            "MeshRenderer", material=red)
    cam = root.child(Obj("FollowCamera", tag="MainCamera", pos=[0, h + 2.2, -l - 4.5], rot=[14, 0, 0]))
    # The eye cameras draw the obstacle copies (layer 8); the follow camera leaves them out.
    cam.add("Camera", fieldOfView=60, nearClip=0.3, farClip=900, cullingMask=-1 & ~(1 << EYE_CAM_LAYER),
            backgroundColor=[0.55, 0.74, 0.95, 1])
    cam.add("AudioListener").add("CarReverseCamera")
    image_effects(cam)
    # The guide arrow hangs above and ahead, where the follow camera sees sky over the horizon
    # rather than the road, and lets what is behind it show through; the distance beside it.
    arrow = root.child(Obj("GuideArrow", tag="ArrowDirection", layer=GUIDE_LAYER, pos=_arrow_at(h)))
    arrow.add("MeshFilter", mesh=mesh("Arrow")).add("MeshRenderer", material={"name": "Arrow",
                                                                         "color": [1, 0.78, 0.06, 0.9]})
    root.child(_distance("GuideDistance", h)).add("GuideDistance", mg_arrow=arrow.ref())
    # "CheckPoint" mode's own guide to the ring's next gate, in the gates' colour.
    ring = root.child(Obj("RingArrow", layer=GUIDE_LAYER, pos=_arrow_at(h)))
    ring_distance = root.child(_distance("RingDistance", h))
    ring.add("MeshFilter", mesh=mesh("Arrow")).add("MeshRenderer", enabled=False, material={
        "name": "RingArrow", "color": [0.2, 0.82, 1, 0.9]})
    ring.add("RingGateGuide", mtext_distance=ring_distance.ref())
    sounds.vehicle_sounds(spec, root)
    if extra:
        extra(root, parts)
    return root


def build(extra=None):
    emit("src/state/vehicles.h", _names_header())
    return [write_template(spec.name, vehicle(spec, extra)) for spec in VEHICLES]
