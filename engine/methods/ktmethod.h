#pragma once

#include "ktenums.h"

#include <QList>
#include <QMutex>
#include <QString>

namespace KT {

/// Base of every betting method: identity, defaults for its state, and the items
/// it wants played on the next spin with the numbers they cover.
class KTMethod
{
public:
    KTMethod(const QString &name, int type, int subType, const QString &context = {}, const QString &key = {});
    virtual ~KTMethod();

    // Owns a mutex and is owned by exactly one state.
    KTMethod(const KTMethod &) = delete;
    KTMethod &operator=(const KTMethod &) = delete;

    /// The settings key derived from a display name (lower case, Latin-1, blanks and
    /// slashes turned into '-', "/perso/" in front for user methods).
    static QString deriveKey(const QString &name, int subType);

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    int subType() const { return m_subType; }
    void setSubType(int subType) { m_subType = subType; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    const QString &context() const { return m_context; }
    void setContext(const QString &context) { m_context = context; }
    int blockPercent() const { return m_blockPercent; }
    void setBlockPercent(int percent) { m_blockPercent = percent; }
    int sectorSize() const { return m_sectorSize; }
    void setSectorSize(int size) { m_sectorSize = size; }
    int methodId() const { return m_methodId; }
    void setMethodId(int id) { m_methodId = id; }
    int quickModeOrder() const { return m_quickModeOrder; }
    void setQuickModeOrder(int order) { m_quickModeOrder = order; }
    int maxDomBlocks() const { return m_maxDomBlocks; }
    void setMaxDomBlocks(int count) { m_maxDomBlocks = count; }
    int ecartNotif() const { return m_ecartNotif; }
    void setEcartNotif(int gap) { m_ecartNotif = gap; }
    int centreNumber() const { return m_centreNumber; }
    const QList<int> &numbers() const { return m_numbers; }
    /// Whether the numbers played hold n.
    bool hasNumber(int n) const { return n >= 0 && n < 64 ? (m_numberMask >> n) & 1 : m_numbers.contains(n); }
    const QList<KTBetItemID> &items() const { return m_items; }

    bool isPlein() const { return m_type == int(KTMethodType::plein); }
    bool isUserMethod() const { return m_subType == int(KTMethodSubType::purpleperso4); }

    /// Replaces the items and recomputes the covered numbers (item order, duplicates kept).
    void setItems(const QList<KTBetItemID> &items);
    /// Replaces the covered numbers as given; with alsoItems the items become Nn for each n.
    void setNumbers(const QList<int> &numbers, bool alsoItems);
    /// -1 clears the centre; a number outside `numbers` is refused with a warning.
    void setCentreNumber(int number);
    /// True when result is covered, or when zeroCounts is set and result is 0.
    bool isWinningNumber(int result, bool zeroCounts) const;

    /// Guards every call into the method and every read of its items or its state.
    QMutex &mutex() const { return m_mutex; }

private:
    void dropStaleCentre();
    void updateNumberMask();

    int m_type;
    int m_subType;
    QString m_name;
    QString m_key;
    QString m_context;
    int m_blockPercent = 85;
    int m_sectorSize = 35;
    int m_methodId = -1;
    int m_quickModeOrder = -1;
    int m_maxDomBlocks = 2;
    int m_ecartNotif = 6;
    int m_centreNumber = -1;
    QList<int> m_numbers;
    quint64 m_numberMask = 0; // bit n set when m_numbers holds n (0 ... 63)
    QList<KTBetItemID> m_items;
    mutable QMutex m_mutex;
};

} // namespace KT
