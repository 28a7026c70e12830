/*
 * Keeps the state that acquisition devices share and a process-wide registry of them by name,
 * which the constructor enters and the destructor leaves. The setters emit their signal only on a
 * change, so repeated values cost listeners nothing. Ownership is the holder string alone: hold()
 * refuses while it is not empty and release() clears it.
 */
#include "vorl/device.h"

#include "vorl/deviceheldexception.h"
#include "vorl/vorl.h"

#include "dorvutils/exception.h"

#include <QDebug>
#include <QDir>

#include <cmath>
#include <pthread.h>

namespace zel {
namespace vorl {

QHash<QString, Device*> Device::sList;
QString Device::vorlHomeDirPath = QDir::homePath() + QStringLiteral("/vorl");
// Builds on the path above; statics of one file are initialised from top to bottom, so the order
// matters.
QString Device::hwProfileHomeDirPath = Device::vorlHomeDirPath + QStringLiteral("/hwprofiles");
QString Device::filtersHomeDirPath = Device::vorlHomeDirPath + QStringLiteral("/filters");

namespace {
// Status changes and the scan thread's hand-back cross threads queued.
const int sMetaTypes = [] {
    qRegisterMetaType<zel::vorl::Device::Status>("zel::vorl::Device::Status");
    qRegisterMetaType<pthread_t>("pthread_t");
    return 0;
}();
} // namespace

Device::Device(const QString& name, const QString& hwName)
    : mHwName(hwName)
{
    Q_UNUSED(sMetaTypes);
    setObjectName(name);
    // A name already listed now leads to this device; the older object lives on unlisted.
    sList.insert(name, this);
}

Device::~Device()
{
    // A newer device of the same name owns the entry now.
    const auto it = sList.constFind(objectName());
    if (it != sList.constEnd() && it.value() == this)
        sList.erase(it);
}

QHash<QString, Device*>& Device::list()
{
    return sList;
}

Device* Device::firstHwDevice()
{
    QStringList names = sList.keys();
    // QHash has no fixed order; sorting makes the choice repeatable.
    names.sort();
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String("emu")))
            return sList.value(name);
    }
    const QString message = QStringLiteral("firstHwDevice") + QStringLiteral(" Could not find real HW in VORL's list");
    qCritical() << message;
    throw zel::Exception(message, zel::Exception::SeverityMissing);
}

QByteArray Device::hwProfile() const
{
    return zel::vorl::hwProfile(hwName());
}

void Device::setHolder(const QString& holder)
{
    if (holder == mHolder)
        return;
    mHolder = holder;
    emit holderChanged(mHolder);
}

void Device::setStatus(Status status)
{
    // exchange() stores and returns the old value in one step, so of two threads setting the same
    // new status only one emits.
    if (mStatus.exchange(status) != status)
        emit statusChanged(status);
}

void Device::setFrameRate(double fps)
{
    // Compared in thousandths without converting to an integer, so an
    // infinite rate (after the first frame) neither overflows nor repeats.
    const double old = mFrameRate.load();
    // 25.0001 and 25.0004 both round to 25000, so nothing is stored and the old rate stays the
    // reference for later calls.
    if (std::round(old * 1000.0) == std::round(fps * 1000.0))
        return;
    mFrameRate.store(fps);
    emit frameRateChanged(fps);
}

void Device::setBufferFrameQty(unsigned qty)
{
    if (mBufferFrameQty.exchange(qty) != qty)
        emit bufferFrameQtyChanged(qty);
}

void Device::setSrfExpired(bool expired)
{
    // Clearing the flag is silent, and so is setting it again before it was cleared.
    if (mSrfExpired.exchange(expired) != expired && expired)
        emit srfExpired(true);
}

void Device::hold(const QString& holder)
{
    // Refuses the present holder as well, so a second hold() needs a release() first.
    if (!mHolder.isEmpty())
        throw DeviceHeldException(objectName(), mHolder);
    setHolder(holder);
}

void Device::release()
{
    setHolder(QString());
}

void Device::setPulsersEnabled(bool enabled)
{
    if (enabled == mPulsersEnabled)
        return;
    mPulsersEnabled = enabled;
    emit pulsersEnabledChanged(enabled);
}

const QList<int>& Device::supportedFreqsPa() const
{
    // Static because a reference to it is returned and must outlive the call.
    static const QList<int> none;
    return none;
}

const QList<int>& Device::supportedFreqsUt() const
{
    static const QList<int> none;
    return none;
}

} // namespace vorl
} // namespace zel
