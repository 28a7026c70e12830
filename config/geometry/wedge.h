#pragma once

#include "paramsys/leafinput.h"

// The wedge under a probe, the one item of the probe's holder "wedge". (Its
// kinds, matrices and calculator record come with the wedge model; until
// then every probe sits on a "None" wedge with a planar contact surface.)

namespace zel::config {

class Wedge : public param::Param
{
public:
    Wedge(param::Param* parent, const QString& name);
    ~Wedge() override;

    param::LeafInput<enums::Wedge::Type::Value>* wedgeType() const { return mType; }
    param::LeafInput<enums::Wedge::ContactSurface::Value>* contactSurface() const { return mContactSurface; }
    param::LeafInput<datatype::Length>* probeSideDistance() const { return mProbeSideDistance; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    param::LeafInput<enums::Wedge::Type::Value>* mType;
    param::LeafInput<enums::Wedge::ContactSurface::Value>* mContactSurface;
    param::LeafInput<datatype::Length>* mProbeSideDistance;
};

} // namespace zel::config
