#pragma once

#include <cstdint>

namespace karunel {

// r * 6 + 1 rounded to the nearest whole number, a half going to the even neighbour:
// 1 to 7 for a fraction r in [0, 1).
std::int16_t coBrandNumber(double r);

enum class PromotionInFront { CoBrand, FullBrand, Unchanged };

// 2, 4 and 6 put the fully-branded offer in front, 1, 3 and 5 the co-branding offer, and 7
// leaves the layout's order: the co-branding offer is seen first in five runs of twelve.
PromotionInFront promotionFor(std::int16_t number);

} // namespace karunel
