#include "ktearcut.h"

#include <algorithm>
#include <deque>

namespace KT {

namespace {

// A vertex of the ring being clipped: a circular doubly linked list in ring
// order, and a second list sorted by z-order for the hashed ear search.
struct Node {
    uint32_t i = 0;
    double x = 0.0;
    double y = 0.0;
    Node *prev = nullptr;
    Node *next = nullptr;
    int32_t z = -1;
    Node *prevZ = nullptr;
    Node *nextZ = nullptr;
};

class Earcut
{
public:
    explicit Earcut(std::span<const KTRingPoint> ring)
        : m_ring(ring)
    {
    }

    std::vector<uint32_t> run();

private:
    Node *linkedList();
    Node *insertNode(uint32_t i, const KTRingPoint &point, Node *last);
    Node *filterPoints(Node *start, Node *end = nullptr);
    void earcutLinked(Node *ear, int pass);
    bool isEar(const Node *ear) const;
    bool isEarHashed(const Node *ear) const;
    Node *cureLocalIntersections(Node *start);
    void splitEarcut(Node *start);
    Node *splitPolygon(Node *a, Node *b);
    void indexCurve(Node *start);
    static Node *sortLinked(Node *list);
    int32_t zOrder(double x, double y) const;
    void addTriangle(const Node *a, const Node *b, const Node *c)
    {
        m_triangles.insert(m_triangles.end(), {a->i, b->i, c->i});
    }

    std::span<const KTRingPoint> m_ring;
    std::deque<Node> m_nodes; // stable addresses while nodes are added
    std::vector<uint32_t> m_triangles;
    double m_minX = 0.0;
    double m_minY = 0.0;
    double m_invSize = 0.0; // 0: no hashing
};

// Twice the signed area of the triangle; negative for a convex corner of the ring as it is linked.
double area(const Node *p, const Node *q, const Node *r)
{
    return (q->y - p->y) * (r->x - q->x) - (q->x - p->x) * (r->y - q->y);
}

bool equals(const Node *a, const Node *b)
{
    return a->x == b->x && a->y == b->y;
}

bool pointInTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py)
{
    return (cx - px) * (ay - py) >= (ax - px) * (cy - py) && (ax - px) * (by - py) >= (bx - px) * (ay - py)
           && (bx - px) * (cy - py) >= (cx - px) * (by - py);
}

int sign(double value)
{
    return (value > 0) - (value < 0);
}

// q lies on segment pr, knowing the three are collinear.
bool onSegment(const Node *p, const Node *q, const Node *r)
{
    return q->x <= std::max(p->x, r->x) && q->x >= std::min(p->x, r->x) && q->y <= std::max(p->y, r->y)
           && q->y >= std::min(p->y, r->y);
}

bool intersects(const Node *p1, const Node *q1, const Node *p2, const Node *q2)
{
    const int o1 = sign(area(p1, q1, p2));
    const int o2 = sign(area(p1, q1, q2));
    const int o3 = sign(area(p2, q2, p1));
    const int o4 = sign(area(p2, q2, q1));
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && onSegment(p1, p2, q1)) || (o2 == 0 && onSegment(p1, q2, q1))
           || (o3 == 0 && onSegment(p2, p1, q2)) || (o4 == 0 && onSegment(p2, q1, q2));
}

bool intersectsPolygon(const Node *a, const Node *b)
{
    const Node *p = a;
    do {
        if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i && intersects(p, p->next, a, b))
            return true;
        p = p->next;
    } while (p != a);
    return false;
}

bool locallyInside(const Node *a, const Node *b)
{
    return area(a->prev, a, a->next) < 0 ? area(a, b, a->next) >= 0 && area(a, a->prev, b) >= 0
                                         : area(a, b, a->prev) < 0 || area(a, a->next, b) < 0;
}

// The middle of the diagonal ab lies inside the ring (even-odd rule).
bool middleInside(const Node *a, const Node *b)
{
    const Node *p = a;
    bool inside = false;
    const double px = (a->x + b->x) / 2;
    const double py = (a->y + b->y) / 2;
    do {
        if (((p->y > py) != (p->next->y > py)) && p->next->y != p->y
            && (px < (p->next->x - p->x) * (py - p->y) / (p->next->y - p->y) + p->x))
            inside = !inside;
        p = p->next;
    } while (p != a);
    return inside;
}

bool isValidDiagonal(const Node *a, const Node *b)
{
    return a->next->i != b->i && a->prev->i != b->i && !intersectsPolygon(a, b)
           && ((locallyInside(a, b) && locallyInside(b, a) && middleInside(a, b)
                && (area(a->prev, a, b->prev) != 0 || area(a, b->prev, b) != 0))
               || (equals(a, b) && area(a->prev, a, a->next) > 0 && area(b->prev, b, b->next) > 0));
}

void removeNode(Node *p)
{
    p->next->prev = p->prev;
    p->prev->next = p->next;
    if (p->prevZ)
        p->prevZ->nextZ = p->nextZ;
    if (p->nextZ)
        p->nextZ->prevZ = p->prevZ;
}

} // namespace

std::vector<uint32_t> Earcut::run()
{
    Node *outer = linkedList();
    if (!outer || outer->next == outer->prev)
        return {};
    m_triangles.reserve(3 * m_ring.size());
    if (m_ring.size() > 80) {
        double maxX = m_ring[0].x, maxY = m_ring[0].y;
        m_minX = maxX;
        m_minY = maxY;
        for (const KTRingPoint &p : m_ring) {
            m_minX = std::min(m_minX, p.x);
            m_minY = std::min(m_minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        const double size = std::max(maxX - m_minX, maxY - m_minY);
        m_invSize = size != 0 ? 32767.0 / size : 0.0;
    }
    earcutLinked(outer, 0);
    return std::move(m_triangles);
}

// The ring as a linked list, turned so that its corners inside are convex with negative area.
Node *Earcut::linkedList()
{
    double sum = 0;
    for (size_t i = 0, j = m_ring.size() - 1; i < m_ring.size(); j = i++)
        sum += (m_ring[j].x - m_ring[i].x) * (m_ring[i].y + m_ring[j].y);
    Node *last = nullptr;
    if (sum > 0) {
        for (size_t i = 0; i < m_ring.size(); ++i)
            last = insertNode(uint32_t(i), m_ring[i], last);
    } else {
        for (size_t i = m_ring.size(); i-- > 0;)
            last = insertNode(uint32_t(i), m_ring[i], last);
    }
    if (last && equals(last, last->next)) {
        removeNode(last);
        last = last->next;
    }
    return last;
}

Node *Earcut::insertNode(uint32_t i, const KTRingPoint &point, Node *last)
{
    Node &p = m_nodes.emplace_back();
    p.i = i;
    p.x = point.x;
    p.y = point.y;
    if (!last) {
        p.prev = p.next = &p;
    } else {
        p.next = last->next;
        p.prev = last;
        last->next->prev = &p;
        last->next = &p;
    }
    return &p;
}

// Drops repeated points and the middle of collinear runs.
Node *Earcut::filterPoints(Node *start, Node *end)
{
    if (!start)
        return start;
    if (!end)
        end = start;
    Node *p = start;
    bool again = false;
    do {
        again = false;
        if (equals(p, p->next) || area(p->prev, p, p->next) == 0) {
            removeNode(p);
            p = end = p->prev;
            if (p == p->next)
                break;
            again = true;
        } else {
            p = p->next;
        }
    } while (again || p != end);
    return end;
}

// Clips ears one after the other; when none is left to find, the ring is
// filtered (pass 1), cured of local crossings (pass 2), then split in two.
void Earcut::earcutLinked(Node *ear, int pass)
{
    if (!ear)
        return;
    if (pass == 0 && m_invSize != 0)
        indexCurve(ear);
    Node *stop = ear;
    while (ear->prev != ear->next) {
        Node *prev = ear->prev;
        Node *next = ear->next;
        if (m_invSize != 0 ? isEarHashed(ear) : isEar(ear)) {
            addTriangle(prev, ear, next);
            removeNode(ear);
            ear = next->next;
            stop = next->next;
            continue;
        }
        ear = next;
        if (ear == stop) {
            if (pass == 0) {
                earcutLinked(filterPoints(ear), 1);
            } else if (pass == 1) {
                ear = cureLocalIntersections(filterPoints(ear));
                earcutLinked(ear, 2);
            } else {
                splitEarcut(ear);
            }
            break;
        }
    }
}

bool Earcut::isEar(const Node *ear) const
{
    const Node *a = ear->prev;
    const Node *b = ear;
    const Node *c = ear->next;
    if (area(a, b, c) >= 0)
        return false; // reflex
    const double x0 = std::min({a->x, b->x, c->x}), y0 = std::min({a->y, b->y, c->y});
    const double x1 = std::max({a->x, b->x, c->x}), y1 = std::max({a->y, b->y, c->y});
    for (const Node *p = c->next; p != a; p = p->next) {
        if (p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1
            && pointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) && area(p->prev, p, p->next) >= 0)
            return false;
    }
    return true;
}

bool Earcut::isEarHashed(const Node *ear) const
{
    const Node *a = ear->prev;
    const Node *b = ear;
    const Node *c = ear->next;
    if (area(a, b, c) >= 0)
        return false;
    const double x0 = std::min({a->x, b->x, c->x}), y0 = std::min({a->y, b->y, c->y});
    const double x1 = std::max({a->x, b->x, c->x}), y1 = std::max({a->y, b->y, c->y});
    const int32_t minZ = zOrder(x0, y0);
    const int32_t maxZ = zOrder(x1, y1);
    const auto blocks = [&](const Node *p) {
        return p != a && p != c && p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1
               && pointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) && area(p->prev, p, p->next) >= 0;
    };
    // Only the points whose z-order lies in the triangle's range can be inside it.
    const Node *p = ear->prevZ;
    const Node *n = ear->nextZ;
    while (p && p->z >= minZ && n && n->z <= maxZ) {
        if (blocks(p) || blocks(n))
            return false;
        p = p->prevZ;
        n = n->nextZ;
    }
    for (; p && p->z >= minZ; p = p->prevZ) {
        if (blocks(p))
            return false;
    }
    for (; n && n->z <= maxZ; n = n->nextZ) {
        if (blocks(n))
            return false;
    }
    return true;
}

// Two consecutive edges that cross: the small triangle they make is cut off.
Node *Earcut::cureLocalIntersections(Node *start)
{
    Node *p = start;
    do {
        Node *a = p->prev;
        Node *b = p->next->next;
        if (!equals(a, b) && intersects(a, p, p->next, b) && locallyInside(a, b) && locallyInside(b, a)) {
            addTriangle(a, p, b);
            removeNode(p);
            removeNode(p->next);
            p = start = b;
        }
        p = p->next;
    } while (p != start);
    return filterPoints(p);
}

// Splits the ring along a valid diagonal and clips both halves.
void Earcut::splitEarcut(Node *start)
{
    Node *a = start;
    do {
        for (Node *b = a->next->next; b != a->prev; b = b->next) {
            if (a->i != b->i && isValidDiagonal(a, b)) {
                Node *c = splitPolygon(a, b);
                a = filterPoints(a, a->next);
                c = filterPoints(c, c->next);
                earcutLinked(a, 0);
                earcutLinked(c, 0);
                return;
            }
        }
        a = a->next;
    } while (a != start);
}

// Links a to b, and copies of both into a second ring; returns b's copy.
Node *Earcut::splitPolygon(Node *a, Node *b)
{
    Node &a2 = m_nodes.emplace_back(Node{a->i, a->x, a->y});
    Node &b2 = m_nodes.emplace_back(Node{b->i, b->x, b->y});
    Node *an = a->next;
    Node *bp = b->prev;
    a->next = b;
    b->prev = a;
    a2.next = an;
    an->prev = &a2;
    b2.next = &a2;
    a2.prev = &b2;
    bp->next = &b2;
    b2.prev = bp;
    return &b2;
}

void Earcut::indexCurve(Node *start)
{
    Node *p = start;
    do {
        if (p->z < 0)
            p->z = zOrder(p->x, p->y);
        p->prevZ = p->prev;
        p->nextZ = p->next;
        p = p->next;
    } while (p != start);
    p->prevZ->nextZ = nullptr;
    p->prevZ = nullptr;
    sortLinked(p);
}

// Merge sort of the z list by z (bottom-up, in place).
Node *Earcut::sortLinked(Node *list)
{
    int inSize = 1;
    int merges = 0;
    do {
        Node *p = list;
        list = nullptr;
        Node *tail = nullptr;
        merges = 0;
        while (p) {
            ++merges;
            Node *q = p;
            int pSize = 0;
            for (int i = 0; i < inSize && q; ++i) {
                ++pSize;
                q = q->nextZ;
            }
            int qSize = inSize;
            while (pSize > 0 || (qSize > 0 && q)) {
                Node *e = nullptr;
                if (pSize != 0 && (qSize == 0 || !q || p->z <= q->z)) {
                    e = p;
                    p = p->nextZ;
                    --pSize;
                } else {
                    e = q;
                    q = q->nextZ;
                    --qSize;
                }
                if (tail)
                    tail->nextZ = e;
                else
                    list = e;
                e->prevZ = tail;
                tail = e;
            }
            p = q;
        }
        tail->nextZ = nullptr;
        inSize *= 2;
    } while (merges > 1);
    return list;
}

// Interleaved bits of the point's coordinates scaled to 15 bits.
int32_t Earcut::zOrder(double px, double py) const
{
    uint32_t x = uint32_t(int32_t((px - m_minX) * m_invSize));
    uint32_t y = uint32_t(int32_t((py - m_minY) * m_invSize));
    x = (x | (x << 8)) & 0x00FF00FF;
    x = (x | (x << 4)) & 0x0F0F0F0F;
    x = (x | (x << 2)) & 0x33333333;
    x = (x | (x << 1)) & 0x55555555;
    y = (y | (y << 8)) & 0x00FF00FF;
    y = (y | (y << 4)) & 0x0F0F0F0F;
    y = (y | (y << 2)) & 0x33333333;
    y = (y | (y << 1)) & 0x55555555;
    return int32_t(x | (y << 1));
}

std::vector<uint32_t> earcut(std::span<const KTRingPoint> ring)
{
    if (ring.size() < 3)
        return {};
    return Earcut(ring).run();
}

} // namespace KT
