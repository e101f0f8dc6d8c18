#include "ktmethod.h"
#include "ktmethodstate.h"
#include "ktrankingboard.h"
#include "ktsettlement.h"

#include <QTest>

using namespace KT;

namespace {

// The straight numbers a bet collected, in its order.
QList<int> numbersOf(const KTCollectedBet &bet)
{
    QList<int> numbers;
    for (const KTCollectedBet::Entry &entry : bet.entries)
        numbers.append(int(entry.id));
    return numbers;
}

// A state whose method plays one straight number.
std::unique_ptr<KTMethodState> playing(int number)
{
    auto method = std::make_unique<KTMethod>(QStringLiteral("n%1").arg(number), KTMethodType::plein,
                                             KTMethodSubType::green1);
    method->setNumbers({number}, true);
    return std::make_unique<KTMethodState>(std::move(method), number, 0.0);
}

QList<int> bytesOf(std::span<const uint8_t> row)
{
    return QList<int>(row.begin(), row.end());
}

} // namespace

class TestRankingBoard : public QObject
{
    Q_OBJECT

private slots:
    void recordsWhichStatesMayBeSwitchedOn()
    {
        // Three states playing 7, 8 and 9; the second is off. The third is not
        // published (an automatic method, stepped after the pass).
        std::vector<std::unique_ptr<KTMethodState>> owned;
        QList<KTMethodState *> list;
        for (const int number : {7, 8, 9}) {
            owned.push_back(playing(number));
            list.append(owned.back().get());
        }
        // The board knows a list by its data, which a write to it would copy.
        const QList<KTMethodState *> &states = list;
        states[0]->setActive(true);
        states[2]->setActive(true);
        KTRankingBoard board;
        board.beginPass(states);
        board.publish(0, *states[0]);
        board.publish(1, *states[1]);
        QVERIFY(board.serves(states));
        QCOMPARE(bytesOf(board.mayBeActive()), QList<int>({1, 0, 1}));

        // The bet reads the states the record leaves, and collects what a visit
        // of every state collects.
        const unsigned pro = KTMethodState::VisiblePro;
        QCOMPARE(numbersOf(collectBet(states, nullptr, pro, board.mayBeActive())), QList<int>({7, 9}));
        QCOMPARE(numbersOf(collectBet(states, nullptr, pro)), QList<int>({7, 9}));

        // Switched on after the pass: the board no longer serves, and a bet given
        // its record anyway skips that state unread.
        states[1]->setActive(true);
        QVERIFY(!board.serves(states));
        QCOMPARE(numbersOf(collectBet(states, nullptr, pro, board.mayBeActive())), QList<int>({7, 9}));
        QCOMPARE(numbersOf(collectBet(states, nullptr, pro)), QList<int>({7, 8, 9}));

        // The next pass finds it on; a record that is not one byte per state is
        // no record.
        board.beginPass(states);
        board.publish(1, *states[1]);
        QVERIFY(board.serves(states));
        QCOMPARE(bytesOf(board.mayBeActive()), QList<int>({1, 1, 1}));
        const std::array<uint8_t, 2> tooShort{0, 0};
        QCOMPARE(numbersOf(collectBet(states, nullptr, pro, tooShort)), QList<int>({7, 8, 9}));
    }
};

QTEST_GUILESS_MAIN(TestRankingBoard)
#include "tst_rankingboard.moc"
