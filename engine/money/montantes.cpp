/*
 * Implements the stake progressions: each answers nextStake with a multiplier of units for the
 * coming spin and learns the spin through recordResult, given the stake played, whether it won and
 * how many items it covered. smallestRecoveringStake serves those that bet to win back an amount.
 * MontantePerso follows a user list of steps and can switch into a recovery mode that splits a
 * deficit into parts won back one by one; parameters, state and setParameters expose its settings
 * and running values as named entries.
 */
#include "montantes.h"

#include "ktfinancial.h"
#include "ktwholenumber.h"
#include "ktmethod.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace KT {

// The net gain per unit on a win is the payout factor less one unit per item, the item count
// capped so the net stays at least 1; the stake is the target over that net, rounded up. Example:
// target 70, payout 36 and 2 items give a net of 34 and a stake of 3, as 2 × 34 falls short.
int smallestRecoveringStake(int64_t target, int payoutFactor, int itemCount)
{
    const int64_t cappedItems = std::min<int64_t>(itemCount, int64_t(payoutFactor) - 1);
    const int64_t netPerStake = int64_t(payoutFactor) - cappedItems; // at least 1
    if (target <= 0)
        return 1;
    return saturated(std::max<int64_t>(1, (target + netPerStake - 1) / netPerStake));
}

// ---------------------------------------------------------------------------

MartingaleClassique::MartingaleClassique(const QString &name, int payoutFactor, int targetProfit)
    : KTMontante(name)
    , m_payoutFactor(payoutFactor)
    , m_targetProfit(targetProfit)
{
}

int MartingaleClassique::nextStake(int itemCount, const KTMethod *)
{
    // A win beyond the deficit leaves it negative; that surplus is dropped here rather than
    // lowering the next stake.
    m_deficit = std::max(m_deficit, 0);
    return smallestRecoveringStake(int64_t(m_deficit) + m_targetProfit, m_payoutFactor, itemCount);
}

void MartingaleClassique::recordResult(int stake, bool won, int itemCount, const KTMethod *)
{
    // Each item costs the stake and a win pays stake × payout factor. Example: stake 2 on 3 items
    // at payout 36, won, moves the deficit by 6 − 72 = −66.
    int64_t deficit = int64_t(m_deficit) + int64_t(stake) * itemCount;
    if (won)
        deficit -= int64_t(stake) * m_payoutFactor;
    m_deficit = saturated(deficit);
}

void MartingaleClassique::reset()
{
    m_deficit = 0;
}

// ---------------------------------------------------------------------------

Montante7Boules::Montante7Boules(const QString &name)
    : KTMontante(name)
{
}

int Montante7Boules::nextStake(int, const KTMethod *)
{
    return m_multiplier;
}

void Montante7Boules::recordResult(int, bool won, int itemCount, const KTMethod *)
{
    // The balance is kept in eighteenths: a win adds 36 less the items covered, a loss takes one
    // per item. Example: a loss on 18 items gives −18, one whole unit down.
    m_balance18 += won ? 36 - int64_t(itemCount) : -int64_t(itemCount);
    const double balance = m_balance18 / 18.0;
    // A loss under one unit keeps the balance but restarts the spin count; only spins at a full
    // unit down or worse count towards the seventh.
    if (m_balance18 < 0 && m_balance18 > -18) {
        m_spinCount = 0;
    } else if (m_balance18 <= -18) {
        // After seven such spins in a row the multiplier grows by 1 minus the balance and the
        // balance restarts. Example: balance −36, that is −2 units, turns a multiplier of 1 into
        // 3.
        if (++m_spinCount == 7) {
            m_multiplier = saturated(std::llround((1.0 - balance) * m_multiplier));
            m_spinCount = 0;
            m_balance18 = 0;
        }
    } else {
        // A gain under one unit shrinks the multiplier by the same factor: 4 with a balance of 9
        // (0.5) gives 2; a rounding to 0 falls back to 2 from above 2, else to 1. A full unit
        // gained, or a multiplier of 1, goes back to 1.
        if (m_multiplier > 1 && m_balance18 < 18) {
            const int previous = m_multiplier;
            m_multiplier = int(std::lround(m_multiplier * (1.0 - balance)));
            if (m_multiplier < 1)
                m_multiplier = previous > 2 ? 2 : 1;
        } else {
            m_multiplier = 1;
        }
        m_spinCount = 0;
        m_balance18 = 0;
    }
}

void Montante7Boules::reset()
{
    m_spinCount = 0;
    m_balance18 = 0;
    m_multiplier = 1;
}

// ---------------------------------------------------------------------------

MontanteCS::MontanteCS(const QString &name)
    : KTMontante(name, true)
{
}

int MontanteCS::nextStake(int, const KTMethod *method)
{
    // Losses are counted per method id, −1 standing for no method; the stake doubles with each
    // loss in a row, capped at 2^12 = 4096 units.
    const auto it = m_lossCounts.find(method ? method->methodId() : -1);
    const int losses = it == m_lossCounts.end() ? 0 : it->second;
    return 1 << std::clamp(losses, 0, 12);
}

void MontanteCS::recordResult(int, bool won, int, const KTMethod *method)
{
    int &losses = m_lossCounts[method ? method->methodId() : -1];
    losses = won ? 0 : saturated(int64_t(losses) + 1);
}

void MontanteCS::reset()
{
    m_lossCounts.clear();
}

// ---------------------------------------------------------------------------

Recup3Pertes::Recup3Pertes(const QString &name)
    : KTMontante(name)
{
}

int Recup3Pertes::nextStake(int itemCount, const KTMethod *)
{
    // m_multiplier set here values a loss in recordResult, so nextStake must come before
    // recordResult on each spin. Until the first win m_recoverCount is 0 and every stake is 1.
    m_multiplier = 1;
    if (m_recoverCount <= 0)
        return 1;
    const qsizetype count = std::min<qsizetype>(m_recoverCount, m_losses.size());
    const int64_t toRecover = std::accumulate(m_losses.cbegin(), m_losses.cbegin() + count, int64_t(0));
    // Aims to win back the first m_recoverCount losses plus one unit at a payout of 36. Example:
    // losses 2, 2, 2 on 2 items make 7 to win at a net of 34 a unit: stake 1.
    m_multiplier = smallestRecoveringStake(toRecover + 1, 36, itemCount);
    return m_multiplier;
}

void Recup3Pertes::recordResult(int, bool won, int itemCount, const KTMethod *)
{
    if (itemCount <= 0)
        return;
    if (won) {
        // The losses the stake aimed at are dropped, oldest first; the next recovery covers up to
        // three of those left. A win while m_recoverCount is 0 drops none.
        m_losses.remove(0, std::min<qsizetype>(m_recoverCount, m_losses.size()));
        m_recoverCount = int(std::min<qsizetype>(m_losses.size(), 3));
    } else {
        m_losses.append(saturated(int64_t(itemCount) * m_multiplier));
    }
}

void Recup3Pertes::reset()
{
    m_losses.clear();
    m_multiplier = 1;
    m_recoverCount = 0;
}

// ---------------------------------------------------------------------------

MontantePerso::MontantePerso(const QString &name)
    : KTMontante(name)
{
    reset();
}

bool MontantePerso::isUserDefined() const
{
    return true;
}

bool MontantePerso::inRecovery() const
{
    return modeRecup;
}

int MontantePerso::currentStep() const
{
    // An empty list plays one unit; the clamp keeps a shortened list read within range.
    return steps.isEmpty() ? 1 : steps.at(std::clamp<qsizetype>(currentPalier, 0, steps.size() - 1));
}

int MontantePerso::remainingParts() const
{
    // What is still to be won back: the parts from the current index to the end, 0 for an index
    // past the end.
    return saturated(std::accumulate(deficitRecups.cbegin() + std::min<qsizetype>(currentDeficitRecupIdx, deficitRecups.size()),
                                     deficitRecups.cend(), int64_t(0)));
}

void MontantePerso::computeRecoveryStake(int itemCount)
{
    // A surplus from the last win is dropped; the stake covers the current part plus what was lost
    // while playing it.
    currentDeficitRecup = std::max(currentDeficitRecup, 0);
    const int part = deficitRecups.value(currentDeficitRecupIdx, 0);
    currentMiseRecup = smallestRecoveringStake(int64_t(part) + currentDeficitRecup, m_payoutFactor, itemCount);
}

int MontantePerso::nextStake(int itemCount, const KTMethod *)
{
    if (!modeRecup)
        return currentStep();
    computeRecoveryStake(itemCount);
    return currentMiseRecup;
}

void MontantePerso::moveStep(int change)
{
    // Any other change moves by that many steps, held between the first and last. Example: at
    // index 2 of 4 steps, a change of 5 stops at index 3.
    if (change == backToFirstStep) {
        currentPalier = 0;
        return;
    }
    currentPalier = std::max(saturated(int64_t(currentPalier) + change), 0);
    if (!steps.isEmpty() && currentPalier >= steps.size())
        currentPalier = int(steps.size()) - 1;
}

int MontantePerso::boundedStep(qint64 step)
{
    const int bounded = int(std::clamp<qint64>(step, 1, maxStep));
    if (bounded != step)
        qWarning().noquote() << QStringLiteral("Progression step %1 is outside 1 to %2: %3 used")
                                    .arg(step)
                                    .arg(maxStep)
                                    .arg(bounded);
    return bounded;
}

// Every existing part takes the same value, the list keeping the length reset gave it. Example:
// 100 over a divider of 3 gives three parts of 34, owing 102.
void MontantePerso::splitIntoParts(int64_t amount)
{
    // One part per divider, a unit more each so the parts cover the amount; in
    // 64 bits, as the amount may be near the largest int.
    deficitRecups.fill(saturated(amount / std::max(recupLossDivider, 1) + 1));
}

void MontantePerso::enterRecovery(int deficitToRecover)
{
    // The deficit moves entirely into the parts, so the step and loss counts restart;
    // currentNbLossRecup counts the splits of this recovery from 1.
    currentNbLossRecup = 1;
    modeRecup = true;
    splitIntoParts(deficitToRecover);
    deficit = currentNbLoss = currentDeficitRecup = currentPalier = 0;
}

void MontantePerso::redistribute(int64_t amount)
{
    currentNbLoss = currentDeficitRecupIdx = currentDeficitRecup = currentPalier = 0;
    splitIntoParts(amount);
}

void MontantePerso::spreadRemaining(int amount)
{
    // What is still owed, spread over the parts exactly (larger parts first):
    // spreading it with a unit more in every part would owe a little more at
    // each recomputation and never come to an end.
    currentNbLoss = currentDeficitRecupIdx = currentDeficitRecup = currentPalier = 0;
    const int parts = int(deficitRecups.size());
    amount = std::max(amount, 0);
    // Example: 10 over 3 parts gives 4, 3, 3.
    for (int i = 0; i < parts; ++i)
        deficitRecups[i] = amount / parts + (i < amount % parts ? 1 : 0);
}

void MontantePerso::recordResult(int stake, bool won, int itemCount, const KTMethod *)
{
    if (!modeRecup) {
        int64_t newDeficit = int64_t(deficit) + int64_t(stake) * itemCount;
        if (won)
            newDeficit -= int64_t(stake) * m_payoutFactor;
        deficit = saturated(newDeficit);
        if (won) {
            // With recovery on, a win that still leaves a deficit starts recovery instead of
            // moving; a win that clears it drops any surplus and moves by nbPaliersBack.
            if (recupEnabled) {
                deficit = std::max(deficit, 0);
                if (deficit > 0) {
                    enterRecovery(deficit);
                    return;
                }
            }
            moveStep(nbPaliersBack);
        } else {
            // A loss on the last step with a deficit also starts recovery; otherwise the step
            // moves by nbPaliersBackPerte.
            if (recupEnabled && !steps.isEmpty() && currentPalier >= steps.size() - 1 && deficit > 0) {
                enterRecovery(deficit);
                return;
            }
            moveStep(nbPaliersBackPerte);
        }
        return;
    }

    deficit = 0;
    currentPalier = 0;
    if (won) {
        // A part counts as won once the winnings cover the losses taken while playing it;
        // otherwise the same part is played again.
        currentDeficitRecup = saturated(int64_t(currentDeficitRecup) - int64_t(stake) * m_payoutFactor);
        if (currentDeficitRecup > 0)
            return;
        currentNbLoss = 0;
        currentDeficitRecup = 0;
        ++currentDeficitRecupIdx;
        // After nbWinRecalcul parts are won, what is left is spread again over all parts, which
        // also sets the index back to 0.
        if (recupRecompute && nbWinRecalcul > 0 && currentDeficitRecupIdx >= nbWinRecalcul)
            spreadRemaining(remainingParts());
        // Once every part is won back nothing is owed: the recomputation spreads
        // only what is left, so the parts reach 0 and the recovery ends.
        if (currentDeficitRecupIdx >= recupLossDivider || remainingParts() == 0) {
            currentDeficitRecupIdx = 0;
            modeRecup = false;
            currentPalier = deficit = deficitDepartModeRecup = 0;
        }
        miseDepartAdded = false;
    } else {
        computeRecoveryStake(itemCount);
        ++currentNbLoss;
        miseDepartAdded = true;
        currentDeficitRecup = saturated(int64_t(currentDeficitRecup) + int64_t(itemCount) * currentMiseRecup);
        // After nbToursMontante losses on one part, those losses and the parts still owed are
        // split again; the sum is taken before redistribute clears the counters.
        if (currentNbLoss == nbToursMontante) {
            ++currentNbLossRecup;
            redistribute(int64_t(currentDeficitRecup) + remainingParts());
        }
    }
}

void MontantePerso::startNewGame()
{
    reset();
    // The deficit and the count of recoveries would otherwise carry over from the
    // previous game.
    deficit = 0;
    currentNbLossRecup = 0;
    miseDepartAdded = false;
}

void MontantePerso::reset()
{
    currentPalier = 0;
    modeRecup = false;
    // The divider sets the number of parts, each 1 until a recovery splits a deficit into them.
    recupLossDivider = std::clamp(recupLossDivider, 1, 100);
    deficitRecups = QList<int>(recupLossDivider, 1);
    currentDeficitRecupIdx = currentDeficitRecup = currentMiseRecup = currentNbLoss = 0;
}

namespace {

QString joined(const QList<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u',');
}

} // namespace

QList<KTMethodParameter> MontantePerso::parameters() const
{
    return {
        KTMethodParameter::ofString(QStringLiteral("name"), name()),
        KTMethodParameter::ofString(QStringLiteral("steps"), joined(steps)),
        {nbPaliersBack, QStringLiteral("nbPaliersBack"), {}, {}, 0},
        {nbPaliersBackPerte, QStringLiteral("nbPaliersBackPerte"), {}, {}, 0},
        KTMethodParameter::ofBool(QStringLiteral("recupEnabled"), recupEnabled),
        {recupLossDivider, QStringLiteral("recupLossDivider"), {}, {}, 0},
        {nbToursMontante, QStringLiteral("nbToursMontante"), {}, {}, 0},
        KTMethodParameter::ofBool(QStringLiteral("recupRecompute"), recupRecompute),
        {nbWinRecalcul, QStringLiteral("nbWinRecalcul"), {}, {}, 0},
    };
}

QList<KTMethodParameter> MontantePerso::state() const
{
    const auto intEntry = [](const char *key, int value) {
        return KTMethodParameter{value, QString::fromLatin1(key), {}, {}, 0};
    };
    QList<KTMethodParameter> entries = parameters();
    // The divider appears twice; "mise" is the last computed recovery stake in recovery, the
    // current step otherwise.
    entries << intEntry("currentPalier", currentPalier) << intEntry("dividerPerte", recupLossDivider)
            << intEntry("currentDeficitRecupIdx", currentDeficitRecupIdx)
            << intEntry("currentDeficitRecup", currentDeficitRecup) << intEntry("currentMiseRecup", currentMiseRecup)
            << intEntry("currentNbLoss", currentNbLoss) << intEntry("currentNbLossRecup", currentNbLossRecup)
            << KTMethodParameter::ofBool(QStringLiteral("modeRecup"), modeRecup) << intEntry("deficit", deficit)
            << intEntry("deficitDepartModeRecup", deficitDepartModeRecup)
            << KTMethodParameter::ofBool(QStringLiteral("miseDepartAdded"), miseDepartAdded)
            << intEntry("mise", modeRecup ? currentMiseRecup : currentStep())
            << KTMethodParameter::ofString(QStringLiteral("deficitRecups"), joined(deficitRecups));
    return entries;
}

void MontantePerso::setParameters(const QList<KTMethodParameter> &parameters)
{
    // Entries are matched by name and value type: an unknown name, or a known one of another type,
    // is ignored.
    for (const KTMethodParameter &entry : parameters) {
        const QString &key = entry.name;
        if (const auto *text = std::get_if<QString>(&entry.value)) {
            if (key == QLatin1String("name")) {
                setName(*text);
            } else if (key == QLatin1String("steps")) {
                QList<int> parsed;
                for (QStringView piece : QStringView(*text).split(u',')) {
                    // Pieces that are not whole numbers are skipped; at most maxStepCount steps
                    // are kept, each bounded as a loaded one is.
                    if (parsed.size() == maxStepCount)
                        break;
                    if (const std::optional<int> step = wholeNumber(piece))
                        parsed.append(boundedStep(*step));
                }
                steps = parsed;
                // A shorter list keeps the current step inside it.
                currentPalier = std::clamp<int>(currentPalier, 0, std::max<int>(int(steps.size()) - 1, 0));
            }
        } else if (const auto *number = std::get_if<int>(&entry.value)) {
            if (key == QLatin1String("nbPaliersBack"))
                nbPaliersBack = *number;
            else if (key == QLatin1String("nbPaliersBackPerte"))
                nbPaliersBackPerte = *number;
            else if (key == QLatin1String("nbToursMontante"))
                nbToursMontante = *number;
            else if (key == QLatin1String("nbWinRecalcul"))
                nbWinRecalcul = *number;
            else if (key == QLatin1String("recupLossDivider")) {
                // reset rebuilds the parts and puts the step and any recovery in progress back at
                // their start.
                recupLossDivider = std::clamp(*number, 1, 100);
                reset();
            }
        } else if (const auto *flag = std::get_if<bool>(&entry.value)) {
            if (key == QLatin1String("recupEnabled"))
                recupEnabled = *flag;
            else if (key == QLatin1String("recupRecompute"))
                recupRecompute = *flag;
        }
    }
}

} // namespace KT
