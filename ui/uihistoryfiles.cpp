#include "uihistoryfiles.h"

#include "uifilelocations.h"
#include "uiplayedtext.h"

#include "ktengine.h"
#include "ktplayedtext.h"
#include "ktsavefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>

#include <algorithm>

QString UIHistoryFiles::text() const
{
    return m_engine ? UIPlayedText::format(m_engine->playedValues(), m_engine->isBaccarat()) : QString();
}

QString UIHistoryFiles::write(const QString &location) const
{
    const QString path = UIFileLocations::localPath(location);
    QString reason;
    if (KT::writeFileWhole(path, text().toUtf8(), &reason))
        return {};
    // The facade's texts: translated under its name, as the screens ask it for them.
    return QCoreApplication::translate("UIWrapper", "La permanence n'a pas pu être enregistrée dans « %1 » : %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QVariantMap UIHistoryFiles::read(const QString &location) const
{
    // A history of a million results is about 3 MB; anything much larger is not one.
    constexpr qint64 largest = 32 * 1024 * 1024;
    QFile file(UIFileLocations::localPath(location));
    const QString shown = QDir::toNativeSeparators(file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {{QStringLiteral("error"), QCoreApplication::translate("UIWrapper", "Le fichier « %1 » n'a pas pu être lu : %2")
                                              .arg(shown, file.errorString())}};
    if (file.size() > largest)
        return {{QStringLiteral("error"),
                 QCoreApplication::translate("UIWrapper", "Le fichier « %1 » est trop grand pour être une permanence (%2 octets).")
                     .arg(shown, QString::number(file.size()))}};
    return {{QStringLiteral("text"), QString::fromUtf8(file.read(largest))}};
}

void UIHistoryFiles::add(const QString &text, const QJSValue &callback)
{
    if (!m_engine)
        return;
    const KT::KTPlayedText read = KT::KTPlayedText::parse(text, m_engine->isBaccarat());
    const int count = int(read.results.size());
    const int skipped = read.skipped;
    // The engine refuses a result past its play limit with only a warning: what
    // the history grew by is what it took.
    const qsizetype before = m_engine->playedValues().size();
    auto *watcher = new QFutureWatcher<void>(this);
    // Reports progress; false or an exception from the callback stops the import.
    const auto report = [callback](QFutureWatcher<void> *watcher, int done, int total) {
        if (!callback.isCallable())
            return;
        const QJSValue answer = QJSValue(callback).call({done, total});
        if (answer.isError() || (answer.isBool() && !answer.toBool()))
            watcher->cancel();
    };
    connect(watcher, &QFutureWatcher<void>::progressValueChanged, this,
            [watcher, report, count](int done) { report(watcher, done, count); });
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, callback, count, skipped, before] {
        if (callback.isCallable())
            QJSValue(callback).call({count, count});
        // A cancelled future's progress no longer moves, so what was played
        // before the stop is unknown: the refused are counted only for a whole import.
        const int added = int(std::clamp<qsizetype>(m_engine->playedValues().size() - before, 0, count));
        const bool stopped = watcher->isCanceled() && added < count;
        Q_EMIT this->added({{QStringLiteral("added"), added},
                            {QStringLiteral("refused"), stopped ? 0 : count - added},
                            {QStringLiteral("skipped"), skipped},
                            {QStringLiteral("stopped"), stopped}});
        watcher->deleteLater();
    });
    watcher->setFuture(m_engine->playValues(read.results));
}
