#include "uiengineconfig.h"

#include "uimirror.h"

#include "ktengine.h"

namespace {

using KT::KTEngineConfig;
using Signal = void (UIEngineConfig::*)();
template <typename T>
using Field = UIMirroredField<UIEngineConfig, KTEngineConfig, T>;

// Every stored field and its change signal, in the order refresh() signals them.
constexpr Field<int> countFields[] = {
    {&KTEngineConfig::shortTermCount, &UIEngineConfig::shortTermCountChanged},
    {&KTEngineConfig::truncateCount, &UIEngineConfig::truncateCountChanged},
};

constexpr Field<bool> switchFields[] = {
    {&KTEngineConfig::playInBlock, &UIEngineConfig::playInBlockChanged},
    {&KTEngineConfig::playInBlockDom, &UIEngineConfig::playInBlockDomChanged},
    {&KTEngineConfig::playQuick, &UIEngineConfig::playQuickChanged},
    {&KTEngineConfig::playSplit, &UIEngineConfig::playSplitChanged},
    {&KTEngineConfig::smartQuickMode, &UIEngineConfig::smartQuickModeChanged},
    {&KTEngineConfig::smartQuickModeIsolate, &UIEngineConfig::smartQuickModeIsolateChanged},
    {&KTEngineConfig::signalDouble0, &UIEngineConfig::signalDouble0Changed},
    {&KTEngineConfig::signalBlocks, &UIEngineConfig::signalBlocksChanged},
    {&KTEngineConfig::signalEcartMax, &UIEngineConfig::signalEcartMaxChanged},
    {&KTEngineConfig::signalTendanceBack, &UIEngineConfig::signalTendanceBackChanged},
    {&KTEngineConfig::signalBlocDominant, &UIEngineConfig::signalBlocDominantChanged},
    {&KTEngineConfig::signalBlocDominantConfirme, &UIEngineConfig::signalBlocDominantConfirmeChanged},
    {&KTEngineConfig::compteurME, &UIEngineConfig::compteurMEChanged},
    {&KTEngineConfig::signalScores, &UIEngineConfig::signalScoresChanged},
};

} // namespace

UIEngineConfig::UIEngineConfig(KT::KTEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    if (m_engine)
        m_config = m_engine->engineConfig();
}

void UIEngineConfig::apply()
{
    if (m_engine)
        m_engine->setEngineConfig(m_config);
}

void UIEngineConfig::setPlayQuick(bool value)
{
    writeMode([value](KTEngineConfig &config) { config.setPlayQuick(value); });
}

void UIEngineConfig::setPlaySplit(bool value)
{
    writeMode([value](KTEngineConfig &config) { config.setPlaySplit(value); });
}

void UIEngineConfig::setPlayPro(bool value)
{
    writeMode([value](KTEngineConfig &config) { config.setPlayPro(value); });
}

// A mode written here signals at once: the copy already holds it when the
// engine's record comes back, so refresh() would find nothing changed.
void UIEngineConfig::writeMode(const std::function<void(KTEngineConfig &)> &write)
{
    const KTEngineConfig before = m_config;
    write(m_config);
    apply();
    if (m_config.playQuick != before.playQuick)
        Q_EMIT playQuickChanged();
    if (m_config.playSplit != before.playSplit)
        Q_EMIT playSplitChanged();
    if (m_config.playPro() != before.playPro())
        Q_EMIT playProChanged();
}

void UIEngineConfig::writeSwitch(bool KTEngineConfig::*field, bool value)
{
    m_config.*field = value;
    apply();
    if (const Signal changed = changeSignalOf(switchFields, field))
        Q_EMIT(this->*changed)();
}

void UIEngineConfig::refresh()
{
    if (!m_engine)
        return;
    const KTEngineConfig engine = m_engine->engineConfig();
    const bool wasPro = m_config.playPro();
    QList<Signal> changed;
    takeChangedFields(m_config, engine, countFields, changed);
    takeChangedFields(m_config, engine, switchFields, changed);
    if (m_config.playPro() != wasPro)
        changed << &UIEngineConfig::playProChanged;
    // Signalled once the copy is whole again, so that a reader sees all of it.
    for (const Signal signal : std::as_const(changed))
        Q_EMIT(this->*signal)();
}
