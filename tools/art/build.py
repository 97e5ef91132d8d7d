#!/usr/bin/env python3
"""Draws assets/art from the modules in sprites/: those named on the command line, or all of them.

A module has a `sprites()` generator, and may have a `catalogues()` generator of names and contents for assets/config.
"""

import importlib
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ART = HERE.parent.parent / "assets" / "art"
CONFIG = ART.parent / "config"


def main():
    for name in sys.argv[1:] or sorted(file.stem for file in (HERE / "sprites").glob("*.py")):
        module = importlib.import_module(f"sprites.{name}")
        for sprite in module.sprites():
            file = ART / f"{sprite.name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(sprite.document())
        for catalogue, contents in getattr(module, "catalogues", list)():
            (CONFIG / f"{catalogue}.json").write_text(json.dumps(contents, indent=2) + "\n")


if __name__ == "__main__":
    main()
