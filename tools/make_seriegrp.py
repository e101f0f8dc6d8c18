#!/usr/bin/env python3
"""Builds the recorded sequences read by the "GP" methods:

    tools/make_seriegrp.py data

writes data/seriegrp.txt: 18,000 lines, each one recorded sequence of 5 to 9
numbers (0 to 36) separated by single blanks.

Each line models a short session on one wheel where the ball tends to travel
a steady distance: the session draws a travel of 0 to 36 pockets and a first
pocket; every next number lies that travel further clockwise, give or take up
to three pockets (the sum of two draws of 0 to 3, less 3), except that one
spin in four lands on a pocket drawn afresh. So the numbers that followed a
given pair in the file cluster where that pair's travel leads.

All draws come from a xorshift32 generator (shifts 13, 17, 5) seeded with
0x47500001, taken modulo the size of the range: the file depends on nothing
else, so running the tool again gives the same bytes.
"""
import os
import sys

LINES = 18000
SEED = 0x47500001

WHEEL = [0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10,
         5, 24, 16, 33, 1, 20, 14, 31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26]


def xorshift32(seed):
    state = seed & 0xFFFFFFFF or 1
    while True:
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        yield state


def session(random):
    length = 5 + next(random) % 5
    travel = next(random) % 37
    position = next(random) % 37
    numbers = [WHEEL[position]]
    for _ in range(length - 1):
        if next(random) % 4 == 0:
            position = next(random) % 37
        else:
            spread = next(random) % 4 + next(random) % 4 - 3
            position = (position + travel + spread) % 37
        numbers.append(WHEEL[position])
    return numbers


def build():
    random = xorshift32(SEED)
    return "".join(" ".join(map(str, session(random))) + "\n" for _ in range(LINES))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(os.path.join(sys.argv[1], "seriegrp.txt"), "w", encoding="ascii", newline="\n") as f:
        f.write(build())
