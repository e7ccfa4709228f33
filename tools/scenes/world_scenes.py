"""The open world in its three modes: "Traffic", "FreeRoam" and "CheckPoint"
share one world (terrain, roads, props, obstacles, rain, spinners, the
airport gate, diamonds, lock markers and the HUD) and differ in what runs
on it:

- "Traffic": the ten level boards with the four timed checkpoint levels,
  and traffic, one vehicle on each of its routes; the guide arrow points at
  the next board.
- "FreeRoam": the boards and levels without traffic; the countdown text is
  bound in the data, since the manager binds it only in "Traffic".
- "CheckPoint": the ring of 18 gates, driven lap after lap, and the six
  stunt boards. The timed levels stay out: their chain controller and the
  ring's would share the one registration, and the ring would lose it after
  the first level.

build() writes the three scenes, the ten vehicle templates, the traffic car
and the "DaimondEffect" template, and the terrain heightmap.
"""
import math

import ghosts
import hud
import layout
import sounds
import terrain
import vehicles
from scenelib import Obj, emit, mesh, mesh_centre, model_size, sound, template_ref, wedge_collider, write_scene, write_template

MODES = ("Traffic", "FreeRoam", "CheckPoint")
EYE_CAM_LAYER = vehicles.EYE_CAM_LAYER


def _mat(name, colour):
    return {"name": name, "color": list(colour) + [1] if len(colour) == 3 else list(colour)}


def _shape(name, shape, pos, size, colour, rot=None, tag=None, collider=False, layer=None):
    """A drawn object of the given world size (width, height, length); a
    dimension of None keeps the mesh's own. With collider, a box of the
    drawn size."""
    w, h, l = model_size(shape)
    scale = [1.0 if want is None or have == 0 else round(want / have, 4) for want, have in zip(size, (w, h, l))]
    o = Obj(name, tag=tag, pos=pos, rot=rot, scale=scale, layer=layer)
    o.add("MeshFilter", mesh=mesh(shape)).add("MeshRenderer", material=_mat(name.rstrip("0123456789"), colour))
    if collider:
        o.add("BoxCollider", size=[w or 1, h or 0.1, l or 0.1], center=list(mesh_centre(shape)))
    return o


def _trigger(obj, size, center=(0, 0, 0)):
    obj.add("BoxCollider", isTrigger=True, size=list(size), center=list(center))
    return obj


# ---- the ground ------------------------------------------------------------------

RING_ROAD_STRIPS = 40


def ring_road_template():
    """One of the strips the ring road is drawn with, a little longer than its share of the ring."""
    length = 2 * math.pi * terrain.RING_RADIUS / RING_ROAD_STRIPS + 1
    return _shape("RingRoad", "Track", None, [18, None, length], (0.35, 0.3, 0.25))


def ground(heightmap):
    g = Obj("Ground", pos=[0, 0, 0])
    g.child(terrain.ground_object(Obj, heightmap))
    roads = g.child(Obj("Roads", pos=[0, 0, 0]))
    # The road surface is drawn as flat strips just above the cut-in ground.
    for i in range(RING_ROAD_STRIPS):
        a = 360.0 * (i + 0.5) / RING_ROAD_STRIPS
        x, z = layout.ring_point(a)
        roads.child(Obj("RingRoad%d" % (i + 1), template="RingRoad", pos=[x, 0.03, z], rot=[0, a + 90, 0]))
    # The tracks run on to the foot of the cliff that ends the world.
    for name, rot in (("TrackNorthSouth", 0), ("TrackEastWest", 90)):
        roads.child(_shape(name, "Track", [0, 0.02, 0], [18, None, 2 * terrain.track_half_length()], (0.4, 0.34, 0.27),
                           rot=[0, rot, 0]))
    roads.child(_shape("StartArea", "Clearing", [0, -0.45, 0], [2 * terrain.START_RADIUS, 1, 2 * terrain.START_RADIUS],
                       (0.45, 0.4, 0.32)))
    # The cliff ringing the valley is the world's edge; walls at the edge of the map,
    # behind it, only catch what might be thrown over its top.
    edge = g.child(Obj("WorldEdge", pos=[0, 0, 0]))
    half = -terrain.ORIGIN[0]
    for name, pos, size in (("EdgeNorth", [0, 20, half], [2 * half, 60, 2]),
                            ("EdgeSouth", [0, 20, -half], [2 * half, 60, 2]),
                            ("EdgeEast", [half, 20, 0], [2, 60, 2 * half]),
                            ("EdgeWest", [-half, 20, 0], [2, 60, 2 * half])):
        edge.child(Obj(name, pos=pos)).add("BoxCollider", size=size)
    return g


def props():
    p = Obj("Props", pos=[0, 0, 0])
    for i, (x, z, rot) in enumerate(layout.RAMPS):
        p.child(Obj("Ramp%d" % (i + 1), template="Ramp", pos=layout.on_ground(x, z), rot=[0, rot, 0]))
    for i, (x, z) in enumerate(layout.TREES):
        p.child(Obj("Tree%d" % (i + 1), template="Tree", pos=layout.on_ground(x, z)))
    windmills = p.child(Obj("Windmills", pos=[0, 0, 0]))
    for i, (x, z) in enumerate(layout.SPINNERS):
        windmills.child(Obj("Windmill%d" % (i + 1), template="Windmill", pos=layout.on_ground(x, z)))
    # A water wheel by the start area turns on its own right axis.
    wheel = p.child(Obj("WaterWheel", pos=layout.on_ground(*layout.WATER_WHEEL, 3.0)))
    wheel.child(_shape("Hub", "Wheel", [0, 0, 0], [1.2, 6, 6], (0.45, 0.3, 0.2))).add("WheelRotation")
    return p


def ramp_template():
    ramp = Obj("Ramp")
    # The deck rises 2.2 m over 10 m towards +z; its collider is the drawn wedge, lip face and all.
    deck = ramp.child(_shape("RampDeck", "Ramp", [0, 0, 0], [6, 2.2, 10], (0.55, 0.5, 0.45)))
    w, h, l = model_size("Ramp")
    deck.add("MeshCollider", **wedge_collider(w / 2, h, -l / 2, l / 2))
    return ramp


def tree_template():
    tree = Obj("Tree")
    tree.child(_shape("Crown", "Tree", [0, 0, 0], [4.5, 7, 4.5], (0.2, 0.45, 0.15)))
    tree.add("CapsuleCollider", radius=0.5, height=7, center=[0, 3.5, 0])
    return tree


def windmill_template():
    mill = Obj("Windmill")
    mill.child(_shape("Tower", "Cylinder", [0, 6, 0], [1.5, 12, 1.5], (0.8, 0.8, 0.75)))
    mill.add("CapsuleCollider", radius=0.9, height=12, center=[0, 6, 0])
    # The rotor's own up axis points along the tower's front: RotateObj turns it about that.
    rotor = mill.child(Obj("Rotor", pos=[0, 12, 1.0], rot=[90, 0, 0]))
    rotor.add("RotateObj")  # 80 degrees a second
    rotor.child(_shape("Blades", "Spinner", [0, 0, 0], [9, 9, None], (0.9, 0.9, 0.9), rot=[-90, 0, 0]))
    return mill


def barrier_template():
    return _shape("Barrier", "Fence", None, [5, 1.2, 0.6], (0.9, 0.55, 0.1), tag="Obstacle", collider=True)


def rock_template():
    return _shape("Rock", "Rock", None, [4, 2, 4], (0.5, 0.48, 0.45), tag="Obstacle", collider=True)


def obstacles():
    """Roadside barriers and rocks tagged "Obstacle"; ObstaclesMainCs gives each a copy on the eye-camera layer."""
    o = Obj("Obstacles", pos=[0, 0, 0]).add("ObstaclesMainCs")
    for i, (x, z, rot) in enumerate(layout.BARRIERS):
        o.child(Obj("Barrier%d" % (i + 1), template="Barrier", pos=layout.on_ground(x, z), rot=[0, rot, 0]))
    for i, (x, z) in enumerate(layout.ROCKS):
        o.child(Obj("Rock%d" % (i + 1), template="Rock", pos=layout.on_ground(x, z, -0.3)))
    return o


def airfield():
    a = Obj("Airfield", pos=[0, 0, 0])
    x, z = layout.AIRFIELD
    a.child(_shape("Runway", "Plane", layout.on_ground(x - 60, z, 0.05), [30, None, 200], (0.25, 0.25, 0.27)))
    for i, dz in enumerate((-40, 40)):
        a.child(_shape("Hangar%d" % (i + 1), "House", layout.on_ground(x, z + dz), [20, 10, 24],
                       (0.6, 0.62, 0.65), collider=True))
    gx, gz = layout.AIRPORT_GATE
    # The barrier across the track: fixed until the player's vehicle knocks it loose.
    gate = a.child(_shape("AirportGate", "Fence", layout.on_ground(gx, gz), [16, 1.2, 0.6], (0.9, 0.1, 0.1),
                          rot=[0, 90, 0], collider=True))
    gate.add("AirportGate")
    return a


def weather():
    """The sun (tag "Light"), the rain cycle and its sound (tag "RainSound")."""
    sun = Obj("Sun", tag="Light", pos=[0, 200, 0], rot=[50, -30, 0])
    sun.add("Light", intensity=0.5, color=[1, 0.96, 0.9, 1])
    rain = Obj("RainCycle", pos=[0, 0, 0]).add("RainInScene", mf_rainTime=45.0)
    # The first child is the rain itself: streaks that fall round the camera wherever it is.
    veil = rain.child(Obj("Rain", pos=[0, 0, 0]))
    veil.child(Obj("RainStreaks")).add("MeshFilter", mesh=mesh("Rain")).add(
        "MeshRenderer", material={"name": "Rain", "color": [0.78, 0.82, 0.9, 0.55]})
    return [sun, rain, sounds.rain_sound()]


def sounds_manager():
    return Obj("SoundsManager", pos=[0, 0, 0]).add(
        "SoundsManager",
        _afterStart=sound("after_start", "click", 0.3),
        _checkPoint=sound("checkpoint", "ding", 0.6),
        _diamond=sound("diamond", "chime", 0.7),
        _levelWin=sound("level_win", "jingle", 2.0),
        _levelFail=sound("level_fail", "fail", 1.6),
        _hitSound=sound("gate_hit", "thud", 0.5))


# ---- boards, levels, gates --------------------------------------------------------

# Gate templates by the detector they carry: a timed level's gates and the ring's.
GATE_DETECTORS = {"CheckpointGate": "CheckPointDetector", "RingGate": "CheckpointTrig"}


def gate_template(name):
    g = Obj(name)
    g.add(GATE_DETECTORS[name])
    _trigger(g, (18, 8, 6), (0, 4, 0))
    g.child(_shape("Arch", "Gate", [0, 0, 0], [19, 7, None], (0.1, 0.7, 0.95)))
    return g


def gate_chain(points, template, start_heading_from=None):
    """Gates named "Checkpoint" + number, facing along the chain; from the sixth on hidden."""
    out = []
    for i, (x, z) in enumerate(points):
        prev = points[i - 1] if i > 0 else (start_heading_from or points[-1])
        out.append(Obj("Checkpoint%d" % (i + 1), template=template, pos=layout.on_ground(x, z),
                       rot=[0, layout.heading(prev, (x, z)), 0], active=i < 5))
    return out


# Board templates and their colour: a timed level's board and a stunt scene's.
BOARD_COLOURS = {"CheckpointBoard": (0.95, 0.75, 0.1), "StuntBoard": (0.85, 0.2, 0.6)}


def board_template(name):
    b = Obj(name, tag="Stunt" if name == "StuntBoard" else None)
    b.add("LevelDetector").add("BoardCaption")
    _trigger(b, (14, 6, 10), (0, 3, 0))
    colour = BOARD_COLOURS[name]
    b.child(_shape("Sign", "Board", [0, 0, -4], [6, 6, None], colour))
    # The board's picture on the face the driver arrives at: what kind of level it starts.
    art = "stunt_level_board" if name == "StuntBoard" else "checkpoint_race_board"
    b.child(Obj("SignPicture", pos=[0, 4.3, -4.16], scale=[4.9, 3.06, 1])).add("MeshFilter", mesh=mesh("Quad")).add(
        "MeshRenderer", material={"name": "SignPicture", "color": [1, 1, 1, 1], "texture": art})
    b.child(_shape("Plinth", "Cylinder", [0, 0.05, 0], [10, 0.1, 10], colour))
    return b


def board(level, level_obj=None, car_point=None):
    x, z = layout.board_position(level)
    checkpoint = level in layout.CHECKPOINT_LEVELS
    # The sign faces the ring road the player arrives on.
    b = Obj(layout.board_name(level), template="CheckpointBoard" if checkpoint else "StuntBoard",
            tag=layout.board_tag(level) if checkpoint else None, pos=layout.on_ground(x, z),
            rot=[0, layout.board_angle(level), 0])
    if level_obj is not None:
        b.add("LevelDetector", mt_levelCarPosi=car_point.ref(), mg_level=level_obj.ref())
    stunts = sorted(layout.STUNT_SCENES)
    caption = "LEVEL %d" % level if checkpoint else "LEVEL %d - COURSE %d" % (level, stunts.index(level) + 1)
    b.add("BoardCaption", ms_caption=caption)
    return b


def checkpoint_level(level):
    lvl = Obj("Level%d" % level, pos=[0, 0, 0], active=False)
    sx, sz = layout.level_start(level)
    start = lvl.child(Obj("LevelStart", pos=layout.on_ground(sx, sz, layout.LIFT)))
    gates = gate_chain(layout.level_gates(level), "CheckpointGate", start_heading_from=(sx, sz))
    for g in gates:
        lvl.child(g)
    # The objectives come first: they start the countdown before the chain shows gate 1.
    lvl.add("SetLevelObjectives", mf_thisLevelPoints=float(layout.level_needed(level)), mb_timer=True,
            mf_setTime=layout.level_time(level), mt_startPosi=start.ref())
    lvl.add("CheckPointManager", mg_checkPoint=[g.ref() for g in gates])
    return lvl


def boards_and_levels(mode):
    parent = Obj("LevelBoards", pos=[0, 0, 0])
    levels = Obj("CheckpointLevels", pos=[0, 0, 0])
    for k in layout.LEVELS:
        if k in layout.CHECKPOINT_LEVELS:
            if mode == "CheckPoint":
                continue
            lvl = levels.child(checkpoint_level(k))
            start = next(c for c in lvl.children if c.name == "LevelStart")
            parent.child(board(k, lvl, start))
        else:
            parent.child(board(k, None))
    return parent, levels


def lock_markers():
    """Lock markers in the order the lock manager hides them: levels 2 to 10,
    then level 1's, which is never locked and starts hidden."""
    group = Obj("LockMarkers", pos=[0, 0, 0])
    markers = []
    for k in list(layout.LEVELS)[1:] + [1]:
        x, z = layout.board_position(k)
        m = group.child(Obj("Lock%d" % k, template="LockMarker", pos=layout.on_ground(x, z, 7.5)))
        if k == 1:
            m.add("MeshRenderer", enabled=False)
        markers.append(m)
    return group, markers


def lock_marker_template():
    m = Obj("LockMarker", scale=[1.6, 1.6, 1.6])
    m.add("MeshFilter", mesh=mesh("Lock"))
    m.add("MeshRenderer", material=_mat("Lock", (0.8, 0.1, 0.1)))
    return m


def board_positions():
    group = Obj("BoardPositions", pos=[0, 0, 0])
    out = []
    for k in layout.LEVELS:
        x, z = layout.board_position(k)
        out.append(group.child(Obj("BoardPos%d" % k, pos=layout.on_ground(x, z, 2.0))))
    return group, out


def ring():
    r = Obj("CheckPointRing", pos=[0, 0, 0])
    gates = gate_chain(layout.ring_gates(), "RingGate")
    for g in gates:
        r.child(g)
    r.add("CheckPointManager", mg_checkPoint=[g.ref() for g in gates])
    return r


def diamonds():
    group = Obj("Diamonds", pos=[0, 0, 0])
    for i, (x, z) in enumerate(layout.diamonds()):
        group.child(Obj("Diamond%d" % (i + 1), template="Diamond", pos=layout.on_ground(x, z, 1.2)))
    return group


def diamond_template():
    d = Obj("Diamond")
    d.add("DaimondTrig").add("SphereCollider", isTrigger=True, radius=1.8)
    d.child(_shape("Gem", "Diamond", [0, 0, 0], [0.9, 1.2, 0.9], (0.3, 0.9, 1.0)))
    return d


# ---- traffic -------------------------------------------------------------------

TRAFFIC_COLOURS = [(0.9, 0.9, 0.2), (0.2, 0.6, 0.9), (0.9, 0.4, 0.1), (0.6, 0.6, 0.65), (0.3, 0.7, 0.3)]


def traffic_car_template():
    """A traffic vehicle: moved by its path mover, stopped near the player."""
    car = Obj("TrafficCar", pos=[0, 0, 0])
    car.add("Rigidbody", mass=1500, isKinematic=True, useGravity=False)
    car.add("BoxCollider", size=[1.9, 1.4, 4.4], center=[0, 0.9, 0])
    model = car.child(_shape("Model", "Sedan", [0, 0, 0], [1.9, None, 4.4], (0.8, 0.8, 0.8)))
    next(c for c in model.components if c["type"] == "MeshRenderer")["fields"]["castShadows"] = True
    for tag, sx, sz in (("FL", -1, 1), ("FR", 1, 1), ("RL", -1, -1), ("RR", 1, -1)):
        w = car.child(Obj("Wheel" + tag, pos=[sx * 1.0, 0.36, sz * 1.45]))
        # Hubs turning about their axle as drawn: the hierarchy of hundreds of vehicles stays still.
        w.child(_shape("Hub", "Wheel", [0, 0, 0], [0.32, 0.74, 0.74], (0.1, 0.1, 0.1))).add(
            "DrawnSpin", axis=[1, 0, 0], degreesPerSecond=200.0)
    # Each vehicle of the scene gives its mover a path; a hit from the player's
    # vehicle (its chassis, tagged "Player") stops it for good.
    car.add("PathMover", speed=9.0, loopMode="loop", closeLoop=True, startOnLoad=True)
    car.add("CarAIMovementController")
    car.add("ContactMessage", on="collisionEnter", tag="Player", op="OnCarhit")
    sounds.traffic_engine(car)
    return car


def traffic():
    group = Obj("Traffic", pos=[0, 0, 0])
    paths = group.child(Obj("TrafficPaths", pos=[0, 0, 0]))
    cars = group.child(Obj("TrafficVehicles", pos=[0, 0, 0]))
    for n, (route, (points, speed)) in enumerate(layout.traffic_routes().items(), start=1):
        # One vehicle a route: a second would drive into the first while it waits for the player.
        path = paths.child(Obj(route, pos=[0, 0, 0]))
        for i, (x, z) in enumerate(points):
            path.child(Obj("Waypoint%d" % (i + 1), pos=[x, 0.0, z]))
        x, z = points[0]
        car = cars.child(Obj("TrafficCar%02d" % n, template="TrafficCar", pos=[x, 0.0, z],
                             rot=[0, layout.heading(points[0], points[1]), 0]))
        car.add("PathMover", path=path.ref(), speed=speed)
        colour = TRAFFIC_COLOURS[n % len(TRAFFIC_COLOURS)]
        car.override("Model", components=[{"type": "MeshRenderer", "fields": {
            "material": _mat("Traffic%d" % (n % len(TRAFFIC_COLOURS)), colour)}}])
    return group


# ---- the manager and the scene ------------------------------------------------

def manager(mode, h, levels_parent, markers, positions, start):
    fields = {
        "mtext_dCount": h.diamond_text.ref(),
        "mg_timerUIDisplay": h.timer_group.ref(),
        "mg_levelNotUI": h.open_world_group.ref(),
        "mscript_levelWinUI": h.win_page.ref(),
        "mscript_levelFailUI": h.fail_page.ref(),
        "mg_levelParent": levels_parent.ref(),
        "mt_iniPosi": start.ref(),
        "mg_carArray": [template_ref(v.name) for v in vehicles.VEHICLES],
        "mgui_tuts": h.tutorial.ref(),
        "mt_lvlPosi": [p.ref() for p in positions],
        "newcontrols": h.new_controls.ref(),
    }
    # Only "Traffic" binds the countdown text by its tag (and hides the
    # countdown group itself); the other modes get the text here.
    fields["mtext_timer"] = h.timer_text.ref()
    m = Obj("GameManager", pos=[0, 0, 0]).add("GameManager", **fields)
    m.add("LevelLockManager", mrend_lock=[k.ref() for k in markers])
    m.add("AchievementHandler")
    return m


def scene(mode, heightmap, shared_hud):
    h = hud.PlacedHud(shared_hud, "DrivingHUD")
    # The manager finds the countdown text by tag in "Traffic", so the group is
    # up when the scene starts there (the manager hides it); elsewhere it starts hidden.
    if mode == "Traffic":
        h.show("timer_group")
    roots = [sounds_manager(), sounds.drive_music(), sounds.ambience()] + weather()
    roots += [ground(heightmap), props(), obstacles(), airfield(), diamonds()]
    boards, levels = boards_and_levels(mode)
    roots += [boards, levels]
    locks, markers = lock_markers()
    positions_group, positions = board_positions()
    roots += [locks, positions_group]
    if mode == "Traffic":
        roots.append(traffic())
    if mode == "CheckPoint":
        roots.append(ring())
    sx, sz = layout.SPAWN
    start = Obj("CarStart", pos=layout.on_ground(sx, sz, layout.LIFT))
    roots.append(start)
    roots += h.roots
    roots.append(manager(mode, h, boards, markers, positions, start))
    roots += ghosts.race_objects(stunt=False)
    return roots


def diamond_effect():
    """The sparkle left where a diamond was taken: it shrinks away while a
    "+1" rises out of it and fades; the player feels a tick."""
    e = Obj("DaimondEffect", pos=[0, 0, 0], scale=[1, 1, 1])
    sparkle = e.child(_shape("Sparkle", "Sphere", [0, 0, 0], [1.5, 1.5, 1.5], (0.6, 1.0, 1.0, 0.8)))
    sparkle.add("TweenAnimation", type="scaleTo", value=[0, 0, 0], time=0.6, easeType="easeInBack")
    plus = e.child(Obj("PlusOne", pos=[0, 1.2, 0]))
    plus.add("TextMesh", text="+1", color=[1, 0.92, 0.3, 1], fontSize=40, characterSize=0.12, anchor="MiddleCenter")
    plus.add("FaceCamera")
    plus.add("TweenAnimation", type="moveTo", value=[0, 3.2, 0], isLocal=True, time=1.2, easeType="easeOutCubic")
    plus.add("TweenAnimation", type="fadeTo", alpha=0, time=0.6, delay=0.6, easeType="linear")
    e.add("PulseOnShow", ms_felt="diamond")
    return e


def build():
    layout.check()
    emit("src/driving/level_table.h", layout.level_table_header())
    heightmap = terrain.write_heightmap("world")
    written = vehicles.build() + ghosts.build()
    templates = [traffic_car_template(), diamond_effect(), diamond_template(), tree_template(), rock_template(),
                 barrier_template(), ramp_template(), windmill_template(), lock_marker_template(), ring_road_template()]
    templates += [gate_template(name) for name in GATE_DETECTORS] + [board_template(name) for name in BOARD_COLOURS]
    for t in templates:
        written.append(write_template(t.name, t))
    shared_hud = hud.driving_hud()
    written.append(write_template("DrivingHUD", shared_hud.roots[0]))
    for mode in MODES:
        written.append(write_scene(mode, scene(mode, heightmap, shared_hud)))
    return written
