// Histories: a history file as the command-line tool reads it and the same
// text pasted into the program, for both games.

#include "fuzzsupport.h"

#include "history.h"
#include "uiplayedtext.h"

#include <QFile>

using namespace KT;

namespace {

void checkGame(const QByteArray &bytes, bool baccarat)
{
    const int top = baccarat ? 2 : 36;
    const Cli::History history = Cli::parseHistory(bytes, baccarat);
    for (int value : history.results)
        FUZZ_CHECK(value >= 0 && value <= top, "a result of %d", value);
    FUZZ_CHECK(history.results.size() + history.skipped <= bytes.count('\n') + bytes.count('\r') + 1,
               "more results and skipped lines than lines");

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
    const QList<int> fromPaste = UIPlayedText::parse(QString::fromUtf8(bytes), baccarat);
    FUZZ_CHECK(fromPaste == history.results, "pasted %lld results, read %lld from the file",
               qlonglong(fromPaste.size()), qlonglong(history.results.size()));

    // Copied out and pasted back: the same game.
    FUZZ_CHECK(UIPlayedText::parse(UIPlayedText::format(fromPaste, baccarat), baccarat) == fromPaste, "copy, paste");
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
