"""Builds the game's scene and template files from the descriptions in this
folder, the data files under assets/design/ and the mesh sizes in
assets/meshes.json.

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


class DesignError(ValueError):
    """A data file of assets/design/ that the builder cannot use, named with the place."""


class _Table(dict):
    """A table of a design file that knows which of its keys the builder read,
    so a key it never reads (a misspelt one) is reported, not dropped."""

    def __init__(self, file, where, items):
        super().__init__((k, _wrap(file, "%s.%s" % (where, k) if where else k, v)) for k, v in items.items())
        self.file, self.where, self.read = file, where, set()

    def __getitem__(self, key):
        if key not in self:
            raise DesignError("%s: %s needs '%s'" % (self.file, self.where or "the file", key))
        self.read.add(key)
        return super().__getitem__(key)

    def get(self, key, default=None):
        self.read.add(key)
        return super().get(key, default)

    def unread(self):
        for k, v in self.items():
            if k not in self.read:
                yield "%s: unknown key '%s'%s" % (self.file, k, " in " + self.where if self.where else "")
            else:
                yield from _unread(v)


def _wrap(file, where, value):
    if isinstance(value, dict):
        return _Table(file, where, value)
    if isinstance(value, list):
        return [_wrap(file, "%s #%d" % (where, i + 1), v) for i, v in enumerate(value)]
    return value


def _unread(value):
    if isinstance(value, _Table):
        yield from value.unread()
    elif isinstance(value, list):
        for v in value:
            yield from _unread(v)


_DESIGNS = []


def design(name):
    """A data file of the design folder (TOML), checked as it is read."""
    try:
        with open(os.path.join(DESIGN, name), "rb") as f:
            table = _Table(name, "", tomllib.load(f))
    except tomllib.TOMLDecodeError as e:
        raise DesignError("%s: %s" % (name, e)) from None
    _DESIGNS.append(table)
    return table


def unread_design_keys():
    """Every key of the design files that the build did not read."""
    return [line for table in _DESIGNS for line in table.unread()]


def numbers(rows, count, where):
    """Rows of `count` numbers each (points, [x, z, heading]...), as tuples of floats."""
    out = []
    for i, row in enumerate(rows):
        if not isinstance(row, list) or len(row) != count or not all(
                isinstance(v, (int, float)) and not isinstance(v, bool) for v in row):
            raise DesignError("%s, entry %d: expected %d numbers, got %r" % (where, i + 1, count, row))
        out.append(tuple(float(v) for v in row))
    return out


def _mesh_sizes():
    with open(os.path.join(ASSETS, "meshes.json")) as f:
        return json.load(f)


# The built-in meshes (src/engine/render/builtin_meshes.h) as drawn at scale 1:
# "size" and "centre" of their bounds, and for a vehicle model the "body" (the
# part drawn in the material's colour). Models stand on y = 0 and face +z. A
# test measures the meshes against the file. "Terrain" draws the height field
# of the terrain collider on the same object and has no size of its own.
MESH_SIZES = _mesh_sizes()


def mesh(name):
    if name not in MESH_SIZES and name != "Terrain":
        raise ValueError("unknown mesh " + name)
    return name


def model_size(name):
    """Width, height and length a shape is scaled by: its bounds; for a
    vehicle model its body's width and length (the wheels stand outside it)
    and its top."""
    m = MESH_SIZES[mesh(name)]
    if "body" in m:
        return m["body"][0], m["centre"][1] + m["size"][1] / 2, m["body"][2]
    return tuple(m["size"])


def mesh_centre(name):
    return MESH_SIZES[mesh(name)]["centre"]


class Ref:
    """A reference to an object of the same file, resolved to its id when written;
    with `component`, to that object's component of the named class."""

    def __init__(self, target, path=None, component=None):
        self.target = target
        self.path = path
        self.component = component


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

    def ref(self, path=None, component=None):
        self.referenced = True
        return Ref(self, path, component)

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
        if value.component:
            r["component"] = value.component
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


def _targets(value):
    if isinstance(value, Ref):
        yield value.target
    elif isinstance(value, dict):
        for v in value.values():
            yield from _targets(v)
    elif isinstance(value, (list, tuple)):
        for v in value:
            yield from _targets(v)


def _inside(o, roots):
    while o.parent is not None:
        o = o.parent
    return o in roots


def _drop_fitting_under_anchors(o, held=False):
    """An anchor sizes the pictures under it: their own fitting would size them twice."""
    held = held or any(c["type"] == "ScreenAnchor" for c in o.components)
    if held:
        o.components = [c for c in o.components if c["type"] != "GuiTextureResolution"]
    for ch in o.children:
        _drop_fitting_under_anchors(ch, held)


def write_doc(kind, name, roots):
    for r in roots:
        _drop_fitting_under_anchors(r)
    ids = {}
    for r in roots:
        for o in r.walk():
            if o.referenced:
                path = o.path()
                if path in ids:
                    raise ValueError("%s %s: two objects referred to share the path %s; rename one" % (kind, name, path))
                ids[path] = o
    doc = {"objects": [r.to_json() for r in roots]}
    for r in roots:
        for o in r.walk():
            for target in _targets(o.components + o.overrides):
                if not _inside(target, roots):
                    raise ValueError("%s %s: %s refers to %s, which is not in the file" % (kind, name, o.path(),
                                                                                          target.path()))
    path = "assets/%s/%s.json" % (kind, name)
    emit(path, dumps(doc) + "\n")
    return path


def write_scene(name, roots):
    # Every scene carries the hint a portrait window shows (front_scenes.portrait_hint).
    return write_doc("scenes", name, roots + [Obj("PortraitHint", template="PortraitHint")])


def write_template(name, root):
    return write_doc("templates", name, [root])


def wedge_collider(half_width, height, front_z, lip_z):
    """A "MeshCollider" field set for a wedge whose slope rises from the front edge (z front_z,
    height 0) to the lip (z lip_z, height `height`), where its face drops straight down: the
    shape the "Ramp" and "Kicker" meshes are drawn in, in their own space."""
    w, h = half_width, height
    vertices = [[-w, 0, front_z], [w, 0, front_z], [-w, 0, lip_z], [w, 0, lip_z], [-w, h, lip_z], [w, h, lip_z]]
    triangles = [0, 4, 5, 0, 5, 1,   # the slope
                 2, 3, 5, 2, 5, 4,   # the lip face
                 0, 1, 3, 0, 3, 2,   # the underside
                 0, 2, 4, 1, 5, 3]   # the sides
    return {"vertices": [[_num(v) for v in p] for p in vertices], "triangles": triangles}


def template_ref(name):
    return {"template": name}


# ---- catalogues ---------------------------------------------------------------

_PICTURES = None
_SOUNDS = {}


def _picture_catalogue():
    """assets/pictures.json, written by hand: every picture with its size and declared style
    (the art tool reads the rest)."""
    global _PICTURES
    if _PICTURES is None:
        with open(os.path.join(ASSETS, "pictures.json")) as f:
            _PICTURES = json.load(f)
    return _PICTURES


def anchored(obj, anchor, cover=False):
    """Holds the object's screen elements (and its children's) to a corner,
    edge or the centre of the screen ("UpperLeft" ... "LowerRight"), grown with
    its short side; an anchored picture needs no fitting of its own. None
    leaves it stretched with the screen. With `cover` the design screen grows
    until it covers the screen: a backdrop fills it in its own shape, cut off
    on the sides away from the anchor."""
    if anchor and cover:
        obj.add("ScreenAnchor", anchor=anchor, cover=True)
    elif anchor:
        obj.add("ScreenAnchor", anchor=anchor)
    return obj


def picture(name, width, height):
    """Names a picture of the catalogue at its pixel size; a picture the
    catalogue does not declare, or declares at another size, is an error."""
    entry = _picture_catalogue().get(name)
    if entry is None:
        raise ValueError("picture %s is not declared in assets/pictures.json" % name)
    if entry["size"] != [width, height]:
        raise ValueError("picture %s is used at %s but declared at %s" % (name, [width, height], entry["size"]))
    return name


def sound(name, kind, seconds, **params):
    """Names a sound clip; the game's sound generator makes it from its kind,
    length and any further numbers the kind takes (an engine's "rpm"...)."""
    entry = {"kind": kind, "seconds": seconds}
    entry.update(params)
    if _SOUNDS.get(name, entry) != entry:
        raise ValueError("sound %s is described twice, differently" % name)
    _SOUNDS[name] = entry
    return name


def write_catalogues():
    """sounds.json from every sound named while building (pictures.json is written by hand)."""
    emit("assets/sounds.json", json.dumps(dict(sorted(_SOUNDS.items())), indent=1) + "\n")


def image_effects(camera, shaft_toggle=None, grade_toggle=None):
    """The two looks of the settings panel on a camera: light shafts and
    colour grading, each on while its stored switch ("Shaft",
    "amplifyColor") is, or, where the panel is in the scene, while its
    toggle is."""
    for effect, key, toggle in (("lightShafts", "Shaft", shaft_toggle), ("colorGrading", "amplifyColor", grade_toggle)):
        fields = {"effect": effect, "prefKey": key}
        if toggle is not None:
            fields["toggle"] = toggle.ref()
        camera.add("ImageEffect", **fields)
    return camera
