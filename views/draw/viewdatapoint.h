#pragma once

// A data point of a view kind, placed on the widget by the view's
// dataPointToPixel: `sample` along the beam and `value`, the line (beam or
// scan position) of an image view or the amplitude in sample units of the
// A-scan. `beam` and `frame` are the caller's data indices, kept with the
// point; the conversions read `sample` and `value` and write x and y.
struct ViewDataPoint
{
    int beam = 0;
    int sample = 0;
    int frame = 0;
    int value = 0;
    int x = -1;
    int y = -1;
};
