#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

#include <array>

namespace KT {

/// Omega: plays the numbers that repeat within a tour, in paliers of spins, the first one fictitious.
///
/// A tour counts the sorties (appearances) of every number from its first spin. As soon as a
/// number has come out twice in the tour the play starts: the bet is the tour's repeaters (numbers
/// out at least twice), most sorties first then ascending; the "+" variant adds the two wheel
/// neighbours of each repeater; never more than 35 numbers. The play runs in paliers of
/// "NbCoupsPalier" spins; the bet is chosen again from the tour's sorties at the start of each
/// palier. The first palier is fictitious (followed, not played) unless the method is a speed one,
/// then come "NbPaliers" played paliers. The tour ends, and a new one starts from the next spin,
/// when the bet is hit (fictitiously or not; an added zero counts for a played bet) or after the
/// last palier. The counters are state, so a withdrawal replays the history.
class MethodeOmega : public KTMethod,
                     public KTMethodInterface,
                     public KTMethodParameterInterface,
                     public KTMethodDetailsInterface
{
public:
    MethodeOmega(const QString &name, int variant, int speed);

    static constexpr int defaultNbPaliers = 3;
    static constexpr int defaultNbCoupsPalier = 12;
    static constexpr int maxNumbers = 35;

    int variant() const { return m_variant; }
    int speed() const { return m_speed; }
    int nbPaliers() const { return m_nbPaliers; }
    int nbCoupsPalier() const { return m_nbCoupsPalier; }

    bool playing() const { return m_numPalier > 0; }
    bool fictif() const { return m_fictif; }
    int numTour() const { return m_numTour; }
    int numPalier() const { return m_numPalier; }
    const QList<int> &misesCourantes() const { return m_mises; }

    void computeItems(const KTMethodContext &context) override;
    void processResult(const KTMethodContext &context) override;
    bool undoResult(int value, const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    QList<KTMethodParameter> parameters() const override;
    void setParameters(const QList<KTMethodParameter> &parameters) override;

    QList<KTMethodParameter> details() const override;

private:
    void startTour();
    void startPalier();
    QList<int> selection() const;
    int lastPalier() const { return m_nbPaliers + (m_speed ? 0 : 1); }

    int m_variant;
    int m_speed;
    int m_nbPaliers = defaultNbPaliers;
    int m_nbCoupsPalier = defaultNbCoupsPalier;

    std::array<int, 37> m_sorties{};
    int m_numTour = 1;
    int m_numPalier = 0; // 0 while watching, else 1 ... lastPalier()
    int m_spinsInPalier = 0;
    bool m_fictif = false;
    int m_nbMises = 0;        // spins bet in this tour, fictitious ones included
    int m_nbMisesReelles = 0; // spins bet in this tour for real
    QList<int> m_mises;       // the bet of the current palier
};

/// Signature: the dealer's signature, the wheel distance (portée) the ball travels between two spins.
///
/// The dealer is taken to alternate the launch direction: the result at an even index (0 = oldest)
/// comes from a clockwise launch, the one at an odd index from an anticlockwise one. Each result
/// after the first gives a portée, 0 ... 36 pockets from the previous result, counted clockwise for
/// a clockwise launch and anticlockwise otherwise. For each direction the method keeps the last six
/// portées, their circular mean and standard deviation. For the direction of the next launch, with
/// at least three portées and a standard deviation of at most "StartStdDev" pockets, the centre is
/// the pocket that mean away from the newest result in that direction; the bet is the 2·⌈deviation⌉ + 1
/// pockets around it (at least 5, at most "NbMaxNumsToPlay"), clockwise, the centre marked. The
/// inverse plays the same zone around the pocket opposite the centre (18 pockets further).
/// The bet comes from the results alone.
class MethodeSignatureBase : public KTStatelessMethod, public KTMethodDetailsInterface
{
public:
    MethodeSignatureBase(const QString &name, int inverse);

    static constexpr int window = 6;       // portées kept per direction
    static constexpr int minimumCount = 3; // portées needed to predict
    static constexpr int nbMaxNumsToPlay = 13;
    static constexpr int minimumNumsToPlay = 5;
    static constexpr double startStdDev = 7.0;

    /// Circular statistics of a set of portées (pockets, modulo 37).
    struct Spread {
        int count = 0;
        double mean = 0.0;   // 0 <= mean < 37
        double stdDev = 0.0; // pockets
        int roundedMean = 0; // mean rounded to the nearest pocket (halves up), modulo 37
        int zoneWidth = 0;   // 2 * ceil(stdDev) + 1, kept within 5 ... nbMaxNumsToPlay
        bool steady = false; // stdDev <= startStdDev
    };
    static Spread spreadOf(const QList<int> &portees);

    int inverse() const { return m_inverse; }
    /// Wheel position of the centre of the predicted zone, or -1 without a prediction.
    int posOfCenter() const { return m_posOfCenter; }

    void computeItems(const KTMethodContext &context) override;
    void reset(const KTMethodContext &context) override;

    QList<KTMethodParameter> details() const override;

private:
    int m_inverse;
    // What the last computeItems measured, for the details page.
    Spread m_clockwise;
    Spread m_anticlockwise;
    bool m_nextIsClockwise = true;
    int m_posOfCenter = -1;
};

/// "Signature": the zone the dealer's signature points to.
class MethodeSignature : public MethodeSignatureBase
{
public:
    explicit MethodeSignature(const QString &name);
};

} // namespace KT
