#pragma once

#include <QVector>
#include <QtGlobal>

namespace zel {
namespace vorl {

/// The per-beam table of the front end's physical channels: which channels
/// take part in a beam, through which multiplexer position each reaches its
/// element and with which focusing delay. A beam carries one for transmission
/// and one for reception; the library only stores and copies them.
///
/// Word layout: bits 0-11 delay (2.5 ns steps), bits 12-14 multiplexer
/// position, bit 15 active. Copies share their words until one is written.
class Q_DECL_EXPORT ChannelArray
{
public:
    static constexpr int Size = 32;

    ChannelArray();

    /// Places a probe element on word element mod channelQty with multiplexer
    /// position (element / channelQty) & 7 and sets it active; the delay bits
    /// stay. Raises (severity 5) for a channelQty of 0 or a word beyond the table.
    void activateCh(unsigned element, unsigned channelQty);
    /// The largest delay field over all words, active or not.
    unsigned maxDelay() const;
    /// Every word to 0; the size stays.
    void reset();

    int size() const { return mWords.size(); }
    quint16 operator[](int channel) const { return mWords.at(channel); }
    quint16& operator[](int channel) { return mWords[channel]; }
    const QVector<quint16>& words() const { return mWords; }

    bool operator==(const ChannelArray& other) const { return mWords == other.mWords; }
    bool operator!=(const ChannelArray& other) const { return !(*this == other); }

private:
    QVector<quint16> mWords;
};

} // namespace vorl
} // namespace zel
