"""Places in the text sources, and the mistakes found at them."""

from dataclasses import dataclass
import re


@dataclass(frozen=True)
class Place:
    file: str
    line: int = 1
    column: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}:{self.column}"

    def moved(self, columns, lines=0):
        return Place(self.file, self.line + lines, self.column + columns)


class Mistake(Exception):
    """Something a designer has to mend. Reads like a compiler's error."""

    def __init__(self, place, message):
        super().__init__(f"{place}: {message}")


@dataclass(frozen=True)
class Word:
    text: str
    place: Place

    def one_of(self, choices):
        if self.text not in choices:
            raise Mistake(self.place, f"'{self.text}' is not one of: {', '.join(choices)}")
        return self.text

    def number(self):
        if not self.text.isdecimal():
            raise Mistake(self.place, f"'{self.text}' is not a number")
        return int(self.text)

    def option(self):
        """Splits `name=value`; the value of a bare name is empty."""
        name, _, value = self.text.partition("=")
        return Word(name, self.place), Word(value, self.place.moved(len(name) + 1))


def read_lines(path, comment=";"):
    """The words of every line that is neither blank nor a comment."""
    lines = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = [
            Word(found.group(), Place(str(path), number, found.start() + 1))
            for found in re.finditer(r"\S+", line)
        ]
        if words and not words[0].text.startswith(comment):
            lines.append(words)
    return lines
