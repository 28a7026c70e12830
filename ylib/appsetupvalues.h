#pragma once

#include <QtGlobal>

// The fixed drawing settings of the views, read once at start-up from the
// built-in application setup and only read afterwards (by the GUI thread and
// the views' render threads, hence no lock). Every field is 0 until then.
// Colours are 24-bit RGB values (0xRRGGBB).
struct Q_DECL_EXPORT AppSetupValues
{
    // How view cursors are drawn; a stored value keeps only its field's low bits.
    struct CursorSetup
    {
        quint32 targetPixelSize : 5;
        quint32 targetStyle : 2;
        quint32 lineWidth : 5;
        quint32 autoShowCurPos : 1;
    };

    CursorSetup cursorSetup {};
    int envelopeLineWidth = 0;
    int envelopeColor = 0;
    int ascanLineWidth = 0;
    int ascanColor = 0;
    // The trace colour on any background but opaque black.
    int ascanColorHighContrast = 0;
    int rulerAAxisBackground = 0;
    int rulerXAxisBackground = 0;
    int rulerYAxisBackground = 0;
    int rulerZAxisBackground = 0;
    int rulerMPAxisBackground = 0;
    int rulerFLAxisBackground = 0;
    int rulerGrid = 0;

    // The process-wide record.
    static AppSetupValues& instance();
};
