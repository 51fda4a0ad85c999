#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace karunel {

// One bead of the catalogue, its fields in the order the report shows them.
struct BeadRecord {
    std::string_view name;
    std::string_view interpretation;
    std::string_view symbolOf;
    std::string_view rulingPlanet;
    std::string_view bodyParts;
    std::string_view ailments;
    std::string_view mantras;
    std::string_view dayToWear;
    std::string_view ritualsToWear;
    std::string_view number;
    std::string_view pictureKey; // "0.jpg" ... "14.jpg"
};

inline constexpr std::size_t kBeadCount = 15;

// The fifteen beads in catalogue order: index = number of faces - 1.
const std::array<BeadRecord, kBeadCount> &beadCatalogue();

// The beads recommended for a sign, as catalogue indices in report order. The name is
// compared exactly; a name that is none of Aries ... Aquarius gets the list of Pisces.
std::span<const std::size_t> selectBeads(std::string_view signName);

} // namespace karunel
