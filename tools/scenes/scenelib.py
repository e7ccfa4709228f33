"""Builds the game's scene and template files from compact Python descriptions.

Scenes are data: this module only writes the JSON files under assets/ that the
engine loads; run tools/scenes/build.py after changing a description and
commit the result.
"""
import json
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


# Mesh names the renderers know (src/engine/render/builtin_meshes.h):
# plain shapes and the game's simple models, standing on y = 0 and facing +z.
# "Terrain" draws the height field of the terrain collider on the same object.
VEHICLE_MODELS = ("Hatchback", "Sedan", "Pickup", "SportsCar", "SUV", "Crossover", "Jeep", "HardTop", "Safari",
                  "MilitaryJeep")
MESHES = {"Cube", "Sphere", "Cylinder", "Capsule", "Cone", "Plane", "Quad", "Terrain", "Vehicle", "Truck", "Wheel",
          "Gate", "Board", "Diamond", "Arrow", "Lock", "Flag", "Ramp", "Tree", "PineTree", "Bush", "Rock", "Barrel",
          "TrafficCone", "Fence", "House", "LampPost", "Spinner", "Track", "Clearing",
          "Rain"} | set(VEHICLE_MODELS) | {m + "Body" for m in VEHICLE_MODELS}


def mesh(name):
    if name not in MESHES:
        raise ValueError("unknown mesh " + name)
    return name


class Obj:
    """One scene object with its components and children."""

    _next_id = 1

    def __init__(self, name, tag=None, layer=None, pos=None, rot=None, scale=None, active=True, template=None):
        self.id = Obj._next_id
        Obj._next_id += 1
        self.name = name
        self.tag = tag
        self.layer = layer
        self.pos = pos
        self.rot = rot
        self.scale = scale
        self.active = active
        self.template = template
        self.components = []
        self.children = []
        self.overrides = []

    def add(self, type_name, enabled=True, **fields):
        entry = {"type": type_name}
        if not enabled:
            entry["enabled"] = False
        if fields:
            entry["fields"] = fields
        self.components.append(entry)
        return self

    def child(self, obj):
        self.children.append(obj)
        return obj

    def override(self, path, **entry):
        entry["path"] = path
        self.overrides.append(entry)
        return self

    def ref(self, path=None):
        r = {"ref": self.id}
        if path:
            r["path"] = path
        return r

    def to_json(self):
        o = {"id": self.id}
        if self.template:
            o["template"] = self.template
        o["name"] = self.name
        if self.tag is not None:
            o["tag"] = self.tag
        if self.layer is not None:
            o["layer"] = self.layer
        if not self.active:
            o["active"] = False
        if self.pos is not None:
            o["position"] = [round(float(v), 4) for v in self.pos]
        if self.rot is not None:
            o["rotation"] = [round(float(v), 4) for v in self.rot]
        if self.scale is not None:
            o["scale"] = [round(float(v), 4) for v in self.scale]
        if self.components:
            o["components"] = self.components
        if self.overrides:
            o["overrides"] = self.overrides
        if self.children:
            o["children"] = [c.to_json() for c in self.children]
        return o


_PICTURES = None
_SOUNDS = {}


def _picture_catalogue():
    """assets/pictures.json: every picture with its size and declared style (the art tool reads the rest)."""
    global _PICTURES
    if _PICTURES is None:
        with open(os.path.join(ASSETS, "pictures.json")) as f:
            _PICTURES = json.load(f)
    return _PICTURES


def picture(name, width, height):
    """Names a picture of the catalogue at its pixel size; a picture the
    catalogue does not declare, or declares at another size, is an error."""
    entry = _picture_catalogue().get(name)
    if entry is None:
        raise ValueError("picture %s is not declared in assets/pictures.json" % name)
    if entry["size"] != [width, height]:
        raise ValueError("picture %s is used at %s but declared at %s" % (name, [width, height], entry["size"]))
    return name


def sound(name, kind, seconds):
    """Names a sound clip; the art tool synthesises it."""
    _SOUNDS[name] = {"kind": kind, "seconds": seconds}
    return name


def write_catalogues():
    """sounds.json from every sound named while building (pictures.json is written by hand)."""
    path = os.path.join(ASSETS, "sounds.json")
    with open(path, "w") as f:
        json.dump(dict(sorted(_SOUNDS.items())), f, indent=1)
        f.write("\n")


def template_ref(name):
    return {"template": name}


def write_doc(kind, name, roots):
    path = os.path.join(ASSETS, kind, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc = {"objects": [r.to_json() for r in roots]}
    with open(path, "w") as f:
        json.dump(doc, f, indent=1, sort_keys=False)
        f.write("\n")
    return path


def write_scene(name, roots):
    return write_doc("scenes", name, roots)


def write_template(name, root):
    return write_doc("templates", name, [root])
