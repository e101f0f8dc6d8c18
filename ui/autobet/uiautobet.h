#pragma once

#include <QObject>

class UICalibrationModel;
class UIConnectModel;

namespace KT {
class KTCalibration;
class KTEngine;
}

/// The automatic bet as the screens reach it: the engine's calibration and its
/// model, the connection to the bet-planning service, the bet clicked at the
/// calibrated spots and the tour that shows them.
class UIAutoBet : public QObject
{
    Q_OBJECT

public:
    /// One calibration per engine, kept with the engine's settings: a second
    /// facade on the same engine shares it.
    explicit UIAutoBet(KT::KTEngine *engine, QObject *parent = nullptr);

    KT::KTCalibration *calibration() const { return m_calibration; }
    UICalibrationModel *calibrationModel() const { return m_calibrationModel; }
    UIConnectModel *connection() const { return m_connection; }

    /// Takes another model's calibration (every spot, the delay and the table's
    /// peculiarities) as the engine's; this object's own model stays the one read.
    void setCalibration(UICalibrationModel *model);
    /// Places the bet on the casino's table: the plan of the bet-planning
    /// service clicked at the calibrated spots (none while play is suspended).
    /// True when the sequence ran to its end or was interrupted; false when no
    /// chip is calibrated, so that nothing could be placed.
    bool bet();
    /// Moves the cursor over every calibrated spot in turn, without clicking;
    /// the control key stops it. Returns the number of spots visited.
    int testCalibration();

Q_SIGNALS:
    /// The engine's calibration changed (a spot, the delay, a peculiarity).
    void calibrationChanged();

private:
    KT::KTEngine *m_engine = nullptr;
    KT::KTCalibration *m_calibration = nullptr;
    UICalibrationModel *m_calibrationModel = nullptr;
    UIConnectModel *m_connection = nullptr;
};
