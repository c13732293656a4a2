"""Measures a MIDI file written by abc2midi, up to its last bar line."""

import struct

META, SET_TEMPO = 0xFF, 0x51
SYSTEM_EXCLUSIVE = (0xF0, 0xF7)
ONE_BYTE_MESSAGES = (0xC0, 0xD0)
DEFAULT_TEMPO = 500_000  # microseconds to a quarter note


def score_seconds(data):
    ticks_per_quarter, = struct.unpack_from(">H", data, 12)
    tempos, end = [], 0
    for track in _tracks(data):
        for tick, tempo in _events(track):
            end = max(end, tick)
            if tempo:
                tempos.append((tick, tempo))
    # abc2midi lets each track run on for a few ticks, less than a thirty-second note.
    end -= end % (ticks_per_quarter // 8)

    changes = [(0, DEFAULT_TEMPO), *sorted(tempos, key=lambda change: change[0])]
    stops = [tick for tick, _ in changes[1:]] + [end]
    microseconds = sum((min(stop, end) - min(start, end)) * tempo
                       for (start, tempo), stop in zip(changes, stops))
    return microseconds / ticks_per_quarter / 1e6


def _tracks(data):
    at = 0
    while at < len(data):
        kind, length = struct.unpack_from(">4sI", data, at)
        at += 8 + length
        if kind == b"MTrk":
            yield data[at - length:at]


def _events(track):
    """Each event's tick, and the tempo it sets or None."""
    at = tick = status = 0
    while at < len(track):
        delay, at = _variable_length(track, at)
        tick += delay
        if track[at] & 0x80:
            status = track[at]
            at += 1
        sets_tempo = status == META and track[at] == SET_TEMPO
        if status == META:
            length, at = _variable_length(track, at + 1)
        elif status in SYSTEM_EXCLUSIVE:
            length, at = _variable_length(track, at)
        else:
            length = 1 if status & 0xF0 in ONE_BYTE_MESSAGES else 2
        yield tick, int.from_bytes(track[at:at + length], "big") if sets_tempo else None
        at += length


def _variable_length(data, at):
    value = 0
    while data[at] & 0x80:
        value = value << 7 | data[at] & 0x7F
        at += 1
    return value << 7 | data[at], at + 1
