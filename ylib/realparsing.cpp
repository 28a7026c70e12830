#include "ylib/realparsing.h"

#include <QByteArray>

#include <sstream>
#include <string>

namespace zel {
namespace datatype {

bool parseReal(double& value, const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    std::istringstream stream(std::string(bytes.constData(), size_t(bytes.size())));
    stream >> value;
    return true;
}

bool parsePoint3d(double& x, double& y, double& z, const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    std::istringstream stream(std::string(bytes.constData(), size_t(bytes.size())));
    char separator = 0;
    stream >> x >> separator >> y >> separator >> z;
    // Anything left after z (even a blank) means the text was not a point.
    stream >> std::noskipws >> separator;
    return stream.fail();
}

double radiansToDegrees(double radians)
{
    static const double degreesPerRadian = 180.0 / 3.14159265358979323846;
    return radians * degreesPerRadian;
}

} // namespace datatype
} // namespace zel
