#pragma once

#include "paramsys/leafinput.h"

// When the data of a data file was recorded; null, and then not applicable,
// for a configuration file.

namespace zel::config {

class DateOfRecording : public param::LeafInput<datatype::DateTime>
{
public:
    DateOfRecording(param::Param* parent, const QString& name);
    ~DateOfRecording() override;

    datatype::DateTime defaultValue() const override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    // Nothing to compute: the value is the stored date.
    virtual bool recalculate();
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
