/*
 * Ends a launcher's start-up feedback for a window that shows a handed-over reading, speaking X11
 * through XCB calls looked up at run time. The start-up id is first checked and quoted into the
 * protocol's "remove" message, and its _TIME suffix is parsed. finishX11Start then sets the id on
 * the window, asks the window manager for the focus with that time, sends the message in 20-byte
 * pieces, and flushes. It does nothing where the id, the X11 connection, the library or the
 * window's root is missing.
 */
#include "x11_startup.h"

#include "runtime_library.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace karunel {
namespace {

// The longest start-up id taken: launchers make ids of a few dozen characters.
constexpr qsizetype kLongestStartupId = 1024;

// The few calls of the X protocol library (XCB) this needs.
struct Xcb {
    // Returned by each request and handed unchanged to the matching reply call.
    struct Cookie {
        // cppcheck-suppress unusedStructMember ; passed back to the library as it came
        unsigned int sequence;
    };
    // A reply's header and its first field: the atom of an atom's reply, the root of a tree's.
    struct Reply {
        std::uint8_t responseType;
        std::uint8_t pad;
        std::uint16_t sequence;
        std::uint32_t length;
        std::uint32_t first;
    };

    // Closed again when the Xcb object goes, at the end of finishX11Start.
    RuntimeLibrary library{"libxcb.so.1"};
    Cookie (*internAtom)(void *, std::uint8_t, std::uint16_t, const char *) = nullptr;
    Reply *(*internAtomReply)(void *, Cookie, void **) = nullptr;
    Cookie (*queryTree)(void *, std::uint32_t) = nullptr;
    Reply *(*queryTreeReply)(void *, Cookie, void **) = nullptr;
    Cookie (*changeProperty)(void *, std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t,
        std::uint32_t, const void *) = nullptr;
    Cookie (*sendEvent)(void *, std::uint8_t, std::uint32_t, std::uint32_t, const char *) = nullptr;
    int (*flush)(void *) = nullptr;

    // True only when every symbol is found; the first missing one stops the lookups, and
    // finishX11Start then does nothing.
    bool load()
    {
        return library.find(internAtom, "xcb_intern_atom")
            && library.find(internAtomReply, "xcb_intern_atom_reply")
            && library.find(queryTree, "xcb_query_tree") && library.find(queryTreeReply, "xcb_query_tree_reply")
            && library.find(changeProperty, "xcb_change_property") && library.find(sendEvent, "xcb_send_event")
            && library.find(flush, "xcb_flush");
    }
};

// X's ClientMessage event, as it goes over the wire.
struct ClientMessage {
    // The defaults fit a piece of the start-up message: format 8, with 20 bytes of text each.
    std::uint8_t responseType = 33; // ClientMessage
    std::uint8_t format = 8;
    std::uint16_t sequence = 0;
    std::uint32_t window = 0;
    std::uint32_t type = 0;
    // 20 bytes read as five 32-bit values; 1+1+2+4+4+20 makes the 32 bytes the assert checks.
    union {
        std::array<char, 20> bytes;
        std::array<std::uint32_t, 5> longs;
    } data{};
};
static_assert(sizeof(ClientMessage) == 32);

constexpr std::uint32_t kPropertyChangeMask = 1U << 22;
constexpr std::uint32_t kSubstructureNotifyMask = 1U << 19;
constexpr std::uint32_t kSubstructureRedirectMask = 1U << 20;
constexpr std::uint8_t kReplaceProperty = 0;
constexpr std::uint32_t kFromApplication = 1; // _NET_ACTIVE_WINDOW's source: a program

// The first field of a reply, which is then freed; 0 where the request failed.
std::uint32_t firstFieldOf(Xcb::Reply *reply)
{
    // A failed request gives a null reply and so 0: an empty atom, or a missing root that ends
    // finishX11Start.
    const std::uint32_t first = reply ? reply->first : 0;
    std::free(reply); // NOLINT(cppcoreguidelines-no-malloc): XCB's replies are the caller's to free
    return first;
}

std::uint32_t atom(Xcb &xcb, void *connection, const char *name)
{
    // Passes 0 as only_if_exists, so the atom is made when the server lacks it.
    return firstFieldOf(xcb.internAtomReply(connection,
        xcb.internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
}

std::uint32_t rootOf(Xcb &xcb, void *connection, std::uint32_t window)
{
    return firstFieldOf(xcb.queryTreeReply(connection, xcb.queryTree(connection, window), nullptr));
}

} // namespace

QByteArray startupRemoveMessage(const QString &startupId)
{
    if (startupId.isEmpty() || startupId.size() > kLongestStartupId)
        return {};
    QByteArray quoted;
    for (const QChar c : startupId) {
        // One character outside printable ASCII rejects the whole id.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return {};
        // For example, a"b becomes a\"b.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += '\\';
        quoted += static_cast<char>(c.unicode());
    }
    // For example, the id abc gives remove: ID="abc" plus the zero byte: 17 bytes, which fit in
    // one piece.
    QByteArray message = "remove: ID=\"" + quoted + '"';
    // The zero counts in size(), so the last piece carries it.
    message += '\0';
    return message;
}

quint32 startupTimeOf(const QString &startupId)
{
    // For example, "x_TIME5678" gives 5678. No match, or digits too large for 32 bits, makes
    // toUInt fail and so gives 0.
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]+)$"));
    bool isNumber = false;
    const quint32 value = time.match(startupId).captured(1).toUInt(&isNumber);
    return isNumber ? value : 0;
}

void finishX11Start(QWidget &window, const QString &startupId)
{
    // Null off X11.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QByteArray removal = startupRemoveMessage(startupId);
    if (!x11 || removal.isEmpty())
        return;
    Xcb xcb;
    if (!xcb.load())
        return;
    void *connection = x11->connection();
    const auto id = static_cast<std::uint32_t>(window.winId());
    const std::uint32_t root = rootOf(xcb, connection, id);
    if (!root)
        return;

    const QByteArray idBytes = startupId.toLatin1();
    xcb.changeProperty(connection, kReplaceProperty, id, atom(xcb, connection, "_NET_STARTUP_ID"),
        atom(xcb, connection, "UTF8_STRING"), 8, static_cast<std::uint32_t>(idBytes.size()),
        idBytes.constData());

    ClientMessage activate;
    // Format 32, because this event carries 32-bit values and not text.
    activate.format = 32;
    activate.window = id;
    activate.type = atom(xcb, connection, "_NET_ACTIVE_WINDOW");
    // Source, then the timestamp, which is 0 when the id has none.
    activate.data.longs = {kFromApplication, startupTimeOf(startupId), 0, 0, 0};
    // Sent to the root with the redirect and notify masks, so the window manager receives the
    // request.
    xcb.sendEvent(connection, 0, root, kSubstructureNotifyMask | kSubstructureRedirectMask,
        reinterpret_cast<const char *>(&activate));

    // The message goes out in pieces of 20 bytes, the first marked as the beginning.
    const std::uint32_t begin = atom(xcb, connection, "_NET_STARTUP_INFO_BEGIN");
    const std::uint32_t more = atom(xcb, connection, "_NET_STARTUP_INFO");
    // For example, a 45-byte message goes out at offsets 0, 20 and 40. The last piece copies 5
    // bytes, and data{} leaves the rest zero.
    for (qsizetype at = 0; at < removal.size(); at += 20) {
        ClientMessage piece;
        piece.window = id;
        piece.type = at == 0 ? begin : more;
        std::memcpy(
            piece.data.bytes.data(), removal.constData() + at, std::min<qsizetype>(20, removal.size() - at));
        xcb.sendEvent(connection, 0, root, kPropertyChangeMask, reinterpret_cast<const char *>(&piece));
    }
    // Without this, the requests could wait in XCB's buffer.
    xcb.flush(connection);
}

} // namespace karunel
