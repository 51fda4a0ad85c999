#include "scrambler.h"

namespace karunel {
namespace {

constexpr qsizetype kLongestText = 32767;

QString shifted(const QString &text, int shift)
{
    if (text.size() > kLongestText)
        return {};
    QString result;
    result.reserve(text.size());
    // Each character goes in front of the result, so the result comes out reversed.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t unicode = text[i].unicode();
        const int code = (unicode <= 0xff ? int(unicode) : int('?')) + shift;
        if (code >= 0 && code <= 0xff)
            result += QChar(char16_t(code));
    }
    return result;
}

} // namespace

QString scrambleText(const QString &text) { return shifted(text, kScrambleOffset); }

QString unscrambleText(const QString &text) { return shifted(text, -kScrambleOffset); }

} // namespace karunel
