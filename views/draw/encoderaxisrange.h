#pragma once

// One encoder axis of a view's data: the positions from start to end in
// steps, the current encoder position and the number of positions.
struct EncoderAxisRange
{
    double start = 0.0;
    double end = 0.0;
    double step = 1.0;
    double position = 0.0;
    int count = 1;
};
