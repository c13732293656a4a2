"""Songs: an ABC score is played by fluidsynth, cut so that it loops, levelled and made Ogg."""

import re
import tempfile
from functools import partial
from pathlib import Path

from cache import Job, new_file, tool_files
from errors import error_at, run_tool
from midi import score_seconds
from sounds import HEARING, RATE

OPTIONS = ("number", "once", "level")
GROUP = 1
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# Over the whole song, as heard. A song's loud passages then stay under an ordinary effect's
# loudest tenth of a second.
LOUDNESS_DB = -28
CEILING_DB = -4  # leaves room for the overshoot of lossy coding
SILENCE_DB = -90
# Some of the soundfont's stereo instruments have left and right out of phase: on one speaker,
# or on two near each other, they all but vanish. A song that loses more than this in mono is wrong.
MONO_LOSS_DB = 3
OGG_QUALITY = 4
# abc2midi only warns of short bars and uneven voices, but either puts a loop out of time.
SCORE_MISTAKE = re.compile(
    r"^(?:Error in line-char (\d+)-\d+ : (.*)"
    r"|Warning in line-char (\d+)-\d+ : (.*(?:Bar \d+ has|quarter notes long).*))", re.MULTILINE)


def job(entry):
    score = entry.beside(".abc")
    if not score.is_file():
        raise entry.error(f"needs the score {score.name}")
    return Job(partial(_render, entry), [score, *tool_files("songs", "midi")], entry.options)


def _render(entry, folder):
    file = f"music/{entry.name}.ogg"
    with tempfile.TemporaryDirectory() as scratch:
        midi, played, cut = (Path(scratch, name) for name in ("s.mid", "played.wav", "cut.wav"))
        _compile_score(entry, midi)
        run_tool(["fluidsynth", "-niq", "-g", 0.2, "-r", RATE, "-O", "float", "-T", "wav",
                  "-F", played, SOUNDFONT, midi], entry.error)
        if "once" in entry.options:
            _sox(entry, played, cut, "reverse", "silence", 1, "1s", "-75d", "reverse")
        else:
            _fold_tail(entry, played, cut, round(score_seconds(midi.read_bytes()) * RATE))
        _sox(entry, cut, "-C", OGG_QUALITY, new_file(folder, file), "gain", _gain_db(entry, cut))
        seconds = int(run_tool(["soxi", "-s", cut], entry.error).stdout) / RATE
    return entry.numbered({"file": file, "seconds": seconds, "group": GROUP, "streamed": True})


def _sox(entry, *arguments):
    return run_tool(["sox", "-R", "-V1", *arguments], entry.error)


def _compile_score(entry, midi):
    score = entry.beside(".abc")
    said = run_tool(["abc2midi", score, "-o", midi], entry.error).stdout.decode(errors="replace")
    if mistake := SCORE_MISTAKE.search(said):
        raise error_at(score, mistake[1] or mistake[3], mistake[2] or mistake[4])
    if not midi.is_file():
        raise error_at(score, 1, f"no tune found: {said.strip()}")


def _fold_tail(entry, played, looped, length):
    """What still rings after the last bar is laid over the first, where a loop would have it."""
    body, tail = played.with_name("body.wav"), played.with_name("tail.wav")
    _sox(entry, played, body, "pad", 0, f"{length}s", "trim", 0, f"{length}s")
    _sox(entry, played, tail, "pad", 0, f"{length}s", "trim", f"{length}s", f"{length}s")
    _sox(entry, "-m", "-v", 1, body, "-v", 1, tail, looped)


def _gain_db(entry, wav):
    rms, peak = _level_db(entry, wav, "RMS", *HEARING), _level_db(entry, wav, "Pk")
    if rms < SILENCE_DB:
        raise entry.error("is silent")
    if rms - _level_db(entry, wav, "RMS", *HEARING, "remix", "1v0.5,2v0.5") > MONO_LOSS_DB:
        raise entry.error("cancels itself out in mono: an instrument's two sides are out of phase")
    return round(min(LOUDNESS_DB + entry.real("level", 0) - rms, CEILING_DB - peak), 2)


def _level_db(entry, wav, kind, *effects):
    """The "RMS" or "Pk" level of all channels together, after `effects`."""
    stats = _sox(entry, wav, "-n", *effects, "stats").stderr.decode()
    if found := re.search(rf"^{kind} lev dB\s+(\S+)", stats, re.MULTILINE):
        return float(found[1])
    raise entry.error("is silent")
