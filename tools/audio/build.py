#!/usr/bin/env python3
"""Renders the ABC scores in scores/ to assets/audio/, then measures and checks what it wrote.

Needs the Debian packages abcmidi, fluidsynth, fluid-soundfont-gm, vorbis-tools and ffmpeg.
The same scores and packages give the same bytes.
"""

import re
import tempfile
from array import array
from pathlib import Path
from typing import NamedTuple

import meter
from meter import RATE, piped_samples, run

SCORES = Path(__file__).resolve().parent / "scores"
OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "audio"
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ROOM = {"room-size": 0.55, "damp": 0.45, "width": 0.8, "level": 0.7}

TUNE_LOUDNESS = -18.0  # LUFS
TUNE_LIMIT = 0.5  # of full scale, which leaves room for an effect on top
PEAK_CEILING = -1.0  # dBTP
SILENCE = 10 ** (-70 / 20)


class Tune(NamedTuple):
    name: str
    beats: int  # the length of the loop, in quarter notes


class Effect(NamedTuple):
    name: str
    seconds: float
    peak: float  # dBFS; this sets the effect's place in the mix


TUNES = [Tune("menu_tune", beats=32 * 3), Tune("play_tune", beats=32 * 4)]
EFFECTS = [
    Effect("button_click", seconds=0.14, peak=-11),
    Effect("slot_click", seconds=0.28, peak=-11),
    Effect("ingredient_ding", seconds=0.55, peak=-9),
    Effect("payment_beep", seconds=0.14, peak=-13),
    Effect("payment_ding", seconds=0.90, peak=-12),
]


def perform(score):
    """Plays a score to the end of its reverb, and returns the interleaved stereo samples."""
    with tempfile.TemporaryDirectory() as scratch:
        midi, raw = Path(scratch, "score.mid"), Path(scratch, "score.raw")
        # abc2midi reports a bar of the wrong length, and worse, without failing.
        remarks = run("abc2midi", score, "-o", midi).stdout.decode()
        if re.search("Error|Warning", remarks):
            raise SystemExit(f"{score.name}:\n{remarks}")
        room = [f"-osynth.reverb.{setting}={value}" for setting, value in ROOM.items()]
        run("fluidsynth", "-niq", "--chorus=0", "--gain=0.5", *room, "-r", RATE,
            "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi)
        return array("f", raw.read_bytes())


def amplified(samples, decibels):
    gain = 10 ** (decibels / 20)
    return array("f", (sample * gain for sample in samples))


def limited(loop):
    """Limits the second of two passes, so that the limiter ends the loop in the state it began in."""
    passes = run("ffmpeg", *piped_samples(2), "-af", f"alimiter=limit={TUNE_LIMIT}:level=false",
                 "-f", "f32le", "-", stdin=(loop + loop).tobytes()).stdout
    return array("f", passes)[len(loop):]


def render_tune(tune):
    """One pass of the loop, with all that rings on after its last bar folded onto its first."""
    score = SCORES / f"{tune.name}.abc"
    tempo = int(re.search(r"^Q:1/4=(\d+)", score.read_text(), re.MULTILINE)[1])
    length = 2 * round(tune.beats * 60 * RATE / tempo)
    performance = perform(score)
    loop, tail = performance[:length], performance[length:]
    last_beat, after_two_seconds = loop[-length // tune.beats:], tail[2 * 2 * RATE:]
    if not after_two_seconds or max(map(abs, after_two_seconds)) > SILENCE or max(map(abs, last_beat)) < SILENCE:
        raise SystemExit(f"{score.name}: the score is not {tune.beats} beats long")
    for index, sample in enumerate(tail):
        loop[index] += sample
    return limited(amplified(loop, TUNE_LOUDNESS - meter.levels(loop, 2).loudness))


def render_effect(effect):
    """Mono, starting on its first sound so that it answers a touch at once, and fading to nothing."""
    stereo = perform(SCORES / f"{effect.name}.abc")
    mono = [left + right for left, right in zip(stereo[0::2], stereo[1::2])]
    onset = max(map(abs, mono)) / 100
    start = next(index for index, sample in enumerate(mono) if abs(sample) > onset)
    length = round(effect.seconds * RATE)
    faded = [sample * (1 - index / length) ** 2
             for index, sample in enumerate(mono[start:start + length])]
    return amplified(faded, effect.peak - meter.decibels(max(map(abs, faded))))


def encode(name, samples, channels):
    """Writes the Ogg file, and returns its samples as they decode."""
    ogg = OUTPUT / f"{name}.ogg"
    wave = run("ffmpeg", *piped_samples(channels), "-c:a", "pcm_f32le", "-f", "wav", "-",
               stdin=samples.tobytes()).stdout
    # The stream's serial number is random unless it is given.
    run("oggenc", "--quiet", "--ignorelength", "--quality=3", "--serial=1", "--output", ogg, "-", stdin=wave)
    decoded = meter.decode(ogg)
    if len(decoded) != len(samples):
        raise SystemExit(f"{ogg.name}: {len(samples)} samples went in, but {len(decoded)} come out")
    return decoded


def check_levels(name, samples, channels):
    loudness, true_peak = meter.levels(samples, channels)
    print(f"{name:16}{len(samples) / channels / RATE:6.2f} s {loudness:6.1f} LUFS {true_peak:6.1f} dBTP")
    if true_peak >= PEAK_CEILING:
        raise SystemExit(f"{name}: peaks above {PEAK_CEILING} dBTP")


def check_join(name, samples):
    step, nearby = meter.join(samples, 2)
    print(f"{'':18}step across the join {step:.4f}; largest step nearby {nearby:.4f}")
    if step > nearby:
        raise SystemExit(f"{name}: the loop clicks at its join")


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for tune in TUNES:
        decoded = encode(tune.name, render_tune(tune), channels=2)
        check_levels(tune.name, decoded, channels=2)
        check_join(tune.name, decoded)
    for effect in EFFECTS:
        decoded = encode(effect.name, render_effect(effect), channels=1)
        check_levels(effect.name, decoded, channels=1)
    print(f"{sum(ogg.stat().st_size for ogg in OUTPUT.glob('*.ogg')) / 1e6:.2f} MB in all")


if __name__ == "__main__":
    main()
