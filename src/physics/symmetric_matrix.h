#pragma once

#include <vector>

// Dense symmetric matrices, n x n, row-major, from the four operations and
// square roots alone, so that they give one result natively and in
// WebAssembly.
namespace physics {

// The Cholesky factor G of a positive-definite matrix, A = G G^T (read from
// A's lower triangle), held as G in the lower triangle and G^T in the upper.
std::vector<double> Cholesky(std::vector<double> a, int n);

// x <- A^-1 x for the factor of A.
void CholeskySolve(const std::vector<double>& g, int n, std::vector<double>& x);

// The eigenvalues (ascending) and eigenvectors (the columns of vectors, unit
// length, in the same order) of a symmetric matrix by cyclic Jacobi
// rotations (G. H. Golub and C. F. Van Loan, Matrix Computations, 4th ed.
// 2013, sec. 8.5), until the off-diagonal part is below 1e-15 of the whole.
struct SymmetricEigen {
    std::vector<double> values;
    std::vector<double> vectors;
};
SymmetricEigen JacobiEigen(std::vector<double> a, int n);

}  // namespace physics
