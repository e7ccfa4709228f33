#!/usr/bin/env python3
"""The scene builder on edited copies of the design files: one more tree is
one more line in each open-world scene, a course piece changes only its
course, and a data file it cannot use stops it with the file and the place
named and nothing written."""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DESIGN = os.path.join(ROOT, "assets", "design")


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="rl_scenes_")
        self.design = os.path.join(self.dir, "design")
        self.out = os.path.join(self.dir, "out")
        shutil.copytree(DESIGN, self.design)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def edit(self, file_name, old, new):
        path = os.path.join(self.design, file_name)
        with open(path) as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, "w") as f:
            f.write(text.replace(old, new, 1))

    def build(self):
        return subprocess.run([sys.executable, os.path.join(HERE, "build.py"), "--design", self.design, "--out", self.out],
                              capture_output=True, text=True)

    def changes(self):
        """Built file -> (lines removed, lines added) against the checked-in one, for the files that differ."""
        out = {}
        for folder, _, files in os.walk(self.out):
            for name in files:
                rel = os.path.relpath(os.path.join(folder, name), self.out)
                with open(os.path.join(self.out, rel)) as f:
                    built = f.read().splitlines()
                with open(os.path.join(ROOT, rel)) as f:
                    shipped = f.read().splitlines()
                if built != shipped:
                    diff = list(difflib.unified_diff(shipped, built, lineterm="", n=0))[2:]
                    out[rel] = (sum(d.startswith("-") for d in diff), sum(d.startswith("+") for d in diff))
        return out

    def test_one_more_tree_is_one_line_in_each_open_world_scene(self):
        self.edit("open_world.toml", "  [-150, -330],\n]", "  [-150, -330],\n  [-230, -250],\n]")
        run = self.build()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.changes(), {"assets/scenes/%s.json" % s: (0, 1) for s in ("Traffic", "FreeRoam", "CheckPoint")})

    def test_a_course_piece_changes_only_its_own_course(self):
        self.edit("stunt_courses.toml", "{slab = 35, width = 14}, {save_point = 25},\n  {finish", "{slab = 35, width = 14}, {save_point = 25}, {slab = 10, width = 14},\n  {finish")
        run = self.build()
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(list(self.changes()), ["assets/scenes/StuntScene01.json"])

    def test_a_vehicle_recoloured_in_its_one_place_changes_its_model_everywhere(self):
        self.edit("vehicles.toml", "colour = [0.2, 0.45, 0.85]", "colour = [0.3, 0.45, 0.85]")
        run = self.build()
        self.assertEqual(run.returncode, 0, run.stderr)
        changed = self.changes()
        # The game's vehicle list (which the menu pictures are painted from), the
        # vehicle's template and the menu scenes that show its model.
        self.assertIn("src/state/vehicles.h", changed)
        self.assertIn("assets/templates/Car02.json", changed)
        self.assertIn("assets/scenes/MainMenu.json", changed)
        self.assertFalse([f for f in changed if "templates/" in f and "Car02" not in f])

    def test_data_it_cannot_use_is_named_and_nothing_is_written(self):
        cases = [
            ("open_world.toml", "ring_step = 9.0\n", "ring_stepp = 9.0\n",
             "open_world.toml: unknown key 'ring_stepp' in levels.level #1"),
            ("open_world.toml", "trees = [", "tress = [", "open_world.toml: props needs 'trees'"),
            ("open_world.toml", "  [-150, -330],\n]", "  [-150, -330],\n  [0, 100],\n]",
             "open_world.toml: Tree21 stands on a road"),
            ("open_world.toml", "  [-150, -330],\n]", "  [-150, -330],\n  [1, 2, 3],\n]",
             "open_world.toml: props.trees, entry 21: expected 2 numbers"),
            ("open_world.toml", "lift = 0.3", "lift = = 0.3", "open_world.toml: Invalid value (at line"),
            # A route across another: its vehicle would drive through one waiting there.
            ("open_world.toml", "[4.0, 242.0], [4.0, 300.0]", "[4.0, 150.0], [4.0, 300.0]",
             "open_world.toml: traffic route RouteRingOuter comes within 0.0 m of RouteFarNorth"),
            ("stunt_courses.toml", "{slab = 40, width = 14}", "{slab = \"long\", width = 14}",
             "stunt_courses.toml: StuntScene01, piece 1: 'slab' must be a number"),
            ("stunt_courses.toml", "{slab = 40, width = 14}", "{slab = 40}",
             "stunt_courses.toml: StuntScene01, piece 1: a slab needs 'width'"),
            ("vehicles.toml", "number = 2\n", "number = 3\n",
             "vehicles.toml: vehicle #2: number 3 out of order"),
            ("vehicles.toml", "grip = 1.28\n", "gripp = 1.28\n", "vehicles.toml: vehicle #1 needs 'grip'"),
            ("vehicles.toml", 'name = "Car02"', 'name = "Car01"', "vehicles.toml: a vehicle name is listed twice"),
            ("levels.toml", 'number = 3\nkind = "checkpoint"', 'number = 3\nkind = "timed"',
             "levels.toml: level #3: kind must be \"checkpoint\" or \"stunt\""),
            ("levels.toml", 'number = 2\n', 'number = 4\n', "levels.toml: level #2: number 4 out of order"),
            ("levels.toml", 'stunt_scene = "StuntScene06"', 'stunt_scene = "StuntScene07"',
             "stunt_courses.toml: the courses"),
            ("levels.toml", 'number = 3\nkind = "checkpoint"', 'number = 3\nkind = "stunt"',
             "levels.toml: level #3 needs 'stunt_scene'"),
        ]
        for file_name, old, new, error in cases:
            with self.subTest(error=error):
                shutil.rmtree(self.design)
                shutil.copytree(DESIGN, self.design)
                self.edit(file_name, old, new)
                run = self.build()
                self.assertEqual(run.returncode, 1)
                self.assertIn("scene builder: " + error, run.stderr)
                self.assertNotIn("Traceback", run.stderr)
                self.assertFalse(os.path.exists(self.out))


if __name__ == "__main__":
    unittest.main()
