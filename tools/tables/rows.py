"""The vocabulary that the generated tables share: item stacks, numbered columns and the hand-written tables."""

import json
from pathlib import Path

ITEM, CARD, EQUIPMENT, RANDOM, GOODS, SOUL = 1, 2, 3, 4, 5, 9
WEAPON, ARMOR, ACCESSORY = 1, 2, 3
GRADES = range(1, 7)
STEPS = range(1, 5)
NOTHING = (0, 0, 0)


def hand_written(name):
    path = Path(__file__).resolve().parents[2] / "assets" / "tables" / f"{name}.json"
    return json.loads(path.read_text(encoding="utf-8"))


TUNING = {row["idx"]: row["value"] for row in hand_written("Define")}


def _stack_of(kind, index):
    return lambda count: (kind, index, count)


rubies, gold, sapphires = _stack_of(GOODS, 1), _stack_of(GOODS, 2), _stack_of(GOODS, 4)
dungeon_keys, treasure_keys = _stack_of(ITEM, 1), _stack_of(ITEM, 3)
stones, tomes, dice = _stack_of(ITEM, 5), _stack_of(ITEM, 6), _stack_of(ITEM, 8)
summon_tickets = _stack_of(ITEM, 12)


def equipment_id(kind, grade, step):
    return kind * 100 + grade * 10 + step


def numbered(columns, entries, count):
    """Spreads entries over columns numbered from 1 to count, such as m_idx1, m_prob1, m_idx2...; the rest are 0."""
    padded = list(entries) + [(0,) * len(columns)] * (count - len(entries))
    return {
        f"{column}{number}": value
        for number, entry in enumerate(padded, 1)
        for column, value in zip(columns, entry, strict=True)
    }


def tidy(value):
    """Rounds to two significant digits, as a designer would write an amount."""
    return round(float(f"{value:.2g}"))
