#!/usr/bin/env python3
"""Builds every scene and template file of the game under assets/, the
terrain heightmap and the picture and sound catalogues, from the
descriptions in this folder and the data files in assets/design/.

  build.py           write the files
  build.py --check   write nothing; list the files that differ from what
                     the builder makes and exit 1 if any does
"""
import os
import sys

sys.dont_write_bytecode = True  # leave the source folder as it is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenelib  # noqa: E402
import world_scenes  # noqa: E402
import front_scenes  # noqa: E402
import stunt_scenes  # noqa: E402


def build_all():
    for module in (world_scenes, front_scenes, stunt_scenes):
        module.build()
    scenelib.write_catalogues()
    return scenelib.OUTPUT


def differing(output):
    out = []
    for rel, text in sorted(output.items()):
        path = os.path.join(scenelib.ROOT, rel)
        try:
            with open(path, encoding="utf-8", newline="") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if not same:
            out.append(rel)
    # Files of the builder's folders that it no longer makes.
    for kind in ("scenes", "templates"):
        folder = os.path.join(scenelib.ASSETS, kind)
        for name in sorted(os.listdir(folder)):
            rel = "assets/%s/%s" % (kind, name)
            if name.endswith(".json") and rel not in output:
                out.append(rel + " (not built any more)")
    return out


def main(argv):
    if argv not in ([], ["--check"]):
        sys.stderr.write("usage: build.py [--check]\n")
        return 2
    output = build_all()
    if argv == ["--check"]:
        bad = differing(output)
        for rel in bad:
            sys.stderr.write("differs from the builder's output: %s\n" % rel)
        if bad:
            sys.stderr.write("run tools/scenes/build.py and commit the result\n")
            return 1
        print("%d files match the builder" % len(output))
        return 0
    for rel, text in output.items():
        path = os.path.join(scenelib.ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
