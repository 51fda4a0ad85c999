// Any text through the scrambler: a text within the bound whose codes all leave room for the
// shift comes back unchanged; nothing ever grows; past the bound the result is empty.
#include "scrambler.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(data), static_cast<qsizetype>(size / sizeof(char16_t)));
    const QString scrambled = karunel::scrambleText(text);
    const QString unscrambled = karunel::unscrambleText(text);
    if (scrambled.size() > text.size() || unscrambled.size() > text.size())
        std::abort();
    if (text.size() > 32767 && (!scrambled.isEmpty() || !unscrambled.isEmpty()))
        std::abort();

    bool fits = text.size() <= 32767;
    for (const QChar ch : text)
        fits = fits && ch.unicode() <= 255 - karunel::kScrambleOffset;
    if (fits && (karunel::unscrambleText(scrambled) != text || scrambled.size() != text.size()))
        std::abort();
    return 0;
}
