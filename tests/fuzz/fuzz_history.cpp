// Histories: a history file as the command-line tool reads it and the same
// text pasted into the program, for both games.

#include "fuzzsupport.h"

#include "history.h"
#include "ktplayedtext.h"
#include "uiplayedtext.h"

#include <QFile>

#include <algorithm>

using namespace KT;

namespace {

// Characters a line of results may hold besides its results.
bool isLayout(QChar c)
{
    return c == u' ' || c == u'\t' || c == u',' || c == u';';
}

void checkGame(const QByteArray &bytes, bool baccarat)
{
    const int top = baccarat ? 2 : 36;
    const Cli::History history = Cli::parseHistory(bytes, baccarat);
    for (int value : history.results)
        FUZZ_CHECK(value >= 0 && value <= top, "a result of %d", value);

    // Each line is read on its own: all its pieces are results and all are
    // taken, or it gives nothing and counts once.
    const QString text = QString::fromUtf8(bytes);
    KTPlayedText byLine;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QStringView line = QStringView(text).sliced(start, i - start);
        start = i + 1;
        const KTPlayedText read = KTPlayedText::parse(line, baccarat);
        FUZZ_CHECK(read.skipped <= 1, "one line counted %d times", read.skipped);
        FUZZ_CHECK(read.results.isEmpty() || read.skipped == 0, "a line both taken and skipped");
        const bool clean = std::all_of(line.begin(), line.end(), [baccarat](QChar c) {
            return isLayout(c) || (baccarat ? (c == u'P' || c == u'B' || c == u'T') : (c >= u'0' && c <= u'9'));
        });
        FUZZ_CHECK(clean || read.results.isEmpty(), "results taken from a line with other characters");
        byLine.results += read.results;
        byLine.skipped += read.skipped;
    }
    FUZZ_CHECK(byLine.results == history.results && byLine.skipped == history.skipped,
               "the whole text and its lines one by one disagree");

    // The file gives what the text gives.
    const QString path = FuzzSupport::workFile(QStringLiteral("history.txt"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "write");
    file.close();
    Cli::History fromFile;
    QString error;
    FUZZ_CHECK(Cli::readHistory(path, baccarat, &fromFile, &error), "a file that exists is read");
    FUZZ_CHECK(fromFile.results == history.results && fromFile.skipped == history.skipped, "file and text agree");

    // Pasted (or read by the program as text, a leading byte order mark dropped
    // by the decoding), the same text gives the same results.
    const QList<int> fromPaste = UIPlayedText::parse(text, baccarat);
    FUZZ_CHECK(fromPaste == history.results, "pasted %lld results, read %lld from the file",
               qlonglong(fromPaste.size()), qlonglong(history.results.size()));

    // Copied out and pasted back: the same game, nothing skipped.
    const KTPlayedText copied = KTPlayedText::parse(UIPlayedText::format(fromPaste, baccarat), baccarat);
    FUZZ_CHECK(copied.results == fromPaste && copied.skipped == 0, "copy, paste");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::application();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkGame(bytes, false);
    checkGame(bytes, true);
    return 0;
}
