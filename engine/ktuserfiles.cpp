#include "ktuserfiles.h"

#include "ktengine.h"
#include "ktfactory.h"
#include "ktmethodstate.h"
#include "ktmontanteregistry.h"
#include "ktsavefile.h"
#include "ktsettingsstore.h"
#include "methodline.h"
#include "montantefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace KT::KTUserFiles {

namespace {

// The display names of the methods the engine treats apart: a player's method
// cannot take them.
const QLatin1String reservedNames[] = {QLatin1String("Favoris"), QLatin1String("AUTO Top")};

bool isReservedName(const QString &name)
{
    return std::find(std::begin(reservedNames), std::end(reservedNames), name) != std::end(reservedNames);
}

QString localPath(const QString &location)
{
    const QUrl url(location);
    return url.isLocalFile() ? url.toLocalFile() : location;
}

// Beside the settings once a store is open; the working directory until then.
QString besideSettings(const KTEngine &engine, const QString &name)
{
    const QString directory = engine.settingsDirectory();
    return directory.isEmpty() ? name : QDir(directory).filePath(name);
}

// Player's files that could not be read nor moved aside: nothing in this
// process writes over them.
QMutex keptFilesMutex;
QSet<QString> keptFiles;

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (writeFileWhole(path, bytes, &error))
        return true;
    qWarning().noquote() << QStringLiteral("Cannot write %1: %2").arg(path, error);
    return false;
}

void setAsideDamaged(const QString &path)
{
    QString aside = path + QStringLiteral(".bad");
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".bad.%1").arg(n);
    if (QFile::rename(path, aside)) {
        qWarning().noquote() << QStringLiteral("%1 cannot be read; kept as %2").arg(path, aside);
        return;
    }
    QMutexLocker locker(&keptFilesMutex);
    keptFiles.insert(QFileInfo(path).absoluteFilePath());
    qWarning().noquote() << QStringLiteral("%1 cannot be read and cannot be moved aside; it will not be saved over")
                                .arg(path);
}

} // namespace

// ---------------------------------------------------------------------------
// The player's methods

QString methodsFile(const KTEngine &engine)
{
    return besideSettings(engine, QStringLiteral("methodes_par_defaut.txt"));
}

bool loadMethods(KTEngine &engine, const QString &location, bool clearFirst, bool replaceSameName,
                 KTUserMethodsReport *report)
{
    KTUserMethodsReport done;
    QFile file(location.isEmpty() ? methodsFile(engine) : localPath(location));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (clearFirst)
        engine.removeMethodStates([](const KTMethod &method) { return method.isUserMethod(); });

    KTFactory factory;
    for (const KTMethodLine &line : KTMethodLine::parseAll(text, &done.dropped)) {
        if (isReservedName(line.name)) {
            qWarning().noquote() << QStringLiteral("Skipped the method %1: the name belongs to a built-in method")
                                        .arg(line.name);
            ++done.refused;
            continue;
        }
        if (replaceSameName) {
            const int removed = engine.removeMethodStates([&line](const KTMethod &method) {
                return method.isUserMethod() && (line.name.isEmpty() || method.name() == line.name);
            });
            if (line.name.isEmpty())
                done.removedByEmptyName += removed;
        }
        if (auto state = factory.createUserMethod(line.name, line.values, engine.isBaccarat())) {
            engine.addMethodState(std::move(state));
            ++done.created;
        } else {
            ++done.refused;
        }
    }
    if (report)
        *report = done;
    engine.refresh(KTEngine::ItemsToPlay | KTEngine::MethodStates);
    return true;
}

bool saveMethods(const KTEngine &engine, const QString &location)
{
    const QString path = location.isEmpty() ? methodsFile(engine) : localPath(location);
    qDebug().noquote() << QStringLiteral("saveUserMethods : ") + path;
    // In the order the player sees them, which is the order a load registers them.
    QByteArray text;
    engine.forEachState([&text](KTMethodState &state) {
        const KTMethod *method = state.method();
        if (!method->isUserMethod())
            return;
        QMutexLocker locker(&method->mutex());
        text += KTMethodLine::format(method->name(), method->numbers()).toUtf8() + '\n';
    });
    return writeWhole(path, text);
}

KTNameProblem methodNameProblem(const QString &name)
{
    // An empty name in a methods file means "remove every method": never a method's.
    if (name.trimmed().isEmpty())
        return KTNameProblem::empty;
    if (!KTMethodLine::isStorableName(name))
        return KTNameProblem::separator;
    if (isReservedName(name))
        return KTNameProblem::reserved;
    // Profiles and settings keys hold names in Latin-1: another character would
    // lose the method's visibility and share its settings with other names.
    const bool latin1 = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() <= 0xff; });
    return latin1 ? KTNameProblem::none : KTNameProblem::notLatin1;
}

QString methodNameError(const QString &name)
{
    switch (methodNameProblem(name)) {
    case KTNameProblem::none:
        return {};
    case KTNameProblem::empty:
        return QStringLiteral("A method needs a name");
    case KTNameProblem::separator:
        return QStringLiteral("A method name cannot hold ':' or a line break: ") + name;
    case KTNameProblem::reserved:
        return QStringLiteral("The name %1 belongs to a built-in method").arg(name);
    case KTNameProblem::notLatin1:
        return QStringLiteral("A method name can only hold Latin-1 letters (é is fine, € or Œ are not): ") + name;
    }
    return {};
}

int upsertMethod(KTEngine &engine, int methodId, const QString &name, const QList<int> &numbers, QString *error)
{
    const auto refuse = [error](const QString &message) {
        qWarning().noquote() << message;
        if (error)
            *error = message;
        return -1;
    };
    if (const QString problem = methodNameError(name); !problem.isEmpty())
        return refuse(problem);
    QList<int> distinct; // each number once: a repeat would count twice in the statistics
    for (int n : numbers) {
        if (n < 0 || n > 36)
            return refuse(QString::asprintf("Failed to load item %d", n));
        if (!distinct.contains(n))
            distinct << n;
    }
    KTMethodState *state = engine.stateById(methodId);
    if (state && !state->method()->isUserMethod())
        return -1;
    if (state) {
        {
            QMutexLocker locker(&state->method()->mutex());
            state->method()->setName(name);
            state->method()->setNumbers(distinct, true);
        }
        engine.methodChanged(methodId);
        return methodId;
    }
    auto created = KTFactory().createUserMethod(name, distinct);
    const int id = created ? engine.nextMethodId() : -1;
    if (created)
        engine.addMethodState(std::move(created));
    engine.refresh(KTEngine::ItemsToPlay | KTEngine::MethodStates);
    return id;
}

bool removeMethod(KTEngine &engine, int methodId)
{
    const int removed = engine.removeMethodStates([methodId](const KTMethod &method) {
        return method.isUserMethod() && method.methodId() == methodId;
    });
    if (removed == 0)
        return false;
    engine.refresh(KTEngine::ItemsToPlay | KTEngine::MethodStates);
    return true;
}

void removeAllMethods(KTEngine &engine)
{
    engine.removeMethodStates([](const KTMethod &method) { return method.isUserMethod(); });
    engine.refresh(KTEngine::MethodStates);
}

// ---------------------------------------------------------------------------
// The player's progressions

QString montantesFile(const KTEngine &engine)
{
    return besideSettings(engine, QStringLiteral("montantes.dat"));
}

bool loadMontantes(KTEngine &engine, const QString &file, bool clearFirst)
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
    } else if (!readFrom(montantesFile(engine))) {
        // A damaged player's file is put aside before the built-in progressions
        // stand in, so that the next save cannot overwrite it.
        if (opened)
            setAsideDamaged(montantesFile(engine));
        readFrom(QStringLiteral(":/data/montantes.dat"));
    }
    if (!read)
        return false;

    engine.changeMontantes([&](KTMontanteRegistry &montantes) {
        if (clearFirst)
            montantes.removeUserDefined(true);
        for (auto &montante : *read)
            montantes.addMontante(KTMethodType::plein, std::move(montante));
        return false; // the selection below recomputes the bet
    });
    // The player's choice of progression may be one of those just read.
    if (const KTSettingsStore *store = engine.settingsStore())
        store->selectSavedMontantes(engine);
    else
        engine.changeMontantes([](KTMontanteRegistry &) { return true; });
    return true;
}

bool saveMontantes(const KTEngine &engine, const QString &file)
{
    const QString path = file.isEmpty() ? montantesFile(engine) : file;
    qDebug().noquote() << QStringLiteral("saveUserMethods : ") + path;
    {
        QMutexLocker locker(&keptFilesMutex);
        if (keptFiles.contains(QFileInfo(path).absoluteFilePath())) {
            qWarning().noquote() << QStringLiteral("Not saving over the unreadable %1").arg(path);
            return false;
        }
    }
    QByteArray bytes;
    engine.readMontantes([&bytes](const KTMontanteRegistry &montantes) {
        QList<const MontantePerso *> progressions;
        for (const KTMontante *montante : montantes.userMontantes()) {
            if (auto *perso = dynamic_cast<const MontantePerso *>(montante))
                progressions.append(perso);
        }
        bytes = MontanteFile::encode(progressions);
    });
    return writeWhole(path, bytes);
}

} // namespace KT::KTUserFiles
