// Any day and month name, any sign name: the sign rule gives a sign of the table or none,
// and every name, sign or not, gets one or two beads and a whole report.
#include "bead_catalogue.h"
#include "report.h"
#include "sun_sign.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    std::int16_t raw = 0; // the first two bytes: any day a caller could pass, negative ones too
    std::memcpy(&raw, data, sizeof raw);
    const int day = raw;
    const std::string_view text(reinterpret_cast<const char *>(data) + 2, size - 2);

    if (const auto sign = karunel::determineSunSign(day, text)) {
        if (!karunel::findSunSign(*sign))
            std::abort();
    }
    if (const auto index = karunel::findSunSign(text)) {
        if (karunel::sunSignTable()[*index].name != text)
            std::abort();
    }
    const auto beads = karunel::selectBeads(text);
    if (beads.empty() || beads.size() > 2)
        std::abort();
    for (const std::size_t bead : beads) {
        if (bead >= karunel::kBeadCount)
            std::abort();
    }
    if (karunel::composeReportDocument(text).size() != 21 + 21 * beads.size())
        std::abort();
    return 0;
}
