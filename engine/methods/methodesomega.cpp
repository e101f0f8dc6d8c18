/*
 * Two wheel methods share the helpers here. Omega counts how often each number has come in the
 * current tour. Once a number comes a second time it bets the repeaters, most frequent first and
 * with their wheel neighbours in the variant, in stages of NbCoupsPalier spins, taking a fresh
 * selection at each stage; a hit or the end of the last stage starts a new tour. Signature
 * measures how far round the wheel the ball travelled between results, kept apart for the two
 * launch directions by spin parity. When the next direction's distances are steady, it bets a zone
 * around the newest result shifted by their rounded mean.
 */
#include "methodesomega.h"

#include "ktmethodcontext.h"
#include "ktwheel.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <variant>

namespace KT {

namespace {

bool isWheelNumber(int r)
{
    return r >= 0 && r <= 36;
}

int newestResult(const KTMethodContext &context)
{
    return context.count() >= 1 ? context.valueAt(context.count() - 1) : -1;
}

int modulo37(int x)
{
    // The second modulo brings negative inputs into 0 ... 36: -1 gives (-1 + 37) % 37 = 36.
    return ((x % 37) + 37) % 37;
}

// A distance on the wheel taken to the nearest way round: -18 ... 18.
int wrapped(int x)
{
    const int w = modulo37(x);
    // For example 20 becomes -17, while 18 stays 18.
    return w > 18 ? w - 37 : w;
}

// Floor of a / b for b > 0.
int floorDivide(int a, int b)
{
    // C++ division truncates toward zero, so negative numerators are rounded down by hand:
    // floorDivide(-3, 2) = -((3 + 1) / 2) = -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

QString joined(const QList<int> &values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (int v : values)
        texts.append(QString::number(v));
    return texts.join(u',');
}

const QString nbPaliersName = QStringLiteral("NbPaliers");
const QString nbCoupsPalierName = QStringLiteral("NbCoupsPalier");
constexpr int maxNbPaliers = 12;
constexpr int maxNbCoupsPalier = 37;

KTMethodParameter detail(const QString &name, const KTMethodParameter::Value &value)
{
    KTMethodParameter entry;
    entry.name = name;
    entry.value = value;
    return entry;
}

} // namespace

// ---------------------------------------------------------------------------
// Omega

MethodeOmega::MethodeOmega(const QString &name, int variant, int speed)
    : KTMethod(name, KTMethodType::plein, KTMethodSubType::green1, QStringLiteral("MethodeOmega"))
    , m_variant(variant)
    , m_speed(speed)
{
}

QList<int> MethodeOmega::selection() const
{
    QList<int> repeaters;
    for (int number = 0; number <= 36; ++number) {
        if (m_sorties[size_t(number)] >= 2)
            repeaters.append(number);
    }
    // The sort is stable, so numbers with equal counts keep their ascending order.
    std::stable_sort(repeaters.begin(), repeaters.end(),
                     [this](int a, int b) { return m_sorties[size_t(a)] > m_sorties[size_t(b)]; });
    QList<int> numbers = repeaters;
    if (m_variant) {
        // Neighbours are appended after all repeaters, so when the list is trimmed below,
        // neighbours are cut before any repeater.
        for (int number : std::as_const(repeaters)) {
            for (int offset : {-1, 1}) {
                const int neighbour = wheelNeighbourItem(number, offset).value;
                if (!numbers.contains(neighbour))
                    numbers.append(neighbour);
            }
        }
    }
    if (numbers.size() > maxNumbers)
        numbers.resize(maxNumbers);
    return numbers;
}

void MethodeOmega::startTour()
{
    ++m_numTour;
    m_sorties.fill(0);
    m_numPalier = 0;
    m_spinsInPalier = 0;
    m_fictif = false;
    m_nbMises = 0;
    m_nbMisesReelles = 0;
    m_mises.clear();
}

void MethodeOmega::startPalier()
{
    m_spinsInPalier = 0;
    // The first stage without speed is only followed: computeItems shows nothing, and a zero does
    // not end the tour during it.
    m_fictif = m_numPalier == 1 && !m_speed;
    m_mises = selection();
}

void MethodeOmega::computeItems(const KTMethodContext &context)
{
    if (context.count() >= 1 && playing() && !m_fictif)
        setNumbers(m_mises, true);
    else
        setNumbers({}, true);
}

void MethodeOmega::processResult(const KTMethodContext &context)
{
    const int r = newestResult(context);
    if (!isWheelNumber(r))
        return;
    if (playing()) {
        // m_mises is what was bet (or followed) on this spin.
        ++m_nbMises;
        if (!m_fictif)
            ++m_nbMisesReelles;
        // A hit ends the tour before r is counted, so the new tour starts with every count at
        // zero.
        if (m_mises.contains(r) || (!m_fictif && r == 0 && context.addZero())) {
            startTour();
            return;
        }
    }
    ++m_sorties[size_t(r)];
    if (!playing()) {
        // For results 5, 12, 5 the second 5 makes its count 2 and opens stage 1 with the selection
        // {5}.
        if (m_sorties[size_t(r)] >= 2) {
            m_numPalier = 1;
            startPalier();
        }
        return;
    }
    // With NbCoupsPalier 3, the first two spins of a stage return here and the third moves on, so
    // the next selection includes the counts gathered meanwhile.
    if (++m_spinsInPalier < m_nbCoupsPalier)
        return;
    if (m_numPalier >= lastPalier()) {
        startTour();
        return;
    }
    ++m_numPalier;
    startPalier();
}

bool MethodeOmega::undoResult(int, const KTMethodContext &)
{
    return false;
}

void MethodeOmega::reset(const KTMethodContext &)
{
    // startTour increments the tour number, so it is set back to 1 afterwards.
    startTour();
    m_numTour = 1;
    setNumbers({}, true);
}

QList<KTMethodParameter> MethodeOmega::parameters() const
{
    return {KTMethodParameter::ofInt(nbPaliersName, m_nbPaliers, 1, maxNbPaliers),
            KTMethodParameter::ofInt(nbCoupsPalierName, m_nbCoupsPalier, 1, maxNbCoupsPalier)};
}

void MethodeOmega::setParameters(const QList<KTMethodParameter> &parameters)
{
    readIntParameter(parameters, nbPaliersName, 1, maxNbPaliers, m_nbPaliers);
    readIntParameter(parameters, nbCoupsPalierName, 1, maxNbCoupsPalier, m_nbCoupsPalier);
}

QList<KTMethodParameter> MethodeOmega::details() const
{
    return {
        detail(QStringLiteral("NbSorties"), joined(QList<int>(m_sorties.begin(), m_sorties.end()))),
        detail(QStringLiteral("Playing"), playing()),
        detail(QStringLiteral("CurrentNbMises"), m_nbMises),
        detail(QStringLiteral("CurrentNbMisesReelles"), m_nbMisesReelles),
        detail(QStringLiteral("NumTour"), m_numTour),
        detail(QStringLiteral("NumPalier"), m_numPalier),
        detail(QStringLiteral("Fictif"), m_fictif),
        detail(QStringLiteral("MisesCourantes"), joined(m_mises)),
    };
}

// ---------------------------------------------------------------------------
// Signature

MethodeSignatureBase::MethodeSignatureBase(const QString &name, int inverse)
    : KTStatelessMethod(name, KTMethodType::plein, KTMethodSubType::whiteplein0)
    , m_inverse(inverse)
{
    setBlockPercent(90);
}

MethodeSignatureBase::Spread MethodeSignatureBase::spreadOf(const QList<int> &portees)
{
    Spread spread;
    const int n = int(portees.size());
    spread.count = n;
    if (n == 0)
        return spread;

    // The pocket closest to all portées (least squares, the first one on a tie) is the
    // reference the deviations are taken from, so that 36 and 1 lie two pockets apart.
    int reference = 0;
    long long bestSquares = -1;
    // Every pocket is tried as the reference, with deviations wrapped the short way round. For
    // portées 36 and 1, pocket 0 gives deviations -1 and 1, which is 2 in squares, against 4 for
    // pockets 36 and 1.
    for (int m = 0; m < 37; ++m) {
        long long squares = 0;
        for (int p : portees) {
            const int d = wrapped(p - m);
            squares += d * d;
        }
        if (bestSquares < 0 || squares < bestSquares) {
            bestSquares = squares;
            reference = m;
        }
    }
    int sum = 0;
    int squares = 0;
    for (int p : portees) {
        const int d = wrapped(p - reference);
        sum += d;
        squares += d * d;
    }
    // n² × variance, exact.
    const int spreadSquares = n * squares - sum * sum;

    spread.mean = std::fmod(reference + double(sum) / n + 37.0, 37.0);
    spread.stdDev = std::sqrt(double(spreadSquares)) / n;
    // This is floor(reference + sum / n + 1/2), which rounds halves up: reference 0, sum 1 and n 2
    // give floor(4 / 4) = 1.
    spread.roundedMean = modulo37(floorDivide(2 * (reference * n + sum) + n, 2 * n));
    int ceiling = 0;
    // ceiling ends as the smallest c with c² n² ≥ spreadSquares, the stdDev rounded up; in the
    // example above it is 1, giving a width of 3 before clamping.
    while (ceiling * ceiling * n * n < spreadSquares)
        ++ceiling;
    spread.zoneWidth = std::clamp(2 * ceiling + 1, minimumNumsToPlay, nbMaxNumsToPlay);
    // Squared values are compared, so this is stdDev ≤ startStdDev without a square root.
    spread.steady = double(spreadSquares) <= startStdDev * startStdDev * n * n;
    return spread;
}

void MethodeSignatureBase::computeItems(const KTMethodContext &context)
{
    const int n = context.count();
    QList<int> clockwise;
    QList<int> anticlockwise;
    // The walk goes back from the newest pair until both directions hold window portées. Pairs
    // with a value off the wheel are skipped.
    for (int i = n - 1; i >= 1 && (clockwise.size() < window || anticlockwise.size() < window); --i) {
        const int to = wheelPositionOf(context.valueAt(i));
        const int from = wheelPositionOf(context.valueAt(i - 1));
        if (to < 0 || from < 0)
            continue;
        // The pair ending at an even index counts as launched clockwise.
        const bool launchedClockwise = i % 2 == 0;
        QList<int> &portees = launchedClockwise ? clockwise : anticlockwise;
        // Both directions store the distance travelled in their own sense: clockwise from position
        // 35 to 2 gives (2 - 35) mod 37 = 4.
        if (portees.size() < window)
            portees.append(modulo37(launchedClockwise ? to - from : from - to));
    }
    m_clockwise = spreadOf(clockwise);
    m_anticlockwise = spreadOf(anticlockwise);
    // The next result will have index n, so the same parity rule decides its direction.
    m_nextIsClockwise = n % 2 == 0;
    m_posOfCenter = -1;

    const Spread &next = m_nextIsClockwise ? m_clockwise : m_anticlockwise;
    const int newest = n >= 1 ? wheelPositionOf(context.valueAt(n - 1)) : -1;
    // Without a newest position or enough portées, nothing is bet and the centre stays -1.
    if (newest < 0 || next.count < minimumCount) {
        setNumbers({}, true);
        return;
    }
    int centre = newest + (m_nextIsClockwise ? next.roundedMean : -next.roundedMean);
    // Adding 18 moves the centre to the other side of the wheel.
    if (m_inverse)
        centre += 18;
    m_posOfCenter = modulo37(centre);
    // The centre is still recorded for details, but an unsteady spread bets nothing.
    if (!next.steady) {
        setNumbers({}, true);
        return;
    }
    QList<int> zone;
    const int half = next.zoneWidth / 2;
    // The width is odd, so the zone is symmetric: width 3 around position 0 takes positions 36, 0
    // and 1.
    for (int p = m_posOfCenter - half; p <= m_posOfCenter + half; ++p)
        zone.append(wheelNumberAt(modulo37(p)));
    setNumbers(zone, true);
    setCentreNumber(wheelNumberAt(m_posOfCenter));
}

void MethodeSignatureBase::reset(const KTMethodContext &)
{
    m_clockwise = {};
    m_anticlockwise = {};
    m_nextIsClockwise = true;
    m_posOfCenter = -1;
    setNumbers({}, true);
}

QList<KTMethodParameter> MethodeSignatureBase::details() const
{
    return {
        detail(QStringLiteral("Count"), m_clockwise.count + m_anticlockwise.count),
        detail(QStringLiteral("ETPorteeCCW"), m_anticlockwise.stdDev),
        detail(QStringLiteral("ETPorteeCW"), m_clockwise.stdDev),
        detail(QStringLiteral("MoyennePorteeCCW"), m_anticlockwise.mean),
        detail(QStringLiteral("MoyennePorteeCW"), m_clockwise.mean),
        detail(QStringLiteral("NbMaxNumsToPlay"), nbMaxNumsToPlay),
        detail(QStringLiteral("NextNumIsCW"), m_nextIsClockwise),
        detail(QStringLiteral("PosOfCenter"), m_posOfCenter),
        detail(QStringLiteral("StartStdDev"), startStdDev),
    };
}

MethodeSignature::MethodeSignature(const QString &name)
    : MethodeSignatureBase(name, 0)
{
}

} // namespace KT
