// montantes.dat: the player's progressions, read, played a few spins, written
// and read back.

#include "fuzzsupport.h"

#include "montantefile.h"
#include "montantes.h"

#include <QBuffer>

using namespace KT;

namespace {

std::optional<MontanteFile::Progressions> readBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return MontanteFile::read(buffer);
}

QList<const MontantePerso *> pointers(const MontanteFile::Progressions &progressions)
{
    QList<const MontantePerso *> list;
    for (const auto &p : progressions)
        list << p.get();
    return list;
}

// Losses and wins in a fixed pattern, on bets of a few sizes: every stake
// asked for is a stake (at least one chip).
void play(MontantePerso &montante)
{
    static constexpr int itemCounts[] = {1, 3, 12, 18, 40};
    for (int spin = 0; spin < 24; ++spin) {
        const int items = itemCounts[spin % 5];
        const int stake = montante.nextStake(items);
        FUZZ_CHECK(stake >= 1, "stake %d at spin %d", stake, spin);
        montante.recordResult(stake, spin % 7 == 6, items);
        for (int part : montante.deficitRecups)
            FUZZ_CHECK(part >= 0, "a recovery part of %d", part);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::application();
    const auto read = readBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!read)
        return 0;
    FUZZ_CHECK(int(read->size()) <= MontanteFile::maxProgressions, "%zu progressions", read->size());
    for (const auto &montante : *read) {
        FUZZ_CHECK(montante->steps.size() <= MontantePerso::maxStepCount, "%lld steps",
                   qlonglong(montante->steps.size()));
        for (int step : montante->steps)
            FUZZ_CHECK(step >= 1 && step <= MontantePerso::maxStep, "a step of %d", step);
    }

    // What was read is written and read back unchanged.
    const QByteArray written = MontanteFile::encode(pointers(*read));
    const auto reread = readBytes(written);
    FUZZ_CHECK(reread && reread->size() == read->size(), "the written file reads back");
    for (size_t i = 0; i < read->size(); ++i)
        FUZZ_CHECK(reread->at(i)->parameters() == read->at(i)->parameters(), "progression %zu reads back the same", i);
    FUZZ_CHECK(MontanteFile::encode(pointers(*reread)) == written, "written twice the same");

    for (const auto &montante : *read)
        play(*montante);
    return 0;
}
