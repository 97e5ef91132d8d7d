#!/usr/bin/env python3
"""Draws assets/art from the modules in sprites/: those named on the command line, or all of them."""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ART = HERE.parent.parent / "assets" / "art"


def main():
    for module in sys.argv[1:] or sorted(file.stem for file in (HERE / "sprites").glob("*.py")):
        for sprite in importlib.import_module(f"sprites.{module}").sprites():
            file = ART / f"{sprite.name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(sprite.document())


if __name__ == "__main__":
    main()
