"""Measures finished sound files, as a player's decoder will hear them."""

import math
import re
import subprocess
from array import array
from typing import NamedTuple

RATE = 44100


class Levels(NamedTuple):
    loudness: float  # integrated, LUFS
    true_peak: float  # dBTP


class Join(NamedTuple):
    step: float  # from a loop's last sample to its first; full scale is 1
    nearby: float  # the largest step between any other neighbours within 20 ms


def run(*command, stdin=None):
    """Runs a tool, and stops the build with its complaint if it fails."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise SystemExit(f"{command[0]} failed:\n{(result.stdout + result.stderr).decode(errors='replace')}")
    return result


def piped_samples(channels):
    """The options with which ffmpeg reads our samples from its standard input."""
    return "-f", "f32le", "-ar", RATE, "-ac", channels, "-i", "-"


def decibels(amplitude):
    return 20 * math.log10(amplitude)


def decode(ogg):
    """The interleaved samples of an Ogg Vorbis file."""
    pcm = array("h", run("oggdec", "--quiet", "--raw", "--output", "-", ogg).stdout)
    return array("f", (sample / 32768 for sample in pcm))


def levels(samples, channels):
    """EBU R 128 levels. An effect shorter than the meter's 0.4 s window is padded with silence."""
    report = run("ffmpeg", "-nostats", *piped_samples(channels),
                 "-af", "apad=whole_dur=0.5,ebur128=peak=true", "-f", "null", "-",
                 stdin=samples.tobytes()).stderr.decode()
    summary = report[report.rindex("Summary:"):]
    return Levels(*(float(re.search(rf"{label}:\s+(\S+)", summary)[1]) for label in ("I", "Peak")))


def join(samples, channels):
    """How a loop's end meets its start, on the channel with the larger step."""
    reach = RATE // 50
    joins = []
    for channel in range(channels):
        track = samples[channel::channels]
        around = track[-reach:] + track[:reach]
        steps = [abs(after - before) for before, after in zip(around, around[1:])]
        step = steps.pop(reach - 1)
        joins.append(Join(step, max(steps)))
    return max(joins)
