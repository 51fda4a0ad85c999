/*
 * Turns a random fraction into a number, and the number into which promotion is shown first.
 */
#include "co_brand.h"

#include <cmath>

namespace karunel {

std::int16_t coBrandNumber(double r)
{
    const double x = r * 6.0 + 1.0;
    double whole = std::floor(x);
    const double fraction = x - whole;
    // Ties go to the even neighbour: x = 2.5 stays 2, while x = 5.5 becomes 6.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<std::int16_t>(whole);
}

PromotionInFront promotionFor(std::int16_t number)
{
    switch (number) {
    case 2:
    case 4:
    case 6:
        return PromotionInFront::FullBrand;
    case 1:
    case 3:
    case 5:
        return PromotionInFront::CoBrand;
    default:
        return PromotionInFront::Unchanged;
    }
}

} // namespace karunel
