#include "ktmontanteregistry.h"

#include "ktenums.h"

#include <algorithm>

namespace KT {

namespace {

const KTMontanteRegistry::List emptyList;

} // namespace

KTMontante *KTMontanteRegistry::addMontante(int type, std::unique_ptr<KTMontante> montante)
{
    if (montante->montanteId() < 0)
        montante->setMontanteId(m_counter++);
    KTMontante *added = montante.get();
    m_lists[type].push_back(std::move(montante));
    if (!m_current[type])
        m_current[type] = added;
    return added;
}

KTMontante *KTMontanteRegistry::current(int type) const
{
    const auto it = m_current.find(type);
    return it == m_current.end() ? nullptr : it->second;
}

KTMontante *KTMontanteRegistry::byId(int type, int montanteId) const
{
    for (const auto &montante : montantes(type)) {
        if (montante->montanteId() == montanteId)
            return montante.get();
    }
    return nullptr;
}

const KTMontanteRegistry::List &KTMontanteRegistry::montantes(int type) const
{
    const auto it = m_lists.find(type);
    return it == m_lists.end() ? emptyList : it->second;
}

QList<int> KTMontanteRegistry::types() const
{
    QList<int> result;
    for (const auto &[type, list] : m_lists)
        result.append(type);
    return result;
}

bool KTMontanteRegistry::selectByName(int type, const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const auto &montante : montantes(type)) {
        if (montante->name() == name) {
            m_current[type] = montante.get();
            return true;
        }
    }
    return false;
}

bool KTMontanteRegistry::selectById(int type, int montanteId)
{
    KTMontante *found = byId(type, montanteId);
    if (found)
        m_current[type] = found;
    return found != nullptr;
}

template<typename Remove>
void KTMontanteRegistry::removeWhere(Remove &&remove)
{
    for (auto &[type, list] : m_lists) {
        KTMontante *&current = m_current[type];
        std::erase_if(list, [&](const std::unique_ptr<KTMontante> &montante) {
            if (!remove(*montante))
                return false;
            if (current == montante.get())
                current = nullptr;
            return true;
        });
        if (!current && !list.empty())
            current = list.front().get();
    }
}

void KTMontanteRegistry::removeUserDefined(bool userDefined)
{
    removeWhere([userDefined](const KTMontante &montante) { return montante.isUserDefined() == userDefined; });
}

bool KTMontanteRegistry::removeUserMontante(int montanteId)
{
    const KTMontante *plein = byId(int(KTMethodType::plein), montanteId);
    if (!plein || !plein->isUserDefined())
        return false;
    removeWhere([montanteId](const KTMontante &montante) { return montante.montanteId() == montanteId; });
    return true;
}

QList<KTMethodParameter> KTMontanteRegistry::parameters(int montanteId) const
{
    const KTMontante *montante = byId(int(KTMethodType::plein), montanteId);
    return montante ? montante->parameters() : QList<KTMethodParameter>{};
}

QList<KTMethodParameter> KTMontanteRegistry::state(int montanteId) const
{
    const KTMontante *montante = byId(int(KTMethodType::plein), montanteId);
    return montante ? montante->state() : QList<KTMethodParameter>{};
}

void KTMontanteRegistry::resetAll()
{
    for (auto &[type, list] : m_lists) {
        for (auto &montante : list)
            montante->reset();
    }
}

void KTMontanteRegistry::clear()
{
    m_lists.clear();
    m_current.clear();
}

} // namespace KT
