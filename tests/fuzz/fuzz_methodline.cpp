// Method lines and methods files: the text of a player's methods file, read
// line by line and then into an engine, saved and read back.

#include "fuzzsupport.h"

#include "ktbetitem.h"
#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktuserfiles.h"
#include "methodline.h"

#include <QFile>
#include <QSet>
#include <QRegularExpression>

using namespace KT;

namespace {

// What a piece of a line must be to count as a number, said another way than
// the reader says it: blanks, an optional sign, ASCII digits, blanks.
std::optional<int> expectedNumber(QStringView piece)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?[0-9]+)\\s*$"));
    const QRegularExpressionMatch match = whole.match(piece.toString());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    if (!ok || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

struct UserMethod {
    QString name;
    QList<int> numbers;
    friend bool operator==(const UserMethod &, const UserMethod &) = default;
};

QList<UserMethod> userMethods(const KTEngine &engine)
{
    QList<UserMethod> methods;
    engine.forEachState([&methods](KTMethodState &state) {
        const KTMethod *method = state.method();
        if (!method->isUserMethod())
            return;
        for (KTBetItemID item : method->items())
            FUZZ_CHECK(findBetItem(item).type == KTMethodType::plein, "item %d is not a number", int(item));
        QList<int> numbers;
        for (KTBetItemID item : method->items())
            numbers << int(item);
        for (qsizetype i = 0; i < numbers.size(); ++i)
            FUZZ_CHECK(numbers.indexOf(numbers[i]) == i, "number %d repeated", numbers[i]);
        methods.append({method->name(), numbers});
    });
    return methods;
}

void checkLines(const QString &text)
{
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const std::optional<KTMethodLine> parsed = KTMethodLine::parse(line);
        const QList<QStringView> parts = line.split(u':');
        FUZZ_CHECK(parsed.has_value() == (parts.size() == 2), "a line with one colon is a method line");
        if (!parsed)
            continue;
        QList<int> expected;
        QStringList junk;
        for (QStringView piece : parts[1].split(u',')) {
            if (const std::optional<int> n = expectedNumber(piece))
                expected << *n;
            else if (!piece.trimmed().isEmpty())
                junk << piece.trimmed().toString();
        }
        FUZZ_CHECK(parsed->values == expected, "the numbers of a line are its whole-number pieces");
        FUZZ_CHECK(parsed->junk == junk, "the other pieces that are not blank are set apart");
        FUZZ_CHECK(parsed->name == parts[0].trimmed().toString(), "the name is the trimmed text before the colon");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::application();
    static KTEngine *engine = new KTEngine;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLines(QString::fromUtf8(bytes));

    const QString in = FuzzSupport::workFile(QStringLiteral("methods-in.txt"));
    const QString out = FuzzSupport::workFile(QStringLiteral("methods-out.txt"));
    QFile file(in);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "write");
    file.close();
    KTUserMethodsReport report;
    const bool read = KTUserFiles::loadMethods(*engine, in, true, true, &report);
    FUZZ_CHECK(read == report.ok(), "a file is read unless it is refused whole");
    if (!read) {
        FUZZ_CHECK(report.fileProblem == KTFileProblem::notText || report.fileProblem == KTFileProblem::tooLarge,
                   "a file that exists is read, or refused for what it holds");
        return 0;
    }
    const QList<UserMethod> loaded = userMethods(*engine);
    // One rule for every name: none empty, none sharing its settings with another.
    QSet<QString> keys;
    engine->forEachState([&keys](KTMethodState &state) {
        const KTMethod *method = state.method();
        if (!method->isUserMethod())
            return;
        FUZZ_CHECK(!method->name().trimmed().isEmpty(), "a method without a name");
        FUZZ_CHECK(!method->items().isEmpty(), "a method without numbers");
        FUZZ_CHECK(!keys.contains(method->key()), "two methods share a settings key");
        keys.insert(method->key());
    });
    FUZZ_CHECK(qsizetype(report.added.size()) == loaded.size(), "the report names every method added");

    // A second read of the same file without clearing replaces, and never removes
    // a method the file does not name.
    FUZZ_CHECK(KTUserFiles::loadMethods(*engine, in, false, true, &report), "read again");
    FUZZ_CHECK(userMethods(*engine).size() == loaded.size(), "a read again keeps as many methods");

    // Saved and read back: the same methods in the same order.
    FUZZ_CHECK(KTUserFiles::saveMethods(*engine, out), "saved");
    FUZZ_CHECK(KTUserFiles::loadMethods(*engine, out, true, true), "read back");
    const QList<UserMethod> reread = userMethods(*engine);
    FUZZ_CHECK(reread == loaded, "%lld methods saved, %lld read back the same", qlonglong(loaded.size()),
               qlonglong(reread.size()));
    return 0;
}
