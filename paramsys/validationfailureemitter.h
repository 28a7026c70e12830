// The process-wide channel through which a failed validation reports its reason.
#pragma once

#include <QObject>
#include <QString>

namespace zel {
namespace param {
namespace transactionPrivate {

class ValidationFailureEmitter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static ValidationFailureEmitter& instance();

signals:
    void failReason(QString reason, int timeout);
};

} // namespace transactionPrivate
} // namespace param
} // namespace zel
