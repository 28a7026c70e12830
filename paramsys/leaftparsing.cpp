/*
 * Turns stored text into integers and host addresses, and tells whether a text opens with a
 * number. Both integer readers share readDigits, which yields a sign and a capped magnitude, and
 * then apply their own range rules. The number test scans for itself, and the address reader
 * filters by pattern before Qt parses.
 */
#include "paramsys/leaftparsing.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <climits>

namespace zel {
namespace param {

namespace {

// The blanks a classic-locale stream skips.
bool isStreamBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads sign and digits from `pos`; false when no digit follows. The
// magnitude saturates just above the 32-bit range, which is all that the
// callers need to tell "too large".
bool readDigits(const QByteArray& bytes, int pos, bool allowMinus, bool& negative, quint64& magnitude)
{
    while (pos < bytes.size() && isStreamBlank(bytes.at(pos)))
        ++pos;
    negative = false;
    // Without allowMinus a "-" stays in place and fails the digit test below, so "-5" reads no
    // number.
    if (pos < bytes.size() && (bytes.at(pos) == '+' || (allowMinus && bytes.at(pos) == '-'))) {
        negative = bytes.at(pos) == '-';
        ++pos;
    }
    if (pos >= bytes.size() || bytes.at(pos) < '0' || bytes.at(pos) > '9')
        return false;
    magnitude = 0;
    const quint64 cap = quint64(1) << 33;
    for (; pos < bytes.size() && bytes.at(pos) >= '0' && bytes.at(pos) <= '9'; ++pos) {
        // Past the cap, digits are consumed but not added, so the magnitude cannot wrap: eleven
        // nines stop at 9999999999, still above both 32-bit ranges.
        if (magnitude < cap)
            magnitude = magnitude * 10 + quint64(bytes.at(pos) - '0');
    }
    return true;
}

} // namespace

qint32 parseLeafInt(const QString& text, bool* ok)
{
    bool negative = false;
    quint64 magnitude = 0;
    bool read = readDigits(text.toLatin1(), 0, true, negative, magnitude);
    // Signed in 64 bits, so that -2147483648 passes the range test while 2147483648 fails it.
    qint64 value = negative ? -qint64(magnitude) : qint64(magnitude);
    if (read && (value < qint64(INT_MIN) || value > qint64(INT_MAX)))
        read = false;
    if (ok)
        *ok = read;
    return read ? qint32(value) : 0;
}

quint32 parseLeafUInt(const QString& text, bool* ok)
{
    bool negative = false;
    quint64 magnitude = 0;
    const bool read = readDigits(text.toLatin1(), 0, false, negative, magnitude);
    const bool inRange = read && magnitude <= quint64(UINT_MAX);
    if (ok)
        *ok = inRange;
    if (!read)
        return 0;
    return inRange ? quint32(magnitude) : UINT_MAX;
}

bool startsWithLeafNumber(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    int pos = 0;
    while (pos < bytes.size() && isStreamBlank(bytes.at(pos)))
        ++pos;
    if (pos < bytes.size() && (bytes.at(pos) == '+' || bytes.at(pos) == '-'))
        ++pos;
    auto isDigit = [&](int i) { return i < bytes.size() && bytes.at(i) >= '0' && bytes.at(i) <= '9'; };
    if (isDigit(pos))
        return true;
    // Accepts ".5", from which parseLeafInt reads nothing.
    return pos < bytes.size() && bytes.at(pos) == '.' && isDigit(pos + 1);
}

bool parseLeafHostAddress(const QString& text, QHostAddress& out)
{
    static const QRegularExpression ipv4(QRegularExpression::anchoredPattern(
        QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-"
                       "9]?[0-9])){3}")));
    // Checks only the characters and that there is a colon; setAddress below decides whether the
    // groups form an address.
    static const QRegularExpression ipv6(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f:.]*:[0-9A-Fa-f:.]*(%[0-9A-Za-z_.\\-]+)?")));
    if (!ipv4.match(text).hasMatch() && !ipv6.match(text).hasMatch())
        return false;
    QHostAddress address;
    if (!address.setAddress(text))
        return false;
    // Assigned last, so a refused text leaves the caller's address unchanged.
    out = address;
    return true;
}

} // namespace param
} // namespace zel
