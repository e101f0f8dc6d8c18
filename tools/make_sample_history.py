#!/usr/bin/env python3
"""Builds the two sample histories that tavrino-cli replays out of the box:

    tools/make_sample_history.py data

writes data/sample-roulette.txt and data/sample-baccarat.txt, one result per
line, in the format that "tavrino-cli replay" reads. Both are generated, not
recorded: they come from a splitmix64 generator written out below, so running
the tool again gives the same bytes, on any machine and Python version.

- sample-roulette.txt: 2,000 spins of a fair single-zero wheel, each pocket
  0-36 drawn uniformly (rejection sampling, no modulo bias); seed 20240611.
- sample-baccarat.txt: every hand of 5 shoes of 8 decks, dealt by the usual
  drawing rules (below); "P" player, "B" banker, "T" tie; seed 20240612. Each
  shoe is shuffled with Fisher-Yates; hands are dealt while at least 16 cards
  are left at the start of a hand, then the shoe is replaced.
"""
import os
import sys

MASK64 = (1 << 64) - 1

ROULETTE_SEED = 20240611
ROULETTE_SPINS = 2000
BACCARAT_SEED = 20240612
BACCARAT_SHOES = 5
DECKS = 8
CUT_CARD = 16  # cards left behind in each shoe


def splitmix64(seed):
    state = seed & MASK64
    while True:
        state = (state + 0x9E3779B97F4A7C15) & MASK64
        z = state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        yield z ^ (z >> 31)


def below(random, n):
    """A uniform integer 0 <= k < n: draws past the last whole multiple of n are redrawn."""
    limit = (1 << 64) - (1 << 64) % n
    while True:
        x = next(random)
        if x < limit:
            return x % n


def roulette():
    random = splitmix64(ROULETTE_SEED)
    return [str(below(random, 37)) for _ in range(ROULETTE_SPINS)]


def shoe(random):
    # Card points: ace 1, two to nine their face value, tens and faces 0.
    cards = [min(rank, 10) % 10 for rank in range(1, 14)] * 4 * DECKS
    for i in range(len(cards) - 1, 0, -1):
        j = below(random, i + 1)
        cards[i], cards[j] = cards[j], cards[i]
    return cards


def banker_draws(banker, player_third):
    """Whether the banker draws a third card, knowing the player's third card (None: the player stood)."""
    if player_third is None:
        return banker <= 5
    if banker <= 2:
        return True
    if banker == 3:
        return player_third != 8
    if banker == 4:
        return 2 <= player_third <= 7
    if banker == 5:
        return 4 <= player_third <= 7
    if banker == 6:
        return player_third in (6, 7)
    return False


def hand(cards):
    """Deals one hand from the top of the shoe (the list is consumed); returns P, B or T."""
    p1, b1, p2, b2 = cards.pop(), cards.pop(), cards.pop(), cards.pop()
    player = (p1 + p2) % 10
    banker = (b1 + b2) % 10
    if player < 8 and banker < 8:  # no natural
        player_third = None
        if player <= 5:
            player_third = cards.pop()
            player = (player + player_third) % 10
        if banker_draws(banker, player_third):
            banker = (banker + cards.pop()) % 10
    if player > banker:
        return "P"
    if banker > player:
        return "B"
    return "T"


def baccarat():
    random = splitmix64(BACCARAT_SEED)
    results = []
    for _ in range(BACCARAT_SHOES):
        cards = shoe(random)
        while len(cards) >= CUT_CARD:
            results.append(hand(cards))
    return results


def write(path, lines):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("".join(line + "\n" for line in lines))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tools/make_sample_history.py DATA_DIR")
    directory = sys.argv[1]
    write(os.path.join(directory, "sample-roulette.txt"), roulette())
    write(os.path.join(directory, "sample-baccarat.txt"), baccarat())


if __name__ == "__main__":
    main()
