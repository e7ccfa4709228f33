"""Where things stand in the open world: level boards, checkpoint levels and
their gates, the gate ring of mode "CheckPoint", diamonds, traffic paths,
ramps and props. Plain numbers; the scene files are built from them."""
import math

from terrain import RING_RADIUS, height

SPAWN = (0.0, 0.0, 20.0)


def on_ground(x, z, lift=0.0):
    return [x, height(x, z) + lift, z]


def ring_point(angle_deg, radius=RING_RADIUS):
    a = math.radians(angle_deg)
    return math.sin(a) * radius, math.cos(a) * radius


# Ten boards around the ring road, level k at 36 * (k - 1) + 18 degrees,
# just off the road so a player drives onto them.
def board_positions():
    out = []
    for k in range(1, 11):
        x, z = ring_point(36 * (k - 1) + 18, RING_RADIUS - 16)
        out.append((k, x, z, 36 * (k - 1) + 18 + 180))  # facing the ring centre
    return out


# Levels whose board starts a timed checkpoint run; the others are stunt boards.
CHECKPOINT_LEVELS = {3: 6, 5: 7, 7: 8, 9: 9}  # level -> gates needed
STUNT_LEVELS = {1: "StuntScene01", 2: "StuntScene02", 4: "StuntScene03", 6: "StuntScene04", 8: "StuntScene05",
                10: "StuntScene06"}
LEVEL_TIME = {3: 75.0, 5: 85.0, 7: 95.0, 9: 110.0}


def level_gates(level):
    """Gate positions of a checkpoint level: along the ring road from its board."""
    start = 36 * (level - 1) + 18
    n = CHECKPOINT_LEVELS[level]
    return [ring_point(start + 9 * (i + 1)) for i in range(n)]


def level_start(level):
    """The vehicle placement point of a level's board: on the ring road by it."""
    start = 36 * (level - 1) + 18
    x, z = ring_point(start + 1)
    return x, z, start + 90  # heading along the ring, clockwise seen from above


def ring_gates(count=18):
    return [ring_point(i * 360.0 / count + 10) for i in range(count)]


def diamonds(count=48):
    """Diamonds along the two crossing tracks and the ring."""
    out = []
    for i in range(16):
        t = -180 + i * 24
        out.append((t, 0.0) if i % 2 else (0.0, t))
    for i in range(count - len(out)):
        out.append(ring_point(i * 360.0 / (count - 16) + 4))
    return out


def traffic_paths():
    """Three closed paths: the ring both ways and the crossing track."""
    ring = [ring_point(a, RING_RADIUS + 3) for a in range(0, 360, 20)]
    ring_back = [ring_point(-a, RING_RADIUS - 3) for a in range(0, 360, 20)]
    cross = [(3.0, z) for z in range(-200, 201, 40)] + [(-3.0, z) for z in range(200, -201, -40)]
    return {"PathRing": ring, "PathRingBack": ring_back, "PathCross": cross}


RAMPS = [(60.0, -120.0, 0.0), (-90.0, 100.0, 90.0), (140.0, 140.0, 45.0), (-150.0, -60.0, 120.0)]
TREES = [(x, z) for x, z in ((-300, 250), (320, -260), (-280, -300), (260, 320), (-60, 330), (360, 40), (-380, -20),
                             (90, -340), (-210, 180), (200, -160), (150, 60), (-130, -170))]
