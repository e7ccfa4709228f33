"""Builds the game's scene and template files from the descriptions in this
folder and the data files under assets/design/.

Every file is made in memory first (see OUTPUT); build.py writes them under
assets/ or, with --check, reports the files that differ from what is there.

An object that something refers to gets its path as its id ("HUD/PlayArea/
DiamondCount"), so ids stay put when other objects come and go; objects no
one refers to get no id at all.
"""
import json
import os
import tomllib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
DESIGN = os.path.join(ASSETS, "design")

# Every file this run makes: path relative to the repository -> text.
OUTPUT = {}


def design(name):
    """A data file of assets/design/ (TOML)."""
    with open(os.path.join(DESIGN, name), "rb") as f:
        return tomllib.load(f)


# Mesh names the renderers know (src/engine/render/builtin_meshes.h):
# plain shapes and the game's simple models, standing on y = 0 and facing +z.
# "Terrain" draws the height field of the terrain collider on the same object.
MESHES = {"Cube", "Sphere", "Cylinder", "Capsule", "Cone", "Plane", "Quad", "Terrain", "Vehicle", "Sedan", "SportsCar",
          "SUV", "Jeep", "Truck", "Wheel", "Gate", "Board", "Diamond", "Arrow", "Lock", "Flag", "Ramp", "Tree",
          "PineTree", "Bush", "Rock", "Barrel", "TrafficCone", "Fence", "House", "LampPost", "Spinner"}


def mesh(name):
    if name not in MESHES:
        raise ValueError("unknown mesh " + name)
    return name


class Ref:
    """A reference to an object of the same file, resolved to its id when written."""

    def __init__(self, target, path=None):
        self.target = target
        self.path = path


class Obj:
    """One scene object with its components and children; with `template`,
    an instance of that template file whose entries change the copy."""

    def __init__(self, name, tag=None, layer=None, pos=None, rot=None, scale=None, active=True, template=None):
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
        self.parent = None
        self.referenced = False

    def add(self, type_name, enabled=True, **fields):
        entry = {"type": type_name}
        if not enabled:
            entry["enabled"] = False
        if fields:
            entry["fields"] = fields
        self.components.append(entry)
        return self

    def child(self, obj):
        obj.parent = self
        self.children.append(obj)
        return obj

    def override(self, path, **entry):
        entry["path"] = path
        self.overrides.append(entry)
        return self

    def ref(self, path=None):
        self.referenced = True
        return Ref(self, path)

    def path(self):
        names = []
        o = self
        while o is not None:
            names.append(o.name)
            o = o.parent
        return "/".join(reversed(names))

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def to_json(self):
        o = {}
        if self.referenced:
            o["id"] = self.path()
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
            o["position"] = [_num(v) for v in self.pos]
        if self.rot is not None:
            o["rotation"] = [_num(v) for v in self.rot]
        if self.scale is not None:
            o["scale"] = [_num(v) for v in self.scale]
        if self.components:
            o["components"] = _resolve(self.components)
        if self.overrides:
            o["overrides"] = _resolve(self.overrides)
        if self.children:
            o["children"] = [c.to_json() for c in self.children]
        return o


def _num(v):
    v = round(float(v), 4)
    return int(v) if v.is_integer() else v


def _resolve(value):
    if isinstance(value, Ref):
        r = {"ref": value.target.path()}
        if value.path:
            r["path"] = value.path
        return r
    if isinstance(value, dict):
        return {k: _resolve(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_resolve(v) for v in value]
    return value


# ---- writing ---------------------------------------------------------------------

WIDTH = 110  # a value that fits in this many columns stays on one line
LEAF_WIDTH = 150  # and an object without children in this many


def _fits(value, flat, indent):
    leaf = isinstance(value, dict) and "name" in value and "children" not in value
    return len(flat) + indent <= (LEAF_WIDTH if leaf else WIDTH)


def dumps(value, indent=0):
    """JSON with one object, component or field a line where it fits, so a
    change shows as the lines of what changed."""
    flat = json.dumps(value, separators=(", ", ": "))
    if _fits(value, flat, indent) or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2) for v in value]
    else:
        items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2) for k, v in value.items()]
    brackets = "[]" if isinstance(value, list) else "{}"
    return brackets[0] + "\n" + ",\n".join(items) + "\n" + " " * indent + brackets[1]


def emit(relative_path, text):
    if relative_path in OUTPUT:
        raise ValueError(relative_path + " is built twice")
    OUTPUT[relative_path] = text


def write_doc(kind, name, roots):
    ids = {}
    for r in roots:
        for o in r.walk():
            if o.referenced:
                path = o.path()
                if path in ids:
                    raise ValueError("%s %s: two objects referred to share the path %s; rename one" % (kind, name, path))
                ids[path] = o
    doc = {"objects": [r.to_json() for r in roots]}
    path = "assets/%s/%s.json" % (kind, name)
    emit(path, dumps(doc) + "\n")
    return path


def write_scene(name, roots):
    return write_doc("scenes", name, roots)


def write_template(name, root):
    return write_doc("templates", name, [root])


def template_ref(name):
    return {"template": name}


# ---- catalogues ---------------------------------------------------------------

_PICTURES = {}
_SOUNDS = {}


def picture(name, width, height):
    """Names a picture and its pixel size; the art tool draws it at that size."""
    old = _PICTURES.get(name)
    if old and old != [width, height]:
        raise ValueError("picture %s given two sizes: %s and %s" % (name, old, [width, height]))
    _PICTURES[name] = [width, height]
    return name


def sound(name, kind, seconds):
    """Names a sound clip; the art tool synthesises it."""
    _SOUNDS[name] = {"kind": kind, "seconds": seconds}
    return name


def write_catalogues():
    """pictures.json and sounds.json from every picture and sound named while building."""
    for file_name, table in (("pictures.json", _PICTURES), ("sounds.json", _SOUNDS)):
        emit("assets/" + file_name, json.dumps(dict(sorted(table.items())), indent=1) + "\n")
