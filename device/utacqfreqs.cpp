/*
 * Turns a front end's comma-separated frequency text into a set of enum values. The text leaf is a
 * dependency, and recalculate reads it under a transaction, splits it and looks up each part in a
 * table built from the enum's strings.
 */
#include "device/utacqfreqs.h"
#include "device/utsubcircuit.h"

#include "ylib/logger.h"

#include <QHash>

namespace zel::device {

UT::AcqFreqs::AcqFreqs(param::Param* parent, const QString& name)
    : Base(parent, name)
{
    // The parent must be a SubCircuit that has already created its text leaf.
    addDependency(static_cast<UT::SubCircuit*>(parent)->acqFreqsStr());
}

UT::AcqFreqs::~AcqFreqs() = default;

bool UT::AcqFreqs::recalculate() const
{
    QSet<enums::ClockFrequency::E>& set = storedValue();
    // The stored set is edited in place, so after a bad part it keeps the frequencies read before
    // it.
    set.clear();
    const auto* circuit = parent<UT::SubCircuit>();
    QString text;
    {
        param::Transaction guard(true);
        text = circuit->acqFreqsStr()->value().value();
    }
    // Built once (thread-safe static initialisation), read only afterwards.
    static const QHash<QString, enums::ClockFrequency::E> table = [] {
        QHash<QString, enums::ClockFrequency::E> t;
        // Relies on the strings standing in enum order, since the index becomes the enum value.
        for (int i = 0; i < enums::ClockFrequency::strings.size(); ++i)
            t.insert(enums::ClockFrequency::strings.at(i), enums::ClockFrequency::E(i));
        return t;
    }();
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const auto found = table.constFind(part);
        if (found == table.constEnd()) {
            logger::error(QStringLiteral("virtual bool zel::device::UT::AcqFreqs::recalculate() const"
                                         " encountered bad ClockFrequency enum string \"%1\"")
                              .arg(part));
            return false;
        }
        set.insert(found.value());
    }
    return true;
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(UT::AcqFreqs, UT::AcqFreqs::Base)

} // namespace zel::device
