#pragma once

#include <vector>

// CCoilMath::Interpolate2D over one fixed table, bit for bit, with what lies
// on the table's nodes worked out once.
//
// In Interpolate2D an argument on a node multiplies every other term of its
// axis by an exact zero. In a tame table (below) such a term stays finite
// before that factor and after it, so it is +0 or -0, and adding it changes
// nothing: each sum starts at +0, so it is never -0, and s + (+-0) == s for
// every s but -0. So the term is left out:
// - y on a node: each row is its node's term alone plus 0.0, as the sum
//   takes it; these rows are kept for every node of y.
// - x on a node too: the result, kept for every pair of nodes.
// - x on a node with |y| at most 2^32: the rows other than x's node are not
//   computed, as their terms are left out.
// Every other case is Interpolate2D's arithmetic in its order, and so is
// every case of a table that is not tame.
//
// Tame: nodes finite, strictly increasing, of magnitude at most 2^32 and
// neighbours at least 2^-32 apart; values of magnitude at most 2^32. Then
// for |v| <= 2^32 each factor of a term, (v - node) over a node gap, is at
// most 2^65 in magnitude, a term of seven such factors at most 2^487, a row
// at most 2^490, and a term on the other axis at most 2^945: no partial
// product overflows.
//
// The table's arrays must outlive the object and stay unchanged.
class Table2D {
  public:
    // Needs nx >= 1 and ny >= 1; z[r * ny + m] is the value at xs[r], ys[m].
    Table2D(const double* xs, const double* ys, const double* z, int nx, int ny);

    double At(double x, double y) const;
    bool Tame() const { return tame_; }

  private:
    const double* xs_;
    const double* ys_;
    const double* z_;
    int nx_, ny_;
    bool tame_;
    std::vector<double> rowsOnColumn_;  // [column * nx + row]
    std::vector<double> onNodes_;       // [row * ny + column]
};
