"""Effects: layers synthesised by sox are mixed, levelled and written as mono WAV."""

import math
import tempfile
import wave
from array import array
from functools import partial
from itertools import accumulate, zip_longest

from cache import Job, new_file, tool_files
from errors import run_tool

OPTIONS = ("number", "loop", "level")
GROUP = 0
RATE = 44100
LONGEST_SECONDS = 60  # also stops a `synth` that was given no length
LOUDNESS_DB = -18  # of an effect's loudest tenth of a second, as heard
CEILING_DB = -2
LOUDNESS_WINDOW = RATE // 10
SILENCE = 1e-5
FADE_IN = RATE // 2000
FADE_OUT = RATE // 200
SEAM_LENGTHS = range(RATE // 100, RATE // 30)
SEAM_PROBE = 128
# The ear makes less of deep bass and more of the presence band than their power says: a rumble
# and a whistle of one power are not equally loud. Loudness meters weigh sound so before they sum.
HEARING = ("highpass", "-2", 38, "0.5q", "treble", 4, 1682, "0.707q")


def job(entry):
    return Job(partial(_render, entry), tool_files("sounds"),
               (entry.name, entry.options, [chain for _, chain in entry.body]))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def _render(entry, folder):
    if not entry.body:
        raise entry.error("needs at least one indented sox effect chain")
    layers = [_synthesise(entry, line, chain) for line, chain in entry.body]
    samples = [sum(moment) for moment in zip_longest(*layers, fillvalue=0.0)]
    samples = _join_ends(entry, samples) if "loop" in entry.options else _fade_ends(samples)
    file = f"sounds/{entry.name}.wav"
    _write_wav(new_file(folder, file), _level(entry, samples))
    return entry.numbered(
        {"file": file, "seconds": len(samples) / RATE, "group": GROUP, "streamed": False})


def _synthesise(entry, line, chain):
    # -R gives the same noise every time. The high-pass takes out the offset of a lopsided wave.
    command = ["sox", "-R", "-V1", "-r", RATE, "-c", 1, "-n", "-t", "f32", "-c", 1, "-r", RATE, "-",
               *chain.split(), "vol", 0.4, "highpass", -1, 15, "trim", 0, LONGEST_SECONDS]
    samples = array("f", run_tool(command, partial(entry.error, line=line)).stdout)
    if len(samples) >= LONGEST_SECONDS * RATE:
        raise entry.error(f"this layer does not end within {LONGEST_SECONDS} seconds", line)
    if max(map(abs, samples), default=0) < SILENCE:
        raise entry.error("this layer is silent", line)
    return samples


def _fade_ends(samples):
    last = len(samples) - 1
    return [sample * min(1, i / FADE_IN, (last - i) / FADE_OUT) for i, sample in enumerate(samples)]


def _join_ends(entry, samples):
    """Fades the end into the start, at the overlap where the two are most in phase."""
    if len(samples) < 2 * SEAM_LENGTHS.stop:
        raise entry.error("is too short to loop")

    def mismatch(overlap):
        return sum((samples[i] - samples[i - overlap]) ** 2 for i in range(SEAM_PROBE))

    overlap = min(SEAM_LENGTHS, key=mismatch)
    seam = [(samples[i] * i + samples[i - overlap] * (overlap - i)) / overlap
            for i in range(overlap)]
    return seam + samples[overlap:-overlap]


def heard(samples, fail):
    """The samples weighed by pitch as the ear weighs them."""
    with tempfile.NamedTemporaryFile(suffix=".f32") as raw:
        raw.write(array("f", samples).tobytes())
        raw.flush()
        command = ["sox", "-V1", "-r", RATE, "-c", 1, "-t", "f32", raw.name,
                   "-t", "f32", "-", *HEARING]
        return array("f", run_tool(command, fail).stdout)


def loudness(samples):
    """The root mean square of the loudest window. A click counts as quiet, as it does by ear."""
    energy = [0.0] * LOUDNESS_WINDOW + list(accumulate(sample * sample for sample in samples))
    loudest = max(end - start for start, end in zip(energy, energy[LOUDNESS_WINDOW:]))
    return math.sqrt(loudest / LOUDNESS_WINDOW)


def _level(entry, samples):
    peak = max(map(abs, samples))
    if peak < SILENCE:
        raise entry.error("is silent")
    heard_loudness = loudness(heard(samples, entry.error))
    wanted = amplitude(LOUDNESS_DB + entry.real("level", 0)) / heard_loudness
    gain = min(wanted, amplitude(CEILING_DB) / peak)
    return [sample * gain for sample in samples]


def _write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array("h", (round(sample * 32767) for sample in samples)).tobytes())
