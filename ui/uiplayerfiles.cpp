#include "uiplayerfiles.h"

#include "uifilelocations.h"

#include "ktengine.h"
#include "ktprofile.h"
#include "ktuserfiles.h"

#include <QDebug>
#include <QDir>

void UIPlayerFiles::save() const
{
    if (!m_engine || !m_engine->settingsEnabled())
        return;
    if (!m_engine->isBaccarat())
        KT::KTUserFiles::saveMethods(*m_engine);
    KT::KTUserFiles::saveUserMontantes(*m_engine);
}

namespace {

// A profile's problem as the screens say it, in their language, naming the file.
QString profileMessage(const KT::KTProfile::Problem &problem)
{
    using Kind = KT::KTProfile::Problem::Kind;
    const QString file = QDir::toNativeSeparators(problem.path);
    const QString entry = QString::number(problem.entry);
    const QString value = QString::number(problem.value);
    QString why;
    switch (problem.kind) {
    case Kind::none:
        return {};
    case Kind::unreadable:
        return QCoreApplication::translate("UIWrapper", "Le profil « %1 » n'a pas pu être lu : %2")
            .arg(file, problem.systemReason);
    case Kind::unwritable:
        return QCoreApplication::translate("UIWrapper", "Le profil « %1 » n'a pas pu être enregistré : %2")
            .arg(file, problem.systemReason);
    case Kind::tooLarge:
        return QCoreApplication::translate("UIWrapper", "Le fichier « %1 » est trop grand pour être un profil (%2 octets).")
            .arg(file, value);
    case Kind::tooShort:
        why = QCoreApplication::translate("UIWrapper", "le fichier est trop court");
        break;
    case Kind::badCount:
        why = QCoreApplication::translate("UIWrapper", "le nombre de méthodes (%1) ne correspond pas au fichier").arg(value);
        break;
    case Kind::lengthCut:
        why = QCoreApplication::translate("UIWrapper", "la méthode n° %1 s'arrête dans la longueur de son nom").arg(entry);
        break;
    case Kind::badLength:
        why = QCoreApplication::translate("UIWrapper", "la longueur du nom de la méthode n° %1 est illisible").arg(entry);
        break;
    case Kind::pastEnd:
        why = QCoreApplication::translate("UIWrapper", "la méthode n° %1 dépasse la fin du fichier").arg(entry);
        break;
    case Kind::badFlag:
        why = QCoreApplication::translate("UIWrapper", "la méthode n° %1 porte l'indicateur %2 au lieu de 0 ou 1")
                  .arg(entry, value);
        break;
    case Kind::bytesLeft:
        why = QCoreApplication::translate("UIWrapper", "%1 octets suivent la dernière méthode").arg(value);
        break;
    }
    return QCoreApplication::translate("UIWrapper", "Le profil « %1 » est endommagé : %2.").arg(file, why);
}

} // namespace

QString UIPlayerFiles::loadProfile(const QString &location)
{
    KT::KTProfile::Problem problem;
    if (!m_engine || KT::KTProfile::load(*m_engine, UIFileLocations::localPath(location), &problem))
        return {};
    const QString message = profileMessage(problem);
    qWarning().noquote() << message;
    return message;
}

QString UIPlayerFiles::saveProfile(const QString &location)
{
    KT::KTProfile::Problem problem;
    if (!m_engine || KT::KTProfile::save(*m_engine, UIFileLocations::localPath(location), &problem))
        return {};
    const QString message = profileMessage(problem);
    qWarning().noquote() << message;
    return message;
}

QVariantList UIPlayerFiles::takeStartupNotices()
{
    QVariantList notices;
    for (const KeptFile &kept : std::as_const(m_keptFiles)) {
        const QString file = QDir::toNativeSeparators(kept.file);
        const QString keptAs = QDir::toNativeSeparators(kept.keptAs);
        const bool moved = kept.keptAs != kept.file;
        QString title;
        QString text;
        switch (kept.kind) {
        case KeptFile::methodsUnread:
            title = tr("Vos méthodes n'ont pas été chargées");
            text = moved ? tr("Le fichier %1 n'a pas pu être lu. Il est gardé tel quel sous %2 et rien n'y sera écrit.")
                               .arg(file, keptAs)
                         : tr("Le fichier %1 n'a pas pu être lu. Il est laissé tel quel et rien n'y sera écrit.").arg(file);
            break;
        case KeptFile::methodsLinesLeftOut:
            title = tr("Des lignes de vos méthodes ont été écartées");
            text = tr("Des lignes du fichier %1 n'ont pas pu être reprises (le journal dit lesquelles et pourquoi). "
                      "Le fichier tel qu'il était est gardé sous %2.")
                       .arg(file, keptAs);
            break;
        case KeptFile::montantesUnread:
            title = tr("Vos montantes n'ont pas été chargées");
            text = moved ? tr("Le fichier %1 n'a pas pu être lu : les montantes du programme le remplacent. "
                              "Il est gardé tel quel sous %2 et rien n'y sera écrit.")
                               .arg(file, keptAs)
                         : tr("Le fichier %1 n'a pas pu être lu : les montantes du programme le remplacent. "
                              "Il est laissé tel quel et rien n'y sera écrit.")
                               .arg(file);
            break;
        }
        notices << QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("text"), text}};
    }
    m_keptFiles.clear();
    return notices;
}
