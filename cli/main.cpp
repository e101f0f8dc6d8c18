// tavrino-cli: runs recorded or generated roulette results through fixed methods
// of the outside and line bets and prints their statistics.

#include "ktbetitem.h"
#include "ktmethodstate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

using namespace KT;

namespace {

constexpr int maxResults = 10000;

struct History {
    QList<int> results;
    int skipped = 0;
};

// One result per line, a whole number 0-36; anything else is skipped and counted.
History readHistory(QIODevice &device)
{
    History history;
    const QString text = QString::fromUtf8(device.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const int value = line.toInt(&ok, 10);
        if (ok && value >= 0 && value <= 36)
            history.results.append(value);
        else
            ++history.skipped;
    }
    return history;
}

QList<int> randomHistory(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<int> results;
    for (int i = 0; i < count; ++i)
        results.append(random.bounded(37));
    return results;
}

QString dominantsText(const QList<int> &dominants)
{
    QStringList parts;
    for (int g : dominants)
        parts << QString::number(g);
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(u',');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrino-cli"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a roulette history through one fixed method per outside and line bet and prints their statistics."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("stats"), QStringLiteral("The command (the only one for now)."));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Results, one number 0-36 per line; '-' for standard input. "
                                                "Without it a generated history is used."),
                                 QStringLiteral("[file]"));
    const QCommandLineOption randomOption(QStringLiteral("random"),
                                          QStringLiteral("Length of the generated history (default 500)."),
                                          QStringLiteral("count"), QStringLiteral("500"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the generated history (default 1)."),
                                        QStringLiteral("seed"), QStringLiteral("1"));
    parser.addOptions({randomOption, seedOption});
    parser.process(app);

    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.first() != QLatin1String("stats") || args.size() > 2) {
        err << "usage: tavrino-cli stats [file] [--random count] [--seed seed]\n";
        return 2;
    }

    History history;
    if (args.size() == 2) {
        QFile file;
        const bool opened = args[1] == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                          : (file.setFileName(args[1]), file.open(QIODevice::ReadOnly));
        if (!opened) {
            err << "cannot read " << args[1] << ": " << file.errorString() << '\n';
            return 1;
        }
        history = readHistory(file);
    } else {
        bool countOk = false, seedOk = false;
        const int count = parser.value(randomOption).toInt(&countOk);
        const quint32 seed = parser.value(seedOption).toUInt(&seedOk);
        if (!countOk || count < 0 || !seedOk) {
            err << "--random takes a whole number of results and --seed a whole number\n";
            return 2;
        }
        history.results = randomHistory(std::min(count, maxResults), seed);
    }
    if (history.skipped > 0)
        err << "skipped " << history.skipped << " line(s) that are not a number 0-36\n";
    if (history.results.size() > maxResults) {
        err << "the history holds " << history.results.size() << " results; playing the first " << maxResults << '\n';
        history.results.resize(maxResults);
    }

    std::vector<std::unique_ptr<KTMethodState>> states;
    KTGameSnapshot game;
    for (const KTBetItem &item : betItemCatalogue()) {
        if (item.type == KTMethodType::plein || item.type == KTMethodType::cheval || item.type == KTMethodType::carre
            || item.id >= KTBetItemID::B_TIE)
            continue;
        auto method = std::make_unique<KTMethod>(item.name, int(item.type), int(KTMethodSubType::none));
        method->setItems({item.id});
        states.push_back(std::make_unique<KTMethodState>(std::move(method), int(states.size()), 0.0));
        game.states.append(states.back().get());
    }
    for (int value : history.results) {
        game.results.append(value);
        for (auto &state : states)
            state->addResult(value, -1, game);
    }

    QTextStream out(stdout);
    out << "Results played: " << history.results.size() << "\n\n";
    out << qSetFieldWidth(10) << Qt::left << "method" << Qt::right << "wins" << "win %" << "gap" << "largest"
        << "mean gap" << "block" << "dominant" << "tendance" << "score" << qSetFieldWidth(0) << '\n';
    const QMetaEnum tendances = QMetaEnum::fromType<KTTendance>();
    for (const auto &state : states) {
        const QString block = state->blockMin() <= state->blockMax()
                                  ? QStringLiteral("%1-%2").arg(state->blockMin()).arg(state->blockMax())
                                  : QStringLiteral("-");
        out << qSetFieldWidth(10) << Qt::left << state->method()->name() << Qt::right << state->wins()
            << QString::number(state->winPercent(), 'f', 1) << state->currentEcart() << state->largestEcart()
            << QString::number(state->ecartMoyen(), 'f', 2) << block << dominantsText(state->dominantEcarts())
            << tendances.valueToKey(int(state->tendance())) << QString::number(state->score(), 'f', 0)
            << qSetFieldWidth(0) << '\n';
    }
    return 0;
}
