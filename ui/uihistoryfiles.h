#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace KT {
class KTEngine;
}

/// The game's results as text: copied, written to a history file, read from
/// one and pasted, the paste played on the engine's threads.
class UIHistoryFiles : public QObject
{
    Q_OBJECT

public:
    explicit UIHistoryFiles(KT::KTEngine *engine, QObject *parent = nullptr) : QObject(parent), m_engine(engine) {}

    /// The results, one a line, oldest first.
    QString text() const;
    /// Writes them to a text file (a file: URL or a path); the reason when it
    /// cannot be written, else "".
    QString write(const QString &location) const;
    /// "text": the content of a history file for add(), or "error": why it cannot be read.
    QVariantMap read(const QString &location) const;
    /// Plays the results of a pasted text; callback(done, total) reports the
    /// progress, and false (or an exception) from it stops the rest. Its last
    /// call is (total, total), stopped or not; added() follows.
    void add(const QString &text, const QJSValue &callback);

Q_SIGNALS:
    /// The end of an add(): "added", "refused", "skipped", "stopped"
    /// (see UIWrapper::playedItemsStringAdded).
    void added(const QVariantMap &report);

private:
    KT::KTEngine *m_engine = nullptr;
};
