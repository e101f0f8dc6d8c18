/*
 * Exposes one method's chart figures to QML as read-only properties, all backed by a single Values
 * struct. A refresh builds a complete new Values from the method's state: read() fills it, with
 * help from readDetections() for the detection counts and readCurve() for the balance curve.
 * apply() then takes it over, so QML never sees a half-filled set. Engine notifications may arrive
 * on other threads; scheduleRefresh() and the atomic m_refreshPending flag hand the work to the
 * model's own thread, where read() and apply() run. The getters return references into m_values,
 * so a C++ caller must not keep one past the next apply().
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>

namespace KT {
// Only declared here: the header uses them just through a pointer and a reference, so their full
// definitions need not be included.
class KTEngine;
class KTMethodState;
}

/// Everything the chart screens draw for one method: its gaps and their
/// histogram, the dominant gaps, the ratios, the detections by level, the
/// balance curve with its regression line and moving averages, and the
/// notification-gap statistics. It follows the engine: an open chart is
/// refreshed after every spin (a burst of notifications gives one refresh), and
/// each property signals only when its value changes.
///
/// The split view (for the split screen) lists the gaps of the short-term window
/// only and leaves the detections, the curve and the notification figures empty.
class UIMethodChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UIWrapper.getMethodChart().")
    Q_PROPERTY(int methodId READ methodId NOTIFY methodIdChanged)
    Q_PROPERTY(QString methodName READ methodName NOTIFY methodNameChanged)
    Q_PROPERTY(QList<int> ecarts READ ecarts NOTIFY ecartsChanged)
    Q_PROPERTY(QList<int> tendances READ tendances NOTIFY tendancesChanged)
    Q_PROPERTY(QList<int> blocks READ blocks NOTIFY blocksChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
    Q_PROPERTY(int blockMax READ blockMax NOTIFY blockMaxChanged)
    Q_PROPERTY(int bMin READ bMin NOTIFY bMinChanged)
    Q_PROPERTY(int bMax READ bMax NOTIFY bMaxChanged)
    Q_PROPERTY(QList<int> doms READ doms NOTIFY domsChanged)
    Q_PROPERTY(double nbNumMoyen READ nbNumMoyen NOTIFY nbNumMoyenChanged)
    Q_PROPERTY(double ratio READ ratio NOTIFY ratioChanged)
    Q_PROPERTY(double ratioCT READ ratioCT NOTIFY ratioCTChanged)
    Q_PROPERTY(double ratioTheorique READ ratioTheorique NOTIFY ratioTheoriqueChanged)
    Q_PROPERTY(double ecartMoyen READ ecartMoyen NOTIFY ecartMoyenChanged)
    Q_PROPERTY(double ecartMoyenCT READ ecartMoyenCT NOTIFY ecartMoyenCTChanged)
    Q_PROPERTY(int shortTermCount READ shortTermCount NOTIFY shortTermCountChanged)
    Q_PROPERTY(int blackIndex READ blackIndex NOTIFY blackIndexChanged)
    Q_PROPERTY(int currentPlayinglevel READ currentPlayinglevel NOTIFY currentPlayinglevelChanged)
    Q_PROPERTY(int nbDetectionsNiv1 READ nbDetectionsNiv1 NOTIFY nbDetectionsNiv1Changed)
    Q_PROPERTY(int nbDetectionsNiv2 READ nbDetectionsNiv2 NOTIFY nbDetectionsNiv2Changed)
    Q_PROPERTY(int nbDetectionsNiv3 READ nbDetectionsNiv3 NOTIFY nbDetectionsNiv3Changed)
    Q_PROPERTY(int nbDetectionsNiv3after2 READ nbDetectionsNiv3after2 NOTIFY nbDetectionsNiv3after2Changed)
    Q_PROPERTY(int nbWinDetectionsNiv1 READ nbWinDetectionsNiv1 NOTIFY nbWinDetectionsNiv1Changed)
    Q_PROPERTY(int nbWinDetectionsNiv2 READ nbWinDetectionsNiv2 NOTIFY nbWinDetectionsNiv2Changed)
    Q_PROPERTY(int nbWinDetectionsNiv3 READ nbWinDetectionsNiv3 NOTIFY nbWinDetectionsNiv3Changed)
    Q_PROPERTY(int nbWinDetectionsNiv3after2 READ nbWinDetectionsNiv3after2 NOTIFY nbWinDetectionsNiv3after2Changed)
    Q_PROPERTY(int nbBlocDominantsPlayed READ nbBlocDominantsPlayed NOTIFY nbBlocDominantsPlayedChanged)
    Q_PROPERTY(int nbBlocDominantsWon READ nbBlocDominantsWon NOTIFY nbBlocDominantsWonChanged)
    Q_PROPERTY(QList<int> profitValues READ profitValues NOTIFY profitValuesChanged)
    Q_PROPERTY(int profitMin READ profitMin NOTIFY profitMinChanged)
    Q_PROPERTY(int profitMax READ profitMax NOTIFY profitMaxChanged)
    Q_PROPERTY(QList<int> profitRegLine READ profitRegLine NOTIFY profitRegLineChanged)
    Q_PROPERTY(QList<int> profitMoyenne1 READ profitMoyenne1 NOTIFY profitMoyenne1Changed)
    Q_PROPERTY(QList<int> profitMoyenne2 READ profitMoyenne2 NOTIFY profitMoyenne2Changed)
    Q_PROPERTY(int profitMoyenne1Offset READ profitMoyenne1Offset NOTIFY profitMoyenne1OffsetChanged)
    Q_PROPERTY(int profitMoyenne2Offset READ profitMoyenne2Offset NOTIFY profitMoyenne2OffsetChanged)
    Q_PROPERTY(QList<int> profitCTValues READ profitCTValues NOTIFY profitCTValuesChanged)
    Q_PROPERTY(int profitCTMin READ profitCTMin NOTIFY profitCTMinChanged)
    Q_PROPERTY(int profitCTMax READ profitCTMax NOTIFY profitCTMaxChanged)
    Q_PROPERTY(QList<int> notifBlocks READ notifBlocks NOTIFY notifBlocksChanged)
    Q_PROPERTY(QList<int> notifEcarts READ notifEcarts NOTIFY notifEcartsChanged)
    Q_PROPERTY(int notifTotal READ notifTotal NOTIFY notifTotalChanged)
    Q_PROPERTY(int notifBlockMax READ notifBlockMax NOTIFY notifBlockMaxChanged)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY hasDetailsChanged)

public:
    /// Points of the curve and of each average kept for drawing.
    static constexpr int maxCurvePoints = 184;

    // methodId picks the method whose state every refresh reads. splitView has no setter, so it is
    // fixed for the model's whole life and decides, as the class comment says, whether only the
    // short-term gaps are listed.
    UIMethodChartModel(int methodId, bool splitView, QObject *parent = nullptr);
    /// With the engine given (tests, tools); the constructor above finds it.
    UIMethodChartModel(KT::KTEngine *engine, int methodId, bool splitView, QObject *parent = nullptr);

    // Not a Q_PROPERTY, so QML cannot bind to it; it only tells C++ callers which kind of view the
    // model was built as.
    bool splitView() const { return m_splitView; }

    // Like every getter below, this reads m_values; -1 is the Values default, meaning no method
    // has been read into it.
    int methodId() const { return m_values.methodId; }
    const QString &methodName() const { return m_values.methodName; }
    // The lists are returned by const reference, so a read does not copy them. The reference
    // points into m_values and follows whatever apply() last put there.
    const QList<int> &ecarts() const { return m_values.ecarts; }
    const QList<int> &tendances() const { return m_values.tendances; }
    const QList<int> &blocks() const { return m_values.blocks; }
    int total() const { return m_values.total; }
    int blockMax() const { return m_values.blockMax; }
    int bMin() const { return m_values.bMin; }
    int bMax() const { return m_values.bMax; }
    const QList<int> &doms() const { return m_values.doms; }
    double nbNumMoyen() const { return m_values.nbNumMoyen; }
    double ratio() const { return m_values.ratio; }
    double ratioCT() const { return m_values.ratioCT; }
    double ratioTheorique() const { return m_values.ratioTheorique; }
    double ecartMoyen() const { return m_values.ecartMoyen; }
    double ecartMoyenCT() const { return m_values.ecartMoyenCT; }
    int shortTermCount() const { return m_values.shortTermCount; }
    int blackIndex() const { return m_values.blackIndex; }
    int currentPlayinglevel() const { return m_values.currentPlayinglevel; }
    int nbDetectionsNiv1() const { return m_values.nbDetectionsNiv1; }
    int nbDetectionsNiv2() const { return m_values.nbDetectionsNiv2; }
    int nbDetectionsNiv3() const { return m_values.nbDetectionsNiv3; }
    int nbDetectionsNiv3after2() const { return m_values.nbDetectionsNiv3after2; }
    int nbWinDetectionsNiv1() const { return m_values.nbWinDetectionsNiv1; }
    int nbWinDetectionsNiv2() const { return m_values.nbWinDetectionsNiv2; }
    int nbWinDetectionsNiv3() const { return m_values.nbWinDetectionsNiv3; }
    int nbWinDetectionsNiv3after2() const { return m_values.nbWinDetectionsNiv3after2; }
    int nbBlocDominantsPlayed() const { return m_values.nbBlocDominantsPlayed; }
    int nbBlocDominantsWon() const { return m_values.nbBlocDominantsWon; }
    const QList<int> &profitValues() const { return m_values.profitValues; }
    int profitMin() const { return m_values.profitMin; }
    int profitMax() const { return m_values.profitMax; }
    const QList<int> &profitRegLine() const { return m_values.profitRegLine; }
    const QList<int> &profitMoyenne1() const { return m_values.profitMoyenne1; }
    const QList<int> &profitMoyenne2() const { return m_values.profitMoyenne2; }
    int profitMoyenne1Offset() const { return m_values.profitMoyenne1Offset; }
    int profitMoyenne2Offset() const { return m_values.profitMoyenne2Offset; }
    const QList<int> &profitCTValues() const { return m_values.profitCTValues; }
    int profitCTMin() const { return m_values.profitCTMin; }
    int profitCTMax() const { return m_values.profitCTMax; }
    const QList<int> &notifBlocks() const { return m_values.notifBlocks; }
    const QList<int> &notifEcarts() const { return m_values.notifEcarts; }
    int notifTotal() const { return m_values.notifTotal; }
    int notifBlockMax() const { return m_values.notifBlockMax; }
    bool hasDetails() const { return m_values.hasDetails; }

public Q_SLOTS:
    /// Every property read again from the method's state.
    void refresh();
    void onMethodStateChanged(int methodId);

Q_SIGNALS:
    // There is one signal per property, each named in that property's NOTIFY clause. QML re-reads
    // a binding only when its own signal fires, so a spin that changes only a few figures
    // re-evaluates only the bindings on those figures, and charts bound to unchanged lists are not
    // redrawn.
    void methodIdChanged();
    void methodNameChanged();
    void ecartsChanged();
    void tendancesChanged();
    void blocksChanged();
    void totalChanged();
    void blockMaxChanged();
    void bMinChanged();
    void bMaxChanged();
    void domsChanged();
    void nbNumMoyenChanged();
    void ratioChanged();
    void ratioCTChanged();
    void ratioTheoriqueChanged();
    void ecartMoyenChanged();
    void ecartMoyenCTChanged();
    void shortTermCountChanged();
    void blackIndexChanged();
    void currentPlayinglevelChanged();
    void nbDetectionsNiv1Changed();
    void nbDetectionsNiv2Changed();
    void nbDetectionsNiv3Changed();
    void nbDetectionsNiv3after2Changed();
    void nbWinDetectionsNiv1Changed();
    void nbWinDetectionsNiv2Changed();
    void nbWinDetectionsNiv3Changed();
    void nbWinDetectionsNiv3after2Changed();
    void nbBlocDominantsPlayedChanged();
    void nbBlocDominantsWonChanged();
    void profitValuesChanged();
    void profitMinChanged();
    void profitMaxChanged();
    void profitRegLineChanged();
    void profitMoyenne1Changed();
    void profitMoyenne2Changed();
    void profitMoyenne1OffsetChanged();
    void profitMoyenne2OffsetChanged();
    void profitCTValuesChanged();
    void profitCTMinChanged();
    void profitCTMaxChanged();
    void notifBlocksChanged();
    void notifEcartsChanged();
    void notifTotalChanged();
    void notifBlockMaxChanged();
    void hasDetailsChanged();

private:
    // Gathers every property's value in one struct. read() can then fill a whole new set off to
    // the side, and apply() can compare it field by field with m_values, emitting a changed signal
    // only for the fields that differ.
    struct Values {
        int methodId = -1;
        QString methodName;
        QList<int> ecarts;
        QList<int> tendances;
        QList<int> blocks;
        int total = 0;
        int blockMax = 0;
        int bMin = 0;
        int bMax = 0;
        QList<int> doms;
        double nbNumMoyen = 0.0;
        double ratio = 0.0;
        double ratioCT = 0.0;
        double ratioTheorique = 0.0;
        double ecartMoyen = 0.0;
        double ecartMoyenCT = 0.0;
        // Starts at 5, unlike the other counts in this struct, which start at 0; until a read
        // replaces it, QML sees 5 here.
        int shortTermCount = 5;
        int blackIndex = 0;
        int currentPlayinglevel = 0;
        int nbDetectionsNiv1 = 0;
        int nbDetectionsNiv2 = 0;
        int nbDetectionsNiv3 = 0;
        int nbDetectionsNiv3after2 = 0;
        int nbWinDetectionsNiv1 = 0;
        int nbWinDetectionsNiv2 = 0;
        int nbWinDetectionsNiv3 = 0;
        int nbWinDetectionsNiv3after2 = 0;
        int nbBlocDominantsPlayed = 0;
        int nbBlocDominantsWon = 0;
        QList<int> profitValues;
        int profitMin = 0;
        int profitMax = 0;
        QList<int> profitRegLine;
        QList<int> profitMoyenne1;
        QList<int> profitMoyenne2;
        int profitMoyenne1Offset = 0;
        int profitMoyenne2Offset = 0;
        QList<int> profitCTValues;
        int profitCTMin = 0;
        int profitCTMax = 0;
        QList<int> notifBlocks;
        QList<int> notifEcarts;
        int notifTotal = 0;
        int notifBlockMax = 0;
        bool hasDetails = false;
    };

    /// From the engine's threads: one queued refresh for a burst of notifications.
    void scheduleRefresh();
    // Being const, it fills only the Values passed in and cannot touch m_values. That leaves
    // apply() as the one place where what QML sees can change.
    void read(const KT::KTMethodState &state, Values &values) const;
    // Takes the gap list as a separate argument, so it can run only after those gaps have been
    // read.
    void readDetections(const QList<int> &ecarts, const KT::KTMethodState &state, Values &values) const;
    // Fills the profit curve, its regression line, the two averages with their offsets and their
    // bounds; maxCurvePoints caps the number of points these lists keep.
    void readCurve(const KT::KTMethodState &state, Values &values) const;
    /// Takes the new values, signalling each property that changed.
    void apply(const Values &values);

    KT::KTEngine *m_engine = nullptr;
    bool m_splitView = false;
    Values m_values;
    // Atomic because scheduleRefresh() runs on the engine's threads while the refresh itself runs
    // on the model's thread. While it is set, a refresh is already queued, and further
    // notifications add nothing.
    std::atomic<bool> m_refreshPending = false;
};
