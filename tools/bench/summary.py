#!/usr/bin/env python3
"""One table of the benchmark figures against their goals.

Reads the JSON files Google Benchmark wrote (one per benchmark program) from
the folder given and prints each figure as the median over its repetitions
(the worst case as the maximum over them), beside its in-run baseline and goal.
"""
import json
import os
import re
import statistics
import sys


def load_runs(folder, loads):
    """Per benchmark name, the counters of each repetition; `loads` gets each program's
    one-minute load average at its start."""
    runs = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name)) as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"{name}: unreadable ({e})", file=sys.stderr)
            continue
        load = data.get("context", {}).get("load_avg", [])
        if load:
            loads.append(load[0])
        for b in data.get("benchmarks", []):
            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                continue
            # "BM_X/10000/iterations:5000/repeats:5" is the figure "BM_X/10000".
            name = re.sub(r"/(iterations|repeats|real_time|manual_time)(:\d+)?", "", b["run_name"])
            runs.setdefault(name, []).append(b)
    return runs


def figure(runs, bench, counter, worst=False):
    reps = [r[counter] for r in runs.get(bench, []) if counter in r]
    if not reps:
        return None
    return max(reps) if worst else statistics.median(reps)


# (what, benchmark, counter, worst case?, baseline (benchmark, counter) or None, goal (op, value) or None, unit)
ROWS = [
    ("worst frame after loading \"Traffic\"", "BM_SceneLoad/0", "max_first_frames_ms", True, None, ("<=", 4), "ms"),
    ("  its own CPU time (no wait, no preemption)", "BM_SceneLoad/0", "max_cpu_first_frames_ms", True, None, ("<=", 4), "ms"),
    ("worst frame after loading \"FreeRoam\"", "BM_SceneLoad/1", "max_first_frames_ms", True, None, ("<=", 4), "ms"),
    ("  its own CPU time (no wait, no preemption)", "BM_SceneLoad/1", "max_cpu_first_frames_ms", True, None, ("<=", 4), "ms"),
    ("worst frame after loading \"CheckPoint\"", "BM_SceneLoad/2", "max_first_frames_ms", True, None, ("<=", 4), "ms"),
    ("  its own CPU time (no wait, no preemption)", "BM_SceneLoad/2", "max_cpu_first_frames_ms", True, None, ("<=", 4), "ms"),
    ("\"Traffic\" load (shapes built inside)", "BM_SceneLoad/0", "median_load_ms", False, None, None, "ms"),
    ("\"FreeRoam\" load", "BM_SceneLoad/1", "median_load_ms", False, None, None, "ms"),
    ("\"CheckPoint\" load", "BM_SceneLoad/2", "median_load_ms", False, None, None, "ms"),
    ("headless open-world frame", "BM_TrafficFrame", "median_us", False, None, ("<=", 12), "us"),
    ("headless frame, 56 traffic vehicles", "BM_HeavyTrafficFrame/56", "median_us", False, None, None, "us"),
    ("headless frame, 224 traffic vehicles", "BM_HeavyTrafficFrame/224", "median_us", False, None, None, "us"),
    ("headless frame, 896 traffic vehicles", "BM_HeavyTrafficFrame/896", "median_us", False, None, ("<=", 300), "us"),
    ("component update, 10k objects", "BM_ComponentUpdate/10000", "median_ns", False,
     ("BM_PlainVirtualLoop/10000", "median_ns"), None, "ns"),
    ("tween advance, 10k tweens, per tween", "BM_OneMoveOnEachObject", "median_ns", False,
     ("BM_BareTweenLoop", "median_ns"), ("<=", 12), "ns"),
    ("tween advance, four kinds, per tween", "BM_FourKindsOnEachObject", "median_ns", False,
     ("BM_BareTweenLoop", "median_ns"), None, "ns"),
    ("store write (diamond score)", "BM_DurableFloatWrite", "median_us", False,
     ("BM_BareSqliteInsert", "median_us"), None, "us"),
    ("worst store write (diamond score)", "BM_DurableFloatWrite", "max_us", True,
     ("BM_BareSqliteInsert", "max_us"), ("<", 2000), "us"),
    ("  its own CPU time (no wait, no preemption)", "BM_DurableFloatWrite", "max_cpu_us", True,
     ("BM_BareSqliteInsert", "max_cpu_us"), ("<", 2000), "us"),
    ("worst store write (many keys)", "BM_DurableIntWriteManyKeys", "max_us", True,
     ("BM_BareSqliteInsert", "max_us"), ("<", 2000), "us"),
    ("  its own CPU time (no wait, no preemption)", "BM_DurableIntWriteManyKeys", "max_cpu_us", True,
     ("BM_BareSqliteInsert", "max_cpu_us"), ("<", 2000), "us"),
    ("store writes that blocked (of 5000 a run)", "BM_DurableFloatWrite", "blocked", True,
     ("BM_BareSqliteInsert", "blocked"), ("<=", 0), ""),
    ("worst frame storing the drive's distance", "BM_DrivingDistanceStore", "max_write_us", True,
     ("BM_BareSqliteInsert", "max_us"), ("<", 2000), "us"),
    ("  its own CPU time (no wait, no preemption)", "BM_DrivingDistanceStore", "max_cpu_frame_us", True,
     ("BM_BareSqliteInsert", "max_cpu_us"), ("<", 2000), "us"),
    ("making every sound (one a frame, from the start)", "BM_MakeEverySound", "median_ms", False, None, ("<=", 150), "ms"),
    ("  the frame making the longest (in the splash)", "BM_MakeEverySound", "max_one_ms", True, None, ("<=", 40), "ms"),
    ("mixing a frame of a drive (8 voices)", "BM_MixADriveFrame", "median_us", False,
     ("BM_BareSampleSum", "median_us"), ("<=", 200), "us"),
    ("read of the saved store", "BM_CachedRead", "median_ns", False, ("BM_MemoryStoreRead", "median_ns"), None, "ns"),
    ("journal fold at a load or pause", "BM_JournalFold", "median_ms", False, None, None, "ms"),
    ("--state of 10k stored keys", "BM_StateRecord/10000", "median_ms", False, None, None, "ms"),
    ("--state of 100k stored keys", "BM_StateRecord/100000", "median_ms", False, None, None, "ms"),
    ("  per key, beside 10k keys' (linear: alike)", "BM_StateRecord/100000", "median_us_per_key", False,
     ("BM_StateRecord/10000", "median_us_per_key"), None, "us"),
    ("open-world physics step", "BM_OpenWorldStep/1", "median_us", False,
     ("BM_EmptyBulletStep", "median_us"), None, "us"),
    ("\"Traffic\" 1280x800, LP_NUM_THREADS=4", "BM_TrafficFps_1280x800_Threads4", "fps", False, None, None, "fps"),
    ("\"Traffic\" 2400x1080, LP_NUM_THREADS=4", "BM_TrafficFps_2400x1080_Threads4", "fps", False, None, (">=", 90), "fps"),
    ("  its CPU time a frame, all threads", "BM_TrafficFps_2400x1080_Threads4", "cpu_ms_per_frame", False, None, None, "ms"),
    ("  the same at 1280x800", "BM_TrafficFps_1280x800_Threads4", "cpu_ms_per_frame", False, None, None, "ms"),
]


def number(v):
    if v is None:
        return "-"
    return f"{v:.3g}" if abs(v) < 100 else f"{v:.0f}"


def main():
    if len(sys.argv) != 2:
        print("usage: summary.py RESULTS_FOLDER", file=sys.stderr)
        return 2
    loads = []
    runs = load_runs(sys.argv[1], loads)
    reps = max((len(v) for v in runs.values()), default=0)
    print()
    print(f"Summary (median of up to {reps} repetitions; 'worst' rows take the maximum; the machine may be shared,")
    print("so compare each figure with its baseline from the same run)")
    if loads:
        print(f"load average at the start of each program: {min(loads):.1f} to {max(loads):.1f} "
              f"on {os.cpu_count()} cores")
    print(f"{'figure':<46} {'measured':>10} {'baseline':>10} {'goal':>8}  result")
    for what, bench, counter, worst, base, goal, unit in ROWS:
        v = figure(runs, bench, counter, worst)
        b = figure(runs, base[0], base[1], worst) if base else None
        goal_text = f"{goal[0]}{number(goal[1])}" if goal else ""
        if v is None:
            result = "not run"
        elif goal is None:
            result = ""
        else:
            met = {"<=": v <= goal[1], "<": v < goal[1], ">=": v >= goal[1]}[goal[0]]
            result = "met" if met else "NOT met"
        print(f"{what:<46} {number(v):>7} {unit:<2} {number(b):>7} {unit if b is not None else '':<2} "
              f"{goal_text:>8}  {result}")
    traffic_growth(runs)
    return 0


# The traffic frames: the scene's own (its count in the "vehicles" counter) and its copies.
TRAFFIC_FRAMES = ["BM_TrafficFrame", "BM_HeavyTrafficFrame/56", "BM_HeavyTrafficFrame/224", "BM_HeavyTrafficFrame/896"]


def traffic_growth(runs):
    """What each vehicle adds to the frame between the counts measured. Linear growth keeps a
    vehicle's cost among 896 within half again of its cost among the first few (the caches hold
    less of a bigger world); a cost that grew with the traffic would be 16 times as much."""
    points = [(figure(runs, bench, "vehicles"), figure(runs, bench, "median_us")) for bench in TRAFFIC_FRAMES]
    points = [(int(n), v) for n, v in points if n is not None and v is not None]
    if len(points) < 2:
        return
    slopes = [(b[1] - a[1]) / (b[0] - a[0]) for a, b in zip(points, points[1:])]
    steps = ", ".join(f"{a[0]}-{b[0]}: {number(k)}" for (a, b), k in zip(zip(points, points[1:]), slopes))
    linear = slopes[-1] <= 1.5 * max(slopes[0], 1e-9)
    print(f"{'traffic: us a vehicle adds to the frame':<46} {steps}  goal linear: {'met' if linear else 'NOT met'}")


if __name__ == "__main__":
    sys.exit(main())
