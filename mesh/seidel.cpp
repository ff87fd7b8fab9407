// Seidel's randomized trapezoid triangulation: segments inserted in random order into a
// trapezoidal decomposition with a query structure for point location; the inside
// trapezoids are then walked to cut the polygon along diagonals into monotone pieces
// whose one side is a single edge, and each piece is cut into triangles in one pass.
#include "mesh/seidel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

seidel_stats seidel_last;

namespace {

struct sd_point {
  double x, y;
};

struct sd_segment {
  sd_point v0, v1;  // start point (vertex = segment number), end point (vertex = next)
  int32_t is_inserted;
  int32_t root0, root1;  // query nodes from which v0 and v1 are located
  int32_t next, prev;
};

enum { T_X = 1, T_Y = 2, T_SINK = 3 };

struct sd_node {
  int32_t nodetype;
  int32_t segnum;
  sd_point yval;
  int32_t trnum;
  int32_t parent, left, right;  // y-node: left below, right above
};

struct sd_trap {
  int32_t lseg, rseg;  // 0: unbounded on that side
  sd_point hi, lo;
  int32_t hi_v, lo_v;      // the vertices the top and bottom sides pass through, 0 at infinity
  int32_t u0, u1, d0, d1;  // neighbours; a single one is always in u0 / d0
  int32_t sink;
  int32_t state;  // 1 valid
};

struct sd_chain {
  int32_t vnum, next, prev, marked;
};

struct sd_vertex {
  sd_point pt;
  int32_t vnext[4];  // following vertices, one for each chain position of the vertex
  int32_t vpos[4];
  int32_t nextfree;
};

// Thrown on a full table or an inconsistency; the attempt is dropped.
struct sd_abort {};

constexpr int32_t SEGSIZE = seidel_max_points + 1;
constexpr int32_t QSIZE = 4000;
constexpr int32_t TRSIZE = 2000;
// A full triangulation's diagonals: n + 2 (n + 3h - 3) positions at most.
constexpr int32_t CHAINSIZE = 2500;
constexpr int32_t MONSIZE = 1000;
constexpr double C_EPS = 1.0e-7;
constexpr double INFINITY_XY = 1073741824.0;

sd_segment seg[SEGSIZE];
sd_node qs[QSIZE];
sd_trap tr[TRSIZE];
sd_chain mchain[CHAINSIZE];
sd_vertex vert[SEGSIZE];
int32_t mon[MONSIZE];
unsigned char visited[TRSIZE];
int32_t permute[SEGSIZE];
int32_t choose_idx, q_idx, tr_idx, chain_idx, mon_idx, op_idx;
int32_t nseg;

}  // namespace

// --- comparisons in the (y, x) order ---

static bool fp_equal(double a, double b) { return std::fabs(a - b) <= C_EPS; }

static bool _greater_than(const sd_point& a, const sd_point& b) {
  if (a.y > b.y + C_EPS) return true;
  if (a.y < b.y - C_EPS) return false;
  return a.x > b.x;
}

static bool _less_than(const sd_point& a, const sd_point& b) {
  if (a.y < b.y - C_EPS) return true;
  if (a.y > b.y + C_EPS) return false;
  return a.x < b.x;
}

static bool _equal_to(const sd_point& a, const sd_point& b) {
  return fp_equal(a.y, b.y) && fp_equal(a.x, b.x);
}

static sd_point sd_max(const sd_point& a, const sd_point& b) { return _greater_than(a, b) ? a : b; }
static sd_point sd_min(const sd_point& a, const sd_point& b) { return _less_than(a, b) ? a : b; }

// --- table access, every slot checked ---

static sd_trap& sd_tr(int32_t t) {
  if (t <= 0 || t >= tr_idx) throw sd_abort{};
  return tr[t];
}

static sd_node& sd_qs(int32_t i) {
  if (i <= 0 || i >= q_idx) throw sd_abort{};
  return qs[i];
}

static sd_segment& sd_seg(int32_t s) {
  if (s <= 0 || s > nseg) throw sd_abort{};
  return seg[s];
}

static int32_t newnode() {
  if (q_idx >= QSIZE) {
    std::fputs("newnode: Query-table overflow\n", stderr);
    throw sd_abort{};
  }
  std::memset(&qs[q_idx], 0, sizeof qs[q_idx]);
  return q_idx++;
}

static int32_t newtrap() {
  if (tr_idx >= TRSIZE) {
    std::fputs("??? Trapezoid-table\n", stderr);
    throw sd_abort{};
  }
  std::memset(&tr[tr_idx], 0, sizeof tr[tr_idx]);
  tr[tr_idx].state = 1;
  return tr_idx++;
}

static void sd_make_sink(int32_t node, int32_t t, int32_t parent) {
  sd_node& q = sd_qs(node);
  q.nodetype = T_SINK;
  q.trnum = t;
  q.parent = parent;
  sd_tr(t).sink = node;
}

// Vertex v is an end of segment s (segment s runs from vertex s to vertex next).
static bool seg_has_vertex(int32_t s, int32_t v) { return s > 0 && (s == v || sd_seg(s).next == v); }

// In t's upper (or lower) neighbours, old becomes new.
static void replace_upper(int32_t t, int32_t old_t, int32_t new_t) {
  sd_trap& x = sd_tr(t);
  if (x.u0 == old_t) x.u0 = new_t;
  else if (x.u1 == old_t) x.u1 = new_t;
  else throw sd_abort{};
}

static void replace_lower(int32_t t, int32_t old_t, int32_t new_t) {
  sd_trap& x = sd_tr(t);
  if (x.d0 == old_t) x.d0 = new_t;
  else if (x.d1 == old_t) x.d1 = new_t;
  else throw sd_abort{};
}

// --- random order and rounds ---

int32_t math_logstar_n(int32_t n) {
  int32_t i = 0;
  for (double v = n; v >= 1; i++) v = std::log2(v);
  return i - 1;
}

int32_t math_N(int32_t n, int32_t h) {
  double v = n;
  for (int32_t i = 0; i < h; i++) v = std::log2(v);
  double q = std::ceil(static_cast<double>(n) / v);
  if (!(q <= n)) return n;  // beyond the last round (or v <= 0)
  return static_cast<int32_t>(q);
}

static void generate_random_ordering(int32_t n) {
  static int32_t st[SEGSIZE];
  choose_idx = 1;
  for (int32_t k = 0; k <= n; k++) st[k] = k;
  for (int32_t i = 1; i <= n; i++) {
    int32_t m = static_cast<int32_t>(lrand48() % (n + 1 - i)) + 1;
    permute[i] = st[i - 1 + m];
    if (m != 1) st[i - 1 + m] = st[i];
  }
}

static int32_t choose_segment() {
  if (choose_idx < 1 || choose_idx > nseg) throw sd_abort{};
  return permute[choose_idx++];
}

// --- point location ---

// p left of segment s
static bool is_left_of(int32_t s, const sd_point& p) {
  const sd_segment& sg = sd_seg(s);
  if (fp_equal(p.y, sg.v1.y)) return p.x < sg.v1.x;
  if (fp_equal(p.y, sg.v0.y)) return p.x < sg.v0.x;
  sd_point u = sd_max(sg.v0, sg.v1), l = sd_min(sg.v0, sg.v1);
  double area = (u.x - l.x) * (p.y - l.y) - (u.y - l.y) * (p.x - l.x);
  return area > 0.0;
}

static int32_t locate_endpoint(const sd_point& v, const sd_point& vo, int32_t r) {
  for (int32_t steps = 0; steps < QSIZE; steps++) {
    const sd_node& rptr = sd_qs(r);
    switch (rptr.nodetype) {
      case T_SINK: return rptr.trnum;
      case T_Y:
        if (_greater_than(v, rptr.yval)) r = rptr.right;
        else if (_equal_to(v, rptr.yval)) r = _greater_than(vo, rptr.yval) ? rptr.right : rptr.left;
        else r = rptr.left;
        break;
      case T_X: {
        const sd_segment& sg = sd_seg(rptr.segnum);
        if (_equal_to(v, sg.v0) || _equal_to(v, sg.v1)) {
          if (fp_equal(v.y, vo.y)) r = vo.x < v.x ? rptr.left : rptr.right;
          else r = is_left_of(rptr.segnum, vo) ? rptr.left : rptr.right;
        } else {
          r = is_left_of(rptr.segnum, v) ? rptr.left : rptr.right;
        }
        break;
      }
      default: std::fputs("Locate point?\n", stderr); throw sd_abort{};
    }
  }
  throw sd_abort{};
}

// --- trapezoidation ---

// The first segment: four trapezoids and seven nodes.
static int32_t init_query_structure(int32_t segnum) {
  sd_segment& s = sd_seg(segnum);
  bool up = _greater_than(s.v1, s.v0);
  sd_point hi = up ? s.v1 : s.v0, lo = up ? s.v0 : s.v1;
  int32_t vhi = up ? s.next : segnum, vlo = up ? segnum : s.next;

  int32_t i1 = newnode();
  qs[i1].nodetype = T_Y;
  qs[i1].yval = hi;
  int32_t i2 = newnode();
  qs[i1].right = i2;
  int32_t i3 = newnode();
  qs[i1].left = i3;
  qs[i3].nodetype = T_Y;
  qs[i3].yval = lo;
  qs[i3].parent = i1;
  int32_t i4 = newnode();
  qs[i3].left = i4;
  int32_t i5 = newnode();
  qs[i3].right = i5;
  qs[i5].nodetype = T_X;
  qs[i5].segnum = segnum;
  qs[i5].parent = i3;
  int32_t i6 = newnode();
  qs[i5].left = i6;
  int32_t i7 = newnode();
  qs[i5].right = i7;

  int32_t t1 = newtrap(), t2 = newtrap(), t3 = newtrap(), t4 = newtrap();
  const sd_point top = {INFINITY_XY, INFINITY_XY}, bottom = {-INFINITY_XY, -INFINITY_XY};
  tr[t1].rseg = segnum;  // left of the segment
  tr[t2].lseg = segnum;  // right of it
  for (int32_t t : {t1, t2}) {
    tr[t].hi = hi;
    tr[t].hi_v = vhi;
    tr[t].lo = lo;
    tr[t].lo_v = vlo;
    tr[t].u0 = t4;
    tr[t].d0 = t3;
  }
  tr[t3].hi = lo;  // below
  tr[t3].hi_v = vlo;
  tr[t3].lo = bottom;
  tr[t3].u0 = t1;
  tr[t3].u1 = t2;
  tr[t4].hi = top;  // above
  tr[t4].lo = hi;
  tr[t4].lo_v = vhi;
  tr[t4].d0 = t1;
  tr[t4].d1 = t2;
  sd_make_sink(i2, t4, i1);
  sd_make_sink(i4, t3, i3);
  sd_make_sink(i6, t1, i5);
  sd_make_sink(i7, t2, i5);
  s.is_inserted = 1;
  return i1;
}

// Splits trapezoid t at the height of point v (vertex vnum): t keeps the part above.
static void split_at_point(int32_t t, const sd_point& v, int32_t vnum) {
  sd_trap T = sd_tr(t);
  int32_t tl = newtrap();
  tr[tl] = T;
  tr[tl].hi = v;
  tr[tl].hi_v = vnum;
  tr[tl].u0 = t;
  tr[tl].u1 = 0;
  tr[t].lo = v;
  tr[t].lo_v = vnum;
  tr[t].d0 = tl;
  tr[t].d1 = 0;
  if (T.d0 > 0) replace_upper(T.d0, t, tl);
  if (T.d1 > 0) replace_upper(T.d1, t, tl);

  int32_t sk = T.sink;
  int32_t above = newnode(), below = newnode();
  sd_node& q = sd_qs(sk);
  q.nodetype = T_Y;
  q.yval = v;
  q.right = above;
  q.left = below;
  sd_make_sink(above, t, sk);
  sd_make_sink(below, tl, sk);
}

// A fresh piece of trapezoid T on one side of segment s, from point hi down.
static void set_piece(int32_t t, const sd_trap& T, int32_t lseg, int32_t rseg, const sd_point& hi,
                      int32_t hi_v) {
  sd_trap& x = sd_tr(t);
  x = T;
  x.lseg = lseg;
  x.rseg = rseg;
  x.hi = hi;
  x.hi_v = hi_v;
  x.u0 = x.u1 = x.d0 = x.d1 = 0;
  x.state = 1;
}

static void add_segment(int32_t segnum) {
  sd_segment& s = sd_seg(segnum);
  bool up = _greater_than(s.v1, s.v0);
  const sd_point a = up ? s.v1 : s.v0, b = up ? s.v0 : s.v1;
  const int32_t va = up ? s.next : segnum, vb = up ? segnum : s.next;
  // the neighbour that shares each point puts it in the structure
  const bool a_in = sd_seg(up ? s.next : s.prev).is_inserted != 0;
  const bool b_in = sd_seg(up ? s.prev : s.next).is_inserted != 0;

  if (!a_in) {
    int32_t t = locate_endpoint(a, b, up ? s.root1 : s.root0);
    split_at_point(t, a, va);
  }
  if (!b_in) {
    int32_t t = locate_endpoint(b, a, up ? s.root0 : s.root1);
    split_at_point(t, b, vb);
  }

  // the trapezoid just below a along the segment
  int32_t cur = locate_endpoint(a, b, up ? s.root1 : s.root0);
  sd_trap T = sd_tr(cur);
  if (!_equal_to(T.hi, a)) throw sd_abort{};

  // top: the two pieces below a
  int32_t L = cur, R = newtrap();
  set_piece(L, T, T.lseg, segnum, a, va);
  set_piece(R, T, segnum, T.rseg, a, va);
  if (T.u0 > 0 && T.u1 > 0) {  // a segment rises from a between them
    tr[L].u0 = T.u0;
    tr[R].u0 = T.u1;
    replace_lower(T.u1, cur, R);
  } else if (T.u0 > 0) {
    if (seg_has_vertex(T.rseg, va)) {  // a is the top right corner: R is a triangle
      tr[L].u0 = T.u0;
    } else if (seg_has_vertex(T.lseg, va)) {  // top left corner: L is a triangle
      tr[R].u0 = T.u0;
      replace_lower(T.u0, cur, R);
    } else {  // a alone on the line: the trapezoid above sees both
      sd_trap& U = sd_tr(T.u0);
      if (U.d0 != cur || U.d1 > 0) throw sd_abort{};
      tr[L].u0 = T.u0;
      tr[R].u0 = T.u0;
      U.d0 = L;
      U.d1 = R;
    }
  }
  {
    int32_t sk = T.sink;
    int32_t nl = newnode(), nr = newnode();
    sd_node& q = sd_qs(sk);
    q.nodetype = T_X;
    q.segnum = segnum;
    q.left = nl;
    q.right = nr;
    sd_make_sink(nl, L, sk);
    sd_make_sink(nr, R, sk);
  }

  // thread down through every trapezoid the segment crosses; at each line crossed the
  // pieces on the side away from the line's vertex merge, the other side starts anew
  for (int32_t guard = 0;; guard++) {
    if (guard >= TRSIZE) throw sd_abort{};
    if (_equal_to(T.lo, b)) break;
    const sd_point p = T.lo;
    const int32_t pv = T.lo_v;
    const bool p_left = is_left_of(segnum, p);
    int32_t N;
    if (T.d0 > 0 && T.d1 > 0) N = p_left ? T.d1 : T.d0;
    else if (T.d0 > 0) N = T.d0;
    else {
      std::fputs("add_segment ???\n", stderr);
      throw sd_abort{};
    }
    const sd_trap NT = sd_tr(N);
    const int32_t other_low = T.d0 == N ? T.d1 : T.d0;
    const int32_t other_up = NT.u0 == cur ? NT.u1 : NT.u0;
    if (NT.u0 != cur && NT.u1 != cur) throw sd_abort{};
    int32_t sk = NT.sink;
    if (!p_left) {  // the segment passes left of p: the left piece goes on
      sd_trap& r = sd_tr(R);
      r.lo = p;
      r.lo_v = pv;
      r.d0 = N;
      r.d1 = other_low > 0 ? other_low : 0;
      if (other_low > 0) replace_upper(other_low, cur, R);
      set_piece(N, NT, segnum, NT.rseg, NT.hi, NT.hi_v);
      tr[N].u0 = R;
      tr[N].u1 = other_up > 0 ? other_up : 0;
      int32_t nr = newnode();
      sd_node& q = sd_qs(sk);
      q.nodetype = T_X;
      q.segnum = segnum;
      q.left = sd_tr(L).sink;
      q.right = nr;
      sd_make_sink(nr, N, sk);
      R = N;
    } else {  // it passes right of p: the right piece goes on
      sd_trap& l = sd_tr(L);
      l.lo = p;
      l.lo_v = pv;
      if (other_low > 0) {
        l.d0 = other_low;
        l.d1 = N;
        replace_upper(other_low, cur, L);
      } else {
        l.d0 = N;
        l.d1 = 0;
      }
      set_piece(N, NT, NT.lseg, segnum, NT.hi, NT.hi_v);
      if (other_up > 0) {
        tr[N].u0 = other_up;
        tr[N].u1 = L;
      } else {
        tr[N].u0 = L;
      }
      int32_t nl = newnode();
      sd_node& q = sd_qs(sk);
      q.nodetype = T_X;
      q.segnum = segnum;
      q.left = nl;
      q.right = sd_tr(R).sink;
      sd_make_sink(nl, N, sk);
      L = N;
    }
    cur = N;
    T = NT;
  }

  // bottom: the two pieces above b
  tr[L].lo = tr[R].lo = b;
  tr[L].lo_v = tr[R].lo_v = vb;
  tr[L].d0 = tr[L].d1 = tr[R].d0 = tr[R].d1 = 0;
  if (T.d0 > 0 && T.d1 > 0) {  // a segment falls from b between them
    tr[L].d0 = T.d0;
    tr[R].d0 = T.d1;
    replace_upper(T.d0, cur, L);
    replace_upper(T.d1, cur, R);
  } else if (T.d0 > 0) {
    if (seg_has_vertex(T.rseg, vb)) {  // b is the bottom right corner
      tr[L].d0 = T.d0;
      replace_upper(T.d0, cur, L);
    } else if (seg_has_vertex(T.lseg, vb)) {  // bottom left corner
      tr[R].d0 = T.d0;
      replace_upper(T.d0, cur, R);
    } else {  // b alone on the line
      sd_trap& D = sd_tr(T.d0);
      if (D.u0 != cur || D.u1 > 0) throw sd_abort{};
      tr[L].d0 = T.d0;
      tr[R].d0 = T.d0;
      D.u0 = L;
      D.u1 = R;
    }
  }
  s.is_inserted = 1;
}

// New roots for the segments not yet inserted: the sinks that hold their end points now.
static void find_new_roots(int32_t segnum) {
  sd_segment& s = sd_seg(segnum);
  if (s.is_inserted) return;
  s.root0 = sd_tr(locate_endpoint(s.v0, s.v1, s.root0)).sink;
  s.root1 = sd_tr(locate_endpoint(s.v1, s.v0, s.root1)).sink;
}

static void construct_trapezoids(int32_t n) {
  q_idx = tr_idx = 1;
  std::memset(tr, 0, sizeof tr);
  std::memset(qs, 0, sizeof qs);

  int32_t root = init_query_structure(choose_segment());
  for (int32_t i = 1; i <= n; i++) seg[i].root0 = seg[i].root1 = root;

  int32_t logstar = math_logstar_n(n);
  for (int32_t h = 1; h <= logstar; h++) {
    for (int32_t i = math_N(n, h - 1) + 1; i <= math_N(n, h); i++) add_segment(choose_segment());
    for (int32_t i = 1; i <= n; i++) find_new_roots(i);
  }
  for (int32_t i = math_N(n, logstar) + 1; i <= n; i++) add_segment(choose_segment());
}

// --- monotone pieces ---

double get_angle(double p0x, double p0y, double pnx, double pny, double p1x, double p1y) {
  double ax = pnx - p0x, ay = pny - p0y, bx = p1x - p0x, by = p1y - p0y;
  double len = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
  double c = len > 0.0 ? (ax * bx + ay * by) / len : 1.0;
  if (ax * by - ay * bx >= 0.0) return c;
  return -c - 2.0;
}

static sd_vertex& sd_vert(int32_t v) {
  if (v <= 0 || v > nseg) throw sd_abort{};
  return vert[v];
}

static sd_chain& sd_ch(int32_t p) {
  if (p <= 0 || p > chain_idx) throw sd_abort{};
  return mchain[p];
}

// The chain position at vertex v whose corner holds the direction towards vertex w.
static int32_t get_vertex_position(int32_t v, int32_t w) {
  const sd_vertex& vp = sd_vert(v);
  const sd_point& q = sd_vert(w).pt;
  double best = -4.0;
  int32_t pos = -1;
  for (int32_t k = 0; k < vp.nextfree && k < 4; k++) {
    if (vp.vnext[k] <= 0) continue;
    const sd_point& nx = sd_vert(vp.vnext[k]).pt;
    double angle = get_angle(vp.pt.x, vp.pt.y, nx.x, nx.y, q.x, q.y);
    if (angle > best) {
      best = angle;
      pos = vp.vpos[k];
    }
  }
  if (pos <= 0) throw sd_abort{};
  return pos;
}

// Cuts polygon mcur along the diagonal a-b. Polygon mcur keeps the chain right of a->b,
// the new one (the result) the chain left of it.
static int32_t make_new_monotone_poly(int32_t mcur, int32_t a, int32_t b) {
  if (a == b || mcur < 0 || mcur > mon_idx) throw sd_abort{};
  sd_vertex& vpa = sd_vert(a);
  sd_vertex& vpb = sd_vert(b);
  if (vpa.nextfree >= 4 || vpb.nextfree >= 4) throw sd_abort{};
  if (chain_idx + 2 >= CHAINSIZE || mon_idx + 1 >= MONSIZE) throw sd_abort{};
  int32_t pa = get_vertex_position(a, b);
  int32_t pb = get_vertex_position(b, a);
  int32_t na = ++chain_idx, nb = ++chain_idx;
  int32_t pa_prev = sd_ch(pa).prev, pb_prev = sd_ch(pb).prev;
  sd_ch(pa_prev);
  sd_ch(pb_prev);
  mchain[na] = {a, pb, pa_prev, 0};
  mchain[nb] = {b, pa, pb_prev, 0};
  mchain[pa_prev].next = na;
  mchain[pb_prev].next = nb;
  mchain[pa].prev = nb;
  mchain[pb].prev = na;
  vpa.vnext[vpa.nextfree] = b;
  vpa.vpos[vpa.nextfree++] = na;
  vpb.vnext[vpb.nextfree] = a;
  vpb.vpos[vpb.nextfree++] = nb;
  mon[mcur] = pa;
  mon[++mon_idx] = na;
  return mon_idx;
}

enum { TR_FROM_UP = 1, TR_FROM_DN = 2 };

// Side of a neighbour of t relative to the diagonal from its top to its bottom vertex:
// 0 left, 1 right. vx is the vertex on that side of t, n0 / n1 the two neighbours there.
static int neighbour_side(int32_t nb, int32_t n0, int32_t n1, const sd_trap& T, int32_t vx) {
  if (n0 > 0 && n1 > 0) return nb == n0 ? 0 : 1;
  if (seg_has_vertex(T.lseg, vx)) return 1;  // the vertex is the left corner
  if (seg_has_vertex(T.rseg, vx)) return 0;
  throw sd_abort{};
}

static void traverse_polygon(int32_t mcur, int32_t trnum, int32_t from, int dir) {
  if (trnum <= 0 || trnum >= tr_idx || visited[trnum]) return;
  visited[trnum] = 1;
  const sd_trap T = tr[trnum];
  const int32_t vt = T.hi_v, vb = T.lo_v;
  if (vt <= 0 || vt > nseg || vb <= 0 || vb > nseg || T.lseg <= 0 || T.rseg <= 0) throw sd_abort{};
  const int32_t nbs[4] = {T.d0, T.d1, T.u0, T.u1};
  const int dirs[4] = {TR_FROM_UP, TR_FROM_UP, TR_FROM_DN, TR_FROM_DN};

  bool joined = (seg_has_vertex(T.lseg, vt) && seg_has_vertex(T.lseg, vb)) ||
                (seg_has_vertex(T.rseg, vt) && seg_has_vertex(T.rseg, vb));
  if (joined) {
    for (int k = 0; k < 4; k++)
      if (nbs[k] > 0) traverse_polygon(mcur, nbs[k], trnum, dirs[k]);
    return;
  }

  int sides[4];
  for (int k = 0; k < 4; k++) {
    if (nbs[k] <= 0) continue;
    sides[k] = k < 2 ? neighbour_side(nbs[k], T.d0, T.d1, T, vb) : neighbour_side(nbs[k], T.u0, T.u1, T, vt);
  }
  int from_side = 0;
  for (int k = 0; k < 4; k++)
    if (nbs[k] > 0 && nbs[k] == from && (dir == TR_FROM_UP) == (k >= 2)) from_side = sides[k];
  // the polygon in hand stays on the side we came from: right of the directed diagonal
  int32_t mnew = from_side == 0 ? make_new_monotone_poly(mcur, vt, vb) : make_new_monotone_poly(mcur, vb, vt);
  for (int k = 0; k < 4; k++) {
    if (nbs[k] <= 0) continue;
    traverse_polygon(sides[k] == from_side ? mcur : mnew, nbs[k], trnum, dirs[k]);
  }
}

static int32_t monotonate_trapezoids(int32_t n) {
  std::memset(vert, 0, sizeof vert);
  std::memset(visited, 0, sizeof visited);
  std::memset(mchain, 0, sizeof mchain);
  std::memset(mon, 0, sizeof mon);

  int32_t tr_start = 0;
  for (int32_t i = 1; i < tr_idx && i < TRSIZE; i++) {
    const sd_trap& t = tr[i];
    if (t.state != 1 || t.lseg <= 0 || t.rseg <= 0) continue;
    bool triangle = (t.u0 <= 0 && t.u1 <= 0) || (t.d0 <= 0 && t.d1 <= 0);
    if (triangle && _greater_than(sd_seg(t.rseg).v1, sd_seg(t.rseg).v0)) {
      tr_start = i;
      break;
    }
  }
  if (tr_start == 0) throw sd_abort{};

  for (int32_t i = 1; i <= n; i++) {
    mchain[i] = {i, seg[i].next, seg[i].prev, 0};
    vert[i].pt = seg[i].v0;
    vert[i].vnext[0] = seg[i].next;
    vert[i].vpos[0] = i;
    vert[i].nextfree = 1;
  }
  chain_idx = n;
  mon_idx = 0;
  mon[0] = 1;

  const sd_trap& ts = tr[tr_start];
  if (ts.u0 > 0) traverse_polygon(0, tr_start, ts.u0, TR_FROM_UP);
  else traverse_polygon(0, tr_start, ts.d0, TR_FROM_DN);
  return mon_idx + 1;
}

// --- triangles of the monotone pieces ---

static const sd_point& chain_pt(int32_t p) { return sd_vert(sd_ch(p).vnum).pt; }

static double cross_pts(const sd_point& a, const sd_point& b, const sd_point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

static void emit_triangle(int32_t* out, int32_t a, int32_t b, int32_t c) {
  if (op_idx >= seidel_max_triangles) throw sd_abort{};
  out[3 * op_idx] = sd_ch(a).vnum;
  out[3 * op_idx + 1] = sd_ch(b).vnum;
  out[3 * op_idx + 2] = sd_ch(c).vnum;
  op_idx++;
}

// One piece whose one side is a single edge, from its highest position.
static void triangulate_single_polygon(int32_t nvert, int32_t posmax, const sd_point& ymin, int32_t* out) {
  static int32_t rc[CHAINSIZE];
  int32_t ri = 0, v, endv;
  if (_equal_to(chain_pt(sd_ch(posmax).next), ymin)) {  // the left side is one edge
    rc[0] = sd_ch(posmax).next;
    rc[1] = sd_ch(rc[0]).next;
    ri = 1;
    v = sd_ch(rc[1]).next;
    endv = posmax;
  } else {  // the right side is one edge
    rc[0] = posmax;
    rc[1] = sd_ch(posmax).next;
    ri = 1;
    v = sd_ch(rc[1]).next;
    endv = sd_ch(posmax).prev;
  }
  for (int32_t steps = 0; !(v == endv && ri == 1); steps++) {
    if (steps > 4 * nvert) throw sd_abort{};
    if (ri > 0 && cross_pts(chain_pt(v), chain_pt(rc[ri - 1]), chain_pt(rc[ri])) > 0) {
      emit_triangle(out, rc[ri - 1], rc[ri], v);
      ri--;
    } else {
      if (v == endv || ri + 1 >= nvert) throw sd_abort{};
      rc[++ri] = v;
      v = sd_ch(v).next;
    }
  }
  emit_triangle(out, rc[ri - 1], rc[ri], v);
}

static int32_t triangulate_monotone_polygons(int32_t nmonpoly, int32_t* out) {
  op_idx = 0;
  for (int32_t i = 0; i < nmonpoly; i++) {
    int32_t p = mon[i];
    if (sd_ch(p).marked) continue;
    sd_point ymax = chain_pt(p), ymin = ymax;
    int32_t posmax = p, nvert = 1;
    mchain[p].marked = 1;
    for (int32_t q = sd_ch(p).next; q != p; q = sd_ch(q).next) {
      if (sd_ch(q).marked || nvert > chain_idx) throw sd_abort{};
      mchain[q].marked = 1;
      nvert++;
      const sd_point& pt = chain_pt(q);
      if (_greater_than(pt, ymax)) {
        ymax = pt;
        posmax = q;
      }
      if (_less_than(pt, ymin)) ymin = pt;
    }
    if (nvert < 3) throw sd_abort{};
    if (nvert == 3) emit_triangle(out, p, sd_ch(p).next, sd_ch(p).prev);
    else triangulate_single_polygon(nvert, posmax, ymin, out);
  }
  // every position belongs to a piece that was cut
  for (int32_t q = 1; q <= chain_idx; q++)
    if (!mchain[q].marked) throw sd_abort{};
  return op_idx;
}

// --- the run ---

// The result's own checks: count, corners, winding and area.
static bool seidel_result_ok(const double* xy, int32_t n, int32_t ncycles, const int32_t* tri, int32_t ntri,
                             double area) {
  if (ntri != n + 2 * (ncycles - 1) - 2) return false;
  double sum = 0.0, scale = 0.0;
  for (int32_t t = 0; t < ntri; t++) {
    int32_t a = tri[3 * t], b = tri[3 * t + 1], c = tri[3 * t + 2];
    if (a < 1 || a > n || b < 1 || b > n || c < 1 || c > n || a == b || b == c || a == c) return false;
    const double* pa = xy + 2 * (a - 1);
    const double* pb = xy + 2 * (b - 1);
    const double* pc = xy + 2 * (c - 1);
    double cr = (pb[0] - pa[0]) * (pc[1] - pa[1]) - (pb[1] - pa[1]) * (pc[0] - pa[0]);
    if (!(cr > 0.0)) return false;
    sum += cr;
    scale += cr;
  }
  if (!(std::fabs(sum - area) <= 1e-9 * (scale + std::fabs(area)) + 1e-9)) return false;

  // every side of the drawing used once in its own direction, every other edge once each way
  static int32_t keys[3 * seidel_max_triangles];
  int32_t nk = 0;
  for (int32_t t = 0; t < ntri; t++)
    for (int k = 0; k < 3; k++) keys[nk++] = tri[3 * t + k] * 1024 + tri[3 * t + (k + 1) % 3];
  std::sort(keys, keys + nk);
  int32_t sides = 0;
  for (int32_t i = 0; i < nk; i++) {
    if (i > 0 && keys[i] == keys[i - 1]) return false;
    int32_t a = keys[i] / 1024, b = keys[i] % 1024;
    if (seg[a].next == b) {
      sides++;
    } else if (seg[b].next == a || !std::binary_search(keys, keys + nk, b * 1024 + a)) {
      return false;
    }
  }
  return sides == n;
}

int32_t seidel_triangulate(const double* xy, const int32_t* counts, int32_t ncycles, long seed,
                           int32_t* tri) {
  seidel_last = seidel_stats{};
  if (ncycles < 1 || ncycles > seidel_max_cycles) return -1;
  int32_t n = 0;
  for (int32_t c = 0; c < ncycles; c++) {
    if (counts[c] < 3 || counts[c] > seidel_max_points) return -1;
    n += counts[c];
    if (n > seidel_max_points) return -1;
  }
  for (int32_t i = 0; i < 2 * n; i++)
    if (!std::isfinite(xy[i]) || std::fabs(xy[i]) >= INFINITY_XY / 2) return -1;

  // segments: point i starts segment i, the cycles are rings; twice the signed area
  nseg = n;
  double area = 0.0;
  for (int32_t c = 0, first = 1; c < ncycles; first += counts[c], c++) {
    int32_t last = first + counts[c] - 1;
    for (int32_t i = first; i <= last; i++) {
      int32_t nx = i == last ? first : i + 1;
      seg[i] = sd_segment{};
      seg[i].v0 = {xy[2 * (i - 1)], xy[2 * (i - 1) + 1]};
      seg[i].v1 = {xy[2 * (nx - 1)], xy[2 * (nx - 1) + 1]};
      seg[i].next = nx;
      seg[i].prev = i == first ? last : i - 1;
      area += seg[i].v0.x * seg[i].v1.y - seg[i].v0.y * seg[i].v1.x;
    }
  }

  srand48(seed);
  for (int32_t attempt = 1; attempt <= seidel_attempts; attempt++) {
    seidel_last.attempts = attempt;
    for (int32_t i = 1; i <= n; i++) seg[i].is_inserted = 0;
    generate_random_ordering(n);
    try {
      construct_trapezoids(n);
      int32_t nmonpoly = monotonate_trapezoids(n);
      int32_t ntri = triangulate_monotone_polygons(nmonpoly, tri);
      seidel_last.nodes = q_idx - 1;
      seidel_last.trapezoids = tr_idx - 1;
      seidel_last.chain = chain_idx;
      seidel_last.monotone = nmonpoly;
      if (!seidel_result_ok(xy, n, ncycles, tri, ntri, area)) continue;
      for (int32_t i = 0; i < 3 * ntri; i++) tri[i] -= 1;
      return ntri;
    } catch (const sd_abort&) {
      seidel_last.nodes = q_idx - 1;
      seidel_last.trapezoids = tr_idx - 1;
    }
  }
  return -1;
}
