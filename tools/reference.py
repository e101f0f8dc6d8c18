#!/usr/bin/env python3
"""Reference outputs of tavrino-cli: the signature that holds the engine's
behaviour still while its code is rearranged.

    tools/reference.py histories            write the generated histories of tests/reference/
    tools/reference.py update [--cli PATH]  replay every case and write tests/reference/signatures.txt
    tools/reference.py save DIR [--cli PATH]  write each case's output to DIR, to compare two builds

The cases are the lines of tests/reference/cases.txt: a name, then the
arguments of "tavrino-cli replay", quoted like a shell command line; paths are
relative to the repository. Every case also gets "--trace -", so that the
settlement of each spin is part of the output. The test suite (tst_reference)
replays the same cases and compares the SHA-256 of standard output and of
standard error with the signatures. Nothing regenerates the signatures on its
own: run "update" only when a change of the output is meant, and say why in
the commit.

The generated histories come from the splitmix64 generator of
make_sample_history.py, so they are the same bytes everywhere.
"""
import hashlib
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REFERENCE = os.path.join(ROOT, "tests", "reference")
DEFAULT_CLI = os.path.join(ROOT, "build", "cli", "tavrino-cli")

sys.path.insert(0, os.path.join(ROOT, "tools"))
from make_sample_history import below, splitmix64  # noqa: E402

# name, seed, spins: fair single-zero wheels.
HISTORIES = [
    ("roulette-a.txt", 101, 600),
    ("roulette-b.txt", 202, 600),
]


def write_histories():
    for name, seed, spins in HISTORIES:
        random = splitmix64(seed)
        lines = [str(below(random, 37)) for _ in range(spins)]
        with open(os.path.join(REFERENCE, name), "w", newline="\n") as out:
            out.write("\n".join(lines) + "\n")


def cases():
    with open(os.path.join(REFERENCE, "cases.txt"), encoding="utf-8") as source:
        for line in source:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, arguments = line.partition(" ")
            yield name, shlex.split(arguments)


def run(cli, arguments):
    done = subprocess.run([cli, "replay", *arguments, "--trace", "-"], cwd=ROOT, capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit("tavrino-cli failed (%d): %s" % (done.returncode, done.stderr.decode(errors="replace")))
    return done.stdout, done.stderr


def main(argv):
    if not argv:
        sys.exit(__doc__)
    command, rest = argv[0], argv[1:]
    cli = DEFAULT_CLI
    if "--cli" in rest:
        index = rest.index("--cli")
        cli = rest[index + 1]
        del rest[index : index + 2]
    if command == "histories":
        write_histories()
    elif command == "update":
        lines = []
        for name, arguments in cases():
            out, err = run(cli, arguments)
            lines.append("%s %s %s" % (name, hashlib.sha256(out).hexdigest(), hashlib.sha256(err).hexdigest()))
        with open(os.path.join(REFERENCE, "signatures.txt"), "w", newline="\n") as signatures:
            signatures.write("\n".join(lines) + "\n")
    elif command == "save" and len(rest) == 1:
        os.makedirs(rest[0], exist_ok=True)
        for name, arguments in cases():
            out, err = run(cli, arguments)
            with open(os.path.join(rest[0], name + ".out"), "wb") as f:
                f.write(out)
            with open(os.path.join(rest[0], name + ".err"), "wb") as f:
                f.write(err)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
