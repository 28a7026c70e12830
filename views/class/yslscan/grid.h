#pragma once

#include <QSize>

// The least a grid of samples tells its users: its size (samples per beam by
// beams) and whether its points fill that size. The scan item's brusher
// takes the image size from it.
class Q_DECL_EXPORT Grid
{
public:
    virtual ~Grid();
    virtual QSize size() const = 0;
    virtual bool isValid() const = 0;
};
