#include "uicalibrationmodel.h"

#include "ktcalibration.h"

#include <algorithm>

UICalibrationItem::UICalibrationItem(const KT::KTCalibrationEntry &entry)
    : itemId(entry.itemId)
    , value(entry.value)
    , x(entry.x)
    , y(entry.y)
    , active(entry.active)
    , specialDelay(entry.specialDelay)
{
}

KT::KTCalibrationEntry UICalibrationItem::toEntry() const
{
    KT::KTCalibrationEntry entry{itemId, value, active, x, y, specialDelay};
    return entry;
}

UICalibrationModel::UICalibrationModel(KT::ICalibration *calibration, QObject *parent)
    : QQmlPropertyMap(this, parent)
    , m_calibration(calibration)
{
    if (m_calibration)
        connect(m_calibration, &KT::ICalibration::calibrationChanged, this, &UICalibrationModel::onCalibrationChanged);
    onCalibrationChanged();
}

QString UICalibrationModel::keyOf(int itemId)
{
    return KT::KTCalibration::itemName(itemId).toLower();
}

QList<KT::KTCalibrationEntry> UICalibrationModel::entries() const
{
    QList<KT::KTCalibrationEntry> spots;
    for (const QString &key : keys()) {
        const QVariant entry = value(key);
        if (entry.canConvert<UICalibrationItem>() && entry.metaType() == QMetaType::fromType<UICalibrationItem>())
            spots.append(entry.value<UICalibrationItem>().toEntry());
    }
    std::sort(spots.begin(), spots.end(), [](const auto &a, const auto &b) { return a.itemId < b.itemId; });
    return spots;
}

void UICalibrationModel::onCalibrationChanged()
{
    if (!m_calibration)
        return;
    const auto refresh = [this](const QString &key, const QVariant &value) {
        if (this->value(key) != value)
            insert(key, value);
    };
    for (const KT::KTCalibrationEntry &entry : m_calibration->items())
        refresh(keyOf(entry.itemId), QVariant::fromValue(UICalibrationItem(entry)));
    refresh(QStringLiteral("mouseClickDelay"), m_calibration->mouseClickDelay());
    refresh(QStringLiteral("toggleJetonMode"), m_calibration->toggleJetonMode());
    refresh(QStringLiteral("specialDelayMode"), m_calibration->specialDelayMode());
}

QVariant UICalibrationModel::updateValue(const QString &key, const QVariant &input)
{
    if (!m_calibration)
        return input;
    if (key == u"mouseClickDelay") {
        m_calibration->setMouseClickDelay(input.toInt());
    } else if (key == u"toggleJetonMode") {
        m_calibration->setToggleJetonMode(input.toBool());
    } else if (key == u"specialDelayMode") {
        m_calibration->setSpecialDelayMode(input.toBool());
    } else {
        UICalibrationItem item = input.value<UICalibrationItem>();
        if (!input.canConvert<UICalibrationItem>()) {
            // A plain object from the screens: its fields over the current entry.
            item = value(key).value<UICalibrationItem>();
            const QVariantMap fields = input.toMap();
            if (fields.contains(QStringLiteral("x")))
                item.x = fields.value(QStringLiteral("x")).toDouble();
            if (fields.contains(QStringLiteral("y")))
                item.y = fields.value(QStringLiteral("y")).toDouble();
            if (fields.contains(QStringLiteral("value")))
                item.value = fields.value(QStringLiteral("value")).toInt();
            if (fields.contains(QStringLiteral("active")))
                item.active = fields.value(QStringLiteral("active")).toBool();
        }
        m_calibration->setItems({item.toEntry()});
    }
    // What the calibration made of it (a delay ignored, a spot placed again),
    // so that the key always holds the calibration's own value.
    onCalibrationChanged();
    return value(key);
}
