"""The stunt courses ("StuntScene01" to "StuntScene06"), laid from their
descriptions in assets/design/stunt_courses.toml: tracks in the sky built
from slabs, ramps, gaps, narrow bridges, platforms and turning pads, rising
in difficulty. Each has one finish trigger "Finish",
fail triggers "FailZone<n>" (a catch-all below the course and one in every
gap), save points "SavePoint<n>" facing along the track, the "Route" the
course's centre line takes (its children, in order, are the points where
pieces meet, with the middle of each turning pad), the stunt manager,
the HUD with the steering wheel and pedals, the pause page and the win and
fail pages."""
import math

from scenelib import DesignError, Obj, design, mesh, template_ref, wedge_collider, write_scene, write_template
import front_scenes as ui
import ghosts
import hud
import layout
import sounds
import vehicles

THICK = 1.0        # slab thickness
START_HEIGHT = 40.0

TRACK = [0.55, 0.5, 0.45, 1]
RAMP = [0.85, 0.55, 0.15, 1]
KICKER = [1.0, 0.68, 0.2, 1]  # its slope is drawn at 0.8 of this, its lip band at full
BRIDGE = [0.45, 0.32, 0.2, 1]
PAD = [0.35, 0.45, 0.6, 1]
KERB = [0.9, 0.9, 0.9, 1]


class Course:
    """Lays a track piece by piece from a start point along a heading
    (degrees about y, 0 = +z); (x, y, z) is always the point of the track's
    top surface where the next piece begins."""

    def __init__(self, start=(0.0, START_HEIGHT, 0.0)):
        self.x, self.y, self.z = start
        self.heading = 0.0
        self.objects = []
        self.save_points = 0
        self.pieces = 0
        self.pads = 0
        self.lowest = start[1]
        self.extent = [start[0], start[0], start[2], start[2]]
        self.route = [start]

    def _forward(self):
        h = math.radians(self.heading)
        return math.sin(h), math.cos(h)

    def _advance(self, length, rise=0.0):
        fx, fz = self._forward()
        self.x += fx * length
        self.z += fz * length
        self.y += rise
        self.lowest = min(self.lowest, self.y)
        self.extent = [min(self.extent[0], self.x), max(self.extent[1], self.x),
                       min(self.extent[2], self.z), max(self.extent[3], self.z)]
        self.route.append((self.x, self.y, self.z))

    def slab(self, length, width, rise=0.0, kind="Track"):
        """A straight piece `length` long over the ground, rising by `rise`."""
        fx, fz = self._forward()
        pitch = math.degrees(math.atan2(rise, length))
        real = math.hypot(length, rise)
        # Centre: half way along the top surface, half a thickness below it.
        p = math.radians(pitch)
        nx, ny, nz = -fx * math.sin(p), math.cos(p), -fz * math.sin(p)  # surface normal
        cx = self.x + fx * length / 2 - nx * THICK / 2
        cy = self.y + rise / 2 - ny * THICK / 2
        cz = self.z + fz * length / 2 - nz * THICK / 2
        self.pieces += 1
        self.objects.append(Obj("%s%d" % (kind, self.pieces), template=kind + "Slab", pos=[round(v, 4) for v in (cx, cy, cz)],
                                rot=[-pitch, self.heading, 0], scale=[width, THICK, real]))
        self._advance(length, rise)
        return self

    def ramp(self, length, rise, width):
        """A kicker: a wedge rising `rise` over `length` from the track's level to its lip, on
        a flat slab of the track's thickness. What is drawn is what is driven on: the wedge's
        collider is its own shape."""
        if rise <= 0:
            raise DesignError("a ramp rises: its 'rise' must be above 0, not %r (a slab can fall)" % rise)
        fx, fz = self._forward()
        self.pieces += 1
        base = [self.x + fx * length / 2, self.y - THICK / 2, self.z + fz * length / 2]
        self.objects.append(Obj("Ramp%d" % self.pieces, template="RampSlab", pos=[round(v, 4) for v in base],
                                rot=[0, self.heading, 0], scale=[width, THICK, length]))
        self.objects.append(Obj("Kicker%d" % self.pieces, template="Kicker",
                                pos=[round(v, 4) for v in (self.x, self.y, self.z)], rot=[0, self.heading, 0],
                                scale=[width, rise, length]))
        self._advance(length, rise)
        return self

    def bridge(self, length, width):
        return self.slab(length, width, 0.0, "Bridge")

    def gap(self, length, drop=0.0, width=14.0):
        """Open air to jump, landing `drop` metres lower; a fail trigger fills
        the gap from 3 m below the landing down."""
        fx, fz = self._forward()
        depth = 12.0
        centre = (self.x + fx * length / 2, self.y - drop - 3.0 - depth / 2, self.z + fz * length / 2)
        self.fail_zone(centre, [width, depth, length], self.heading)
        self._advance(length, -drop)
        return self

    def pad(self, size, turn=0.0):
        """A square platform, named "Pad<n>" and placed at its top surface
        facing the way the track leaves it, `turn` degrees from the way in
        (positive: to the right). Kerbs close the sides the track does not use."""
        fx, fz = self._forward()
        cx, cz = self.x + fx * size / 2, self.z + fz * size / 2
        self.pads += 1
        out = (self.heading + turn) % 360
        pad = Obj("Pad%d" % self.pads, pos=[round(cx, 4), round(self.y, 4), round(cz, 4)], rot=[0, out, 0])
        slab = pad.child(Obj("Slab", pos=[0, -THICK / 2, 0], scale=[size, THICK, size]))
        slab.add("BoxCollider", size=[1, 1, 1]).add("MeshFilter", mesh=mesh("Slab")).add(
            "MeshRenderer", material={"name": "Pad", "color": PAD})
        # Kerbs in the pad's own frame (forward = the way out): every side but
        # the way in and the way out.
        way_in = (180 - turn) % 360
        for side in (0, 90, 180, 270):
            if side in (0, way_in):
                continue
            a = math.radians(side)
            kx, kz = math.sin(a) * (size / 2 - 0.4), math.cos(a) * (size / 2 - 0.4)
            kerb = pad.child(Obj("Kerb%d" % side, pos=[round(kx, 4), 0.5, round(kz, 4)], rot=[0, side, 0],
                                 scale=[size, 1.0, 0.8]))
            kerb.add("BoxCollider", size=[1, 1, 1]).add("MeshFilter", mesh=mesh("Cube")).add(
                "MeshRenderer", material={"name": "Kerb", "color": KERB})
        self.objects.append(pad)
        if turn:
            self.x, self.z = cx, cz
            self.route.append((cx, self.y, cz))
            self.heading = out
            self._advance(size / 2)
        else:
            self._advance(size)
        return self

    def save_point(self, back):
        """A save point on the track `back` metres before the current point, facing along it."""
        fx, fz = self._forward()
        self.save_points += 1
        self.objects.append(Obj("SavePoint%d" % self.save_points, template="SavePoint",
                                pos=[self.x - fx * back, self.y + 0.4, self.z - fz * back], rot=[0, self.heading, 0]))
        return self

    def fail_zone(self, centre, size, heading, first=False):
        """A fail trigger; numbered when the course is done (see objects())."""
        o = Obj("FailZone", template="FailZone", pos=[round(v, 4) for v in centre], rot=[0, heading, 0])
        o.add("BoxCollider", size=size)
        if first:
            self.objects.insert(0, o)
        else:
            self.objects.append(o)
        return o

    def finish(self, length=16.0, width=12.0):
        """The last flat stretch with the finish arch; driving through it wins."""
        self.slab(length, width)
        fx, fz = self._forward()
        at = [self.x - fx * 5, self.y, self.z - fz * 5]
        self.route[-1] = tuple(at)  # the way ends at the arch
        self.objects.append(Obj("Finish", template="Finish", pos=at, rot=[0, self.heading, 0]).add(
            "BoxCollider", size=[width, 5, 2]))
        return self

    def done(self):
        """The course's objects: a wide catch-all fail trigger well below the
        whole course comes first, and the fail triggers are numbered in order."""
        x0, x1, z0, z1 = self.extent
        margin = 80.0
        self.fail_zone(((x0 + x1) / 2, self.lowest - 30.0, (z0 + z1) / 2),
                       [x1 - x0 + 2 * margin, 10.0, z1 - z0 + 2 * margin], 0.0, first=True)
        zones = [o for o in self.objects if o.name == "FailZone"]
        for n, o in enumerate(zones, start=1):
            o.name = "FailZone%d" % n
        route = Obj("Route")
        for n, p in enumerate(self.route, start=1):
            route.child(Obj("Point%d" % n, pos=[round(v, 4) for v in p]))
        return self.objects + [route]


# ---------------------------------------------------------------- the pieces' templates

SLAB_COLOURS = {"Track": TRACK, "Ramp": RAMP, "Bridge": BRIDGE}


def slab_template(kind):
    """A unit box of the track; each piece scales it to its size."""
    o = Obj(kind + "Slab")
    o.add("BoxCollider", size=[1, 1, 1]).add("MeshFilter", mesh=mesh("Slab"))
    o.add("MeshRenderer", material={"name": kind, "color": SLAB_COLOURS[kind]})
    return o


def kicker_template():
    """A kicker's wedge ("Kicker" mesh: front edge at z 0, lip at z 1, 1 high), scaled by each
    ramp to its width, rise and length; its collider is the drawn shape."""
    o = Obj("Kicker")
    o.add("MeshCollider", **wedge_collider(0.5, 1, 0, 1))
    o.add("MeshFilter", mesh=mesh("Kicker"))
    o.add("MeshRenderer", material={"name": "Kicker", "color": KICKER})
    return o


def piece_templates():
    save = Obj("SavePoint").add("BoxCollider", isTrigger=True, size=[12, 4, 2], center=[0, 1.5, 0]).add("SavePoint")
    fail = Obj("FailZone").add("BoxCollider", isTrigger=True, size=[1, 1, 1]).add("StuntLevelFail")
    finish = Obj("Finish").add("BoxCollider", isTrigger=True, size=[12, 5, 2], center=[0, 2.5, 0])
    finish.add("MeshFilter", mesh=mesh("Gate")).add("MeshRenderer", material={"name": "Finish",
                                                                             "color": [0.95, 0.2, 0.2, 1]})
    finish.add("StuntComplete")
    return [slab_template(kind) for kind in SLAB_COLOURS] + [kicker_template(), save, fail, finish]


# ---------------------------------------------------------------- the courses

# Piece kind -> (Course method, the other keys it takes and their defaults).
PIECES = {
    "slab": ("slab", {"width": None}),
    "ramp": ("ramp", {"rise": None, "width": None}),
    "bridge": ("bridge", {"width": None}),
    "gap": ("gap", {"drop": 0.0}),
    "pad": ("pad", {"turn": 0.0}),
    "save_point": ("save_point", {}),
    "finish": ("finish", {"width": 12.0}),
}


def lay(course, pieces, where):
    """Lays the pieces of a course description (see stunt_courses.toml)."""
    for i, piece in enumerate(pieces):
        at = "%s, piece %d" % (where, i + 1)
        if "repeat" in piece:
            if set(piece) != {"repeat", "pieces"} or not isinstance(piece["repeat"], int) or piece["repeat"] < 1:
                raise DesignError(at + ": a repeat takes a count of 1 or more and its 'pieces'")
            for _ in range(piece["repeat"]):
                lay(course, piece["pieces"], at)
            continue
        kinds = [k for k in piece if k in PIECES]
        if len(kinds) != 1:
            raise DesignError(at + ": a piece names one of " + ", ".join(PIECES))
        method, params = PIECES[kinds[0]]
        unknown = set(piece) - set(params) - {kinds[0]}
        if unknown:
            raise DesignError(at + ": unknown key " + ", ".join(sorted(unknown)))
        args = {}
        for name, default in params.items():
            if name not in piece and default is None:
                raise DesignError(at + ": a %s needs '%s'" % (kinds[0], name))
            args[name] = piece.get(name, default)
        for name, value in [(kinds[0], piece[kinds[0]])] + list(args.items()):
            if not isinstance(value, (int, float)) or isinstance(value, bool):
                raise DesignError(at + ": '%s' must be a number, not %r" % (name, value))
        getattr(course, method)(piece[kinds[0]], **args)


def courses():
    """(scene name, course) of every course in stunt_courses.toml: one for each
    stunt level of levels.toml."""
    out = []
    for entry in design("stunt_courses.toml")["course"]:
        c = Course()
        lay(c, entry["pieces"], "stunt_courses.toml: " + entry["scene"])
        out.append((entry["scene"], c))
    laid, opened = sorted(s for s, _ in out), sorted(layout.STUNT_SCENES.values())
    if laid != opened:
        raise DesignError("stunt_courses.toml: the courses %s and the stunt scenes levels.toml opens %s differ"
                          % (laid, opened))
    return out


def build_scene(name, course, shared_hud):
    track = course.done()
    h = hud.PlacedHud(shared_hud, "StuntHUD")
    manager = Obj("LevelManager").add("LevelManager", mscript_levelWinUI=h.win_page.ref(),
                                      mscript_levelFailUI=h.fail_page.ref(), Newcontrols=h.new_controls.ref())
    # The vehicle chosen in the menu, with its follow camera, at the start facing along the track;
    # made before the manager looks for the player.
    car = Obj("StartPosition", pos=[0.0, START_HEIGHT + 0.3, 8.0], rot=[0, 0, 0])
    car.add("ChosenVehicle", mg_carArray=[template_ref(v.name) for v in vehicles.VEHICLES])
    extras = [Obj("Achievements").add("AchievementHandler"), ui.sounds_registry(), sounds.drive_music(), ui.sun()]
    extras += ghosts.race_objects(stunt=True)
    write_scene(name, [car, manager] + extras + h.roots + track)


def build():
    for t in piece_templates():
        write_template(t.name, t)
    # The HUD of the open world in its stunt form: steering wheel and pedals,
    # pause page, and the win and fail pages with the stunt page buttons.
    shared_hud = hud.driving_hud(stunt=True)
    write_template("StuntHUD", shared_hud.roots[0])
    for name, course in courses():
        build_scene(name, course, shared_hud)
