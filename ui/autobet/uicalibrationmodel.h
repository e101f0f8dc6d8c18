#pragma once

#include "icalibration.h"

#include <QPointer>
#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

/// One calibrated spot as the screens read and write it.
struct UICalibrationItem {
    Q_GADGET
    QML_VALUE_TYPE(calibrationItem)
    Q_PROPERTY(int itemId MEMBER itemId)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(double x MEMBER x)
    Q_PROPERTY(double y MEMBER y)
    Q_PROPERTY(bool active MEMBER active)

public:
    int itemId = -1;
    int value = 0;
    double x = 0;
    double y = 0;
    bool active = false;
    int specialDelay = 0; // kept from the calibration, not shown

    UICalibrationItem() = default;
    UICalibrationItem(const KT::KTCalibrationEntry &entry);
    KT::KTCalibrationEntry toEntry() const;
    friend bool operator==(const UICalibrationItem &, const UICalibrationItem &) = default;
};

/// The calibration as the screens see it: one key per spot, the spot's name
/// in lower case ("n1", "cs_r", "dz1", "t12", "jeton_1", "x_dbl"), and the keys
/// "mouseClickDelay", "toggleJetonMode" and "specialDelayMode". A write from
/// the screens goes to the calibration, which then refreshes the keys.
class UICalibrationModel : public QQmlPropertyMap
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The facade's calibration")

public:
    explicit UICalibrationModel(KT::ICalibration *calibration, QObject *parent = nullptr);

    /// The key of a spot: its name in lower case.
    static QString keyOf(int itemId);
    /// Every spot the model holds, in identifier order.
    QList<KT::KTCalibrationEntry> entries() const;

public Q_SLOTS:
    void onCalibrationChanged();

protected:
    QVariant updateValue(const QString &key, const QVariant &input) override;

private:
    QPointer<KT::ICalibration> m_calibration;
};
