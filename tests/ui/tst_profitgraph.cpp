/*
 * Tests the profit graph: the ear-cut triangulation of its area ring, the layout that maps values
 * to pixels, hover hit-testing, the item's value and hover signals, the scene-graph nodes it
 * builds, and its look when rendered from QML. The helpers compute reference areas and even-odd
 * containment independently of the code under test. walk() gives reproducible seeded series. Graph
 * exposes updatePaintNode() so node trees can be checked without a window. Rings produced by
 * layoutGraph() are fed into the triangulation rows, so real layout output is triangulated as well
 * as hand-made shapes.
 */
#include "ktearcut.h"
#include "ktprofitgraph.h"
#include "ktprofitgraphlayout.h"

#include <QHoverEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QQuickView>
#include <QRandomGenerator>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

// Links in the static QML module plugin, so that rendering() can import RUDaderovaModel.
Q_IMPORT_QML_PLUGIN(RUDaderovaModelPlugin)

using KT::KTGraphInput;
using KT::KTRingPoint;
using Ring = std::vector<KTRingPoint>;

// These declarations let Ring and KTGraphInput be QTest data columns and QFETCH targets.
Q_DECLARE_METATYPE(Ring)
Q_DECLARE_METATYPE(KTGraphInput)

namespace {

// Shoelace sum over edges. j trails i and starts at the last point, so the closing edge is
// counted. For (0,0),(4,0),(0,3) the terms are 0, 0 and 12, giving 6. The sign follows the
// winding, so callers take the absolute value.
double signedArea(const Ring &ring)
{
    double sum = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (ring[j].x - ring[i].x) * (ring[i].y + ring[j].y);
    return sum / 2;
}

double triangleArea(const KTRingPoint &a, const KTRingPoint &b, const KTRingPoint &c)
{
    // Half the absolute cross product of two edges. For (0,0),(4,0),(0,3) this is 12 / 2 = 6.
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Even-odd rule.
bool inside(const Ring &ring, double x, double y)
{
    // Casts a ray to the right and flips on each edge whose endpoints straddle y and whose
    // crossing lies right of x. Points on an edge can go either way.
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const KTRingPoint &a = ring[i], &b = ring[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// A random walk, as a profit history goes.
QList<int> walk(int count, quint32 seed)
{
    // Each row's series is fixed by its seed. bounded(-36, 37) gives steps from -36 to 36, since
    // the upper bound is exclusive.
    QRandomGenerator random(seed);
    QList<int> values;
    int value = 0;
    for (int i = 0; i < count; ++i)
        values << (value += random.bounded(-36, 37));
    return values;
}

// Fixes the value range at -10 to 10. Fields not set here keep KTGraphInput's defaults.
KTGraphInput input(double width, double height, const QList<int> &values)
{
    KTGraphInput in;
    in.width = width;
    in.height = height;
    in.values = values;
    in.valueMin = -10;
    in.valueMax = 10;
    return in;
}

// The graph's scene-graph nodes, made without a window.
class Graph : public KTProfitGraph
{
public:
    // The node is wrapped so the test owns it. When an old node is passed in and comes back, the
    // caller must release() the result so the same node is not owned twice.
    std::unique_ptr<QSGNode> paint(QSGNode *old = nullptr) { return std::unique_ptr<QSGNode>(updatePaintNode(old, nullptr)); }
    // Relies on the tree shape: the area is the root's first child, and the curve is the area's
    // first child.
    static QSGGeometryNode *area(QSGNode *root) { return static_cast<QSGGeometryNode *>(root->firstChild()); }
    static QSGGeometryNode *curve(QSGNode *root) { return static_cast<QSGGeometryNode *>(area(root)->firstChild()); }
};

} // namespace

class TestProfitGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void triangulation_data();
    void triangulation();
    void layout_data();
    void layout();
    void hover();
    void appendValue();
    void nodes();
    void longSeries();
    void rendering();
};

void TestProfitGraph::triangulation_data()
{
    QTest::addColumn<Ring>("ring");
    QTest::newRow("triangle") << Ring{{0, 0}, {4, 0}, {0, 3}};
    // The same square wound the other way round from the triangle.
    QTest::newRow("square, clockwise") << Ring{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    QTest::newRow("comb") << Ring{{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {6, 2}, {6, 10}, {4, 10},
                                  {4, 2}, {2, 2}, {2, 10}, {0, 10}};
    QTest::newRow("collinear runs") << Ring{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                            {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}};
    QTest::newRow("repeated points") << Ring{{0, 0}, {0, 0}, {5, 0}, {5, 0}, {5, 5}, {2, 7}, {2, 7}, {0, 5}, {0, 0}};
    // The ring goes out to (20,5) and back along the same line, a zero-width spike.
    QTest::newRow("spike") << Ring{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {10, 5}, {10, 10}, {0, 10}};
    QTest::newRow("flat curve on the zero row") << Ring{{100, 50}, {100, 100}, {0, 100}, {0, 50}, {0, 50},
                                                        {25, 50}, {50, 50}, {75, 50}, {100, 50}};

    // Rings from the graph's own layouts: the area under (or over) a profit curve.
    const struct {
        const char *name;
        int values;
        double width;
        bool fillUp;
        bool right;
    } layouts[] = {
        {"layout: 12 values", 12, 430, false, false},   {"layout: 80 values", 80, 430, false, false},
        {"layout: 300 values, over", 300, 430, true, false}, {"layout: 2,000 values", 2000, 430, false, true},
        {"layout: 2,000-point ring", 2000, 1996, false, false},
    };
    // The seed equals the value count, so every layout row is reproducible.
    for (const auto &l : layouts) {
        KTGraphInput in = input(l.width, 200, walk(l.values, quint32(l.values)));
        in.fillUp = l.fillUp;
        in.align = l.right ? KTGraphInput::alignRight : 0;
        QTest::newRow(l.name) << KT::layoutGraph(in).points;
    }

    // A long star: concave at every other point, hashed ear search.
    Ring star;
    // Radii alternate between 100 and 50, so every inner point is a reflex vertex.
    for (int i = 0; i < 1000; ++i) {
        const double angle = 2 * M_PI * i / 1000;
        const double radius = i % 2 ? 50 : 100;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    QTest::newRow("star, 1,000 points") << star;
}

// The triangles cover the ring exactly: their areas add up to its area and
// none lies outside it.
void TestProfitGraph::triangulation()
{
    QFETCH(Ring, ring);
    const std::vector<uint32_t> triangles = KT::earcut(ring);
    // Indices come in triples, and a ring of n points splits into at most n - 2 triangles. Fewer
    // is allowed because repeated or collinear points may be dropped.
    QCOMPARE(triangles.size() % 3, size_t(0));
    QVERIFY(triangles.size() / 3 <= ring.size() - 2);
    double covered = 0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k)
            QVERIFY(triangles[t + k] < ring.size());
        const KTRingPoint &a = ring[triangles[t]], &b = ring[triangles[t + 1]], &c = ring[triangles[t + 2]];
        const double area = triangleArea(a, b, c);
        covered += area;
        // Near-zero triangles are skipped because their centroid lies on an edge, where the
        // even-odd test is unreliable.
        if (area > 1e-9)
            QVERIFY2(inside(ring, (a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3), "a triangle outside the ring");
    }
    const double expected = std::abs(signedArea(ring));
    // The tolerance is relative to the area, with a floor of 1 for tiny rings.
    QVERIFY2(std::abs(covered - expected) <= 1e-9 * std::max(1.0, expected),
             qPrintable(QStringLiteral("covered %1 of %2").arg(covered).arg(expected)));
}

void TestProfitGraph::layout_data()
{
    QTest::addColumn<KTGraphInput>("in");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("xStep");
    QTest::addColumn<double>("firstX"); // pixel of the first value
    QTest::addColumn<double>("lastX");  // pixel of the last value

    // A single value, or an empty value range, gives an empty layout.
    QTest::newRow("one value") << input(600, 100, {5}) << false << 0.0 << 0.0 << 0.0;
    KTGraphInput flat = input(600, 100, {1, 2, 3});
    flat.valueMin = flat.valueMax = 4;
    QTest::newRow("valueMin = valueMax") << flat << false << 0.0 << 0.0 << 0.0;
    // 300 values: 600 / 299 pixels apart, about 2.
    QTest::newRow("300 values in 600 pixels") << input(600, 100, walk(300, 1)) << true << 600.0 / 299 << 0.0 << 600.0;
    // Few values are spaced 10 pixels apart and do not spread over the width, so 10 values run
    // from 0 to 90.
    QTest::newRow("10 values: 10 pixels apart") << input(600, 100, walk(10, 2)) << true << 10.0 << 0.0 << 90.0;
    KTGraphInput right = input(600, 100, walk(10, 3));
    right.align = KTGraphInput::alignRight;
    // Aligned right, the last value sits at 600 and the first at 600 - 90 = 510.
    QTest::newRow("10 values to the right") << right << true << 10.0 << 510.0 << 600.0;
    right.values = walk(300, 4);
    QTest::newRow("300 values to the right") << right << true << 600.0 / 299 << 0.0 << 600.0;
    KTGraphInput window = input(600, 100, walk(100, 5));
    window.xMin = 40;
    window.xMax = 99;
    // Index 40 is at x = 0 with a 10-pixel step, so index 0 falls at -400 and index 99 at 590.
    QTest::newRow("xMin: the first index shown at the left edge") << window << true << 10.0 << -400.0 << 590.0;
    KTGraphInput margin = input(600, 100, walk(300, 6));
    margin.margin = 5;
    // A 5-pixel margin shifts both ends: from 5 to 605.
    QTest::newRow("margin") << margin << true << 600.0 / 299 << 5.0 << 605.0;
}

void TestProfitGraph::layout()
{
    QFETCH(KTGraphInput, in);
    QFETCH(bool, drawn);
    QFETCH(double, xStep);
    QFETCH(double, firstX);
    QFETCH(double, lastX);
    const KT::KTGraphLayout layout = KT::layoutGraph(in);
    QCOMPARE(!layout.isEmpty(), drawn);
    if (!drawn) {
        QCOMPARE(KT::hoveredIndexAt(layout, 10, 10), -1);
        return;
    }
    QCOMPARE(layout.xStep, xStep);
    // A value's pixel is its index times xStep plus xOrigin, where firstIndex is the index of the
    // first value.
    QCOMPARE(layout.firstIndex * layout.xStep + layout.xOrigin, firstX);
    QCOMPARE((layout.firstIndex + in.values.size() - 1) * layout.xStep + layout.xOrigin, lastX);
    // The curve is sampled at every whole pixel inside the item, in order.
    const auto &points = layout.points;
    // The closing points at the front of the ring are excluded from the one-pixel spacing check.
    for (size_t i = KT::KTGraphLayout::closingPoints + 1; i < points.size(); ++i)
        QCOMPARE(points[i].x - points[i - 1].x, 1.0);
    // The last sample is the last value's pixel floored, capped at width + 2 * margin + 1. In the
    // margin row that is min(605, 611) = 605.
    const double lastSample = std::min(std::floor(lastX), in.width + 2 * in.margin + 1);
    QCOMPARE(points.back().x, lastSample);
    // Every sample lies within the item's height (the spline may overshoot the
    // headroom a little between two steep values).
    for (size_t i = KT::KTGraphLayout::closingPoints; i < points.size(); ++i)
        QVERIFY(points[i].y >= in.margin - 0.1 * in.height && points[i].y <= 1.1 * in.height + in.margin);
}

void TestProfitGraph::hover()
{
    const KTGraphInput in = input(600, 100, walk(10, 7)); // values at x = 0, 10, ... 90
    const KT::KTGraphLayout layout = KT::layoutGraph(in);
    // Returns the y of the sample at exactly pixel x, truncated to int, or -1 if there is none.
    const auto yOf = [&](double x) {
        for (size_t i = KT::KTGraphLayout::closingPoints; i < layout.points.size(); ++i) {
            if (layout.points[i].x == x)
                return int(layout.points[i].y);
        }
        return -1;
    };
    QCOMPARE(KT::hoveredIndexAt(layout, 90, yOf(90)), 9);
    QCOMPARE(KT::hoveredIndexAt(layout, 100, yOf(90)), 9);  // 10 pixels right: still in the band
    // The band stops at 10 pixels: 101 is 11 past the last point at 90.
    QCOMPARE(KT::hoveredIndexAt(layout, 101, yOf(90)), -1); // 11 pixels right of the last point
    // x = 31 is nearest the value at 30, which is index 3.
    QCOMPARE(KT::hoveredIndexAt(layout, 31, yOf(30)), 3);
    QCOMPARE(KT::hoveredIndexAt(layout, 0, yOf(0)), 0);

    // The item: entering and leaving forget the index.
    KTProfitGraph graph;
    graph.setSize({600, 100});
    graph.setValueMin(-10);
    graph.setValueMax(10);
    graph.setValues(in.values);
    // The layout is computed before events are sent, so the hit test has points to use.
    graph.relayout();
    QSignalSpy hovered(&graph, &KTProfitGraph::hoveredIndexChanged);
    QHoverEvent move(QEvent::HoverMove, QPointF(31, yOf(30)), QPointF(31, yOf(30)), QPointF());
    QCoreApplication::sendEvent(&graph, &move);
    QCOMPARE(graph.hoveredIndex(), 3);
    // Hovering the same spot again does not change the index, so the signal count stays at one.
    QCoreApplication::sendEvent(&graph, &move);
    QCOMPARE(hovered.size(), 1);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(), QPointF(), QPointF(31, 0));
    QCoreApplication::sendEvent(&graph, &leave);
    QCOMPARE(graph.hoveredIndex(), -1);
    QCOMPARE(hovered.size(), 2);
}

void TestProfitGraph::appendValue()
{
    KTProfitGraph graph;
    QSignalSpy values(&graph, &KTProfitGraph::valuesChanged);
    graph.setValues({1, 2});
    // Setting an equal list does not emit.
    graph.setValues({1, 2});
    QCOMPARE(values.size(), 1);
    // appendValue() extends the list but emits no valuesChanged.
    graph.appendValue(3);
    QCOMPARE(graph.values(), (QList<int>{1, 2, 3}));
    QCOMPARE(values.size(), 1);
}

// Transparent fill: the curve only; transparent curve: the area only.
void TestProfitGraph::nodes()
{
    Graph graph;
    graph.setSize({300, 100});
    // With no values there is nothing to draw, and no node is returned.
    QVERIFY(!graph.paint()); // nothing to draw, no node
    graph.setValues(walk(50, 8));
    // White line and no fill colour: the area has no vertices, and the curve is a line strip with
    // more than 100 vertices for 50 values over 300 pixels.
    graph.setColor(Qt::white);
    std::unique_ptr<QSGNode> root = graph.paint();
    QVERIFY(root);
    QCOMPARE(Graph::area(root.get())->geometry()->vertexCount(), 0);
    QVERIFY(Graph::curve(root.get())->geometry()->vertexCount() > 100);
    QCOMPARE(Graph::curve(root.get())->geometry()->drawingMode(), QSGGeometry::DrawLineStrip);

    graph.setColor(Qt::transparent);
    graph.setFillColor(QColor(0, 128, 0));
    // Passing the old root back returns the same node. release() gives up the second owner.
    QCOMPARE(graph.paint(root.get()).release(), root.get());
    QSGGeometry *area = Graph::area(root.get())->geometry();
    // The area's vertices are the layout's points one for one, indexed with 16 bits.
    QCOMPARE(area->vertexCount(), int(graph.layout().points.size()));
    QVERIFY(area->indexCount() > 0);
    QCOMPARE(area->indexType(), int(QSGGeometry::UnsignedShortType));
    QCOMPARE(static_cast<QSGFlatColorMaterial *>(Graph::area(root.get())->material())->color(), QColor(0, 128, 0));
    QCOMPARE(Graph::curve(root.get())->geometry()->vertexCount(), 0);
}

// More vertices than 16-bit indices reach: the area switches to 32-bit indices.
// A long series in a narrow window of it keeps to the item's width.
void TestProfitGraph::longSeries()
{
    Graph graph;
    // At 70000 pixels the per-pixel samples exceed maxShortIndexVertices, which forces 32-bit
    // indices.
    graph.setSize({70000, 100});
    graph.setValues(walk(20000, 9));
    graph.setFillColor(Qt::red);
    std::unique_ptr<QSGNode> root = graph.paint();
    QSGGeometry *area = Graph::area(root.get())->geometry();
    QVERIFY(area->vertexCount() > KTProfitGraph::maxShortIndexVertices);
    QCOMPARE(area->indexType(), int(QSGGeometry::UnsignedIntType));
    const quint32 *indices = area->indexDataAsUInt();
    quint32 highest = 0;
    // The highest index must pass the 16-bit limit and still stay inside the vertex buffer.
    for (int i = 0; i < area->indexCount(); ++i)
        highest = std::max(highest, indices[i]);
    QVERIFY(int(highest) > KTProfitGraph::maxShortIndexVertices);
    QVERIFY(int(highest) < area->vertexCount());

    graph.setSize({430, 100});
    // The area must shrink to the 430-pixel width and drop back to 16-bit indices.
    graph.setXMax(10); // 10 pixels a value: the series runs far past the right edge
    graph.paint(root.get()).release();
    QCOMPARE(Graph::area(root.get())->geometry()->indexType(), int(QSGGeometry::UnsignedShortType));
    QVERIFY(Graph::area(root.get())->geometry()->vertexCount() < 450);
}

// On screen: the filled area's pixels are where the values put them.
void TestProfitGraph::rendering()
{
    QQuickView view;
    view.setColor(Qt::black);
    view.resize(200, 100);
    // As the screens make it: an element of the model module.
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport RUDaderovaModel\n"
                      "KTProfitGraph { width: 200; height: 100; valueMin: 0; valueMax: 100; fillColor: \"red\"\n"
                      "  values: [0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100] }\n",
                      QUrl(QStringLiteral("qrc:/graph.qml")));
    auto *graph = qobject_cast<KTProfitGraph *>(component.create());
    QVERIFY2(graph, qPrintable(component.errorString()));
    graph->setParentItem(view.contentItem());
    QCOMPARE(graph->values().size(), 21); // 10 pixels apart, from x = 0 to 200
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QImage image;
    // Rendering is asynchronous, so the window is grabbed again until a red pixel shows near the
    // bottom right.
    QTRY_VERIFY((image = view.grabWindow()).pixelColor(190, 95) == QColor(Qt::red));

    // Rows from the bottom up to the curve are red; above it, the background.
    const auto topOfArea = [&image](int x) {
        int y = image.height() - 1;
        while (y > 0 && image.pixelColor(x, y - 1) == QColor(Qt::red))
            --y;
        return y;
    };
    for (const int x : {20, 60, 100, 140, 180}) {
        const int value = x / 2; // the line rises 1 per 2 pixels
        // 100 pixels over the value range of 100 plus 5% headroom on each side: 100 / 110, about
        // 0.909.
        const double yScale = 100.0 / (100 + 2 * 5.0 * 100 / 100);
        // At x = 100 the value is 50, so the top of the area is (105 - 50) * 0.909, which rounds
        // to row 50. Two rows of slack are allowed.
        const int expected = int(std::lround((100 + 5.0 - value) * yScale));
        QVERIFY2(std::abs(topOfArea(x) - expected) <= 2,
                 qPrintable(QStringLiteral("x %1: area from row %2, expected %3").arg(x).arg(topOfArea(x)).arg(expected)));
        // Row 2 lies above the highest sampled value: at x = 180 the area starts near row 14.
        QCOMPARE(image.pixelColor(x, 2), QColor(Qt::black));
    }
}

QTEST_MAIN(TestProfitGraph)
#include "tst_profitgraph.moc"
