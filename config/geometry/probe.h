#pragma once

#include "paramsys/leaft.h"

// One probe of a configuration, with its pulse width, its first element and
// element count, and the holder of its wedge. (Element geometry, connectors
// and the wedge models come with the geometry model.)

namespace zel::config {

class Probe : public param::Param
{
public:
    Probe(param::Param* parent, const QString& name);
    ~Probe() override;

    param::LeafT<datatype::Lapse>* pulseWidth() const { return mPulseWidth; }
    param::LeafT<BaseType<int>>* firstElement() const { return mFirstElement; }
    param::LeafT<BaseType<int>>* nbElements() const { return mNbElements; }
    // The wedge holder; its "type" names the kind of wedge mounted.
    param::Param* wedge() const { return mWedge; }
    // A single-element probe.
    virtual bool isMono() const { return false; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    param::LeafT<datatype::Lapse>* mPulseWidth;
    param::LeafT<BaseType<int>>* mFirstElement;
    param::LeafT<BaseType<int>>* mNbElements;
    param::Param* mWedge;
};

} // namespace zel::config
