#include "ktactiveisolate.h"

#include <QTest>

using namespace KT;

class TestActiveIsolate : public QObject
{
    Q_OBJECT

private slots:
    void playedRowsKeepTheirPlaces_data()
    {
        QTest::addColumn<QList<int>>("sorted");   // the rows in the sort's order now
        QTest::addColumn<QList<int>>("previous"); // the order shown until now
        QTest::addColumn<QList<int>>("played");   // the rows being played
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("nothing played: the sort's order") << QList<int>{3, 1, 2} << QList<int>{1, 2, 3} << QList<int>{}
                                                           << QList<int>{3, 1, 2};
        QTest::newRow("no order shown yet") << QList<int>{3, 1, 2} << QList<int>{} << QList<int>{1}
                                            << QList<int>{3, 1, 2};
        QTest::newRow("a played row stays, the others close up in order")
            << QList<int>{4, 3, 2, 1, 0} << QList<int>{0, 1, 2, 3, 4} << QList<int>{3} << QList<int>{4, 2, 1, 3, 0};
        QTest::newRow("a played row the sort puts at its place") << QList<int>{2, 1, 0} << QList<int>{0, 1, 2}
                                                                  << QList<int>{1} << QList<int>{2, 1, 0};
        QTest::newRow("two played rows, first and fifth")
            << QList<int>{5, 4, 3, 2, 1, 0} << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{0, 4}
            << QList<int>{0, 5, 3, 2, 4, 1};
        QTest::newRow("the list became shorter: at the end")
            << QList<int>{2, 4, 1} << QList<int>{0, 1, 2, 3, 4} << QList<int>{4} << QList<int>{2, 1, 4};
        // The list's filter hides it; its place stays taken for when it shows again.
        QTest::newRow("a played row the sort no longer holds")
            << QList<int>{2, 0} << QList<int>{0, 1, 2} << QList<int>{1} << QList<int>{2, 1, 0};
        QTest::newRow("a row new to the list") << QList<int>{9, 2, 1, 0} << QList<int>{0, 1, 2} << QList<int>{0}
                                               << QList<int>{0, 9, 2, 1};
    }

    void playedRowsKeepTheirPlaces()
    {
        QFETCH(QList<int>, sorted);
        QFETCH(QList<int>, previous);
        QFETCH(QList<int>, played);
        QFETCH(QList<int>, expected);
        const auto isPlayed = [&played](int row) { return played.contains(row); };
        QCOMPARE(activeIsolateOrder(sorted, previous, isPlayed), expected);
    }

    void aSpinThatTurnsTheOrderOverMovesOnlyTheOthers()
    {
        // Ten rows shown 0 to 9, rows 2 and 7 played; the new scores reverse the
        // order: the played rows hold positions 2 and 7, the rest read 9 down to 0.
        QList<int> previous;
        for (int row = 0; row < 10; ++row)
            previous.append(row);
        QList<int> sorted(previous.rbegin(), previous.rend());
        const QList<int> order = activeIsolateOrder(sorted, previous, [](int row) { return row == 2 || row == 7; });
        QCOMPARE(order, QList<int>({9, 8, 2, 6, 5, 4, 3, 7, 1, 0}));
        // Shown again with no new scores, the order stands.
        QCOMPARE(activeIsolateOrder(sorted, order, [](int row) { return row == 2 || row == 7; }), order);
    }
};

QTEST_GUILESS_MAIN(TestActiveIsolate)
#include "tst_activeisolate.moc"
