#!/usr/bin/env python3
"""Gathers the page, the compiled game, the assets and the fonts into one folder that any web server can serve."""

import argparse
import json
import shutil
import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
FREQUENCY = 44100
FONTS = ("Quicksand-Medium.ttf", "Quicksand-Bold.ttf")


def pack_texts(into):
    """Art, configuration and strings: hundreds of small files, which compress far better as one."""
    files = sorted(file for file in ASSETS.rglob("*") if file.suffix in (".svg", ".json"))
    texts = {file.relative_to(ASSETS).as_posix(): file.read_text("utf-8") for file in files}
    into.write_text(json.dumps(texts, ensure_ascii=False, separators=(",", ":")), "utf-8")


def count_samples(file):
    """An Ogg Vorbis file has its frequency in its first packet, and its length in the header of its last page."""
    data = file.read_bytes()
    (frequency,) = struct.unpack_from("<I", data, data.index(b"\x01vorbis") + 12)
    if frequency != FREQUENCY:
        raise SystemExit(f"{file}: expected a sample rate of {FREQUENCY}")
    (samples,) = struct.unpack_from("<q", data, data.rindex(b"OggS\x00") + 6)
    return samples


def write_manifest(site):
    """What the page must know of its files before it has them."""
    awaited = ["zarnel.wasm", "assets.json", *(f"fonts/{font}" for font in FONTS)]
    lengths = {file.stem: count_samples(file) for file in sorted((site / "audio").glob("*.ogg"))}
    manifest = {
        "sizes": {path: (site / path).stat().st_size for path in awaited},
        "sound": {"frequency": FREQUENCY, "lengths": lengths},
    }
    (site / "manifest.js").write_text(f"export default {json.dumps(manifest, indent=4)};\n")


def assemble(site, program, fonts, font_licence):
    shutil.copytree(ROOT / "src/Host/Web/page", site)
    shutil.copytree(ASSETS / "audio", site / "audio")
    shutil.copy(ASSETS / "art/title/icon.svg", site)
    shutil.copy(ROOT / "CREDITS.md", site)
    shutil.copy(program, site)
    shutil.copy(program.with_suffix(".wasm"), site)
    (site / "fonts").mkdir()
    for font in FONTS:
        shutil.copy(fonts / font, site / "fonts")
    shutil.copy(font_licence, site / "fonts/LICENCE.txt")
    pack_texts(site / "assets.json")
    write_manifest(site)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", type=Path, required=True, help="zarnel.js, with zarnel.wasm beside it")
    parser.add_argument("--fonts", type=Path, required=True, help="the folder that holds Quicksand")
    parser.add_argument("--font-licence", type=Path, required=True)
    parser.add_argument("site", type=Path, help="the folder to make, in place of any that is there")
    arguments = parser.parse_args()
    shutil.rmtree(arguments.site, ignore_errors=True)
    assemble(**vars(arguments))


if __name__ == "__main__":
    main()
