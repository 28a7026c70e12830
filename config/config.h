#pragma once

#include "config/scan.h"

#include "paramsys/paramlistt.h"

// The root of one inspection configuration: the child "config" of every open
// file. (Its part, probes, encoders and inspection settings come with their
// own subsystems; the scans are already read by the TOFD depth axes.)

namespace zel::config {

class Config : public param::Param
{
public:
    Config(param::Param* parent, const QString& name);
    ~Config() override;

    param::ParamListT<Scan>* scans() const { return mScans; }

    // The configuration that `param` lies in, or null.
    static Config* configOf(const param::Param* param);

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    param::ParamListT<Scan>* mScans;
};

} // namespace zel::config
