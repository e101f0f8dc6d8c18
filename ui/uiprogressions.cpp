#include "uiprogressions.h"

#include "uiparametervalues.h"
#include "uiplayerfiles.h"

#include "ktengine.h"
#include "ktmontante.h"
#include "ktmontanteregistry.h"

#include <optional>

using KT::KTMethodParameter;
using KT::KTMethodType;

namespace {

// The bet types the screens name, with their engine type.
struct BetType {
    const char *key;
    KTMethodType type;
};
constexpr BetType betTypes[] = {
    {"plein", KTMethodType::plein}, {"cs", KTMethodType::cs},         {"col", KTMethodType::col},
    {"sixain", KTMethodType::sixain}, {"douz", KTMethodType::douz}, {"trans", KTMethodType::trans},
};

std::optional<KTMethodType> betType(const QString &key)
{
    for (const BetType &type : betTypes) {
        if (key == QLatin1String(type.key))
            return type.type;
    }
    return std::nullopt;
}

/// The name a progression is shown under: a built-in one's translated name.
QString displayName(const KT::KTMontante &montante)
{
    if (montante.isUserDefined())
        return montante.name();
    return QCoreApplication::translate("Montantes", montante.name().toUtf8().constData());
}

} // namespace

QVariantMap UIProgressions::currentNames() const
{
    QVariantMap names;
    if (!m_engine)
        return names;
    m_engine->readMontantes([&names](const KT::KTMontanteRegistry &montantes) {
        for (const BetType &type : betTypes) {
            const KT::KTMontante *current = montantes.current(type.type);
            names.insert(QString::fromLatin1(type.key), current ? displayName(*current) : QString());
        }
    });
    return names;
}

QVariantMap UIProgressions::names() const
{
    QVariantMap names;
    if (!m_engine)
        return names;
    m_engine->readMontantes([&names](const KT::KTMontanteRegistry &montantes) {
        for (const BetType &type : betTypes) {
            QStringList list;
            for (const auto &montante : montantes.montantes(type.type))
                list << displayName(*montante);
            names.insert(QString::fromLatin1(type.key), list);
        }
    });
    return names;
}

QVariantMap UIProgressions::currentDetails() const
{
    QVariantMap details;
    if (!m_engine)
        return details;
    m_engine->readMontantes([&details](const KT::KTMontanteRegistry &montantes) {
        const KT::KTMontante *current = montantes.current(KTMethodType::plein);
        if (!current)
            return;
        details.insert(QStringLiteral("name"), current->name());
        for (const KTMethodParameter &entry : current->state()) {
            if (entry.hasValue())
                details.insert(entry.name, UIParameterValues::toVariant(entry.value));
        }
    });
    return details;
}

bool UIProgressions::setCurrent(const QString &type, const QString &name)
{
    const std::optional<KTMethodType> betTypeValue = betType(type);
    if (!m_engine || !betTypeValue)
        return false;
    return m_engine->changeMontantes([&](KT::KTMontanteRegistry &montantes) {
        bool found = false;
        for (const auto &montante : montantes.montantes(*betTypeValue)) {
            if (displayName(*montante) == name)
                found = montantes.selectById(*betTypeValue, montante->montanteId()) || found;
        }
        return found;
    });
}

QString UIProgressions::nameProblem(const QString &name, int id) const
{
    KT::KTMontanteNameProblem problem = KT::KTMontanteNameProblem::none;
    if (m_engine)
        m_engine->readMontantes([&](const KT::KTMontanteRegistry &montantes) { problem = montantes.nameProblem(name, id); });
    switch (problem) {
    case KT::KTMontanteNameProblem::none:
        return {};
    case KT::KTMontanteNameProblem::empty:
        return tr("Donnez un nom à la montante.");
    case KT::KTMontanteNameProblem::builtIn:
        return tr("« %1 » est le nom d'une montante du programme.").arg(name.simplified());
    case KT::KTMontanteNameProblem::taken:
        return tr("Une autre montante porte déjà ce nom.");
    }
    return {};
}

QVariantList UIProgressions::userMontantes() const
{
    QVariantList list;
    if (!m_engine)
        return list;
    m_engine->readMontantes([&list](const KT::KTMontanteRegistry &montantes) {
        for (const auto &montante : montantes.montantes(KTMethodType::plein)) {
            if (montante->isUserDefined())
                list << QVariantMap{{QStringLiteral("name"), montante->name()},
                                    {QStringLiteral("montanteId"), montante->montanteId()}};
        }
    });
    return list;
}

QVariant UIProgressions::userMontante(int id) const
{
    QVariantMap values;
    if (!m_engine)
        return values;
    m_engine->readMontantes([&](const KT::KTMontanteRegistry &montantes) {
        for (const KTMethodParameter &parameter : montantes.parameters(id))
            values.insert(parameter.name, UIParameterValues::toVariant(parameter.value));
    });
    values.insert(QStringLiteral("montanteId"), id);
    return values;
}

int UIProgressions::upsert(int id, const QVariant &model)
{
    if (!m_engine)
        return -1;
    QList<KTMethodParameter> parameters;
    const QVariantMap map = model.toMap(); // in key order
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        KTMethodParameter parameter;
        parameter.name = it.key();
        parameter.value = UIParameterValues::fromVariant(it.value());
        parameters << parameter;
    }
    int result = -1;
    m_engine->changeMontantes([&](KT::KTMontanteRegistry &montantes) {
        result = montantes.upsertUserMontante(id, parameters);
        return result >= 0;
    });
    if (result >= 0)
        m_files.save();
    return result;
}

void UIProgressions::remove(int id)
{
    if (!m_engine)
        return;
    if (m_engine->changeMontantes([id](KT::KTMontanteRegistry &montantes) { return montantes.removeUserMontante(id); }))
        m_files.save();
}

QVariantList UIProgressions::parameters(int id) const
{
    QVariantList list;
    if (m_engine)
        m_engine->readMontantes([&](const KT::KTMontanteRegistry &montantes) {
            list = UIParameterValues::descriptors(montantes.parameters(id));
        });
    return list;
}

void UIProgressions::setParameters(int id, const QVariantList &parameters)
{
    if (!m_engine)
        return;
    const QList<KTMethodParameter> converted = UIParameterValues::fromDescriptors(parameters);
    if (m_engine->changeMontantes(
            [&](KT::KTMontanteRegistry &montantes) { return montantes.upsertUserMontante(id, converted) >= 0; }))
        m_files.save();
}
