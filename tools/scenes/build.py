#!/usr/bin/env python3
"""Builds every scene and template file of the game under assets/, the
terrain heightmap and the sound catalogue, from the descriptions in this
folder, the data files in assets/design/ and the mesh sizes in
assets/meshes.json.

  build.py                write the files
  build.py --check        write nothing; list the files that differ from what
                          the builder makes and exit 1 if any does
  build.py --design DIR   read the data files from DIR instead
  build.py --out DIR      write the files under DIR instead of the repository

A data file the builder cannot use stops it with the file and the place
named, and nothing is written.
"""
import os
import sys

sys.dont_write_bytecode = True  # leave the source folder as it is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenelib  # noqa: E402


def build_all():
    # The modules read the data files as they load.
    import world_scenes
    import front_scenes
    import stunt_scenes
    for module in (world_scenes, front_scenes, stunt_scenes):
        module.build()
    scenelib.write_catalogues()
    unread = scenelib.unread_design_keys()
    if unread:
        raise scenelib.DesignError("; ".join(unread))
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


def parse(argv):
    options = {"check": False, "design": None, "out": None}
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--check":
            options["check"] = True
        elif a in ("--design", "--out") and args:
            options[a[2:]] = args.pop(0)
        else:
            return None
    return options


def main(argv):
    options = parse(argv)
    if options is None:
        sys.stderr.write("usage: build.py [--check] [--design DIR] [--out DIR]\n")
        return 2
    if options["design"]:
        scenelib.DESIGN = os.path.abspath(options["design"])
    try:
        output = build_all()
    except scenelib.DesignError as e:
        sys.stderr.write("scene builder: %s\n" % e)
        return 1
    if options["check"]:
        bad = differing(output)
        for rel in bad:
            sys.stderr.write("differs from the builder's output: %s\n" % rel)
        if bad:
            sys.stderr.write("run ./run scenes (tools/scenes/build.py) and commit the result\n")
            return 1
        print("%d files match the builder" % len(output))
        return 0
    root = os.path.abspath(options["out"]) if options["out"] else scenelib.ROOT
    for rel, text in output.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
