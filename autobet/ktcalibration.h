#pragma once

#include "icalibration.h"

#include <QPointer>
#include <QSettings>

#include <map>

namespace KT {

/// The calibration of the casino's table. Positions of the numbers, columns,
/// dozens, six-lines and streets follow from a few reference spots, so that
/// the player clicks only those. Kept in the settings store under
/// "calibration/": read when a store is attached, a value outside what the
/// calibration screen offers logged and left out; written to it at every
/// change (the store writes its file soon after) and when it is detached.
class KTCalibration : public ICalibration
{
    Q_OBJECT

public:
    static constexpr int defaultClickDelay = 30;
    static constexpr int specialClickDelay = 39;
    /// The click delays the calibration screen offers, ms.
    static constexpr int minClickDelay = 10;
    static constexpr int maxClickDelay = 2000;
    /// The chip values the calibration screen offers, hundredths.
    static constexpr int minChipValue = 1;
    static constexpr int maxChipValue = 1000000;
    /// A calibrated spot lies within this many pixels of the screen's origin.
    static constexpr double maxCoordinate = 1000000;

    explicit KTCalibration(QObject *parent = nullptr);
    ~KTCalibration() override;

    QList<KTCalibrationEntry> items() const override;
    void setItems(const QList<KTCalibrationEntry> &entries) override;
    int mouseClickDelay() const override;
    void setMouseClickDelay(int ms) override;
    bool toggleJetonMode() const override { return m_toggleJetonMode; }
    void setToggleJetonMode(bool on) override;
    bool specialDelayMode() const override { return m_specialDelayMode; }
    void setSpecialDelayMode(bool on) override;
    QList<int> jetonValues() const override;

    /// The bet-planning service to ask ("calibration/plannerUrl"); empty for
    /// the one inside the program.
    QString plannerUrl() const { return m_plannerUrl; }
    void setPlannerUrl(const QString &url);
    /// How long a plan may take before the bet is given up, ms.
    static constexpr int defaultPlannerTimeout = 5000;
    static constexpr int minPlannerTimeout = 100;
    static constexpr int maxPlannerTimeout = 60'000;
    int plannerTimeoutMs() const { return m_plannerTimeoutMs; }
    void setPlannerTimeoutMs(int ms);

    /// The entry of each identifier, in the order given (a spot listed twice
    /// comes twice); an identifier without entry is skipped with a warning.
    QList<KTCalibrationEntry> positions(const QList<int> &ids) const;
    /// The entry of one identifier, or none.
    const KTCalibrationEntry *entry(int id) const;

    /// Saves to the store attached so far, then reads the new one (null: none).
    void attachStore(QSettings *store);
    /// Every entry back to its default, inactive at (0, 0); the delay and the
    /// modes back to theirs.
    void reset();

    void load(QSettings &store);
    /// Writes the keys whose value differs from the store's.
    void save(QSettings &store) const;

    /// The bet item's name as the logs and the screens' keys spell it ("N12", "JETON_1").
    static QString itemName(int id);

private:
    void deriveNumbers();
    void deriveThirds(int first); // columns 700-702 or dozens 800-802
    void deriveSixLines();
    void deriveStreets();
    void keepChipsInARun(int chip);
    /// Into the attached store, if any.
    void saveToStore() const;

    std::map<int, KTCalibrationEntry> m_entries;
    int m_mouseClickDelay = defaultClickDelay;
    bool m_toggleJetonMode = false;
    bool m_specialDelayMode = false;
    QString m_plannerUrl;
    int m_plannerTimeoutMs = defaultPlannerTimeout;
    QPointer<QSettings> m_store;
};

} // namespace KT
