"""The open world's ground: a height field of rolling hills with flat dirt
roads (a ring and two crossing tracks) cut into it, ringed by a rock cliff
that is the world's edge, written as a heightmap asset that the terrain
collider and the renderer read; and the smaller ground of the menu's
showcase, the same hills round a flat meadow."""
import math

from scenelib import emit

COLUMNS = ROWS = 129
SPACING = 8.0
ORIGIN = (-512.0, -512.0)  # world x, z of sample (0, 0)
RING_RADIUS = 220.0
ROAD_HALF_WIDTH = 9.0
# The world ends at a cliff all round: from its foot (about CLIFF_FOOT from
# the middle, never nearer than 430 m) the ground rises about CLIFF_HEIGHT over
# CLIFF_WIDTH, far too steep for any vehicle, seen from across the valley as
# a wall of rock. The tracks run into it.
CLIFF_FOOT = 440.0
CLIFF_WIDTH = 24.0
CLIFF_HEIGHT = 60.0


def _hills(x, z):
    h = 6.0 * math.sin(x * 0.011) * math.cos(z * 0.013)
    h += 3.5 * math.sin(x * 0.027 + 1.3) * math.sin(z * 0.021 + 0.4)
    h += 10.0 * max(0.0, (math.hypot(x, z) - 380.0) / 130.0) ** 2  # the rim rises to hills
    return h


def cliff_height(x, z):
    """The cliff's rise over the ground at a point: 0 inside its foot. Its
    foot winds a little and its top rises and falls round the valley, so it
    reads as rock, not as a wall."""
    a = math.atan2(x, z)
    foot = CLIFF_FOOT + 6.0 * math.sin(3 * a + 1.0) + 4.0 * math.sin(7 * a + 2.0)
    top = CLIFF_HEIGHT * (1.0 + 0.25 * math.sin(5 * a + 2.0) + 0.1 * math.sin(13 * a))
    return top * _ramp(math.hypot(x, z), foot, CLIFF_WIDTH)


START_RADIUS = 60.0  # the flat start area round the origin


def road_distance(x, z):
    """Distance from the nearest road centre line: the ring and the two
    tracks that cross at the origin and run on through the rim hills."""
    ring = abs(math.hypot(x, z) - RING_RADIUS)
    return min(ring, abs(x), abs(z))


def track_half_length():
    """The crossing tracks run from the middle to the cliff's foot."""
    return CLIFF_FOOT


def _ramp(d, start, width):
    return min(1.0, max(0.0, (d - start) / width))


def raw_height(x, z):
    # Roads and the start area are flat at 0; the hills rise from their edges.
    flat = _ramp(road_distance(x, z), ROAD_HALF_WIDTH, 18.0) * _ramp(math.hypot(x, z), START_RADIUS, 30.0)
    return _hills(x, z) * flat + cliff_height(x, z)


def samples():
    return [[raw_height(ORIGIN[0] + c * SPACING, ORIGIN[1] + r * SPACING) for c in range(COLUMNS)] for r in range(ROWS)]


_GRID = None


def height(x, z):
    """Ground height at a world point, bilinear between samples like the collider."""
    global _GRID
    if _GRID is None:
        _GRID = samples()
    fx = (x - ORIGIN[0]) / SPACING
    fz = (z - ORIGIN[1]) / SPACING
    c0 = max(0, min(COLUMNS - 2, int(math.floor(fx))))
    r0 = max(0, min(ROWS - 2, int(math.floor(fz))))
    tx = min(1.0, max(0.0, fx - c0))
    tz = min(1.0, max(0.0, fz - r0))
    g = _GRID
    a = g[r0][c0] * (1 - tx) + g[r0][c0 + 1] * tx
    b = g[r0 + 1][c0] * (1 - tx) + g[r0 + 1][c0 + 1] * tx
    return a * (1 - tz) + b * tz


def _emit_heightmap(name, rows):
    emit("assets/terrain/%s.txt" % name, "".join(" ".join("%.2f" % h for h in row) + "\n" for row in rows))
    return "terrain/" + name + ".txt"


def write_heightmap(name="world"):
    return _emit_heightmap(name, samples())


def ground_object(obj_cls, heightmap, columns=COLUMNS, rows=ROWS, origin=ORIGIN):
    g = obj_cls("Terrain", tag="Untagged", pos=[origin[0], 0, origin[1]])
    g.add("TerrainCollider", columns=columns, rows=rows, spacing=SPACING, heightmap=heightmap)
    g.add("MeshFilter", mesh="Terrain")
    g.add("MeshRenderer", material={"name": "Dirt", "color": [0.55, 0.45, 0.3, 1]})
    return g


# The menu's showcase: a meadow flat within MENU_FLAT_RADIUS of MENU_CENTRE (the road, the
# turntable and the camera's flight), the open world's hills beyond it.
MENU_COLUMNS = MENU_ROWS = 65
MENU_ORIGIN = (-256.0, -256.0)
MENU_CENTRE = (-10.0, 0.0)
MENU_FLAT_RADIUS = 45.0


_MENU_HEIGHTMAP = []


def menu_ground(obj_cls):
    """The menu's ground object, with its heightmap written beside the world's
    (once: both vehicle selections stand on it)."""
    if _MENU_HEIGHTMAP:
        return ground_object(obj_cls, _MENU_HEIGHTMAP[0], MENU_COLUMNS, MENU_ROWS, MENU_ORIGIN)

    def height_at(x, z):
        d = math.hypot(x - MENU_CENTRE[0], z - MENU_CENTRE[1])
        return _hills(x, z) * _ramp(d, MENU_FLAT_RADIUS, 40.0) + 14.0 * max(0.0, (d - 150.0) / 100.0) ** 2

    rows = [[height_at(MENU_ORIGIN[0] + c * SPACING, MENU_ORIGIN[1] + r * SPACING) for c in range(MENU_COLUMNS)]
            for r in range(MENU_ROWS)]
    _MENU_HEIGHTMAP.append(_emit_heightmap("menu", rows))
    return ground_object(obj_cls, _MENU_HEIGHTMAP[0], MENU_COLUMNS, MENU_ROWS, MENU_ORIGIN)
