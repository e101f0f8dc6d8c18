#pragma once

#include "ktfinancial.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace KT {
class KTEngine;
}

/// The money settings of one bet type as the screens read and assign them (a
/// whole value at a time).
struct UIMethodeTypeConfig : KT::KTMethodeTypeConfig {
    Q_GADGET
    QML_VALUE_TYPE(csConfig)

public:
    UIMethodeTypeConfig() = default;
    UIMethodeTypeConfig(const KT::KTMethodeTypeConfig &config)
        : KT::KTMethodeTypeConfig(config)
    {
    }
};

/// The screens' copy of the bankroll and of the money settings of every bet
/// type. A write hands the whole copy to the engine; refresh() takes the
/// engine's values back and signals those that differ.
class UIFinancialConfig : public QObject, public KT::KTFinancial
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 capitalOrigine READ capitalOrigine WRITE setCapitalOrigine NOTIFY capitalOrigineChanged)
    Q_PROPERTY(qint64 capital READ capital NOTIFY capitalChanged)
    Q_PROPERTY(qint64 stopLoss READ stopLoss WRITE setStopLoss NOTIFY stopLossChanged)
    Q_PROPERTY(qint64 takeProfit READ takeProfit WRITE setTakeProfit NOTIFY takeProfitChanged)
    Q_PROPERTY(qint64 mise READ mise NOTIFY miseChanged)
    Q_PROPERTY(qint64 capitalMax READ capitalMax NOTIFY capitalMaxChanged)
    Q_PROPERTY(qint64 capitalMin READ capitalMin NOTIFY capitalMinChanged)
    Q_PROPERTY(UIMethodeTypeConfig pleinConfig READ pleinConfig WRITE setPleinConfig NOTIFY pleinConfigChanged)
    Q_PROPERTY(UIMethodeTypeConfig csConfig READ csConfig WRITE setCsConfig NOTIFY csConfigChanged)
    Q_PROPERTY(UIMethodeTypeConfig colConfig READ colConfig WRITE setColConfig NOTIFY colConfigChanged)
    Q_PROPERTY(UIMethodeTypeConfig douzConfig READ douzConfig WRITE setDouzConfig NOTIFY douzConfigChanged)
    Q_PROPERTY(UIMethodeTypeConfig sixtConfig READ sixtConfig WRITE setSixtConfig NOTIFY sixtConfigChanged)
    Q_PROPERTY(UIMethodeTypeConfig transConfig READ transConfig WRITE setTransConfig NOTIFY transConfigChanged)
    Q_PROPERTY(UIMethodeTypeConfig persoConfig READ persoConfig WRITE setPersoConfig NOTIFY persoConfigChanged)

public:
    explicit UIFinancialConfig(KT::KTEngine *engine = nullptr, QObject *parent = nullptr);

    qint64 capitalOrigine() const { return KTFinancial::capitalOrigine; }
    void setCapitalOrigine(qint64 value) { writeQuietly(&KTFinancial::capitalOrigine, value); }
    qint64 capital() const { return KTFinancial::capital; }
    qint64 stopLoss() const { return KTFinancial::stopLoss; }
    void setStopLoss(qint64 value) { writeQuietly(&KTFinancial::stopLoss, value); }
    qint64 takeProfit() const { return KTFinancial::takeProfit; }
    void setTakeProfit(qint64 value) { writeQuietly(&KTFinancial::takeProfit, value); }
    qint64 mise() const { return KTFinancial::mise; }
    qint64 capitalMax() const { return KTFinancial::capitalMax; }
    qint64 capitalMin() const { return KTFinancial::capitalMin; }

    UIMethodeTypeConfig pleinConfig() const { return KTFinancial::pleinConfig; }
    void setPleinConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::pleinConfig, value); }
    UIMethodeTypeConfig csConfig() const { return KTFinancial::csConfig; }
    void setCsConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::csConfig, value); }
    UIMethodeTypeConfig colConfig() const { return KTFinancial::colConfig; }
    void setColConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::colConfig, value); }
    UIMethodeTypeConfig douzConfig() const { return KTFinancial::douzConfig; }
    void setDouzConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::douzConfig, value); }
    UIMethodeTypeConfig sixtConfig() const { return KTFinancial::sixtConfig; }
    void setSixtConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::sixtConfig, value); }
    UIMethodeTypeConfig transConfig() const { return KTFinancial::transConfig; }
    void setTransConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::transConfig, value); }
    UIMethodeTypeConfig persoConfig() const { return KTFinancial::persoConfig; }
    void setPersoConfig(const UIMethodeTypeConfig &value) { writeType(&KTFinancial::persoConfig, value); }

public Q_SLOTS:
    /// Takes the engine's values; signals each one that differs.
    void refresh();

Q_SIGNALS:
    void capitalOrigineChanged();
    void capitalChanged();
    void stopLossChanged();
    void takeProfitChanged();
    void miseChanged();
    void capitalMaxChanged();
    void capitalMinChanged();
    void pleinConfigChanged();
    void csConfigChanged();
    void colConfigChanged();
    void douzConfigChanged();
    void sixtConfigChanged();
    void transConfigChanged();
    void persoConfigChanged();

private:
    // The bankroll signals its change through refresh(), once the engine has taken the value.
    void writeQuietly(KT::KTMoney KTFinancial::*field, qint64 value)
    {
        this->*field = value;
        apply();
    }
    void writeType(KT::KTMethodeTypeConfig KTFinancial::*field, const KT::KTMethodeTypeConfig &value);
    void apply();

    QPointer<KT::KTEngine> m_engine;
};
