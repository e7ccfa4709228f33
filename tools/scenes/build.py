#!/usr/bin/env python3
"""Writes every scene and template file of the game under assets/, and the
picture and sound catalogues. Run after changing a description; commit the
result. Each module's build() writes its own files."""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import scenelib  # noqa: E402

MODULES = ["world_scenes", "front_scenes", "stunt_scenes"]


def main():
    for name in MODULES:
        scenelib.Obj._next_id = 1
        try:
            module = importlib.import_module(name)
        except ModuleNotFoundError as e:
            if e.name != name:
                raise
            continue
        # Ids restart per module, so one module's files never change with another's.
        scenelib.Obj._next_id = 1
        module.build()
    scenelib.write_catalogues()


if __name__ == "__main__":
    main()
