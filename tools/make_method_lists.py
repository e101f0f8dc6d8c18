#!/usr/bin/env python3
"""Builds the three built-in number lists that feed the automatic methods
"AUTO 13", "AUTO 18" and "AUTO 24":

    tools/make_method_lists.py data

writes data/method13.txt, data/method18.txt and data/method24.txt, 1000 lines
each in the method-line format ("13.1:0,3,5,..."). Line k of methodN.txt holds
N distinct numbers from 0 to 36 in ascending order, drawn with a xorshift32
generator seeded with N * 1000003: the files depend on nothing else, so running
the tool again gives the same bytes.
"""
import os
import sys

LINES = 1000


def xorshift32(seed):
    state = seed & 0xFFFFFFFF or 1
    while True:
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        yield state


def numbers(size, random):
    # Partial Fisher-Yates over the 37 pockets.
    pockets = list(range(37))
    for i in range(size):
        j = i + next(random) % (37 - i)
        pockets[i], pockets[j] = pockets[j], pockets[i]
    return sorted(pockets[:size])


def build(size):
    random = xorshift32(size * 1000003)
    return "".join(f"{size}.{k}:{','.join(map(str, numbers(size, random)))}\n" for k in range(1, LINES + 1))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for size in (13, 18, 24):
        with open(os.path.join(sys.argv[1], f"method{size}.txt"), "w", encoding="ascii", newline="\n") as f:
            f.write(build(size))
