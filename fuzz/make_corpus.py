#!/usr/bin/env python3
"""Writes the fuzz target's seed inputs into fuzz/corpus/.

The target reads its choices from the input bytes, so any bytes make a session; these seeds are
pseudo-random bytes of a few lengths (a fixed seed each, so that the files never change), from a
short session on a small form to long ones that leave room for nesting, queued events and many
steps. Run it again only to change the seeds.
"""

import pathlib
import random

SEEDS = {
    "short": (1, 64),
    "small-form": (2, 256),
    "medium": (3, 1024),
    "long": (4, 4096),
    "many-steps": (5, 8192),
    "empty-form": (6, 2048),
}


def main() -> None:
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, (seed, length) in SEEDS.items():
        rng = random.Random(seed)
        data = bytearray(rng.getrandbits(8) for _ in range(length))
        if name == "empty-form":
            # The target takes its choices from the end of the input, and a zero is the first
            # choice of each: a form without controls, then random steps on it.
            data[-16:] = bytes(16)
        (corpus / name).write_bytes(bytes(data))


if __name__ == "__main__":
    main()
