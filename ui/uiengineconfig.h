#pragma once

#include "ktengineconfig.h"

#include <functional>

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace KT {
class KTEngine;
}

/// The screens' copy of the engine configuration. A write changes the copy and
/// hands the whole copy to the engine; refresh() brings the engine's record back.
/// The switches and the play modes signal their change on write; the counts
/// only when refresh() finds them changed.
class UIEngineConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shortTermCount READ shortTermCount WRITE setShortTermCount NOTIFY shortTermCountChanged)
    Q_PROPERTY(int truncateCount READ truncateCount WRITE setTruncateCount NOTIFY truncateCountChanged)
    Q_PROPERTY(bool playInBlock READ playInBlock WRITE setPlayInBlock NOTIFY playInBlockChanged)
    Q_PROPERTY(bool playInBlockDom READ playInBlockDom WRITE setPlayInBlockDom NOTIFY playInBlockDomChanged)
    Q_PROPERTY(bool playQuick READ playQuick WRITE setPlayQuick NOTIFY playQuickChanged)
    Q_PROPERTY(bool playSplit READ playSplit WRITE setPlaySplit NOTIFY playSplitChanged)
    Q_PROPERTY(bool playPro READ playPro WRITE setPlayPro NOTIFY playProChanged)
    Q_PROPERTY(bool smartQuickMode READ smartQuickMode WRITE setSmartQuickMode NOTIFY smartQuickModeChanged)
    Q_PROPERTY(bool smartQuickModeIsolate READ smartQuickModeIsolate WRITE setSmartQuickModeIsolate
                   NOTIFY smartQuickModeIsolateChanged)
    Q_PROPERTY(bool signalDouble0 READ signalDouble0 WRITE setSignalDouble0 NOTIFY signalDouble0Changed)
    Q_PROPERTY(bool signalBlocks READ signalBlocks WRITE setSignalBlocks NOTIFY signalBlocksChanged)
    Q_PROPERTY(bool signalEcartMax READ signalEcartMax WRITE setSignalEcartMax NOTIFY signalEcartMaxChanged)
    Q_PROPERTY(bool signalTendanceBack READ signalTendanceBack WRITE setSignalTendanceBack
                   NOTIFY signalTendanceBackChanged)
    Q_PROPERTY(bool signalBlocDominant READ signalBlocDominant WRITE setSignalBlocDominant
                   NOTIFY signalBlocDominantChanged)
    Q_PROPERTY(bool signalBlocDominantConfirme READ signalBlocDominantConfirme WRITE setSignalBlocDominantConfirme
                   NOTIFY signalBlocDominantConfirmeChanged)
    Q_PROPERTY(bool compteurME READ compteurME WRITE setCompteurME NOTIFY compteurMEChanged)
    Q_PROPERTY(bool signalScores READ signalScores WRITE setSignalScores NOTIFY signalScoresChanged)

public:
    explicit UIEngineConfig(KT::KTEngine *engine = nullptr, QObject *parent = nullptr);

    const KT::KTEngineConfig &config() const { return m_config; }

    int shortTermCount() const { return m_config.shortTermCount; }
    void setShortTermCount(int value) { writeQuietly(&KT::KTEngineConfig::shortTermCount, value); }
    int truncateCount() const { return m_config.truncateCount; }
    void setTruncateCount(int value) { writeQuietly(&KT::KTEngineConfig::truncateCount, value); }
    bool playInBlock() const { return m_config.playInBlock; }
    void setPlayInBlock(bool value) { writeQuietly(&KT::KTEngineConfig::playInBlock, value); }
    bool playInBlockDom() const { return m_config.playInBlockDom; }
    void setPlayInBlockDom(bool value) { writeQuietly(&KT::KTEngineConfig::playInBlockDom, value); }
    bool playQuick() const { return m_config.playQuick; }
    void setPlayQuick(bool value);
    bool playSplit() const { return m_config.playSplit; }
    void setPlaySplit(bool value);
    bool playPro() const { return m_config.playPro(); }
    void setPlayPro(bool value);

    bool smartQuickMode() const { return m_config.smartQuickMode; }
    void setSmartQuickMode(bool value) { writeSwitch(&KT::KTEngineConfig::smartQuickMode, value); }
    bool smartQuickModeIsolate() const { return m_config.smartQuickModeIsolate; }
    void setSmartQuickModeIsolate(bool value) { writeSwitch(&KT::KTEngineConfig::smartQuickModeIsolate, value); }
    bool signalDouble0() const { return m_config.signalDouble0; }
    void setSignalDouble0(bool value) { writeSwitch(&KT::KTEngineConfig::signalDouble0, value); }
    bool signalBlocks() const { return m_config.signalBlocks; }
    void setSignalBlocks(bool value) { writeSwitch(&KT::KTEngineConfig::signalBlocks, value); }
    bool signalEcartMax() const { return m_config.signalEcartMax; }
    void setSignalEcartMax(bool value) { writeSwitch(&KT::KTEngineConfig::signalEcartMax, value); }
    bool signalTendanceBack() const { return m_config.signalTendanceBack; }
    void setSignalTendanceBack(bool value) { writeSwitch(&KT::KTEngineConfig::signalTendanceBack, value); }
    bool signalBlocDominant() const { return m_config.signalBlocDominant; }
    void setSignalBlocDominant(bool value) { writeSwitch(&KT::KTEngineConfig::signalBlocDominant, value); }
    bool signalBlocDominantConfirme() const { return m_config.signalBlocDominantConfirme; }
    void setSignalBlocDominantConfirme(bool value)
    {
        writeSwitch(&KT::KTEngineConfig::signalBlocDominantConfirme, value);
    }
    bool compteurME() const { return m_config.compteurME; }
    void setCompteurME(bool value) { writeSwitch(&KT::KTEngineConfig::compteurME, value); }
    bool signalScores() const { return m_config.signalScores; }
    void setSignalScores(bool value) { writeSwitch(&KT::KTEngineConfig::signalScores, value); }

public Q_SLOTS:
    /// Takes the engine's record; signals every field that differs.
    void refresh();

Q_SIGNALS:
    void shortTermCountChanged();
    void truncateCountChanged();
    void playInBlockChanged();
    void playInBlockDomChanged();
    void playQuickChanged();
    void playSplitChanged();
    void playProChanged();
    void smartQuickModeChanged();
    void smartQuickModeIsolateChanged();
    void signalDouble0Changed();
    void signalBlocksChanged();
    void signalEcartMaxChanged();
    void signalTendanceBackChanged();
    void signalBlocDominantChanged();
    void signalBlocDominantConfirmeChanged();
    void compteurMEChanged();
    void signalScoresChanged();

private:
    // The counts and the play-in-block switches signal their change through refresh().
    template <typename T>
    void writeQuietly(T KT::KTEngineConfig::*field, T value)
    {
        m_config.*field = value;
        apply();
    }
    void writeSwitch(bool KT::KTEngineConfig::*field, bool value);
    void apply();
    void writeMode(const std::function<void(KT::KTEngineConfig &)> &write);

    QPointer<KT::KTEngine> m_engine;
    KT::KTEngineConfig m_config;
};
