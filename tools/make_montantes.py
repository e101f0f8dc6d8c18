#!/usr/bin/env python3
"""Builds the built-in progressions file (version 1 of the montantes.dat layout)
from its readable description.

    tools/make_montantes.py data/montantes.txt data/montantes.dat

Layout: a length byte 13 and the tag "[Montante 01]", the count, then for each
progression: the step count and the steps, the step change after a win and
after a loss, the name (length in 7-bit groups, then its bytes), the recovery
switch (one byte), the number of parts and the rounds. Integers are 32-bit
little-endian. The output depends on the description only.
"""
import re
import struct
import sys

LINE = re.compile(r'^"(?P<name>[^"]*)"\s*\|(?P<rest>.*)$')


def length_7bit(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out)


def parse(path):
    progressions = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = LINE.match(line)
            if not m:
                sys.exit(f"{path}:{number}: expected \"name\" | steps | win | loss | on/off | parts | rounds")
            fields = [x.strip() for x in m.group("rest").split("|")]
            if len(fields) != 6 or fields[3] not in ("on", "off"):
                sys.exit(f"{path}:{number}: expected six fields after the name")
            steps = [int(x) for x in fields[0].split(",")]
            progressions.append((m.group("name"), steps, int(fields[1]), int(fields[2]),
                                 fields[3] == "on", int(fields[4]), int(fields[5])))
    return progressions


def encode(progressions):
    out = bytearray([13]) + b"[Montante 01]" + struct.pack("<i", len(progressions))
    for name, steps, win, loss, recovery, parts, rounds in progressions:
        out += struct.pack("<i", len(steps)) + b"".join(struct.pack("<i", s) for s in steps)
        out += struct.pack("<ii", win, loss)
        encoded = name.encode("utf-8")
        out += length_7bit(len(encoded)) + encoded
        out += bytes([1 if recovery else 0]) + struct.pack("<ii", parts, rounds)
    return bytes(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as f:
        f.write(encode(parse(sys.argv[1])))
