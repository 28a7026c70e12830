#pragma once

#include "paramsys/leaft.h"

// The encoder configuration of a configuration, its branch "encoders": how
// frames are placed, by time or on the encoder grid. (The axes, the grid and
// the encoding area come with the encoder model.)

namespace zel::config {

class EncodersConfig : public param::Param
{
public:
    class Setup;

    EncodersConfig(param::Param* parent, const QString& name);
    ~EncodersConfig() override;

    Setup* setup() const { return mSetup; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    Setup* mSetup;
};

} // namespace zel::config
