#pragma once

#include "session/cursors/cursorpos.h"

#include "paramsys/leafinput.h"

// The point of maximum echo a cursor has found, with the sizing measures the
// inspector reads for it: the indication rating of AWS D1.1 (indication
// level A, reference level B, attenuation factor C, rating D = A - B - C),
// the amplitude relative to the sizing curve in decibels and the equivalent
// reflector size of a DGS evaluation. The view cursors write its position,
// amplitude and reference amplitude; the rest is derived on demand.

namespace zel::session {

class Peak : public CursorPos
{
public:
    class A;
    class B;
    class C;
    class D;
    class RefAmplitude;
    class RefDb;
    class ERS;

    Peak(param::Param* parent, const QString& name);
    ~Peak() override;

    // The sizing measures are made when first asked for, with the point's
    // other coordinates: a view cursor makes its peak as it joins its view,
    // and most are never sized. The reference amplitude, which the views
    // write with every result, is made with the peak.
    A* a() const { return ensureChildrenMade(), mA; }
    B* b() const { return ensureChildrenMade(), mB; }
    C* c() const { return ensureChildrenMade(), mC; }
    D* d() const { return ensureChildrenMade(), mD; }
    RefAmplitude* refAmplitude() const { return mRefAmplitude; }
    RefDb* refDb() const { return ensureChildrenMade(), mRefDb; }
    ERS* ers() const { return ensureChildrenMade(), mErs; }

    ZEL_PARAM_CLASS_IDENTITY

protected:
    void makeDeferredChildren() override;

private:
    A* mA = nullptr;
    B* mB = nullptr;
    C* mC = nullptr;
    D* mD = nullptr;
    RefAmplitude* mRefAmplitude = nullptr;
    RefDb* mRefDb = nullptr;
    ERS* mErs = nullptr;
};

// A measure of the peak: a gain computed from the peak and its scan.
template <class T>
class PeakOutput : public param::LeafOutput<T>
{
public:
    PeakOutput(Peak* peak, const QString& name)
        : param::LeafOutput<T>(peak, name, false, typename param::LeafOutput<T>::DeferredWatcher())
        , mPeak(peak)
    {
    }
    // True when the last recalculation gave no value.
    bool hasNoValue() const { return this->isDirty(); }

protected:
    // Valid while the peak's position is and within the limits.
    int checkWithPosition(QString& reason) const
    {
        if (mPeak->checkValue(reason) == 0)
            return 0;
        return param::LeafOutput<T>::checkValue(reason);
    }
    Peak* const mPeak;
};

#define ZEL_PEAK_OUTPUT(Class, T)                                                                            \
    class Peak::Class : public PeakOutput<T>                                                                \
    {                                                                                                        \
    public:                                                                                                  \
        Class(Peak* peak, const QString& name);                                                              \
        ~Class() override;                                                                                   \
        QString uiNameShort() const override;                                                                \
        int checkValue(QString& reason) const override;                                                      \
        ZEL_PEAK_OUTPUT_EXTRA_##Class                                                                        \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    protected:                                                                                               \
        bool recalculate() override;                                                                         \
    };

#define ZEL_PEAK_OUTPUT_EXTRA_A
#define ZEL_PEAK_OUTPUT_EXTRA_B
#define ZEL_PEAK_OUTPUT_EXTRA_C                                                                              \
    int precision() const override { return 0; }                                                            \
    static double attenuationFactor(double metalPath);
#define ZEL_PEAK_OUTPUT_EXTRA_D
#define ZEL_PEAK_OUTPUT_EXTRA_RefDb bool isUiEnabled() const override;
#define ZEL_PEAK_OUTPUT_EXTRA_ERS

// A = scan gain + 20 log10(|scan reference amplitude / peak amplitude|).
ZEL_PEAK_OUTPUT(A, datatype::Gain)
// B = the scan's reference gain.
ZEL_PEAK_OUTPUT(B, datatype::Gain)
// C = twice the sound path beyond one inch, in whole inches.
ZEL_PEAK_OUTPUT(C, datatype::Gain)
// D = A - B - C; no value while one of them has none.
ZEL_PEAK_OUTPUT(D, datatype::Gain)
// The reference amplitude in dB relative to 100 %.
ZEL_PEAK_OUTPUT(RefDb, datatype::Gain)
// The equivalent reflector size from the scan's DGS diagram.
ZEL_PEAK_OUTPUT(ERS, datatype::Length)

// The echo amplitude referred to the active sizing curve, in percent;
// written by the view cursors.
class Peak::RefAmplitude : public param::LeafInput<datatype::Percent>
{
public:
    RefAmplitude(Peak* peak, const QString& name);
    ~RefAmplitude() override;
    QString uiNameShort() const override;
    QString uiNameAbbrev() const override;
    WidgetProps widgetProperties() const override;
    datatype::Percent max() const override { return datatype::Percent(10000.0); }
    datatype::Percent min() const override { return datatype::Percent(-10000.0); }
    // Invalid from a peak amplitude of 200 % (a saturated echo).
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    Peak* const mPeak;
};

} // namespace zel::session
