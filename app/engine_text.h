#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace karunel {

// The engine's texts are plain single-byte text; these convert at its border with Qt.

inline QString fromEngine(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// An engine text as people read it: in their language when a translation is loaded. The
// context is the one the engine marks it with (KARUNEL_TEXT).
inline QString shownText(const char *context, std::string_view text)
{
    return QCoreApplication::translate(
        context, QByteArray(text.data(), static_cast<qsizetype>(text.size())).constData());
}

// A Qt text as the engine reads it, for the length of one call:
//   findSunSign(EngineText(name).view())
// A character without a single-byte code becomes "?", which no sign or month name contains.
class EngineText {
public:
    explicit EngineText(const QString &text) : m_bytes(text.toLatin1()) { }
    std::string_view view() const { return {m_bytes.constData(), static_cast<std::size_t>(m_bytes.size())}; }

private:
    QByteArray m_bytes;
};

} // namespace karunel
