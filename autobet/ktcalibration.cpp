/*
 * Holds a calibrated screen position for each bet item in a map keyed by identifier, derives the
 * positions that follow from reference spots, and mirrors everything into a QSettings store.
 * setItems stores the entries, runs the derivations or keeps the chips contiguous, then emits
 * calibrationChanged. The constructor connects that signal to saveToStore, and the setters that do
 * not emit save directly. attachStore saves to the old store, loads from the new one and emits.
 * Derived coordinates are truncated to whole pixels.
 */
#include "ktcalibration.h"

#include "ktenums.h"
#include "ktsettings.h"

#include <QDebug>
#include <QMetaEnum>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace KT {

namespace {

using Id = KTBetItemID;

constexpr int id(Id item) { return int(item); }

// The default entries: identifier ranges, and the chips' values.
struct Range {
    int first;
    int last;
};
// The identifier ranges are inclusive at both ends.
constexpr Range defaultRanges[] = {
    {0, 36},      // numbers
    {200, 211},   // streets
    {600, 610},   // six-lines
    {700, 702},   // columns
    {800, 802},   // dozens
    {1000, 1005}, // even chances
};
// The values given to chips 1 to 8 by reset, in that order.
constexpr int chipValues[] = {10, 50, 100, 500, 2500, 10000, 50000, 100000};
constexpr int doubleButtonDelay = 110;

// The six numbers the others are derived from.
constexpr int referenceNumbers[] = {1, 3, 19, 21, 34, 36};

bool isChip(int item) { return item >= id(Id::JETON_1) && item <= id(Id::JETON_8); }

// A calibrated coordinate as the derivations read it: a whole number.
int whole(double coordinate) { return int(std::trunc(coordinate)); }

bool readBool(const QVariant &value)
{
    // Accepts "1" or "true" in any case, after trimming; anything else, such as "yes", reads as
    // false.
    const QString text = value.toString().trimmed();
    return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0;
}

} // namespace

KTCalibration::KTCalibration(QObject *parent)
    : ICalibration(parent)
{
    reset();
    // From here on, every calibrationChanged writes to the attached store, if there is one.
    connect(this, &ICalibration::calibrationChanged, this, &KTCalibration::saveToStore);
}

KTCalibration::~KTCalibration()
{
    // A store still attached gets the calibration, as a detached one would.
    if (m_store)
        save(*m_store);
}

QString KTCalibration::itemName(int item)
{
    const char *key = QMetaEnum::fromType<KTBetItemID>().valueToKey(item);
    return key ? QString::fromLatin1(key) : QString::number(item);
}

void KTCalibration::reset()
{
    // Every default entry starts inactive at (0, 0). Nothing is emitted or saved here.
    m_entries.clear();
    for (const Range &range : defaultRanges) {
        for (int item = range.first; item <= range.last; ++item)
            m_entries[item] = KTCalibrationEntry{item};
    }
    for (int k = 0; k < 8; ++k) {
        const int chip = id(Id::JETON_1) + k;
        // Aggregate initialisation sets itemId and value and leaves the other fields at their
        // defaults.
        m_entries[chip] = KTCalibrationEntry{chip, chipValues[k]};
    }
    KTCalibrationEntry doubler{id(Id::X_DBL)};
    doubler.specialDelay = doubleButtonDelay;
    m_entries[doubler.itemId] = doubler;
    m_mouseClickDelay = defaultClickDelay;
    m_toggleJetonMode = false;
    m_specialDelayMode = false;
    m_plannerUrl.clear();
    m_plannerTimeoutMs = defaultPlannerTimeout;
}

QList<KTCalibrationEntry> KTCalibration::items() const
{
    QList<KTCalibrationEntry> list;
    list.reserve(qsizetype(m_entries.size()));
    // std::map iterates in key order, which gives items its identifier order.
    for (const auto &[item, entry] : m_entries)
        list << entry;
    return list;
}

const KTCalibrationEntry *KTCalibration::entry(int item) const
{
    const auto found = m_entries.find(item);
    // The pointer points into the map node and stays valid until reset clears the map.
    return found == m_entries.end() ? nullptr : &found->second;
}

void KTCalibration::setItems(const QList<KTCalibrationEntry> &entries)
{
    for (const KTCalibrationEntry &given : entries) {
        // The entry is stored before any derivation so that the derivation reads it. An identifier
        // not yet in the map is added.
        m_entries[given.itemId] = given;
        const int item = given.itemId;
        // Once all six references are active, each number given re-derives every number from 0 to
        // 36. That includes the references, whose positions may move by a pixel through rounding.
        if (item >= 1 && item <= 36) {
            const bool references = std::all_of(std::begin(referenceNumbers), std::end(referenceNumbers),
                                                [this](int n) { return m_entries[n].active; });
            if (references)
                deriveNumbers();
        } else if (isChip(item)) {
            keepChipsInARun(item);
        } else {
            // Any other identifier, including 0 and the double button, reruns all four
            // derivations. Each one returns early unless its anchors are active.
            deriveThirds(id(Id::CL1));
            deriveThirds(id(Id::DZ1));
            deriveSixLines();
            deriveStreets();
        }
    }
    Q_EMIT calibrationChanged();
}

void KTCalibration::keepChipsInARun(int chip)
{
    // The chips in use always run from chip 1 upwards.
    if (m_entries[chip].active) {
        // Activating chip 4, for example, also activates chips 1 to 3; deactivating it deactivates
        // chips 5 to 8.
        for (int lower = id(Id::JETON_1); lower < chip; ++lower)
            m_entries[lower].active = true;
    } else {
        for (int higher = chip + 1; higher <= id(Id::JETON_8); ++higher)
            m_entries[higher].active = false;
    }
}

void KTCalibration::deriveNumbers()
{
    const auto X = [this](int n) { return whole(m_entries[n].x); };
    const auto Y = [this](int n) { return whole(m_entries[n].y); };
    // Steps from one street to the next and inside a street, first half (1-18)
    // and second half (19-36) of the table measured apart.
    const int sx1 = ((X(21) - X(3)) / 6 + (X(19) - X(1)) / 6) / 2;
    const int sy1 = ((Y(21) - Y(3)) / 6 + (Y(19) - Y(1)) / 6) / 2;
    const int px1 = ((X(21) - X(19)) / 2 + (X(3) - X(1)) / 2) / 2;
    // This is measured as Y(1) - Y(3), which is why the place lines below subtract py1 to move
    // along a street.
    const int py1 = ((Y(19) - Y(21)) / 2 + (Y(1) - Y(3)) / 2) / 2;
    // The second half spans five street steps (19 to 34 and 21 to 36).
    const int sx2 = ((X(36) - X(21)) / 5 + (X(34) - X(19)) / 5) / 2;
    const int sy2 = ((Y(36) - Y(21)) / 5 + (Y(34) - Y(19)) / 5) / 2;
    const int px2 = ((X(36) - X(34)) / 2 + (X(21) - X(19)) / 2) / 2;
    const int py2 = ((Y(34) - Y(36)) / 2 + (Y(19) - Y(21)) / 2) / 2;
    const int x1 = X(1), y1 = Y(1), x19 = X(19), y19 = Y(19);

    const auto place = [this](int n, int x, int y) {
        m_entries[n].x = x;
        m_entries[n].y = y;
        qDebug().noquote() << QStringLiteral("i:%1 x:%2 y:%3").arg(itemName(n)).arg(x).arg(y);
    };
    // s / 3 is the street and s % 3 the place within it. For example, n = 5 gives s = 4 and lands
    // at x1 + sx1 + px1.
    for (int n = 1; n <= 18; ++n) {
        const int s = n - 1;
        place(n, x1 + sx1 * (s / 3) + px1 * (s % 3), y1 + sy1 * (s / 3) - py1 * (s % 3));
    }
    for (int n = 19; n <= 36; ++n) {
        const int s = n - 19;
        place(n, x19 + px2 * (s % 3) + sx2 * (s / 3), y19 + sy2 * (s / 3) - py2 * (s % 3));
    }
    // Zero sits one street before number 1, at the middle place of that street.
    place(0, x1 + px1 - sx1, y1 - sy1 - py1);
}

void KTCalibration::deriveThirds(int first)
{
    // Needs the first and third of the group active. The middle one goes halfway, and the third
    // may move: x values of 100 and 305 give hx = 102, so the third lands at 304.
    const int last = first + 2;
    if (!m_entries[first].active || !m_entries[last].active)
        return;
    const int x0 = whole(m_entries[first].x), y0 = whole(m_entries[first].y);
    const int hx = (whole(m_entries[last].x) - x0) / 2;
    const int hy = (whole(m_entries[last].y) - y0) / 2;
    for (int k = 0; k < 3; ++k) {
        m_entries[first + k].x = x0 + k * hx;
        m_entries[first + k].y = y0 + k * hy;
    }
}

void KTCalibration::deriveSixLines()
{
    const int first = id(Id::SX1), fourth = id(Id::SX4), sixth = id(Id::SX6);
    if (!m_entries[first].active || !m_entries[sixth].active)
        return;
    const int x0 = whole(m_entries[first].x), y0 = whole(m_entries[first].y);
    const int x3 = whole(m_entries[fourth].x);
    const int x5 = whole(m_entries[sixth].x), y5 = whole(m_entries[sixth].y);
    // s1 spaces the first four six-lines and s2 the last two, counted back from the sixth. The y
    // values step evenly from the first to the sixth.
    const int s1 = (x3 - x0) / 3, s2 = (x5 - x3) / 2, ys = (y5 - y0) / 5;
    for (int i = 0; i <= 5; ++i) {
        // For example, i = 4 gives x5 - s2.
        m_entries[first + i].x = i <= 3 ? x0 + i * s1 : x5 - (5 - i) * s2;
        m_entries[first + i].y = y0 + i * ys;
    }
}

void KTCalibration::deriveStreets()
{
    const int first = id(Id::T1), seventh = id(Id::T7), last = id(Id::T12);
    if (!m_entries[first].active || !m_entries[seventh].active || !m_entries[last].active)
        return;
    const int x0 = whole(m_entries[first].x), y0 = whole(m_entries[first].y);
    const int x6 = whole(m_entries[seventh].x);
    const int x11 = whole(m_entries[last].x), y11 = whole(m_entries[last].y);
    // The streets may be spaced differently on either side of the seventh.
    const int d1 = (x6 - x0) / 6, d2 = (x11 - x6) / 5, ys = (y11 - y0) / 11;
    int x = x0;
    for (int i = 0; i <= 11; ++i) {
        if (i > 0)
            x += i <= 6 ? d1 : d2;
        // The twelfth street keeps its calibrated x; only its y is recomputed.
        if (i <= 10)
            m_entries[first + i].x = x;
        m_entries[first + i].y = y0 + i * ys;
    }
}

void KTCalibration::setPlannerTimeoutMs(int ms)
{
    // From a tenth of a second (a service on this computer) to a minute.
    m_plannerTimeoutMs = std::clamp(ms, minPlannerTimeout, maxPlannerTimeout);
    saveToStore();
}

int KTCalibration::mouseClickDelay() const
{
    // The stored delay is kept untouched while special mode reports 39.
    return m_specialDelayMode ? specialClickDelay : m_mouseClickDelay;
}

void KTCalibration::setMouseClickDelay(int ms)
{
    // Outside the screen's range a delay is no delay (each click too fast for
    // the table) or a freeze (the window blocked while it waits).
    if (m_specialDelayMode || ms == m_mouseClickDelay || ms < minClickDelay || ms > maxClickDelay)
        return;
    m_mouseClickDelay = ms;
    Q_EMIT calibrationChanged();
}

void KTCalibration::setToggleJetonMode(bool on)
{
    // Saves without emitting, so listeners to calibrationChanged are not told of the change.
    m_toggleJetonMode = on;
    saveToStore();
}

void KTCalibration::setPlannerUrl(const QString &url)
{
    m_plannerUrl = url;
    saveToStore();
}

void KTCalibration::setSpecialDelayMode(bool on)
{
    // Emits only on a real change, so a repeated call does not save again.
    if (on == m_specialDelayMode)
        return;
    m_specialDelayMode = on;
    Q_EMIT calibrationChanged();
}

QList<int> KTCalibration::jetonValues() const
{
    QList<int> values;
    for (int chip = id(Id::JETON_1); chip <= id(Id::JETON_8); ++chip) {
        const KTCalibrationEntry *found = entry(chip);
        // An inactive or missing chip reads as 0, which the planner treats as a chip not in use.
        values << (found && found->active ? found->value : 0);
    }
    return values;
}

QList<KTCalibrationEntry> KTCalibration::positions(const QList<int> &ids) const
{
    QList<KTCalibrationEntry> list;
    for (const int item : ids) {
        if (const KTCalibrationEntry *found = entry(item))
            list << *found;
        else
            qWarning().noquote() << QStringLiteral("No calibration for ") + itemName(item);
    }
    return list;
}

void KTCalibration::attachStore(QSettings *store)
{
    // The old store is written before it is replaced; a null store simply detaches.
    if (m_store)
        save(*m_store);
    m_store = store;
    if (m_store) {
        load(*m_store);
        // The emit saves straight back into the new store through the constructor's connection.
        Q_EMIT calibrationChanged();
    }
}

void KTCalibration::load(QSettings &store)
{
    // Every value within what the calibration screen offers; another is logged
    // and the current one kept.
    const QString group = QStringLiteral("calibration/");
    // Only identifiers already in the map are read; stored keys for any other identifier are
    // ignored.
    for (auto &[item, entry] : m_entries) {
        const QString prefix = group + QString::number(item) + u'/';
        entry.x = KTSettings::readDoubleIn(store, prefix + u'x', entry.x, -maxCoordinate, maxCoordinate);
        entry.y = KTSettings::readDoubleIn(store, prefix + u'y', entry.y, -maxCoordinate, maxCoordinate);
        entry.value = KTSettings::readIntIn(store, prefix + QStringLiteral("val"), entry.value, minChipValue,
                                            maxChipValue);
        // active changes only when its key is present; otherwise the current value stays.
        if (const QVariant active = store.value(prefix + QStringLiteral("active")); active.isValid())
            entry.active = readBool(active);
    }
    // A delay the screen would not give freezes the window at the next bet.
    m_mouseClickDelay = KTSettings::readIntIn(store, group + QStringLiteral("mouseClickDelay"), m_mouseClickDelay,
                                              minClickDelay, maxClickDelay);
    if (const QVariant special = store.value(group + QStringLiteral("specialDelay")); special.isValid())
        m_specialDelayMode = readBool(special);
    if (const QVariant toggle = store.value(group + QStringLiteral("toggleJetonMode")); toggle.isValid())
        m_toggleJetonMode = readBool(toggle);
    if (const QVariant url = store.value(group + QStringLiteral("plannerUrl")); url.isValid())
        m_plannerUrl = url.toString().trimmed();
    m_plannerTimeoutMs = KTSettings::readIntIn(store, group + QStringLiteral("plannerTimeoutMs"), m_plannerTimeoutMs,
                                               minPlannerTimeout, maxPlannerTimeout);
}

void KTCalibration::save(QSettings &store) const
{
    const QString group = QStringLiteral("calibration/");
    for (const auto &[item, entry] : m_entries) {
        const QString prefix = group + QString::number(item) + u'/';
        // Every entry is written, including the inactive ones.
        KTSettings::update(store, prefix + u'x', entry.x);
        KTSettings::update(store, prefix + u'y', entry.y);
        KTSettings::update(store, prefix + QStringLiteral("val"), entry.value);
        KTSettings::update(store, prefix + QStringLiteral("active"), entry.active);
    }
    KTSettings::update(store, group + QStringLiteral("mouseClickDelay"), m_mouseClickDelay);
    KTSettings::update(store, group + QStringLiteral("specialDelay"), m_specialDelayMode);
    KTSettings::update(store, group + QStringLiteral("toggleJetonMode"), m_toggleJetonMode);
    KTSettings::update(store, group + QStringLiteral("plannerUrl"), m_plannerUrl);
    KTSettings::update(store, group + QStringLiteral("plannerTimeoutMs"), m_plannerTimeoutMs);
}

void KTCalibration::saveToStore() const
{
    if (m_store)
        save(*m_store);
}

} // namespace KT
