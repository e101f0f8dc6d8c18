#include "uiautobet.h"

#include "ktbetsequence.h"
#include "uicalibrationmodel.h"
#include "uiconnectmodel.h"

#include "platform/mouseservices.h"

#include "ktbetplanner.h"
#include "ktcalibration.h"
#include "ktengine.h"
#include "ktsettingsstore.h"
#include "ktsettlement.h"

#include <QDebug>
#include <QMetaEnum>
#include <QPointer>
#include <QTimer>

#include <algorithm>

UIAutoBet::UIAutoBet(KT::KTEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    if (m_engine)
        m_calibration = m_engine->findChild<KT::KTCalibration *>(QString(), Qt::FindDirectChildrenOnly);
    if (!m_calibration) {
        m_calibration = new KT::KTCalibration(m_engine ? static_cast<QObject *>(m_engine) : this);
        if (m_engine) {
            QPointer<KT::KTCalibration> calibration = m_calibration;
            m_engine->setSettingsListener([calibration](QSettings *store) {
                if (calibration)
                    calibration->attachStore(store);
            });
            if (KT::KTSettingsStore *store = m_engine->settingsStore())
                m_calibration->attachStore(&store->settings());
        }
    }
    m_calibrationModel = new UICalibrationModel(m_calibration, this);
    connect(m_calibration, &KT::ICalibration::calibrationChanged, this, &UIAutoBet::calibrationChanged);
    m_connection = new UIConnectModel(this);
}

void UIAutoBet::setCalibration(UICalibrationModel *model)
{
    if (!model || model == m_calibrationModel || !m_calibration)
        return;
    // The special delay mode first: while it is on, a delay is not taken.
    m_calibration->setSpecialDelayMode(model->value(QStringLiteral("specialDelayMode")).toBool());
    m_calibration->setMouseClickDelay(model->value(QStringLiteral("mouseClickDelay")).toInt());
    m_calibration->setToggleJetonMode(model->value(QStringLiteral("toggleJetonMode")).toBool());
    m_calibration->setItems(model->entries());
}

namespace {

// A spot with a place on the screen: captured, or worked out from the captured
// ones (those keep their "active" flag off); the corner of the screen is no spot.
bool calibrated(const KT::KTCalibrationEntry *entry)
{
    return entry && (entry->active || entry->x != 0 || entry->y != 0);
}

} // namespace

bool UIAutoBet::bet()
{
    if (!m_engine || !m_calibration)
        return false;
    const QList<int> chips = m_calibration->jetonValues();
    if (chips.value(0) <= 0) {
        qWarning("No chip is calibrated: nothing can be placed");
        return false;
    }
    KT::KTBetPlanner::Request request;
    for (const KT::KTItemToPlay &item : m_engine->itemsToPlay())
        request.items << KT::KTBetPlanner::Item{int(item.id), int(std::clamp<KT::KTMoney>(item.stake, 0, KT::KTBetPlanner::maxStake)),
                                                item.flags};
    request.toggleJetonMode = m_calibration->toggleJetonMode();
    request.jetonValues = chips;
    request.doubleButton = calibrated(m_calibration->entry(int(KT::KTBetItemID::X_DBL)));

    m_connection->setPlannerUrl(m_calibration->plannerUrl());
    QFuture<QList<int>> plan =
        m_connection->requestPlan(KT::KTBetPlanner::serialize(request), m_calibration->plannerTimeoutMs());
    plan.waitForFinished(); // the player waits for the bet: nothing else may happen meanwhile
    const QList<int> clicks = plan.resultCount() > 0 ? plan.result() : QList<int>();
    QList<KT::KTCalibrationEntry> entries =
        m_engine->suspended() ? QList<KT::KTCalibrationEntry>() : m_calibration->positions(clicks);
    // A spot that was never calibrated would be clicked at the corner of the
    // screen, or left out of the bet: nothing rather than a part of the bet.
    for (const int id : clicks) {
        if (!calibrated(m_calibration->entry(id))) {
            qWarning().noquote() << QStringLiteral("No calibration for %1: nothing is clicked")
                                        .arg(QString::fromLatin1(QMetaEnum::fromType<KT::KTBetItemID>().valueToKey(id)));
            entries.clear();
            break;
        }
    }
    KT::KTBetSequence::run(entries, m_calibration->mouseClickDelay(), *MouseServices::current());
    return true;
}

int UIAutoBet::testCalibration()
{
    if (!m_calibration)
        return 0;
    // The chips first, then the table, one spot every few tenths of a second;
    // the cursor goes back where it was at the end.
    QList<QPoint> tour;
    const QList<KT::KTCalibrationEntry> items = m_calibration->items();
    for (const bool chipsPass : {true, false}) {
        for (const KT::KTCalibrationEntry &entry : items) {
            const bool chip = entry.itemId >= int(KT::KTBetItemID::JETON_1);
            if (entry.active && chip == chipsPass)
                tour << QPoint(int(entry.x), int(entry.y));
        }
    }
    if (tour.isEmpty())
        return 0;
    const std::shared_ptr<MouseServices> mouse = MouseServices::current();
    const QPoint home = mouse->cursorPosition();
    auto *timer = new QTimer(this);
    timer->setInterval(250);
    connect(timer, &QTimer::timeout, this, [timer, mouse, home, tour, next = 0]() mutable {
        if (next >= tour.size() || mouse->controlKeyHeld()) {
            mouse->setCursorPosition(home);
            timer->deleteLater();
            timer->stop();
            return;
        }
        mouse->setCursorPosition(tour[next++]);
    });
    timer->start();
    return int(tour.size());
}
