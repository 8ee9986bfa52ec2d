// The elliptic cores handed any modulus and amplitude directly, as no caller
// in the program does: every call must end (the run's -timeout). A huge
// amplitude takes the whole bound of passes, some 10^6 integrand values.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "c_library.h"
#include "fuzz_check.h"
#include "numeric/coil_math.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double k;
    double phi;
    if (size < sizeof k + sizeof phi) return 0;
    std::memcpy(&k, data, sizeof k);
    std::memcpy(&phi, data + sizeof k, sizeof phi);
    const double f = CCoilMath::EllipticFCore(k, phi);
    const double e = CCoilMath::EllipticECore(k, phi);
    if (std::isnan(phi)) {
        Require(std::isnan(f) && std::isnan(e), "a NaN amplitude gives NaN",
                CPrint("%a", k) + ", " + CPrint("%a", phi));
    }
    return 0;
}
