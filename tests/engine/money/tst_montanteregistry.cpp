#include "enginefixture.h"
#include "ktmontanteregistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace KT;
using namespace KT::Testing;

Q_DECLARE_METATYPE(KT::KTMontanteNameProblem)

class TestMontanteRegistry : public QObject
{
    Q_OBJECT

private slots:
    void flatStake();
    void numberingAndCurrent();
    void selection();
    void removal();
    void selectByIdRecomputes();
    void playerNames_data();
    void playerNames();
};

void TestMontanteRegistry::flatStake()
{
    KTMontante flat;
    QCOMPARE(flat.name(), QStringLiteral("Masse égale"));
    QCOMPARE(flat.montanteId(), -1);
    QVERIFY(!flat.perMethod());
    QVERIFY(!flat.isUserDefined());
    for (int items : {0, 1, 40}) {
        QCOMPARE(flat.nextStake(items), 1);
        flat.recordResult(1, false, items);
    }
    QCOMPARE(flat.nextStake(3), 1);
    QVERIFY(flat.parameters().isEmpty());
}

void TestMontanteRegistry::numberingAndCurrent()
{
    KTMontanteRegistry registry;
    const KTMethodType plein = KTMethodType::plein;
    const KTMethodType cs = KTMethodType::cs;
    KTMontante *first = registry.addMontante(plein, std::make_unique<KTMontante>());
    KTMontante *second = registry.addMontante(plein, std::make_unique<ProbeMontante>(2));
    auto numbered = std::make_unique<KTMontante>(QStringLiteral("numbered"));
    numbered->setMontanteId(40);
    KTMontante *third = registry.addMontante(cs, std::move(numbered));
    KTMontante *fourth = registry.addMontante(cs, std::make_unique<KTMontante>());

    QCOMPARE(first->montanteId(), 0);
    QCOMPARE(second->montanteId(), 1);
    QCOMPARE(third->montanteId(), 40); // kept
    QCOMPARE(fourth->montanteId(), 2);
    QCOMPARE(registry.current(plein), first);
    QCOMPARE(registry.current(cs), third);
    QCOMPARE(registry.current(KTMethodType::douz), nullptr);
    QCOMPARE(registry.byId(plein, 1), second);
    QCOMPARE(registry.byId(cs, 1), nullptr);
    QCOMPARE(registry.types(), (QList<KTMethodType>{plein, cs}));
}

void TestMontanteRegistry::selection()
{
    KTMontanteRegistry registry;
    const KTMethodType col = KTMethodType::col;
    registry.addMontante(col, std::make_unique<KTMontante>(QStringLiteral("A")));
    KTMontante *b = registry.addMontante(col, std::make_unique<KTMontante>(QStringLiteral("B")));
    registry.addMontante(col, std::make_unique<KTMontante>(QStringLiteral("B")));

    QVERIFY(registry.selectByName(col, QStringLiteral("B")));
    QCOMPARE(registry.current(col), b); // the first of that name
    QVERIFY(!registry.selectByName(col, QString()));
    QVERIFY(!registry.selectByName(col, QStringLiteral("C")));
    QCOMPARE(registry.current(col), b);
    QVERIFY(registry.selectById(col, 0));
    QCOMPARE(registry.current(col)->name(), QStringLiteral("A"));
    QVERIFY(!registry.selectById(col, 99));
}

void TestMontanteRegistry::removal()
{
    KTMontanteRegistry registry;
    const KTMethodType plein = KTMethodType::plein;
    const KTMethodType trans = KTMethodType::trans;
    KTMontante *flat = registry.addMontante(plein, std::make_unique<KTMontante>());
    KTMontante *user = registry.addMontante(plein, std::make_unique<ProbeMontante>(1, false, true));
    registry.addMontante(trans, std::make_unique<ProbeMontante>(1, false, true));
    registry.selectById(plein, user->montanteId());

    QVERIFY(!registry.removeUserMontante(flat->montanteId())); // not user-defined
    QVERIFY(!registry.removeUserMontante(77));
    QVERIFY(registry.parameters(77).isEmpty());

    registry.removeUserDefined(true);
    QCOMPARE(registry.montantes(plein).size(), size_t(1));
    QCOMPARE(registry.current(plein), flat); // the first remaining one
    QCOMPARE(registry.current(trans), nullptr);

    KTMontante *again = registry.addMontante(plein, std::make_unique<ProbeMontante>(1, false, true));
    QVERIFY(registry.removeUserMontante(again->montanteId()));
    QCOMPARE(registry.montantes(plein).size(), size_t(1));
}

void TestMontanteRegistry::selectByIdRecomputes()
{
    KTEngine engine;
    addFixedMethod(engine, {KTBetItemID::DZ1}, KTMethodType::douz);
    const KTMethodType douz = KTMethodType::douz;
    addMontante(engine, douz, std::make_unique<KTMontante>());
    KTMontante *triple = addMontante(engine, douz, std::make_unique<ProbeMontante>(3));
    QCOMPARE(engine.financial().mise, 0); // nothing recomputed yet

    QSignalSpy items(&engine, &KTEngine::itemsToPlayChanged);
    QVERIFY(selectMontanteById(engine, douz, triple->montanteId()));
    QCOMPARE(items.size(), 1);
    QCOMPARE(engine.financial().mise, 30);
    QVERIFY(!selectMontanteById(engine, douz, 1234));
    QCOMPARE(items.size(), 1);
}

void TestMontanteRegistry::playerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editingMine"); // the name given to "Ma montante" itself
    QTest::addColumn<KTMontanteNameProblem>("problem");
    using P = KTMontanteNameProblem;
    QTest::newRow("a new name") << "Autre" << false << P::none;
    QTest::newRow("the program's") << "Martingale classique" << false << P::builtIn;
    QTest::newRow("the program's, another case") << "martingale CLASSIQUE" << false << P::builtIn;
    QTest::newRow("the program's, other blanks") << " Martingale   classique " << false << P::builtIn;
    QTest::newRow("the flat stake") << "Masse égale" << false << P::builtIn;
    QTest::newRow("a program's of another type") << "Montante en 7 Boules" << false << P::builtIn;
    QTest::newRow("another of the player's") << "ma montante" << false << P::taken;
    QTest::newRow("empty") << "  " << false << P::empty;
    QTest::newRow("its own, in another case") << "MA MONTANTE" << true << P::none;
    QTest::newRow("the program's, renaming") << "Masse égale" << true << P::builtIn;
}

void TestMontanteRegistry::playerNames()
{
    QFETCH(QString, name);
    QFETCH(bool, editingMine);
    QFETCH(KTMontanteNameProblem, problem);
    KTMontanteRegistry registry;
    registry.reinitialise(false);
    const auto parameters = [](const QString &named) {
        return QList<KTMethodParameter>{KTMethodParameter::ofString(QStringLiteral("name"), named),
                                        KTMethodParameter::ofString(QStringLiteral("steps"), QStringLiteral("1,2,3"))};
    };
    const int mine = registry.upsertUserMontante(-1, parameters(QStringLiteral("Ma montante")));
    QVERIFY(mine >= 0);
    const int editing = editingMine ? mine : -1;
    QCOMPARE(registry.nameProblem(name, editing), problem);

    // The registry refuses what the screens are told; a refusal changes nothing.
    const size_t before = registry.montantes(KTMethodType::plein).size();
    const int result = registry.upsertUserMontante(editing, parameters(name));
    QCOMPARE(result >= 0, problem == KTMontanteNameProblem::none);
    QCOMPARE(registry.montantes(KTMethodType::plein).size(), before + (result >= 0 && !editingMine ? 1 : 0));
    QCOMPARE(registry.byId(KTMethodType::plein, mine)->name(),
             editingMine && result >= 0 ? name : QStringLiteral("Ma montante"));
}

QTEST_GUILESS_MAIN(TestMontanteRegistry)
#include "tst_montanteregistry.moc"
