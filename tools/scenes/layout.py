"""Where things stand in the open world, read from assets/design/
open_world.toml: the spawn, the level boards, the checkpoint levels with
their gates and time limits, the gate ring of mode "CheckPoint", diamonds,
traffic routes, ramps and props. check() proves that no solid prop stands on
a road or on a straight drive the levels need."""
import math

from scenelib import DesignError, design, emit, numbers
from terrain import RING_RADIUS, START_RADIUS, height

_DATA = design("open_world.toml")

SPAWN = numbers([_DATA["spawn"]], 2, "open_world.toml: spawn")[0]
LIFT = _DATA["lift"]  # vehicles are put down this far above the ground


def on_ground(x, z, lift=0.0):
    return [x, round(height(x, z) + lift, 3), z]


def ring_point(angle_deg, radius=RING_RADIUS):
    a = math.radians(angle_deg)
    return math.sin(a) * radius, math.cos(a) * radius


def heading(a, b):
    """Heading in degrees (rotation about y, 0 along +z) from point a to b."""
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def _points(rows, count=2, where="open_world.toml"):
    return numbers(rows, count, where)


# ---- level boards -----------------------------------------------------------

_BOARDS = _DATA["boards"]
BOARD_RADIUS = _BOARDS["radius"]


def _level_table():
    """The rows of levels.toml as (number, kind, stunt scene or "", needs), checked."""
    out = []
    for i, row in enumerate(design("levels.toml")["level"]):
        where = "levels.toml: level #%d" % (i + 1)
        number, kind, needs = row["number"], row["kind"], row["needs"]
        if number != i + 1:
            raise DesignError("%s: number %r out of order: the levels are listed by number, 1 first" % (where, number))
        if kind not in ("checkpoint", "stunt"):
            raise DesignError("%s: kind must be \"checkpoint\" or \"stunt\", not %r" % (where, kind))
        scene = row["stunt_scene"] if kind == "stunt" else row.get("stunt_scene", "")
        if kind == "checkpoint" and scene:
            raise DesignError("%s: a checkpoint level opens no stunt scene" % where)
        if not isinstance(needs, int) or isinstance(needs, bool) or not 0 <= needs <= number:
            raise DesignError("%s: needs must be a level from 0 to %d, not %r" % (where, number, needs))
        out.append((number, kind, scene, needs))
    scenes = [r[2] for r in out if r[2]]
    if len(set(scenes)) != len(scenes):
        raise DesignError("levels.toml: a stunt scene is opened by two levels: %s" % scenes)
    if len(out) != len(_BOARDS["angles"]):
        raise DesignError("open_world.toml: boards.angles places %d boards for the %d levels of levels.toml"
                          % (len(_BOARDS["angles"]), len(out)))
    return out


LEVEL_TABLE = _level_table()
LEVELS = range(1, len(LEVEL_TABLE) + 1)
CHECKPOINT_LEVELS = tuple(r[0] for r in LEVEL_TABLE if r[1] == "checkpoint")
STUNT_SCENES = {r[0]: r[2] for r in LEVEL_TABLE if r[1] == "stunt"}  # level -> scene


def board_angle(level):
    return _BOARDS["angles"][level - 1]


def board_position(level):
    return ring_point(board_angle(level), BOARD_RADIUS)


def board_name(level):
    if level in CHECKPOINT_LEVELS:
        return "CheckPointLvl%d_Activator" % level
    return "StuntLvl%d_Activator" % level


def board_tag(level):
    return "Level%d" % level if level in CHECKPOINT_LEVELS else "Stunt"


def level_table_header():
    """src/driving/level_table.h: the boards as the game looks them up."""
    rows = ",\n".join('    {"%s", %d, %d, "%s"}' % (board_name(n), n, needs, scene)
                      for n, _, scene, needs in LEVEL_TABLE)
    return """// The level boards: board object name, level number, the stored unlocked
// level each needs, and the stunt scene a stunt board opens (empty for a
// checkpoint board). Built by tools/scenes from assets/design/levels.toml:
// edit that file and run ./run scenes.
#pragma once

#include <array>

#include "driving/level_boards.h"

inline constexpr std::array<LevelBoards::Row, %d> kLevelTable = {{
%s,
}};
""" % (len(LEVEL_TABLE), rows)


# ---- checkpoint levels ------------------------------------------------------

_LEVELS = {entry["level"]: entry for entry in _DATA["levels"]["level"]}
if sorted(_LEVELS) != sorted(CHECKPOINT_LEVELS):
    raise DesignError("open_world.toml: the checkpoint levels %s and the levels described %s differ"
                     % (sorted(CHECKPOINT_LEVELS), sorted(_LEVELS)))


def level_start(level):
    """Where the board puts the vehicle: on the ring road just past the board."""
    return ring_point(board_angle(level) + _DATA["levels"]["start_after"])


def level_gates(level):
    """The gates of a level in passing order (x, z)."""
    entry = _LEVELS.get(level)
    if entry is None:
        raise ValueError("level %d has no gates" % level)
    a = board_angle(level) + _DATA["levels"]["start_after"]
    step, count = entry.get("ring_step", 0.0), entry.get("ring_gates", 0)
    ring = [ring_point(a + step * (i + 1)) for i in range(count)]
    return ring + _points(entry.get("gates", []), 2, "open_world.toml: the gates of level %d" % level)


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

def ring_gates():
    ring = _DATA["ring_gates"]
    return [ring_point(i * 360.0 / ring["count"] + ring["first_angle"]) for i in range(ring["count"])]


# ---- diamonds ----------------------------------------------------------------

def diamonds():
    """Diamonds on the crossing tracks and round the ring road (x, z)."""
    d = _DATA["diamonds"]
    ring = [ring_point(i * 360.0 / d["ring_count"] + d["ring_first_angle"]) for i in range(d["ring_count"])]
    return _points(d["points"], 2, "open_world.toml: diamonds.points") + ring


# ---- traffic -------------------------------------------------------------------

# Closest two routes may come: a vehicle's width and a lane's margin either side.
TRAFFIC_CLEARANCE = 3.5


def traffic_routes():
    """The closed routes, one vehicle each: name -> (waypoints on the road (x, z), speed)."""
    out = {}
    for route in _DATA["traffic"]:
        if "points" in route:
            points = _points(route["points"], 2, "open_world.toml: the points of " + route["route"])
        else:
            step = route["ring_step"]
            points = [ring_point(i * step, route["ring_radius"]) for i in range(int(round(360 / abs(step))))]
        out[route["route"]] = (points, route["speed"])
    return out


def _closed_segments(points):
    return [(points[i], points[(i + 1) % len(points)]) for i in range(len(points))]


def _segments_distance(a, b):
    """Closest distance between two segments in the plane."""
    (p, q), (r, s) = a, b
    cross = lambda o, u, v: (u[0] - o[0]) * (v[1] - o[1]) - (u[1] - o[1]) * (v[0] - o[0])
    if cross(p, q, r) * cross(p, q, s) < 0 and cross(r, s, p) * cross(r, s, q) < 0:
        return 0.0
    return min(_segment_distance(p, r, s), _segment_distance(q, r, s), _segment_distance(r, p, q),
               _segment_distance(s, p, q))


def traffic_problems():
    """Routes that cross or run closer than TRAFFIC_CLEARANCE to another."""
    routes = list(traffic_routes().items())
    problems = []
    for i, (name, (points, _)) in enumerate(routes):
        for other, (points2, _) in routes[i + 1:]:
            gap = min(_segments_distance(a, b) for a in _closed_segments(points) for b in _closed_segments(points2))
            if gap < TRAFFIC_CLEARANCE:
                problems.append("traffic route %s comes within %.1f m of %s" % (name, gap, other))
    return problems


# ---- props --------------------------------------------------------------------

_PROPS = _DATA["props"]
RAMPS = _points(_PROPS["ramps"], 3, "open_world.toml: props.ramps")
TREES = _points(_PROPS["trees"], 2, "open_world.toml: props.trees")
ROCKS = _points(_PROPS["rocks"], 2, "open_world.toml: props.rocks")
BARRIERS = _points(_PROPS["barriers"], 3, "open_world.toml: props.barriers")
SPINNERS = _points(_PROPS["windmills"], 2, "open_world.toml: props.windmills")
WATER_WHEEL = _points([_PROPS["water_wheel"]], 2, "open_world.toml: props.water_wheel")[0]
AIRFIELD = _points([_DATA["airfield"]["at"]], 2, "open_world.toml: airfield.at")[0]
AIRPORT_GATE = _points([_DATA["airfield"]["gate"]], 2, "open_world.toml: airfield.gate")[0]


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
    out = [("spawn to board %d" % k, [SPAWN, board_position(k)]) for k in LEVELS]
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
    problems += traffic_problems()
    if problems:
        raise DesignError("open_world.toml: " + "; ".join(problems))
