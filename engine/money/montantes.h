#pragma once

#include "ktmontante.h"

#include <QList>

#include <map>

namespace KT {

/// Martingale: the smallest stake that wins back the deficit plus a target profit.
class MartingaleClassique : public KTMontante
{
public:
    MartingaleClassique(const QString &name, int payoutFactor, int targetProfit);

    int nextStake(int itemCount, const KTMethod *method = nullptr) override;
    void recordResult(int stake, bool won, int itemCount, const KTMethod *method = nullptr) override;
    void reset() override;

    int deficit() const { return m_deficit; }

private:
    int m_payoutFactor;
    int m_deficit = 0;
    int m_targetProfit;
};

/// Raises the stake after seven spins deep in loss; lowers it as the balance recovers.
class Montante7Boules : public KTMontante
{
public:
    explicit Montante7Boules(const QString &name);

    int nextStake(int itemCount, const KTMethod *method = nullptr) override;
    void recordResult(int stake, bool won, int itemCount, const KTMethod *method = nullptr) override;
    void reset() override;

    int spinCount() const { return m_spinCount; }
    double balance() const { return m_balance18 / 18.0; }

private:
    int m_spinCount = 0;
    // Every outcome moves the balance by a whole number of eighteenths: kept
    // exact, so that six losses of 1/6 reach -1 precisely.
    int64_t m_balance18 = 0;
    int m_multiplier = 1;
};

/// Per-method doubling on even-money chances: 2 to the power of the method's losses in a row, at most 4096.
class MontanteCS : public KTMontante
{
public:
    explicit MontanteCS(const QString &name);

    int nextStake(int itemCount, const KTMethod *method = nullptr) override;
    void recordResult(int stake, bool won, int itemCount, const KTMethod *method = nullptr) override;
    void reset() override;

private:
    std::map<int, int> m_lossCounts; // methodId -> consecutive losses
};

/// Keeps its losses and, after a win, stakes to win back the three oldest.
class Recup3Pertes : public KTMontante
{
public:
    explicit Recup3Pertes(const QString &name);

    int nextStake(int itemCount, const KTMethod *method = nullptr) override;
    void recordResult(int stake, bool won, int itemCount, const KTMethod *method = nullptr) override;
    void reset() override;

    const QList<int> &losses() const { return m_losses; }

private:
    QList<int> m_losses;
    int m_multiplier = 1;
    int m_recoverCount = 0;
};

/// The player's own progression: steps ("paliers") with moves after a win or a
/// loss, and an optional recovery mode that splits a deficit into parts.
class MontantePerso : public KTMontante
{
public:
    static constexpr int backToFirstStep = -9999;
    /// A step is a number of chips: at least one, at most a million (a million
    /// of the largest chip value still fits the money's 64 bits).
    static constexpr int maxStep = 1000000;
    /// The longest list of steps a progression may have.
    static constexpr int maxStepCount = 1000;
    /// A step as the player's files and screens give it, brought inside 1 ..
    /// maxStep (with a warning when it was outside).
    static int boundedStep(qint64 step);

    explicit MontantePerso(const QString &name = {});

    int nextStake(int itemCount, const KTMethod *method = nullptr) override;
    void recordResult(int stake, bool won, int itemCount, const KTMethod *method = nullptr) override;
    void reset() override;
    void startNewGame() override;
    QList<KTMethodParameter> parameters() const override;
    QList<KTMethodParameter> state() const override;
    void setParameters(const QList<KTMethodParameter> &parameters) override;
    bool isUserDefined() const override;
    bool inRecovery() const override;

    int payoutFactor() const { return m_payoutFactor; }
    void setPayoutFactor(int factor) { m_payoutFactor = factor; }
    /// The number of the player's progression this one copies for another bet
    /// type, or -1 for the player's progression itself.
    int copyOf() const { return m_copyOf; }
    void setCopyOf(int montanteId) { m_copyOf = montanteId; }

    // Configuration, as stored in montantes.dat.
    QList<int> steps;
    int nbPaliersBack = backToFirstStep;
    int nbPaliersBackPerte = 1;
    bool recupEnabled = false;
    int recupLossDivider = 3;
    int nbToursMontante = 4;
    bool recupRecompute = false;
    int nbWinRecalcul = 3;

    // State.
    int currentPalier = 0;
    QList<int> deficitRecups;
    int currentDeficitRecupIdx = 0;
    int currentDeficitRecup = 0;
    int currentMiseRecup = 0;
    int currentNbLoss = 0;
    int currentNbLossRecup = 0;
    bool modeRecup = false;
    int deficit = 0;
    int deficitDepartModeRecup = 0;
    bool miseDepartAdded = false;

private:
    void computeRecoveryStake(int itemCount);
    void moveStep(int change);
    void enterRecovery(int deficitToRecover);
    void redistribute(int64_t amount);
    void splitIntoParts(int64_t amount);
    void spreadRemaining(int amount);
    int remainingParts() const;
    int currentStep() const;

    int m_payoutFactor = 36;
    int m_copyOf = -1;
};

/// The smallest m >= 1 with m * payoutFactor >= target + m * itemCount, the item
/// count capped at payoutFactor - 1: computed by division, never by counting.
int smallestRecoveringStake(int64_t target, int payoutFactor, int itemCount);

} // namespace KT
