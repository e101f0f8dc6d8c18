#pragma once

#include "ktenums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>

namespace KT {

class KTMethodFilter;
class KTMethodState;

/// One method as the lists show it, read from its state at one moment: identity,
/// play flags, statistics, the score and the bet it wants next.
struct KTMethodRow {
    int methodId = -1;
    QString name;
    QString key;
    KTMethodType type = KTMethodType::none;
    KTMethodSubType subType = KTMethodSubType::none;
    bool visible = false;
    bool split = false;
    int quickModeOrder = -1;
    bool active = false;
    bool plein = false;
    bool addZero = false;
    int spins = 0;
    int wins = 0;
    int ecart = 0;
    int ecartMax = 0;
    double ecartMoyen = 0.0;
    int blockMin = 0;
    int blockMax = 0;
    QList<int> dominantEcarts;
    QList<int> ecartHistogram;
    KTTendance tendance = KTTendance::none;
    std::optional<double> tendanceValue; // none before the first entry
    double score = 0.0;
    std::optional<double> sortScore;     // none for a sort without scores
    QList<KTBetItemID> items;
    QList<int> numbers;
    int centreNumber = -1;
    int flags = 0;
    int detectionFlags = 0;

    /// Reads a state; sortScore comes from sort when it is a score sort. Takes
    /// the method's mutex.
    static KTMethodRow read(const KTMethodState &state, const KTMethodFilter *sort = nullptr);
};

/// A field of a row as the outputs write it: enumerations by their key names,
/// items by their catalogue names.
using KTRowValue = std::variant<bool, int, double, std::optional<double>, QString, QList<int>, QStringList>;

struct KTMethodRowField {
    const char *name;
    KTRowValue (*value)(const KTMethodRow &row);
};

/// The fields of a row, in the order the outputs list them.
std::span<const KTMethodRowField> methodRowFields();

/// The key name of an enumeration value, or the number when it has none.
QString keyName(KTMethodType value);
QString keyName(KTMethodSubType value);
QString keyName(KTTendance value);

} // namespace KT
