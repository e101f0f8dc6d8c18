/*
 * Keeps a method's bet: which catalogue items it covers, the numbers they expand to, and a 64-bit
 * mask of those numbers. It also keeps an optional centre number, which must be one of those
 * numbers. setItems and setNumbers both refresh the mask and then drop a centre that is no longer
 * covered. The key falls back on a string derived from the name, and the context falls back on the
 * key.
 */
#include "ktmethod.h"

#include "ktbetitem.h"

#include <QDebug>

namespace KT {

KTMethod::KTMethod(const QString &name, KTMethodType type, KTMethodSubType subType, const QString &context,
                   const QString &key)
    : m_type(type)
    , m_subType(subType)
    , m_name(name)
    , m_key(key.isEmpty() ? deriveKey(name, subType) : key)
    , m_context(context.isEmpty() ? m_key : context)
{
}

KTMethod::~KTMethod() = default;

void KTMethod::beforeCollect(KTMethodState &, const KTGameSnapshot &, unsigned) {}

QString KTMethod::deriveKey(const QString &name, KTMethodSubType subType)
{
    // For example, "My Method/A" becomes "my-method-a". toLatin1 replaces characters outside
    // Latin-1.
    QByteArray latin = name.toLower().toLatin1();
    latin.replace(' ', '-');
    latin.replace('/', '-');
    QString key = QString::fromLatin1(latin);
    if (subType == KTMethodSubType::purpleperso4)
        key.prepend(QStringLiteral("/perso/"));
    return key;
}

void KTMethod::setItems(const QList<KTBetItemID> &items)
{
    // Most methods bet after a spin what they bet before it.
    if (m_numbersFromItems && items == m_items)
        return;
    // Overlapping items contribute repeated numbers. The count keeps those repeats, while the mask
    // sets each bit only once.
    QList<int> numbers;
    for (KTBetItemID id : items)
        numbers.append(findBetItem(id).numbers);
    m_items = items;
    m_numbers = std::move(numbers);
    m_itemCount = int(m_items.size());
    m_numbersFromItems = true;
    updateNumberMask();
    dropStaleCentre();
}

void KTMethod::updateNumberMask()
{
    m_numberCount = int(m_numbers.size());
    m_numberMask = 0;
    for (int n : std::as_const(m_numbers)) {
        // Only numbers 0 to 63 fit in the mask; others count toward m_numberCount but set no bit.
        if (n >= 0 && n < 64)
            m_numberMask |= quint64(1) << n;
    }
}

void KTMethod::setNumbers(const QList<int> &numbers, bool alsoItems)
{
    m_numbers = numbers;
    // Clearing this flag stops the next setItems from skipping its rebuild even when the item list
    // is unchanged.
    m_numbersFromItems = false;
    updateNumberMask();
    if (alsoItems) {
        m_items.clear();
        m_items.reserve(numbers.size());
        // Each number becomes the identifier of its plain-number item. When alsoItems is false,
        // the old items and m_itemCount remain as they were.
        for (int n : numbers)
            m_items.append(KTBetItemID(n));
        m_itemCount = int(m_items.size());
    }
    dropStaleCentre();
}

void KTMethod::setCentreNumber(int number)
{
    // -1 means no centre and is always accepted; any other value must be one of the current
    // numbers, or the centre is reset to -1.
    if (number == -1 || m_numbers.contains(number)) {
        m_centreNumber = number;
        return;
    }
    qWarning().noquote() << "Center num not in winning nums: " + QString::number(number) + u' ' + m_name;
    m_centreNumber = -1;
}

void KTMethod::dropStaleCentre()
{
    if (m_centreNumber != -1 && !m_numbers.contains(m_centreNumber))
        m_centreNumber = -1;
}

} // namespace KT
