#include "ktuserfiles.h"

#include "ktfactory.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsavefile.h"
#include "ktsettingshost.h"
#include "ktsettingsstore.h"
#include "methodline.h"
#include "montantefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace KT::KTUserFiles {

namespace {

QString localPath(const QString &location)
{
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : location;
}

// Beside the settings once a store is open; the working directory until then.
QString besideSettings(const KTSettingsHost &host, const QString &name)
{
    const QString directory = host.settingsDirectory();
    return directory.isEmpty() ? name : QDir(directory).filePath(name);
}

// Player's files that could not be read nor moved aside: nothing in this
// process writes over them.
QMutex keptFilesMutex;
QSet<QString> keptFiles;

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    {
        QMutexLocker locker(&keptFilesMutex);
        if (keptFiles.contains(QFileInfo(path).absoluteFilePath())) {
            qWarning().noquote() << QStringLiteral("Not saving over the unreadable %1").arg(path);
            return false;
        }
    }
    QString error;
    if (writeFileWhole(path, bytes, &error))
        return true;
    qWarning().noquote() << QStringLiteral("Cannot write %1: %2").arg(path, error);
    return false;
}

// Where the file is kept as it was: its new name, or the file itself when it
// could not be moved (and is then never written over).
QString setAsideDamaged(const QString &path)
{
    QString aside = path + QStringLiteral(".bad");
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".bad.%1").arg(n);
    if (QFile::rename(path, aside)) {
        qWarning().noquote() << QStringLiteral("%1 cannot be read; kept as %2").arg(path, aside);
        return aside;
    }
    QMutexLocker locker(&keptFilesMutex);
    keptFiles.insert(QFileInfo(path).absoluteFilePath());
    qWarning().noquote() << QStringLiteral("%1 cannot be read and cannot be moved aside; it will not be saved over")
                                .arg(path);
    return path;
}

} // namespace

// ---------------------------------------------------------------------------
// The player's methods

QString methodsFile(const KTSettingsHost &host)
{
    return besideSettings(host, QStringLiteral("methodes_par_defaut.txt"));
}

namespace {

// A methods file as text: refused whole when it is too large or not UTF-8
// text (a file saved as UTF-16, a binary file), before anything changes.
std::optional<QString> readMethodsText(const QString &path, KTUserMethodsReport &report)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        report.fileProblem = KTFileProblem::unreadable;
        report.fileError = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : file.errorString();
        return std::nullopt;
    }
    // Never more than the limit in memory, whatever the file claims to be.
    const QByteArray bytes = file.read(maxMethodsFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        report.fileProblem = KTFileProblem::unreadable;
        report.fileError = file.errorString();
        return std::nullopt;
    }
    if (bytes.size() > maxMethodsFileSize) {
        report.fileProblem = KTFileProblem::tooLarge;
        return std::nullopt;
    }
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8(text);
    // UTF-16 holds NUL bytes in every ASCII character and often starts with a byte
    // order mark that is not UTF-8; a binary file breaks UTF-8 somewhere.
    if (utf8.hasError() || text.contains('\0') || text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")) {
        report.fileProblem = KTFileProblem::notText;
        return std::nullopt;
    }
    return decoded;
}

struct MethodsPlan {
    KTUserMethodsReport report;
    QList<KTMethodLine> added;
    QSet<int> replaced; // method identifiers
};

// What reading the text would do, in one pass over its lines: every check
// looks the names up in hashes taken once.
MethodsPlan planText(const KTSettingsHost &host, QStringView text, bool clearFirst, bool replaceSameName)
{
    MethodsPlan plan;
    KTMethodNames names(host, !clearFirst);
    QHash<QString, int> seen; // settings key -> the line that gave it first
    int fileOnly = -2;        // identifiers of methods the file adds, apart from the engine's
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const auto refuse = [&](const QString &shown, KTMethodCheck check) {
            plan.report.refused.append({number, shown, std::move(check)});
        };
        if (line.size() > KTMethodNames::maxLineLength) {
            refuse(line.left(40).toString(), {KTMethodProblem::lineTooLong, QString::number(line.size())});
            continue;
        }
        std::optional<KTMethodLine> parsed = KTMethodLine::parse(line);
        if (!parsed) {
            refuse(line.left(40).toString(), {KTMethodProblem::notAMethodLine, {}});
            continue;
        }
        const QString key = KTMethodNames::userKey(parsed->name);
        if (const auto first = seen.constFind(key); first != seen.cend()) {
            refuse(parsed->name, {KTMethodProblem::givenTwice, QString::number(*first)});
            continue;
        }
        const int existing = names.userMethodNamed(parsed->name);
        const int except = replaceSameName && existing >= 0 ? existing : -1;
        KTMethodCheck check = names.checkName(parsed->name, except);
        if (check.ok() && !parsed->junk.isEmpty())
            check = {KTMethodProblem::notANumber, parsed->junk.join(QStringLiteral(", "))};
        if (check.ok())
            check = names.check(parsed->name, parsed->values, except);
        if (check.problem == KTMethodProblem::tooMany) {
            ++plan.report.tooMany;
            continue;
        }
        if (!check.ok()) {
            refuse(parsed->name, std::move(check));
            continue;
        }
        seen.insert(key, number);
        if (except >= 0) {
            plan.replaced.insert(except);
            const KTMethodState *state = host.stateById(except);
            plan.report.replaced.append(state ? state->method()->name() : parsed->name);
            names.removeUserMethod(except);
        }
        names.addUserMethod(fileOnly--, parsed->name);
        plan.report.added.append(parsed->name);
        plan.added.append(std::move(*parsed));
    }
    return plan;
}

MethodsPlan planFile(const KTSettingsHost &host, const QString &location, bool clearFirst, bool replaceSameName)
{
    KTUserMethodsReport report;
    const QString path = location.isEmpty() ? methodsFile(host) : localPath(location);
    const std::optional<QString> text = readMethodsText(path, report);
    if (!text) {
        if (location.isEmpty() && report.fileProblem != KTFileProblem::unreadable) {
            // The player's own file, damaged: put aside before a save could
            // write the methods left over it.
            report.keptAs = setAsideDamaged(path);
        }
        return MethodsPlan{report, {}, {}};
    }
    return planText(host, *text, clearFirst, replaceSameName);
}

} // namespace

KTUserMethodsReport planMethods(const KTSettingsHost &host, const QString &location, bool clearFirst,
                                bool replaceSameName)
{
    KTUserMethodsReport report;
    const QString path = location.isEmpty() ? methodsFile(host) : localPath(location);
    const std::optional<QString> text = readMethodsText(path, report);
    return text ? planText(host, *text, clearFirst, replaceSameName).report : report;
}

bool loadMethods(KTSettingsHost &host, const QString &location, bool clearFirst, bool replaceSameName,
                 KTUserMethodsReport *report)
{
    MethodsPlan plan = planFile(host, location, clearFirst, replaceSameName);
    // Lines of the player's own file that are refused now would be gone at the
    // next save: the file as it was stays beside it.
    if (plan.report.ok() && location.isEmpty() && (!plan.report.refused.isEmpty() || plan.report.tooMany > 0)
        && backupMethodsFile(host)) {
        plan.report.keptAs = methodsFile(host) + QStringLiteral(".bak");
        qWarning().noquote() << QStringLiteral("%1 is kept as it was in %2").arg(methodsFile(host), plan.report.keptAs);
    }
    if (report)
        *report = plan.report;
    if (!plan.report.ok())
        return false;
    if (clearFirst) {
        host.removeMethodStates([](const KTMethod &method) { return method.isUserMethod(); });
    } else if (!plan.replaced.isEmpty()) {
        const QSet<int> &replaced = plan.replaced;
        host.removeMethodStates([&replaced](const KTMethod &method) {
            return method.isUserMethod() && replaced.contains(method.methodId());
        });
    }
    KTFactory factory;
    for (const KTMethodLine &line : std::as_const(plan.added)) {
        if (auto state = factory.createUserMethod(line.name, line.values, host.isBaccarat()))
            host.addMethodState(std::move(state));
    }
    // An import's caller reports to the player; what start-up skips of the
    // player's own file is told here.
    if (location.isEmpty()) {
        for (const KTMethodLineIssue &issue : std::as_const(plan.report.refused))
            qWarning().noquote() << QStringLiteral("Skipped line %1 (%2): %3").arg(issue.line).arg(issue.text, issue.check.describe());
        if (plan.report.tooMany > 0)
            qWarning().noquote() << QStringLiteral("Skipped %1 method(s): %2 methods are the most kept")
                                        .arg(plan.report.tooMany)
                                        .arg(KTMethodNames::maxUserMethods);
    }
    host.refreshStates(true);
    return true;
}

QByteArray methodsText(const KTSettingsHost &host)
{
    // In the order the player sees them, which is the order a load registers them.
    QByteArray text;
    host.forEachState([&text](KTMethodState &state) {
        const KTMethod *method = state.method();
        if (!method->isUserMethod())
            return;
        QMutexLocker locker(&method->mutex());
        text += KTMethodLine::format(method->name(), method->numbers()).toUtf8() + '\n';
    });
    return text;
}

bool saveMethods(const KTSettingsHost &host, const QString &location)
{
    const QString path = location.isEmpty() ? methodsFile(host) : localPath(location);
    qDebug().noquote() << QStringLiteral("saveUserMethods : ") + path;
    return writeWhole(path, methodsText(host));
}

bool backupMethodsFile(const KTSettingsHost &host)
{
    const QString path = methodsFile(host);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxMethodsFileSize)
        return false;
    return writeWhole(path + QStringLiteral(".bak"), file.readAll());
}

KTMethodCheck checkMethod(const KTSettingsHost &host, const QString &name, const QList<int> &numbers, int exceptId)
{
    return KTMethodNames(host).check(name, numbers, exceptId);
}

int upsertMethod(KTSettingsHost &host, int methodId, const QString &name, const QList<int> &numbers,
                 KTMethodCheck *check)
{
    KTMethodState *state = host.stateById(methodId);
    if (state && !state->method()->isUserMethod())
        return -1;
    const KTMethodCheck verdict = checkMethod(host, name, numbers, state ? methodId : -1);
    if (check)
        *check = verdict;
    if (!verdict.ok()) {
        qWarning().noquote() << QStringLiteral("Method %1 not saved: %2").arg(name, verdict.describe());
        return -1;
    }
    QList<int> distinct; // each number once: a repeat would count twice in the statistics
    for (int n : numbers) {
        if (!distinct.contains(n))
            distinct << n;
    }
    if (state) {
        {
            QMutexLocker locker(&state->method()->mutex());
            state->method()->setName(name);
            state->method()->setNumbers(distinct, true);
        }
        host.methodChanged(methodId);
        return methodId;
    }
    auto created = KTFactory().createUserMethod(name, distinct, host.isBaccarat());
    const int id = created ? host.nextMethodId() : -1;
    if (created)
        host.addMethodState(std::move(created));
    host.refreshStates(true);
    return id;
}

bool removeMethod(KTSettingsHost &host, int methodId)
{
    const int removed = host.removeMethodStates([methodId](const KTMethod &method) {
        return method.isUserMethod() && method.methodId() == methodId;
    });
    if (removed == 0)
        return false;
    host.refreshStates(true);
    return true;
}

void removeAllMethods(KTSettingsHost &host)
{
    host.removeMethodStates([](const KTMethod &method) { return method.isUserMethod(); });
    host.refreshStates(false);
}

// ---------------------------------------------------------------------------
// The player's progressions

QString montantesFile(const KTSettingsHost &host)
{
    return besideSettings(host, QStringLiteral("montantes.dat"));
}

bool loadUserMontantes(KTSettingsHost &host, const QString &file, bool clearFirst, QString *setAsideAs)
{
    std::optional<MontanteFile::Progressions> read;
    bool opened = false;
    const auto readFrom = [&](const QString &path) {
        QFile in(path);
        opened = in.open(QIODevice::ReadOnly);
        if (opened)
            read = MontanteFile::read(in);
        return read.has_value();
    };
    if (!file.isEmpty()) {
        readFrom(file);
    } else if (!readFrom(montantesFile(host))) {
        // A damaged player's file is put aside before the built-in progressions
        // stand in, so that the next save cannot overwrite it.
        if (opened) {
            const QString keptAs = setAsideDamaged(montantesFile(host));
            if (setAsideAs)
                *setAsideAs = keptAs;
        }
        readFrom(QStringLiteral(":/data/montantes.dat"));
    }
    if (!read)
        return false;

    host.changeMontantes([&](KTMontanteRegistry &montantes) {
        if (clearFirst)
            montantes.removeUserDefined(true);
        for (auto &montante : *read) {
            // Written before names were checked, a file may give a progression
            // the program's name or another's: each stays, under a name of its own.
            if (const QString name = montantes.freeUserName(montante->name()); name != montante->name()) {
                qWarning().noquote() << QStringLiteral("The progression %1 is read as %2: the name was taken")
                                            .arg(montante->name(), name);
                montante->setName(name);
            }
            montantes.addMontante(KTMethodType::plein, std::move(montante));
        }
        return false; // the selection below recomputes the bet
    });
    // The player's choice of progression may be one of those just read.
    if (const KTSettingsStore *store = host.settingsStore())
        store->selectSavedMontantes(host);
    else
        host.changeMontantes([](KTMontanteRegistry &) { return true; });
    return true;
}

QByteArray montantesBytes(const KTSettingsHost &host)
{
    QByteArray bytes;
    host.readMontantes([&bytes](const KTMontanteRegistry &montantes) {
        QList<const MontantePerso *> progressions;
        for (const KTMontante *montante : montantes.userMontantes()) {
            if (auto *perso = dynamic_cast<const MontantePerso *>(montante))
                progressions.append(perso);
        }
        bytes = MontanteFile::encode(progressions);
    });
    return bytes;
}

bool saveUserMontantes(const KTSettingsHost &host, const QString &file)
{
    const QString path = file.isEmpty() ? montantesFile(host) : file;
    qDebug().noquote() << QStringLiteral("saveUserMethods : ") + path;
    return writeWhole(path, montantesBytes(host));
}

} // namespace KT::KTUserFiles
