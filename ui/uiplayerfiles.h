#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantList>

namespace KT {
class KTEngine;
}

/// The player's files as the screens see them: the methods and progressions
/// files written after every change, the profiles read and written, and the
/// files start-up could not use as they were.
class UIPlayerFiles
{
    // The facade's texts: translated under its name, as the screens ask it for them.
    Q_DECLARE_TR_FUNCTIONS(UIWrapper)

public:
    /// A file set aside unread, or kept as it was because some of its lines were left out.
    struct KeptFile {
        enum Kind { methodsUnread, methodsLinesLeftOut, montantesUnread } kind;
        QString file;
        QString keptAs; // the file itself when it could not be moved
    };

    explicit UIPlayerFiles(KT::KTEngine *engine) : m_engine(engine) {}

    /// Writes the player's methods and progressions files after a change made on
    /// the screens; nothing while no settings store is open (the files would
    /// land in the working directory).
    void save() const;

    /// The reason when the profile cannot be read or is damaged (nothing is
    /// then changed), else "".
    QString loadProfile(const QString &location);
    /// The reason when the profile cannot be written, else "".
    QString saveProfile(const QString &location);

    void setKeptFiles(const QList<KeptFile> &files) { m_keptFiles = files; }
    /// What the player must know of them, in the screen's language, as
    /// [{title, text}]; given once, to the first screen that asks.
    QVariantList takeStartupNotices();

private:
    KT::KTEngine *m_engine = nullptr;
    QList<KeptFile> m_keptFiles;
};
