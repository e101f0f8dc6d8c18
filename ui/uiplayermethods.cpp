#include "uiplayermethods.h"

#include "uifilelocations.h"
#include "uiplayerfiles.h"
#include "uireadmethodstate.h"

#include "ktengine.h"
#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktuserfiles.h"

#include <QFileInfo>

namespace {

// The screens' sentences start with a capital and end with a full stop.
QString sentence(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
        text += u'.';
    }
    return text;
}

QList<int> toNumbers(const QVariantList &list)
{
    QList<int> numbers;
    for (const QVariant &n : list)
        numbers << n.toInt();
    return numbers;
}

} // namespace

QVariant UIPlayerMethods::method(int id) const
{
    return readMethodState<QVariant>(m_engine, id, [](const KT::KTMethodState &state) -> QVariant {
        if (!state.method()->isUserMethod())
            return {};
        QVariantList numbers;
        for (const int n : state.method()->numbers())
            numbers << n;
        return QVariantMap{{QStringLiteral("name"), state.method()->name()}, {QStringLiteral("nums"), numbers}};
    });
}

QString UIPlayerMethods::problemText(const KT::KTMethodCheck &check)
{
    using KT::KTMethodProblem;
    switch (check.problem) {
    case KTMethodProblem::none:
        return {};
    case KTMethodProblem::notAMethodLine:
        return tr("ce n'est pas une ligne de méthode (nom:1,2,3)");
    case KTMethodProblem::lineTooLong:
        return tr("ligne de %1 caractères, plus que les %2 permis").arg(check.detail).arg(KT::KTMethodNames::maxLineLength);
    case KTMethodProblem::emptyName:
        return tr("donnez un nom à la méthode");
    case KTMethodProblem::separator:
        return tr("un nom ne peut pas contenir « : »");
    case KTMethodProblem::controlCharacter:
        return tr("un nom ne peut contenir ni retour à la ligne, ni tabulation, ni caractère de contrôle");
    case KTMethodProblem::notLatin1:
        return tr("ce nom contient un caractère qui ne peut pas être enregistré (é convient, € ou Œ non)");
    case KTMethodProblem::builtInName:
        return tr("« %1 » est le nom d'une méthode du programme").arg(check.detail);
    case KTMethodProblem::nameTaken:
        return tr("une autre de vos méthodes s'appelle déjà « %1 »").arg(check.detail);
    case KTMethodProblem::keyTaken:
        return tr("ce nom est trop proche de celui de votre méthode « %1 » (leurs réglages seraient partagés)")
            .arg(check.detail);
    case KTMethodProblem::givenTwice:
        return tr("la même méthode est déjà donnée ligne %1").arg(check.detail);
    case KTMethodProblem::notANumber:
        return tr("pas un nombre : %1").arg(check.detail);
    case KTMethodProblem::unknownNumber:
        return tr("ce numéro n'est pas sur la table : %1").arg(check.detail);
    case KTMethodProblem::noNumbers:
        return tr("choisissez au moins un numéro");
    case KTMethodProblem::tooMany:
        return tr("vous avez déjà %1 méthodes, le plus que le programme garde").arg(check.detail);
    }
    return {};
}

QString UIPlayerMethods::nameProblem(const QString &name, int id) const
{
    if (!m_engine)
        return {};
    return sentence(problemText(KT::KTMethodNames(*m_engine).checkName(name, id)));
}

QString UIPlayerMethods::problem(int id, const QString &name, const QVariantList &numbers) const
{
    if (!m_engine)
        return {};
    return sentence(problemText(KT::KTUserFiles::checkMethod(*m_engine, name, toNumbers(numbers), id)));
}

int UIPlayerMethods::upsert(int id, const QVariant &model)
{
    if (!m_engine)
        return -1;
    const QVariantMap map = model.toMap();
    const int result = KT::KTUserFiles::upsertMethod(*m_engine, id, map.value(QStringLiteral("name")).toString(),
                                                     toNumbers(map.value(QStringLiteral("nums")).toList()));
    if (result >= 0)
        m_files.save();
    return result;
}

void UIPlayerMethods::remove(int id)
{
    if (m_engine && KT::KTUserFiles::removeMethod(*m_engine, id))
        m_files.save();
}

void UIPlayerMethods::removeAll()
{
    if (!m_engine)
        return;
    KT::KTUserFiles::removeAllMethods(*m_engine);
    m_engine->refresh(KT::KTEngine::MethodStates);
    m_files.save();
}

QVariantMap UIPlayerMethods::import(const QString &location, bool replace)
{
    if (!m_engine)
        return {{QStringLiteral("ok"), false}};
    const QString file = UIFileLocations::localPath(location);
    KT::KTUserMethodsReport report = KT::KTUserFiles::planMethods(*m_engine, file, false, true);
    const bool ask = report.ok() && !report.replaced.isEmpty() && !replace;
    if (report.ok() && !ask && !report.added.isEmpty()) {
        // The player's file as it was, in case the import was a mistake.
        if (m_engine->settingsEnabled())
            KT::KTUserFiles::backupMethodsFile(*m_engine);
        KT::KTUserFiles::loadMethods(*m_engine, file, false, true, &report);
        if (report.ok())
            m_files.save();
    }
    QVariantList refused;
    for (const KT::KTMethodLineIssue &issue : std::as_const(report.refused)) {
        refused << QVariantMap{{QStringLiteral("line"), issue.line},
                               {QStringLiteral("text"), issue.text},
                               {QStringLiteral("reason"), problemText(issue.check)}};
    }
    QString error;
    const QString name = QFileInfo(file).fileName();
    switch (report.fileProblem) {
    case KT::KTFileProblem::none:
        break;
    case KT::KTFileProblem::unreadable:
        error = tr("Le fichier %1 n'a pas pu être lu (%2).").arg(name, report.fileError);
        break;
    case KT::KTFileProblem::tooLarge:
        error = tr("Le fichier %1 est trop grand pour être un fichier de méthodes (plus de %2 Mo).")
                    .arg(name)
                    .arg(KT::KTUserFiles::maxMethodsFileSize / (1024 * 1024));
        break;
    case KT::KTFileProblem::notText:
        error = tr("Le fichier %1 n'est pas du texte UTF-8 (un fichier « Unicode » UTF-16 ou binaire ?) : rien n'a été "
                   "changé.")
                    .arg(name);
        break;
    }
    return {{QStringLiteral("ok"), report.ok()},
            {QStringLiteral("error"), error},
            {QStringLiteral("needsConfirmation"), ask},
            {QStringLiteral("added"), report.added},
            {QStringLiteral("replaced"), report.replaced},
            {QStringLiteral("refused"), refused},
            {QStringLiteral("tooMany"), report.tooMany}};
}

void UIPlayerMethods::reload()
{
    if (m_engine)
        KT::KTUserFiles::loadMethods(*m_engine, {}, true, true);
}
