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
from scenelib import Obj, mesh, model_size, write_template

# The layer of the guide arrows and their distances: the follow camera draws them, the
# result pages' camera leaves them out. The obstacle copies' layer, which only the eye
# cameras draw.
GUIDE_LAYER = 9
EYE_CAM_LAYER = 8

# name, colour, (width, height, length), mass, engine force, top speed, grip, wheel radius, model (a body
# without wheels: the wheels are drawn by their own objects, which turn and steer).
# Each vehicle a player unlocks later (by the distance its lock text asks for:
# Car01, then BlackSUV at 50 km, Car02, RedSUV, RedJeep, Car03, GreenJeep,
# BlueJeep, ArmyJeep, and FastCar at 2000 km) pulls harder for its weight, runs
# faster and grips better than the one before.
VEHICLES = [
    ("Car01", [0.85, 0.85, 0.9], (1.7, 1.3, 4.0), 1100, 5940, 28, 1.28, 0.34, "HatchbackBody"),
    ("Car02", [0.2, 0.45, 0.85], (1.75, 1.35, 4.1), 1150, 6830, 31, 1.345, 0.35, "SedanBody"),
    ("Car03", [0.95, 0.75, 0.1], (1.8, 1.4, 4.3), 1250, 8440, 35.5, 1.44, 0.36, "PickupBody"),
    ("FastCar", [0.9, 0.15, 0.1], (1.9, 1.15, 4.5), 1300, 10180, 42, 1.57, 0.35, "SportsCarBody"),
    ("BlackSUV", [0.08, 0.08, 0.1], (2.0, 1.8, 4.8), 1900, 10775, 29.5, 1.31, 0.42, "SUVBody"),
    ("RedSUV", [0.7, 0.08, 0.08], (2.0, 1.8, 4.7), 1850, 11490, 32.5, 1.375, 0.42, "CrossoverBody"),
    ("GreenJeep", [0.2, 0.5, 0.2], (1.9, 1.9, 4.2), 1700, 11935, 37, 1.47, 0.45, "JeepBody"),
    ("RedJeep", [0.8, 0.2, 0.15], (1.9, 1.9, 4.2), 1700, 11015, 34, 1.41, 0.45, "HardTopBody"),
    ("BlueJeep", [0.15, 0.3, 0.75], (1.95, 1.95, 4.3), 1750, 12760, 38.5, 1.505, 0.46, "SafariBody"),
    ("ArmyJeep", [0.35, 0.4, 0.2], (2.1, 2.0, 4.6), 2000, 15120, 40, 1.535, 0.48, "MilitaryJeepBody"),
]

WHEELS = [("FrontLeft", -1, 1, True), ("FrontRight", 1, 1, True),
          ("BackLeft", -1, -1, False), ("BackRight", 1, -1, False)]


def _arrow_at(h):
    return [0, round(h + 2.7, 3), 2.5]


def _distance(name, h):
    """The 3D text beside a guide arrow, facing the follow camera."""
    x, y, z = _arrow_at(h)
    o = Obj(name, layer=GUIDE_LAYER, pos=[x + 1.7, y, z])
    o.add("TextMesh", enabled=False, text="", anchor="MiddleLeft", fontSize=50, characterSize=0.1,
          color=[1, 1, 1, 1])
    return o


def vehicle(spec, extra=None):
    """The template root of one vehicle; `extra(root, parts)` adds game components."""
    name, colour, (w, h, l), mass, force, top, grip, radius, model_mesh = spec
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
    if extra:
        extra(root, parts)
    return root


def build(extra=None):
    return [write_template(spec[0], vehicle(spec, extra)) for spec in VEHICLES]
