#pragma once

#include "ktstatelessmethod.h"

#include "ktmethod.h"
#include "ktmethodinterfaces.h"

namespace KT {

// Straight-number methods that pick their numbers by where the recent results lie on the
// wheel or on the layout. Every class here derives its bet from the visible results alone:
// processResult and reset do nothing, and a withdrawal needs no replay. Each bet also holds
// zero; a method that has too few results to choose plays nothing.

/// The part every method of this family shares: no state between spins.
class AbstractMethodeSecteur : public KTStatelessMethod
{
public:

protected:
    AbstractMethodeSecteur(const QString &name, KTMethodSubType subType, int blockPercent);
};

/// Neighbours plus: the last three results, each with the two pockets on each side of it.
///
/// Newest result first, each as five pockets clockwise; a pocket shared by two results is
/// played once. The newest result is the centre. Fewer results at the start: those there are.
class MethodeVoisinsPlus : public AbstractMethodeSecteur
{
public:
    explicit MethodeVoisinsPlus(const QString &name);

    static constexpr int resultsUsed = 3;
    static constexpr int reach = 2;

    void computeItems(const KTMethodContext &context) override;
};

/// Star: the newest result and the numbers around it on the layout, as a star.
///
/// The star of a number is the number, the numbers that touch it on the layout (above, below,
/// beside and across the corners) and the numbers two rows above and below it in its column:
/// 11 numbers in the middle column, 8 at the edges, fewer near the ends. Zero sits above the
/// first row, over all three columns: it touches 1, 2, 3 and lies two rows above 4, 5, 6, and
/// its own star holds 1 ... 6. The newest result is the centre.
class MethodeEtoile : public AbstractMethodeSecteur
{
public:
    explicit MethodeEtoile(const QString &name);

    /// The star of a number 0 ... 36: the number first, then the others ascending.
    static QList<int> star(int number);

    void computeItems(const KTMethodContext &context) override;
};

/// Association: the numbers that share the final digit of the newest result or of the pocket
/// opposite it on the wheel (18 pockets further clockwise).
///
/// 17 (opposite 31) plays 7, 17, 27, 1, 11, 21, 31 and zero; the final 0 stands for 0, 10, 20, 30.
/// The newest result is the centre.
class MethodeAssociation : public AbstractMethodeSecteur
{
public:
    explicit MethodeAssociation(const QString &name);

    /// The numbers 0 ... 36 ending with digit, ascending.
    static QList<int> finals(int digit);
    /// The number 18 pockets clockwise from number.
    static int opposite(int number);

    void computeItems(const KTMethodContext &context) override;
};

/// Double sector, knight's jump: two five-pocket sectors that jump over the newest result.
///
/// The result and its two neighbours on each side are skipped; the pockets 3 to 7 steps
/// clockwise from it are played, then those 7 to 3 steps anticlockwise (each sector in clockwise
/// order). No centre.
class MethodeDSCavalier : public AbstractMethodeSecteur
{
public:
    explicit MethodeDSCavalier(const QString &name);

    static constexpr int jump = 5;  // from the result to the middle of each sector
    static constexpr int reach = 2; // pockets on each side of that middle

    void computeItems(const KTMethodContext &context) override;
};

/// Double sector: the nine-pocket sectors centred on the last two results (inverse: every
/// pocket outside both).
///
/// Each sector is the result and four pockets on each side, clockwise; the newest result's
/// sector comes first, the newest result is the centre, and a pocket in both sectors is played
/// once. The inverse plays the other pockets in wheel order from zero, without a centre. From
/// the second result on.
class MethodeDSSecteur : public AbstractMethodeSecteur
{
public:
    MethodeDSSecteur(const QString &name, int inverse);

    static constexpr int reach = 4;

    int inverse() const { return m_inverse; }

    void computeItems(const KTMethodContext &context) override;

private:
    int m_inverse;
};

/// Ultra double sector: the two five-pocket sectors that caught most of the last twelve results.
///
/// A sector is a pocket and the two on each side of it. The first is the sector holding the
/// most of those results; the second the best one that does not overlap it (middles at least
/// five pockets apart). A tie goes to the sector whose results lie closest to its middle (least
/// sum of squared steps), then to the one hit most recently, then to the one whose middle comes
/// first clockwise from zero; a sector that caught nothing is not played. From the twelfth
/// result on; the middle of the first sector is the centre.
class MethodeUltraDS : public AbstractMethodeSecteur
{
public:
    explicit MethodeUltraDS(const QString &name);

    static constexpr int window = 12;
    static constexpr int reach = 2;

    void computeItems(const KTMethodContext &context) override;
};

/// Trending sector: the two wheel quarters that are trending over the last twelve results
/// (inverse: the two other quarters).
///
/// The 36 pockets after zero form four quarters of nine, the sectors of "Secteur 1" ...
/// "Secteur 4" (32 to 34, 6 to 10, 5 to 9, 22 to 26). A result scores 2 for its quarter when it
/// is among the last six, 1 when it is older; zero scores nothing. Highest score first; a tie
/// goes to the quarter hit most recently, then to the first in wheel order. The quarters are
/// played in wheel order. From the twelfth result on.
class MethodeTendanceSecteur : public AbstractMethodeSecteur
{
public:
    MethodeTendanceSecteur(const QString &name, int inverse);

    static constexpr int window = 12;
    static constexpr int recentWindow = 6;

    /// Quarter 0 ... 3 of a number, or -1 for zero and anything off the wheel.
    static int quarterOf(int number);

    int inverse() const { return m_inverse; }

    void computeItems(const KTMethodContext &context) override;

private:
    int m_inverse;
};

/// Sections: the wheel section of the newest result (inverse: the two other sections).
///
/// Voisins du zéro: the 17 pockets from 22 to 25 through zero; Tiers du cylindre: the 12
/// pockets from 27 to 33; Orphelins: 17, 34, 6 and 1, 20, 14, 31, 9. Zero lies in the
/// Voisins du zéro. Numbers in wheel order, each section in the order above.
class MethodeSections : public AbstractMethodeSecteur
{
public:
    MethodeSections(const QString &name, int inverse);

    enum Section : int { VoisinsDuZero = 0, TiersDuCylindre = 1, Orphelins = 2 };
    static constexpr int sectionCount = 3;

    /// The section holding number, or -1 off the wheel.
    static int sectionOf(int number);
    /// How many pockets a section holds.
    static int sectionSize(int section);
    /// The pockets of a section, its arcs widened by margin pockets at both ends.
    static QList<int> sectionNumbers(int section, int margin = 0);

    int inverse() const { return m_inverse; }

    void computeItems(const KTMethodContext &context) override;

private:
    int m_inverse;
};

/// Sections plus: the section hit hardest over the last six results, widened by two pockets
/// at each end of each of its arcs.
///
/// Hardest means the most hits per pocket (a small section that comes as often as a large one
/// is hotter); a tie goes to the section of the most recent of the tied hits. From the sixth
/// result on.
class MethodeSectionsPlus : public AbstractMethodeSecteur
{
public:
    explicit MethodeSectionsPlus(const QString &name);

    static constexpr int window = 6;
    static constexpr int margin = 2;

    void computeItems(const KTMethodContext &context) override;
};

} // namespace KT
