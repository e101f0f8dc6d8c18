#include "uifinancialconfig.h"

#include "uimirror.h"

#include "ktengine.h"

namespace {

using KT::KTFinancial;
using KT::KTMethodeTypeConfig;
using KT::KTMoney;
using Signal = void (UIFinancialConfig::*)();
template <typename T>
using Field = UIMirroredField<UIFinancialConfig, KTFinancial, T>;

// In the order refresh() signals them.
constexpr Field<KTMoney> amountFields[] = {
    {&KTFinancial::capitalOrigine, &UIFinancialConfig::capitalOrigineChanged},
    {&KTFinancial::capital, &UIFinancialConfig::capitalChanged},
    {&KTFinancial::mise, &UIFinancialConfig::miseChanged},
    {&KTFinancial::capitalMax, &UIFinancialConfig::capitalMaxChanged},
    {&KTFinancial::capitalMin, &UIFinancialConfig::capitalMinChanged},
    {&KTFinancial::stopLoss, &UIFinancialConfig::stopLossChanged},
    {&KTFinancial::takeProfit, &UIFinancialConfig::takeProfitChanged},
};

constexpr Field<KTMethodeTypeConfig> typeFields[] = {
    {&KTFinancial::pleinConfig, &UIFinancialConfig::pleinConfigChanged},
    {&KTFinancial::csConfig, &UIFinancialConfig::csConfigChanged},
    {&KTFinancial::colConfig, &UIFinancialConfig::colConfigChanged},
    {&KTFinancial::sixtConfig, &UIFinancialConfig::sixtConfigChanged},
    {&KTFinancial::douzConfig, &UIFinancialConfig::douzConfigChanged},
    {&KTFinancial::transConfig, &UIFinancialConfig::transConfigChanged},
    {&KTFinancial::persoConfig, &UIFinancialConfig::persoConfigChanged},
};

} // namespace

UIFinancialConfig::UIFinancialConfig(KT::KTEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    if (m_engine)
        static_cast<KTFinancial &>(*this) = m_engine->financial();
}

void UIFinancialConfig::apply()
{
    if (m_engine)
        m_engine->setFinancial(*this);
}

void UIFinancialConfig::writeType(KTMethodeTypeConfig KTFinancial::*field, const KTMethodeTypeConfig &value)
{
    KTMethodeTypeConfig &stored = this->*field;
    if (stored == value)
        return;
    KTMethodeTypeConfig next = value;
    // A new chip to return to is also the chip played from now on.
    if (next.jetonOrigine != stored.jetonOrigine)
        next.jeton = next.jetonOrigine;
    stored = next;
    if (const Signal changed = changeSignalOf(typeFields, field))
        Q_EMIT(this->*changed)();
    apply();
}

void UIFinancialConfig::refresh()
{
    if (!m_engine)
        return;
    const KTFinancial engine = m_engine->financial();
    QList<Signal> changed;
    KTFinancial &copy = *this;
    takeChangedFields(copy, engine, amountFields, changed);
    takeChangedFields(copy, engine, typeFields, changed);
    for (const Signal signal : std::as_const(changed))
        Q_EMIT(this->*signal)();
}
