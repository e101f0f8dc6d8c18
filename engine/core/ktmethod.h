#pragma once

#include "ktenums.h"

#include <QList>
#include <QMutex>
#include <QString>

namespace KT {

class KTMethodState;
struct KTGameSnapshot;

/// What the engine does with a method beyond playing it: the favourites and the
/// automatic top method are recomputed before every bet (see the play cycle in
/// KTEngine); the factory gives the role, so nothing is found by name.
enum class KTMethodRole {
    ordinary,
    favourites,
    autoTop,
};

/// Base of every betting method: identity, defaults for its state, and the items
/// it wants played on the next spin with the numbers they cover. On a cache
/// line's start, so that what a spin reads of it takes that one line.
class alignas(64) KTMethod
{
public:
    KTMethod(const QString &name, KTMethodType type, KTMethodSubType subType, const QString &context = {},
             const QString &key = {});
    virtual ~KTMethod();

    // Owns a mutex and is owned by exactly one state.
    KTMethod(const KTMethod &) = delete;
    KTMethod &operator=(const KTMethod &) = delete;

    /// The settings key derived from a display name (lower case, Latin-1, blanks and
    /// slashes turned into '-', "/perso/" in front for user methods).
    static QString deriveKey(const QString &name, KTMethodSubType subType);

    KTMethodType type() const { return m_type; }
    void setType(KTMethodType type) { m_type = type; }
    KTMethodSubType subType() const { return m_subType; }
    void setSubType(KTMethodSubType subType) { m_subType = subType; }
    KTMethodRole role() const { return m_role; }
    void setRole(KTMethodRole role) { m_role = role; }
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
    /// numbers().size() and items().size(), without reading the lists.
    int numberCount() const { return m_numberCount; }
    int itemCount() const { return m_itemCount; }

    bool isPlein() const { return m_type == KTMethodType::plein; }
    bool isAutomatic() const { return m_type == KTMethodType::automatic; }
    bool isUserMethod() const { return m_subType == KTMethodSubType::purpleperso4; }

    /// The fixed figure a pattern method plays, as its list shows it; empty for
    /// every other method.
    virtual QString pattern() const { return {}; }

    /// The work a method with a role does before the engine collects the bet:
    /// own is this method's state, game the results and states of the cycle,
    /// playFlags the play-mode bits of the engine configuration. Called with no
    /// lock held; the method takes the mutexes it needs. Nothing by default.
    virtual void beforeCollect(KTMethodState &own, const KTGameSnapshot &game, unsigned playFlags);

    /// Replaces the items and recomputes the covered numbers (item order, duplicates kept).
    void setItems(const QList<KTBetItemID> &items);
    /// Replaces the covered numbers as given; with alsoItems the items become Nn for each n.
    void setNumbers(const QList<int> &numbers, bool alsoItems);
    /// -1 clears the centre; a number outside `numbers` is refused with a warning.
    void setCentreNumber(int number);
    /// True when result is covered, or when zeroCounts is set and result is 0
    /// (inline: every state asks it after each spin, and the pass's look-ahead too).
    bool isWinningNumber(int result, bool zeroCounts) const { return hasNumber(result) || (zeroCounts && result == 0); }

    /// Guards every call into the method and every read of its items or its state.
    /// Taken after the engine's mutex when both are needed, never before it.
    QMutex &mutex() const { return m_mutex; }

private:
    void dropStaleCentre();
    void updateNumberMask();

    // What every spin reads (the win test, the sizes of the table, the lock, the
    // block's share) first, on the object's first cache line: the engine goes
    // over thousands of methods a spin, and waits on every line it reads.
    quint64 m_numberMask = 0; // bit n set when m_numbers holds n (0 ... 63)
    mutable QMutex m_mutex;
    int m_blockPercent = 85;
    int m_numberCount = 0; // m_numbers.size()
    int m_itemCount = 0;   // m_items.size()
    KTMethodType m_type;   // read by the pass to leave out the automatic methods
    QList<int> m_numbers;
    QList<KTBetItemID> m_items;
    KTMethodSubType m_subType;
    KTMethodRole m_role = KTMethodRole::ordinary;
    QString m_name;
    QString m_key;
    QString m_context;
    int m_sectorSize = 35;
    int m_methodId = -1;
    int m_quickModeOrder = -1;
    int m_maxDomBlocks = 2;
    int m_ecartNotif = 6;
    int m_centreNumber = -1;
    bool m_numbersFromItems = false; // m_numbers are those of m_items, as setItems works them out
};

} // namespace KT
