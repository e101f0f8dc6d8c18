#pragma once

#include "ktstatehistory.h"

#include <QtGlobal>

namespace KT {

/// Won and neutral entries among the entries start ... end - 1 of a history
/// (the short-term window when last moved), kept up to date as the window
/// slides instead of counted again.
struct KTWindowCounts {
    static constexpr qsizetype bitsKept = 64;
    qsizetype start = 0;
    qsizetype end = 0;
    int wins = 0;
    int neutral = 0;
    // Bit k: whether entry end - 1 - k won (is neutral), for the entries
    // that joined the window since it was last started again.
    quint64 wonBits = 0;
    quint64 neutralBits = 0;

    /// The entry after the window, with these flags, joins it.
    void join(int flags)
    {
        const unsigned won = unsigned(flags) & KTStateEntry::Won;
        const unsigned isNeutral = (flags & KTStateEntry::Neutral) ? 1 : 0;
        wins += int(won);
        neutral += int(isNeutral);
        wonBits = (wonBits << 1) | won;
        neutralBits = (neutralBits << 1) | isNeutral;
    }
    /// The entry `age` entries before the newest one leaves, its flags read from the bits.
    void leaveFromBits(qsizetype age)
    {
        wins -= int((wonBits >> age) & 1);
        neutral -= int((neutralBits >> age) & 1);
    }

    /// A spin's usual step to the window newStart ... newEnd - 1: the newest
    /// entry (with these flags) joins, and the oldest leaves or stays, its flags
    /// still in the bits. False, having changed nothing, for any other step.
    bool slide(qsizetype newStart, qsizetype newEnd, int newestFlags)
    {
        const qsizetype leaving = newStart - start;
        const qsizetype leaverAge = newEnd - 1 - start;
        if (end != newEnd - 1 || newStart > end || leaving < 0 || leaving > 1
            || (leaving == 1 && leaverAge >= bitsKept))
            return false;
        join(newestFlags);
        if (leaving == 1)
            leaveFromBits(leaverAge);
        start = newStart;
        end = newEnd;
        return true;
    }

    /// Moves the counts to the entries newStart ... newEnd - 1 of history, by
    /// any step.
    void moveTo(const KTStateHistory &history, qsizetype newStart, qsizetype newEnd)
    {
        // Worked on a copy: the history's reads cannot then be taken to change it.
        KTWindowCounts window = *this;
        if (newEnd < window.end || newStart < window.start || newStart > window.end)
            window = {newStart, newStart};
        // Entries only ever join at the end and leave at the start. An entry that
        // leaves within 64 of the newest is taken from the window's bits rather than
        // read back from the history, whose older block is out of cache by now.
        for (qsizetype i = window.end; i < newEnd; ++i)
            window.join(history.flagsAt(i));
        for (qsizetype i = window.start; i < newStart; ++i) {
            const qsizetype age = newEnd - 1 - i;
            if (age < bitsKept) {
                window.leaveFromBits(age);
            } else {
                const int flags = history.flagsAt(i);
                window.wins -= (flags & KTStateEntry::Won) ? 1 : 0;
                window.neutral -= (flags & KTStateEntry::Neutral) ? 1 : 0;
            }
        }
        window.start = newStart;
        window.end = newEnd;
        *this = window;
    }

    /// The entry that the next step of a window over a history of `size`
    /// entries takes out and its bits do not hold (-1 when they do), for the
    /// prefetch.
    qsizetype leaverToRead(qsizetype size) const { return size - start >= bitsKept ? start : -1; }
};

} // namespace KT
