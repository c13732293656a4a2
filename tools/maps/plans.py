"""The syntax shared by room plans and legends: settings, legend lines and the two layers."""

from dataclasses import dataclass, field

from grid import COLUMNS, LAYERS, ROWS
from source import Mistake, Word, read_lines

EMPTY = "."


@dataclass
class Sheet:
    """One file. `settings` and `legend` map a name or symbol to the words of its line."""

    settings: dict = field(default_factory=dict)
    legend: dict = field(default_factory=dict)
    layers: dict = field(default_factory=dict)

    def values(self, name, count=None):
        """The words after a setting's name; none when the file does not set it."""
        if name not in self.settings:
            return []
        first, *values = self.settings[name]
        if not values or count not in (None, len(values)):
            raise Mistake(first.place, f"'{name}' takes {count or 'at least 1'} value(s)")
        return values


def _read_layers(heading, rows):
    if len(rows) != ROWS:
        raise Mistake(heading.place, f"a plan has {ROWS} rows, not {len(rows)}")
    layers = {layer: {} for layer in LAYERS}
    for j, row in enumerate(rows):
        if len(row) > len(LAYERS):
            raise Mistake(row[len(LAYERS)].place, f"a plan has {len(LAYERS)} layers")
        for layer, word in zip(LAYERS, row):
            if len(word.text) != COLUMNS:
                raise Mistake(word.place, f"a row has {COLUMNS} cells, not {len(word.text)}")
            for i, symbol in enumerate(word.text):
                layers[layer][i, j] = Word(symbol, word.place.moved(i))
    return layers


def _add_once(table, key, words):
    if key.text in table:
        raise Mistake(key.place, f"'{key.text}' is given twice")
    table[key.text] = words


def read_sheet(path, setting_names):
    """Reads a file that may hold those settings; "plan" among them allows the layers."""
    sheet = Sheet()
    lines = read_lines(path) if path.exists() else []
    for number, (first, *rest) in enumerate(lines):
        if rest and rest[0].text == "=":
            if len(first.text) != 1 or first.text == EMPTY or len(rest) < 2:
                raise Mistake(first.place, "a legend line reads: SYMBOL = NAME [OPTION ...]")
            _add_once(sheet.legend, first, rest[1:])
        elif first.one_of(setting_names) == "plan":
            sheet.layers = _read_layers(first, lines[number + 1 :])
            break
        else:
            _add_once(sheet.settings, first, [first, *rest])
    return sheet
