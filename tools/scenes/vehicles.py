"""The ten vehicle templates: size, mass, power, top speed and grip of each,
a root collider tagged "Player", a body collider on a child tagged
"PlayerBody", four tagged wheels and the parts the game's components use."""
from scenelib import Obj, write_template

# name, colour, (width, height, length), mass, engine force, top speed, grip, wheel radius
VEHICLES = [
    ("Car01", [0.85, 0.85, 0.9], (1.7, 1.3, 4.0), 1100, 7000, 28, 1.30, 0.34),
    ("Car02", [0.2, 0.45, 0.85], (1.75, 1.35, 4.1), 1150, 7600, 30, 1.35, 0.35),
    ("Car03", [0.95, 0.75, 0.1], (1.8, 1.4, 4.3), 1250, 8400, 32, 1.40, 0.36),
    ("FastCar", [0.9, 0.15, 0.1], (1.9, 1.15, 4.5), 1300, 11500, 42, 1.55, 0.35),
    ("BlackSUV", [0.08, 0.08, 0.1], (2.0, 1.8, 4.8), 1900, 12500, 33, 1.45, 0.42),
    ("RedSUV", [0.7, 0.08, 0.08], (2.0, 1.8, 4.7), 1850, 13000, 34, 1.45, 0.42),
    ("GreenJeep", [0.2, 0.5, 0.2], (1.9, 1.9, 4.2), 1700, 12000, 32, 1.60, 0.45),
    ("RedJeep", [0.8, 0.2, 0.15], (1.9, 1.9, 4.2), 1700, 13000, 34, 1.60, 0.45),
    ("BlueJeep", [0.15, 0.3, 0.75], (1.95, 1.95, 4.3), 1750, 14000, 36, 1.65, 0.46),
    ("ArmyJeep", [0.35, 0.4, 0.2], (2.1, 2.0, 4.6), 2000, 16500, 38, 1.70, 0.48),
]

WHEELS = [("FrontLeft", -1, 1, True), ("FrontRight", 1, 1, True), ("BackLeft", -1, -1, False), ("BackRight", 1, -1, False)]


def vehicle(spec, extra=None):
    """The template root of one vehicle; `extra(root, parts)` adds game components."""
    name, colour, (w, h, l), mass, force, top, grip, radius = spec
    root = Obj(name, tag="Player", pos=[0, 0, 0])
    root.add("Rigidbody", mass=mass, drag=0.1, centerOfMass=[0, -0.35, 0])
    # The chassis box rides clear of the ground so rough tracks do not scrape it.
    root.add("BoxCollider", size=[w, h * 0.35, l], center=[0, 0.3 + h * 0.175, 0])
    root.add("VehicleController", engineForce=force, brakeForce=force * 1.5, topSpeed=top,
             reverseSpeed=9, grip=grip)
    body = root.child(Obj("Body", tag="PlayerBody", pos=[0, h * 0.55, -0.1]))
    body.add("BoxCollider", size=[w * 0.92, h * 0.6, l * 0.7])
    model = root.child(Obj("Model", pos=[0, h * 0.5, 0], scale=[w, h, l]))
    model.add("MeshFilter", mesh="Vehicle").add("MeshRenderer", material={"name": name, "color": colour + [1]})
    parts = {"root": root, "body": body, "model": model, "wheels": {}}
    for tag, sx, sz, steer in WHEELS:
        wheel = root.child(Obj("Wheel" + tag, tag=tag, pos=[sx * (w / 2 - 0.05), radius, sz * (l / 2 - 0.7)]))
        wheel.add("VehicleWheel", radius=radius, steer=steer, drive=True)
        tyre = wheel.child(Obj("Tyre", rot=[0, 0, 90], scale=[radius * 2, 0.3, radius * 2]))
        tyre.add("MeshFilter", mesh="Wheel").add("MeshRenderer", material={"name": "Tyre", "color": [0.1, 0.1, 0.1, 1]})
        parts["wheels"][tag] = wheel
    if extra:
        extra(root, parts)
    return root


def build(extra=None):
    return [write_template(spec[0], vehicle(spec, extra)) for spec in VEHICLES]
