#pragma once

#include "config/inspection/encodersconfig.h"

// Whether frames are placed by time or on the grid of one or two encoder
// axes; every subsystem asks it through isEncoded().

namespace zel::config {

class EncodersConfig::Setup : public param::LeafT<enums::Encoder::Setup::Value>
{
public:
    Setup(param::Param* parent, const QString& name);
    ~Setup() override;

    bool isEncoded() const;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
