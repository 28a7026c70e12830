#include "ylib/numbertext.h"

#include <cmath>

namespace zel {
namespace datatype {

QString fixedText(double value, int decimals)
{
    const int p = decimals < 0 ? 0 : decimals;
    QString text = QString::number(value, 'f', p);
    // A small negative value, or a negative zero, rounds to a zero that
    // keeps its sign; a reading of nothing has no direction.
    if (std::signbit(value) && text.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (int i = 1; i < text.size() && zero; ++i)
            zero = text.at(i) == QLatin1Char('0') || text.at(i) == QLatin1Char('.');
        if (zero)
            text.remove(0, 1);
    }
    return text;
}

} // namespace datatype
} // namespace zel
