#pragma once

#include "views/class/yview.h"

// A view kind on a picture of a given size, as a widget's resize would
// leave it, for the tests of kinds that have no widget.
class PictureSizer
{
public:
    virtual ~PictureSizer() = default;
    virtual void setPictureSize(int width, int height) = 0;
};

template <class V> class SizedView : public V, public PictureSizer
{
public:
    using V::V;
    void setPictureSize(int width, int height) override
    {
        this->renderRecord().setPictureSize(width, height);
    }
};
