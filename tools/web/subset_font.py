#!/usr/bin/env python3
"""Writes the font the browser build carries: the given font cut down to the
characters the game can show (every character in the scenes, templates and
source texts, plus printable ASCII and Latin-1 for names and numbers), which
takes most of the font's size off the page's download.

    subset_font.py FONT OUT ROOT
"""
import pathlib
import sys

from fontTools import subset


def game_characters(root: pathlib.Path) -> set:
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    for pattern in ("assets/**/*.json", "src/**/*.cpp", "src/**/*.h"):
        for path in root.glob(pattern):
            chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return {c for c in chars if c.isprintable()}


def main() -> int:
    font, out, root = sys.argv[1:4]
    text = "".join(sorted(game_characters(pathlib.Path(root))))
    options = subset.Options()
    options.hinting = False
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)
    return 0


if __name__ == "__main__":
    sys.exit(main())
