"""Reads manifests: a name and its options on a line, perhaps followed by indented lines."""

import re
from dataclasses import dataclass, field
from pathlib import Path

from errors import error_at

COMMENT = re.compile(r"(^|\s)#.*")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*", re.ASCII)


@dataclass
class Entry:
    path: Path
    line: int
    name: str
    options: dict  # a bare word has the value ""
    body: list = field(default_factory=list)  # (line number, text) of each indented line

    def error(self, message, line=None):
        return error_at(self.path, line or self.line, f"{self.name}: {message}")

    def beside(self, suffix):
        return self.path.with_name(self.name + suffix)

    def integers(self, key, count, default=None):
        if key not in self.options:
            return default
        text = self.options[key]
        if not re.fullmatch(",".join([r"-?\d+"] * count), text):
            raise self.error(f"{key} takes {count} whole number(s), not '{text}'")
        return [int(part) for part in text.split(",")]

    def integer(self, key, default=None):
        return self.integers(key, 1, [default])[0]

    def real(self, key, default):
        try:
            return float(self.options.get(key, default))
        except ValueError:
            raise self.error(f"{key} takes a number, not '{self.options[key]}'") from None

    def choice(self, key, choices):
        """The option's value, which must be one of `choices`; the first is the default."""
        value = self.options.get(key, choices[0])
        if value not in choices:
            raise self.error(f"{key} is one of {', '.join(choices)}, not '{value}'")
        return value

    def numbered(self, record):
        """`record`, with the asset's number if it has one."""
        number = self.integer("number")
        return record if number is None else {**record, "number": number}


def read_manifest(path, known_options, has_bodies=False):
    entries = []
    for line, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = COMMENT.sub("", raw)
        if not text.strip():
            continue
        if not text[0].isspace():
            entries.append(_read_entry(path, line, text, known_options))
        elif entries and has_bodies:
            entries[-1].body.append((line, text.strip()))
        else:
            raise error_at(path, line, "this line may not be indented")
    return entries


def _read_entry(path, line, text, known_options):
    name, *words = text.split()
    entry = Entry(path, line, name, {})
    if not IDENTIFIER.fullmatch(name):
        raise entry.error("a name must be a C++ identifier")
    for word in words:
        key, _, value = word.partition("=")
        if key not in known_options:
            raise entry.error(f"unknown option '{key}' (known: {', '.join(known_options)})")
        if key in entry.options:
            raise entry.error(f"{key} is given twice")
        entry.options[key] = value
    return entry
