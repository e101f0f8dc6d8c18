#pragma once

#include <QtGlobal>

#include <vector>

namespace KT {

/// A list of bits, pushed and popped at the back. The word being filled is
/// kept in the list itself and only full words go to the heap: its owner's
/// per-spin push then writes a line the owner already has at hand, not a
/// block of its own that would be one more line to wait for.
struct KTBitList {
    std::vector<quint64> words; // the full words, size / 64 of them
    quint64 last = 0;           // the bits after them, size % 64 of them
    qsizetype size = 0;

    bool empty() const { return size == 0; }
    bool back() const
    {
        const qsizetype bit = (size - 1) & 63;
        return (((size & 63) != 0 ? last : words.back()) >> bit) & 1;
    }
    void push_back(bool bit)
    {
        last |= quint64(bit) << (size & 63);
        if ((++size & 63) == 0) {
            words.push_back(last);
            last = 0;
        }
    }
    void pop_back()
    {
        if ((size & 63) == 0) {
            last = words.back();
            words.pop_back();
        }
        --size;
        last &= ~(quint64(1) << (size & 63));
    }
    void clear()
    {
        words.clear();
        last = 0;
        size = 0;
    }
};

} // namespace KT
