#!/usr/bin/env python3
"""Writes the putter roll-distance rows into the source.

Two tables, each 21 slope codes (50, 45, ..., 0, ..., -50 in tenths of a degree) by 21 speed
indexes (0 to 20), distances in metres:

- The roll table of GolfTableMgr fixes three rows (5.0 degrees uphill, level, 5.0 degrees
  downhill) and the last value (speed 20) of every row. Each other row is the level row moved
  toward the 5.0-degree row on its side by the one weight that ends it at its last value:
      row[s] = level[s] + w * (end[s] - level[s]),  w = (last - level[20]) / (end[20] - level[20])
- The second table (GolfUtil's Predicted_PutterDistance) fixes only its level row (and caps,
  which stay in the code). Its other rows are that level row scaled, speed by speed, by the
  roll table's ratio of the same code's row to its level row; speed 0, where the roll table is
  0 throughout, takes the ratio at speed 1.

Values are written to two decimals. Before writing, the script checks that every row rises
with speed, lies between its neighbouring codes at every speed and (roll table) ends at its
last value; the output is then put through clang-format with the repository's style, so a
second run writes the same bytes.

Usage: scripts/make_putter_rows.py
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROLL_OUT = os.path.join(ROOT, "src", "model", "GolfTableMgr_Rows.h")
PREDICTED_OUT = os.path.join(ROOT, "src", "services", "GolfUtil_PutterRows.h")

CODES = list(range(50, -55, -5))  # row order: 50 first, -50 last

ROLL_UP50 = [0, 0.27, 0.89, 1.8, 2.96, 4.31, 5.83, 7.49, 9.26, 11.13, 13.1, 15.14, 17.25, 19.43,
             21.66, 23.94, 26.27, 28.64, 31.05, 33.5, 35.98]
ROLL_LEVEL = [0, 0.79, 1.76, 3.11, 4.75, 6.59, 8.59, 10.73, 12.97, 15.3, 17.7, 20.18, 22.7, 25.28,
              27.9, 30.55, 33.24, 35.97, 38.72, 41.5, 44.31]
ROLL_DOWN50 = [0, 1.5, 3.71, 6.27, 9, 11.85, 14.77, 17.74, 20.76, 23.8, 26.88, 29.97, 33.07, 36.2,
               39.34, 42.5, 45.65, 49, 52, 55, 58]
# Value at speed 20 of each row, by code.
ROLL_LAST = dict(zip(CODES, [35.98, 36.64, 37.34, 38.05, 38.81, 39.6, 40.43, 41.31, 42.25, 43.26,
                             44.31,
                             45.44, 46.55, 47.66, 48, 50.1, 51, 54, 56, 57, 58]))

PREDICTED_LEVEL = [0.25, 0.51, 1.17, 2.33, 4.1, 6.48, 8.62, 10.73, 13.01, 15.47, 17.9, 20.33,
                   22.93, 25.55, 28.31, 31.04, 33.7, 36.55, 39.32, 42.27, 45.02]


def two_decimals(v):
    return float(f"{v:.2f}")


def roll_table():
    table = {}
    for code in CODES:
        if code == 0:
            table[code] = list(ROLL_LEVEL)
            continue
        end = ROLL_UP50 if code > 0 else ROLL_DOWN50
        w = (ROLL_LAST[code] - ROLL_LEVEL[20]) / (end[20] - ROLL_LEVEL[20])
        table[code] = [two_decimals(lv + w * (e - lv)) for lv, e in zip(ROLL_LEVEL, end)]
    return table


def predicted_table(roll):
    table = {}
    for code in CODES:
        table[code] = [
            two_decimals(PREDICTED_LEVEL[s] * roll[code][max(s, 1)] / ROLL_LEVEL[max(s, 1)])
            for s in range(21)
        ]
    table[0] = list(PREDICTED_LEVEL)
    return table


def check(name, table, last=None):
    for code in CODES:
        row = table[code]
        if any(b <= a for a, b in zip(row, row[1:])):
            sys.exit(f"{name}: row {code} does not rise")
        if last is not None and row[20] != last[code]:
            sys.exit(f"{name}: row {code} ends at {row[20]}, not {last[code]}")
    for upper, lower in zip(CODES, CODES[1:]):
        if any(a > b for a, b in zip(table[upper], table[lower])):
            sys.exit(f"{name}: row {upper} lies above row {lower}")


def number(v):
    text = f"{v:.2f}".rstrip("0")
    return (text + "0" if text.endswith(".") else text) + "f"


def rows_text(table):
    """One row in two lines (speeds 0 to 10, 11 to 20) under a comment naming its code."""
    lines = ["    // clang-format off"]
    for code in CODES:
        values = [number(v) for v in table[code]]
        lines.append(f"    // code {code}")
        lines.append("    {{" + ", ".join(values[:11]) + ",")
        lines.append("      " + ", ".join(values[11:]) + "}},")
    lines.append("    // clang-format on")
    return "\n".join(lines)


HEADER = """\
// Written by scripts/make_putter_rows.py, which states the rule for the rows; change the script
// and run it again rather than editing this file.
#pragma once

#include <array>
"""


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    subprocess.run(["clang-format", "-i", "--style=file", path], check=True, cwd=ROOT)


def main():
    roll = roll_table()
    check("roll table", roll, ROLL_LAST)
    predicted = predicted_table(roll)
    check("second roll table", predicted)

    write(ROLL_OUT, HEADER + f"""
namespace _GolfTemp {{

// Roll distance in metres by slope code (row 0 code 50 ... row 10 level ... row 20 code -50)
// and whole launch speed 0 to 20.
inline constexpr std::array<std::array<float, 21>, 21> kPutterRollRows = {{{{
{rows_text(roll)}
}}}};

}}  // namespace _GolfTemp
""")
    write(PREDICTED_OUT, HEADER + f"""
namespace _GolfLib {{

// The second roll table's distances in metres by slope code (row 0 code 50 ... row 10 level
// ... row 20 code -50) and whole launch speed 0 to 20.
inline constexpr std::array<std::array<float, 21>, 21> kPredictedPutterRows = {{{{
{rows_text(predicted)}
}}}};

}}  // namespace _GolfLib
""")


if __name__ == "__main__":
    main()
