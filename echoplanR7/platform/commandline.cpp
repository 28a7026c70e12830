#include "echoplanR7/platform/commandline.h"

#include <QDir>
#include <QTextCodec>

#include <algorithm>
#include <limits>

namespace zel {
namespace platform {

CommandLine parseCommandLine(const QStringList& arguments, const QString& startFolder)
{
    CommandLine line;
    QStringList rest = arguments;
    line.force = rest.removeAll(QStringLiteral("--force")) > 0;
    if (rest.size() > 1 && !rest.at(1).isEmpty())
        line.file = QDir::cleanPath(QDir(startFolder).absoluteFilePath(rest.at(1)));
    return line;
}

namespace {

constexpr ushort kEscapeBase = 0xDC00;

// UTF-8 whose undecodable bytes are kept as lone low surrogates. A sequence
// cut at the end of a piece waits in the converter state for the next one
// (text streams decode in pieces); without a state it is kept as bytes, and
// so it is for Qt's directory listing, which checks each whole name through
// a state flagged IgnoreHeader and leaves out a name that waits for more.
class ByteKeepingUtf8Codec : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 (name bytes kept)"); }
    // Outside the IANA numbers: never found in place of the plain codec.
    int mibEnum() const override { return 0x7e5c; }

protected:
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override
    {
        QByteArray bytes;
        if (state && state->remainingChars > 0) {
            for (int i = 0; i < state->remainingChars; ++i)
                bytes.append(char(state->state_data[i]));
            state->remainingChars = 0;
        }
        bytes.append(in, length);
        QString out;
        out.reserve(bytes.size());
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
        const int n = bytes.size();
        int i = 0;
        while (i < n) {
            const uchar lead = p[i];
            if (lead < 0x80) {
                out.append(QChar(lead));
                ++i;
                continue;
            }
            int need = 0;
            uint cp = 0;
            uint min = 0;
            if (lead >= 0xC2 && lead <= 0xDF) {
                need = 1;
                cp = lead & 0x1F;
                min = 0x80;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                need = 2;
                cp = lead & 0x0F;
                min = 0x800;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                need = 3;
                cp = lead & 0x07;
                min = 0x10000;
            }
            int have = 0;
            while (need > 0 && have < need && i + 1 + have < n && (p[i + 1 + have] & 0xC0) == 0x80) {
                cp = (cp << 6) | (p[i + 1 + have] & 0x3F);
                ++have;
            }
            if (need > 0 && have < need && i + 1 + have == n && state && !(state->flags & IgnoreHeader)) {
                // Cut at the end of this piece: the rest comes with the next.
                state->remainingChars = n - i;
                for (int k = 0; k < n - i; ++k)
                    state->state_data[k] = p[i + k];
                break;
            }
            const bool valid
                = need > 0 && have == need && cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
            if (!valid) {
                out.append(QChar(ushort(kEscapeBase + lead)));
                ++i;
                continue;
            }
            if (cp >= 0x10000) {
                out.append(QChar(QChar::highSurrogate(cp)));
                out.append(QChar(QChar::lowSurrogate(cp)));
            } else {
                out.append(QChar(ushort(cp)));
            }
            i += need + 1;
        }
        return out;
    }

    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override
    {
        QByteArray out;
        // At most three bytes a UTF-16 unit; a reservation past what a byte
        // array holds would overflow, and the appends grow it anyway.
        out.reserve(int(std::min<qint64>(qint64(length) * 3, std::numeric_limits<int>::max() / 2)));
        auto append = [&out](uint cp) {
            if (cp < 0x80) {
                out.append(char(cp));
            } else if (cp < 0x800) {
                out.append(char(0xC0 | (cp >> 6)));
                out.append(char(0x80 | (cp & 0x3F)));
            } else if (cp < 0x10000) {
                out.append(char(0xE0 | (cp >> 12)));
                out.append(char(0x80 | ((cp >> 6) & 0x3F)));
                out.append(char(0x80 | (cp & 0x3F)));
            } else {
                out.append(char(0xF0 | (cp >> 18)));
                out.append(char(0x80 | ((cp >> 12) & 0x3F)));
                out.append(char(0x80 | ((cp >> 6) & 0x3F)));
                out.append(char(0x80 | (cp & 0x3F)));
            }
        };
        ushort high = 0;
        if (state && state->remainingChars > 0) {
            high = ushort(state->state_data[0]);
            state->remainingChars = 0;
        }
        for (int i = 0; i < length; ++i) {
            const ushort u = in[i].unicode();
            if (high) {
                if (QChar::isLowSurrogate(u)) {
                    append(QChar::surrogateToUcs4(high, u));
                    high = 0;
                    continue;
                }
                out.append('?');
                high = 0;
            }
            if (QChar::isHighSurrogate(u)) {
                high = u;
            } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
                out.append(char(u - kEscapeBase));
            } else if (QChar::isLowSurrogate(u)) {
                out.append('?');
            } else {
                append(u);
            }
        }
        if (high) {
            if (state) {
                state->remainingChars = 1;
                state->state_data[0] = high;
            } else {
                out.append('?');
            }
        }
        return out;
    }
};

} // namespace

void keepFileNameBytes()
{
    QTextCodec* current = QTextCodec::codecForLocale();
    if (!current || current->mibEnum() != 106)
        return;
    // Codecs register themselves for the life of the program.
    static auto* codec = new ByteKeepingUtf8Codec;
    QTextCodec::setCodecForLocale(codec);
}

} // namespace platform
} // namespace zel
