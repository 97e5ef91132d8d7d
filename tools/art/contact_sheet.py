#!/usr/bin/env python3
"""Lays sprites out on one picture, for judging them side by side. Needs rsvg-convert and ImageMagick."""

import argparse
import subprocess
import tempfile
from pathlib import Path

from build import ART
from palette import WALL


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG to write")
    parser.add_argument("patterns", nargs="+", help="sprite names, with wildcards: 'customers/bear_*'")
    parser.add_argument("--zoom", default="1", help="pixels to a canvas unit; a phone shows about 0.36")
    parser.add_argument("--columns", default="8")
    parser.add_argument("--grey", action="store_true")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        tiles = []
        for pattern in options.patterns:
            for file in sorted(ART.glob(f"{pattern}.svg")):
                tiles.append(Path(folder) / f"{len(tiles)}.png")
                subprocess.run(["rsvg-convert", "-z", options.zoom, "-o", tiles[-1], file], check=True)
        grey = ["-colorspace", "Gray"] if options.grey else []
        subprocess.run(["montage", *tiles, "-background", WALL, "-geometry", "+6+6", "-tile", f"{options.columns}x",
                        *grey, options.output], check=True)


if __name__ == "__main__":
    main()
