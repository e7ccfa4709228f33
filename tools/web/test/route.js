// A driver for the browser journeys that follows a route as a careful player
// would: from where the vehicle is and which way it faces (the state record)
// it steers toward a point a little ahead on the route, and asks for the
// accelerator or the brake pedal for a speed that makes the corners ahead.
// Only the ground plan counts; heights are ignored.
'use strict';

const CORNER_SPEED = 5;    // m/s through a sharp corner
const BRAKING = 3;         // m/s² counted on to slow down
const SHARP_CORNER = 25;   // degrees
const LOOK_AHEAD = 80;     // metres of route read for corners

const headingOf = (v) => Math.atan2(v[0], v[1]) * 180 / Math.PI;
const wrapped = (d) => { while (d > 180) d -= 360; while (d < -180) d += 360; return d; };
const sub = (a, b) => [a[0] - b[0], a[1] - b[1]];
const len = (v) => Math.hypot(v[0], v[1]);

class RouteDriver {
  // `points` are [x, z] corners in order; `stopAtEnd` slows to a stop at the last one.
  constructor(points, { stopAtEnd = false, topSpeed = Infinity } = {}) {
    this.points = points;
    this.stopAtEnd = stopAtEnd;
    this.topSpeed = topSpeed;
    this.leg = 0;
    this.started = false;
  }
  rejoin() { this.started = false; this.leg = 0; }
  distanceToLeg(leg, p) {
    const a = this.points[leg], b = this.points[leg + 1], ab = sub(b, a), l = len(ab);
    const t = l > 1e-3 ? Math.min(Math.max((sub(p, a)[0] * ab[0] + sub(p, a)[1] * ab[1]) / l, 0), l) : 0;
    const q = l > 1e-3 ? [a[0] + ab[0] * t / l, a[1] + ab[1] * t / l] : a;
    return { d: len(sub(p, q)), along: t, length: l };
  }
  pointAhead(leg, along, distance) {
    for (; leg + 1 < this.points.length; ++leg, along = 0) {
      const a = this.points[leg], b = this.points[leg + 1], l = len(sub(b, a));
      if (along + distance <= l && l > 1e-3) return [a[0] + (b[0] - a[0]) * (along + distance) / l, a[1] + (b[1] - a[1]) * (along + distance) / l];
      distance -= Math.max(0, l - along);
    }
    return this.points[this.points.length - 1];
  }
  speedAhead(leg, along) {
    const pts = this.points;
    let speed = this.topSpeed, ahead = len(sub(pts[leg + 1], pts[leg])) - along;
    for (let c = leg + 1; c + 1 < pts.length && ahead < LOOK_AHEAD; ++c) {
      const turn = wrapped(headingOf(sub(pts[c + 1], pts[c])) - headingOf(sub(pts[c], pts[c - 1])));
      if (Math.abs(turn) > SHARP_CORNER) speed = Math.min(speed, Math.sqrt(CORNER_SPEED ** 2 + 2 * BRAKING * Math.max(0, ahead)));
      ahead += len(sub(pts[c + 1], pts[c]));
    }
    if (this.stopAtEnd) {
      let rest = len(sub(pts[leg + 1], pts[leg])) - along;
      for (let c = leg + 1; c + 1 < pts.length; ++c) rest += len(sub(pts[c + 1], pts[c]));
      speed = Math.min(speed, Math.sqrt(2 * BRAKING * Math.max(0, rest - 2)));
    }
    return speed;
  }
  // The controls for a vehicle at `position` facing `forward` at `speed` (m/s, forward positive):
  // { steering: -1 full left .. 1 full right, pedal: 1 accelerator, 0 none, -1 brake, arrived }.
  drive(position, forward, speed) {
    const pts = this.points, p = [position[0], position[2]];
    if (!this.started) {
      for (let leg = 1; leg + 1 < pts.length; ++leg) if (this.distanceToLeg(leg, p).d < this.distanceToLeg(this.leg, p).d) this.leg = leg;
      this.started = true;
    }
    while (this.leg + 2 < pts.length) {
      const here = this.distanceToLeg(this.leg, p);
      if (here.along < here.length && this.distanceToLeg(this.leg + 1, p).d > here.d) break;
      ++this.leg;
    }
    const here = this.distanceToLeg(this.leg, p);
    if (this.leg + 2 === pts.length && here.along >= here.length - 0.01) return { steering: 0, pedal: 0, arrived: true };
    const target = this.pointAhead(this.leg, here.along, Math.min(Math.max(5 + 0.5 * speed, 6), 16));
    const off = wrapped(headingOf(sub(target, p)) - headingOf([forward[0], forward[2]]));
    const allowed = this.speedAhead(this.leg, here.along);
    let pedal = speed > allowed + 1 ? -1 : speed > allowed ? 0 : 1;
    if (Math.abs(off) > 45 && pedal > 0 && speed > CORNER_SPEED) pedal = 0;
    return { steering: Math.min(Math.max(off / 25, -1), 1), pedal, arrived: false };
  }
}

module.exports = { RouteDriver };
