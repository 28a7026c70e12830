/*
 * Packs each channel's active bit, multiplexer position and delay into one 16-bit word, using
 * masks so that activating a channel keeps its delay.
 */
#include "vorl/channelarray.h"

#include "dorvutils/exception.h"

#include <algorithm>

namespace zel {
namespace vorl {

ChannelArray::ChannelArray()
    : mWords(Size, 0)
{
}

void ChannelArray::activateCh(unsigned element, unsigned channelQty)
{
    // The zero test must come first, as the modulo would divide by it.
    if (channelQty == 0 || element % channelQty >= unsigned(mWords.size()))
        throw zel::Exception(QStringLiteral("ChannelArray::activateCh element %1 does not fit %2 channels")
                                 .arg(element)
                                 .arg(channelQty),
            zel::Exception::SeverityFatal);
    // With 32 channels, element 70 lands on word 6 at position 2; a delay of 0x123 gives 0xA123.
    quint16& word = mWords[int(element % channelQty)];
    const unsigned mux = (element / channelQty) & 7u;
    word = quint16((word & 0x0FFFu) | 0x8000u | (mux << 12));
}

unsigned ChannelArray::maxDelay() const
{
    unsigned largest = 0;
    for (quint16 word : mWords)
        largest = std::max(largest, unsigned(word & 0x0FFFu));
    return largest;
}

void ChannelArray::reset()
{
    mWords.fill(0);
}

} // namespace vorl
} // namespace zel
