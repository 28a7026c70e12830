#include "dorvutils/writefailure.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace zel {

namespace {

QString causeText(const char* text)
{
    return QCoreApplication::translate("File Handling Error", text);
}

// The errors a user can act on; Qt's own text of each is how a QFileDevice
// that only kept the text is understood.
constexpr int kNamedErrors[] = {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, ENAMETOOLONG, ENOENT, ENOTDIR};

} // namespace

QString writeFailureCause(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return causeText("no space left on the disk");
    case EACCES:
    case EPERM:
        return causeText("no permission to write there");
    case EROFS:
        return causeText("the disk is read-only");
    case ENAMETOOLONG:
        return causeText("the name is too long");
    case ENOENT:
    case ENOTDIR:
        return causeText("the folder does not exist");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString writeFailureCause(const QFileDevice& file)
{
    const QString text = file.errorString();
    for (const int error : kNamedErrors) {
        if (text == qt_error_string(error))
            return writeFailureCause(error);
    }
    // Qt's word for a full disk when it kept no text of the system's.
    if (file.error() == QFileDevice::ResourceError)
        return writeFailureCause(ENOSPC);
    return text;
}

bool writeFully(QFileDevice& file, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace zel
