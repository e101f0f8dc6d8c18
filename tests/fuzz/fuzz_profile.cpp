// Visibility profiles: a profile file decoded, encoded and decoded again.

#include "fuzzsupport.h"

#include "ktprofile.h"

using namespace KT;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    KTProfile::Problem problem;
    const auto entries = KTProfile::decode(bytes, &problem);
    FUZZ_CHECK(entries.has_value() == !problem.damaged(), "a refusal says why, an acceptance says nothing");
    if (!entries)
        return 0;
    // Every entry takes at least two bytes (a length and the flag) after the count.
    FUZZ_CHECK(4 + 2 * entries->size() <= bytes.size(), "%lld entries from %lld bytes", qlonglong(entries->size()),
               qlonglong(bytes.size()));
    const QByteArray encoded = KTProfile::encode(*entries);
    const auto again = KTProfile::decode(encoded);
    FUZZ_CHECK(again && *again == *entries, "a profile reads back the same");
    FUZZ_CHECK(KTProfile::encode(*again) == encoded, "encoded twice the same");
    return 0;
}
