#include "ktbetsequence.h"

#include "platform/mouseservices.h"

#include <QDebug>
#include <QThread>

namespace KT::KTBetSequence {

Result run(const QList<KTCalibrationEntry> &entries, int delayMs, MouseServices &mouse)
{
    qDebug().noquote() << QStringLiteral("BET %1 clicks at %2 ms ").arg(entries.size()).arg(delayMs);
    Result result;
    const QPoint home = mouse.cursorPosition();
    QPoint previous = home;
    for (const KTCalibrationEntry &entry : entries) {
        const QPoint spot(int(entry.x), int(entry.y));
        if (spot == previous) {
            // A second click on the same spot is a fresh move and click, as a hand's would be.
            mouse.setCursorPosition(home);
            QThread::msleep(ulong(delayMs));
        }
        mouse.leftClick(spot, delayMs);
        previous = spot;
        ++result.clicks;
        qDebug().noquote() << QStringLiteral("SEND %1 %2 %3").arg(entry.itemId).arg(spot.x()).arg(spot.y());
        if (entry.specialDelay > 0)
            QThread::msleep(ulong(entry.specialDelay));
        if (mouse.controlKeyHeld()) {
            qWarning().noquote() << QStringLiteral("INTERRUPTED by CTRL after %1 of %2 clicks")
                                        .arg(result.clicks)
                                        .arg(entries.size());
            result.interrupted = true;
            break;
        }
    }
    mouse.setCursorPosition(home);
    return result;
}

} // namespace KT::KTBetSequence
