#pragma once

#include <QList>
#include <QObject>

namespace KT {

/// Where one bet item (or chip) is on the casino's table, as calibrated.
struct KTCalibrationEntry {
    int itemId = -1;      // KTBetItemID
    int value = 0;        // the chip's value, for the chip entries only
    bool active = false;  // calibrated and in use
    double x = 0;         // screen position in physical pixels
    double y = 0;
    int specialDelay = 0; // extra pause after a click on this spot, ms

    friend bool operator==(const KTCalibrationEntry &, const KTCalibrationEntry &) = default;
};

/// The calibration the bet sequence reads: the spots of the table, the chip
/// values, the click delay and the table's peculiarities.
class ICalibration : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Every entry, in identifier order.
    virtual QList<KTCalibrationEntry> items() const = 0;
    /// Stores the entries (deriving the spots that follow from them).
    virtual void setItems(const QList<KTCalibrationEntry> &entries) = 0;
    /// 39 while the special delay mode is on, else the stored delay.
    virtual int mouseClickDelay() const = 0;
    virtual void setMouseClickDelay(int ms) = 0;
    /// The table's chip buttons toggle (a second click deselects).
    virtual bool toggleJetonMode() const = 0;
    virtual void setToggleJetonMode(bool on) = 0;
    virtual bool specialDelayMode() const = 0;
    virtual void setSpecialDelayMode(bool on) = 0;
    /// The values of chips 1 to 8, 0 for a chip not in use.
    virtual QList<int> jetonValues() const = 0;

Q_SIGNALS:
    void calibrationChanged();
};

} // namespace KT
