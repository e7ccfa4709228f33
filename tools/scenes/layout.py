"""Where things stand in the open world: the spawn, the level boards, the
checkpoint levels with their gates and time limits, the gate ring of mode
"CheckPoint", diamonds, traffic routes, ramps and props. Plain numbers; the
scene files are built from them. check() proves that no solid prop stands on
a road or on a straight drive the levels need."""
import math

from terrain import RING_RADIUS, START_RADIUS, height

SPAWN = (-25.0, 25.0)
LIFT = 0.3  # vehicles are put down this far above the ground


def on_ground(x, z, lift=0.0):
    return [x, round(height(x, z) + lift, 3), z]


def ring_point(angle_deg, radius=RING_RADIUS):
    a = math.radians(angle_deg)
    return math.sin(a) * radius, math.cos(a) * radius


def heading(a, b):
    """Heading in degrees (rotation about y, 0 along +z) from point a to b."""
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


# ---- level boards -----------------------------------------------------------

BOARD_RADIUS = RING_RADIUS - 16  # inside the ring, beside the road


def board_angle(level):
    # Ten boards round the ring, clear of the four crossing tracks.
    return 36 * (level - 1) + 10


def board_position(level):
    return ring_point(board_angle(level), BOARD_RADIUS)


CHECKPOINT_LEVELS = (3, 5, 7, 9)
STUNT_LEVELS = {1: "StuntScene01", 2: "StuntScene02", 4: "StuntScene03", 6: "StuntScene04", 8: "StuntScene05",
                10: "StuntScene06"}


def board_name(level):
    if level in CHECKPOINT_LEVELS:
        return "CheckPointLvl%d_Activator" % level
    return "StuntLvl%d_Activator" % level


def board_tag(level):
    return "Level%d" % level if level in CHECKPOINT_LEVELS else "Stunt"


# ---- checkpoint levels ------------------------------------------------------

def level_start(level):
    """Where the board puts the vehicle: on the ring road just past the board."""
    return ring_point(board_angle(level) + 3)


def _ring_run(from_deg, step, count):
    return [ring_point(from_deg + step * (i + 1)) for i in range(count)]


def level_gates(level):
    """The gates of a level in passing order (x, z)."""
    a = board_angle(level) + 3
    if level == 3:  # a sprint along the ring road
        return _ring_run(a, 9, 6)
    if level == 5:  # the ring to the south track, then in along it to the start area
        ring = _ring_run(a, 9, 3)
        return ring + [(0.0, -200.0), (0.0, -150.0), (0.0, -100.0), (0.0, -55.0)]
    if level == 7:  # across the hills of the south-west quarter and back out
        return [(-150.0, -150.0), (-110.0, -100.0), (-60.0, -120.0), (-40.0, -170.0), (-95.0, -185.0),
                (-140.0, -205.0), (-185.0, -185.0), (-210.0, -140.0)]
    if level == 9:  # the north-west: ring, inland over the hills, back to the ring
        ring = _ring_run(a, 8, 3)
        return ring + [(-150.0, 110.0), (-100.0, 90.0), (-50.0, 105.0), (-30.0, 150.0), (-70.0, 180.0),
                       (-120.0, 165.0)]
    raise ValueError("level %d has no gates" % level)


def route_length(points):
    return sum(math.dist(points[i], points[i + 1]) for i in range(len(points) - 1))


def level_time(level):
    """Seconds for the level: the drive through its gates at an average of
    11 m/s, plus a margin for turning round at the start: a good driver
    has about a third of the time to spare."""
    length = route_length([level_start(level)] + level_gates(level))
    return float(5 * math.ceil((length / 11.0 + 15.0) / 5.0))


def level_needed(level):
    return len(level_gates(level))


# ---- gate ring of mode "CheckPoint" ------------------------------------------

RING_GATES = 18


def ring_gates():
    return [ring_point(i * 360.0 / RING_GATES + 5) for i in range(RING_GATES)]


# ---- diamonds ----------------------------------------------------------------

def diamonds():
    """Diamonds on the crossing tracks and round the ring road (x, z)."""
    out = []
    for d in (80, 120, 160, 200):
        out += [(0.0, d), (d, 0.0), (0.0, -d), (-d, 0.0)]
    for i in range(32):
        out.append(ring_point(i * 360.0 / 32 + 6.0))
    return out


# ---- traffic -------------------------------------------------------------------

def traffic_routes():
    """Three closed routes (name -> waypoints on the road, x, z) and the
    number of vehicles on each."""
    ring = [ring_point(a, RING_RADIUS + 4) for a in range(0, 360, 15)]
    ring_back = [ring_point(-a, RING_RADIUS - 4) for a in range(0, 360, 15)]
    cross = [(4.0, z) for z in range(-300, 301, 50)] + [(-4.0, z) for z in range(300, -301, -50)]
    return {"RouteRing": (ring, 5), "RouteRingBack": (ring_back, 5), "RouteCross": (cross, 4)}


# ---- props --------------------------------------------------------------------

# Ramps: (x, z, heading). Off the roads, run along a clear line.
RAMPS = [(110.0, 60.0, 90.0), (-60.0, -60.0, 45.0), (20.0, -160.0, 0.0), (120.0, -150.0, 135.0)]
TREES = [(-300, 250), (320, -260), (-280, -300), (260, 320), (-60, 330), (360, 60), (-380, -60), (90, -340),
         (130, 150), (160, 120), (100, 175), (-170, 30), (-160, -40), (40, 120), (70, -80), (-120, 50),
         (300, 150), (-330, 140), (150, 330), (-150, -330)]
ROCKS = [(-80, 30), (30, -110), (120, -40), (-30, 85), (170, -170), (-190, 60), (60, 150), (-100, -40)]
BARRIERS = [(14.0, 85.0, 0.0), (-54.0, -200.0, 75.0), (90.0, -16.0, 90.0), (-130.0, 14.0, 90.0)]
SPINNERS = [(60.0, 60.0), (-200.0, 40.0), (20.0, -200.0)]  # windmills beside the tracks
AIRFIELD = (-300.0, 0.0)  # the airport at the west end of the east-west track
AIRPORT_GATE = (-270.0, 0.0)


def solid_props():
    """(name, x, z, radius) of everything a vehicle can hit."""
    out = [("Ramp%d" % (i + 1), x, z, 6.0) for i, (x, z, _) in enumerate(RAMPS)]
    out += [("Tree%d" % (i + 1), x, z, 1.5) for i, (x, z) in enumerate(TREES)]
    out += [("Rock%d" % (i + 1), x, z, 2.5) for i, (x, z) in enumerate(ROCKS)]
    out += [("Barrier%d" % (i + 1), x, z, 3.0) for i, (x, z, _) in enumerate(BARRIERS)]
    out += [("Windmill%d" % (i + 1), x, z, 2.0) for i, (x, z) in enumerate(SPINNERS)]
    return out


def _segment_distance(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = 0.0 if dx == dz == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / (dx * dx + dz * dz)))
    return math.hypot(p[0] - ax - t * dx, p[1] - az - t * dz)


def drives():
    """Straight drives the journeys and a player take: spawn to every board,
    and each level from its start through its gates."""
    out = [("spawn to board %d" % k, [SPAWN, board_position(k)]) for k in range(1, 11)]
    for level in CHECKPOINT_LEVELS:
        out.append(("level %d" % level, [level_start(level)] + level_gates(level)))
    return out


def check():
    """Raises when a solid prop blocks a road or a drive."""
    from terrain import road_distance
    problems = []
    for name, x, z, r in solid_props():
        if road_distance(x, z) < r + 11 and not name.startswith("Barrier"):
            problems.append("%s stands on a road" % name)
        if math.hypot(x, z) < START_RADIUS + r and not name.startswith("Barrier"):
            problems.append("%s stands in the start area" % name)
        for what, points in drives():
            for i in range(len(points) - 1):
                if _segment_distance((x, z), points[i], points[i + 1]) < r + 14:
                    problems.append("%s blocks the drive %s" % (name, what))
    if problems:
        raise ValueError("layout: " + "; ".join(problems))
