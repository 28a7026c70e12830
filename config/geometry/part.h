/*
 * Gathers the parameters of the test piece under one Part and declares the class of each. The
 * velocities look themselves up by material name, the heat-affected zone depends on the weld, and
 * the stream direction on the pipe shape, so a change to one child can alter the value or the
 * visibility of another. Two outputs close the chain: TrueGeometry holds the ray caster, and
 * NbrSkip feeds it the skip count. Other code goes through the getters of Part, or through
 * PartReadings, which copes with a missing part.
 */
#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "paramsys/output.h"
#include "paramsys/polyparamholder.h"

#include <QHash>

// The test piece of a configuration, its child "part": the material and its
// two sound velocities, the identifiers that reports print, the shape (plate
// or pipe) with its thickness and radius, the heat-affected zone, the weld,
// and the ray caster of its walls that scans, cursors and the 3D scene use to
// follow a sound path through the piece.

namespace zel::i3d {
// Only pointers to the caster appear here, so the name is enough and users of this header are not
// tied to the 3D code.
class Y3DRayCaster;
}

namespace zel::config {

class Weld;

class Part : public param::Param
{
public:
    using Text = BaseType<QString>;
    using VelocityTable = QHash<QString, double>;

    // The nested classes are named here so that the getters and members can point to them. Their
    // definitions follow Part, with WaveVelocity ahead of the two velocities derived from it,
    // since a base class must be complete.
    class Material;
    class Component;
    class PartSerialNumber;
    class LocationRef;
    class WaveVelocity;
    class LongWaveVelocity;
    class ShearWaveVelocity;
    class Thickness;
    class HeatAffectedZone;
    class CalBlockType;
    class CalBlockSerial;
    class DGSMatAtt;
    class PartGeometry;
    class StreamDirection;
    class Radius;
    class TrueGeometry;
    class NbrSkip;

    // The built-in tables, material name to velocity in mm/µs.
    static const VelocityTable& longitudinalVelocities();
    static const VelocityTable& shearVelocities();
    // The material names offered, in display order; the calibration blocks.
    static const QStringList& materialNames();
    static const QStringList& calibrationBlockNames();

    Part(param::Param* parent, const QString& name);
    ~Part() override;

    // The getters are const yet return pointers to modifiable children, so a const Part protects
    // which children there are and not their values.
    Material* material() const { return mMaterial; }
    Component* component() const { return mComponent; }
    PartSerialNumber* partSerialNumber() const { return mPartSerialNumber; }
    LocationRef* locationRef() const { return mLocationRef; }
    LongWaveVelocity* longWaveVelocity() const { return mLongWaveVelocity; }
    ShearWaveVelocity* shearWaveVelocity() const { return mShearWaveVelocity; }
    Thickness* thickness() const { return mThickness; }
    HeatAffectedZone* haz() const { return mHaz; }
    CalBlockType* calBlockType() const { return mCalBlockType; }
    CalBlockSerial* calBlockSerial() const { return mCalBlockSerial; }
    DGSMatAtt* dgsMatAtt() const { return mDgsMatAtt; }
    PartGeometry* geometry() const { return mGeometry; }
    StreamDirection* streamDirection() const { return mStreamDirection; }
    Radius* radius() const { return mRadius; }
    TrueGeometry* trueGeometry() const { return mTrueGeometry; }
    NbrSkip* nbrSkip() const { return mNbrSkip; }
    // For callers that must ask count() before they call weld(); PartReadings::weldDirectionLeaf()
    // does so to answer null where weld() would fail.
    param::PolyParamHolder<Weld>* weldHolder() const { return mWeldHolder; }

    // The one weld; severity 5 when the holder is (against its rule) empty.
    Weld* weld() const;
    bool isPipe() const;

    void loadXml(const QDomElement& element) override;
    void notifyDependencyAffected(const Param* dependency) override;
    Param::TypeE type() const override { return GROUP; }
    unsigned xmlVersion() const override { return 3; }
    ZEL_PARAM_CLASS_IDENTITY

private:
    // Gives the holder its default weld again when it has none.
    void ensureWeld();

    // The plain child pointers have no initialiser, so none may be read before the constructor has
    // assigned it. The weld holder starts as null and can be tested.
    Material* mMaterial;
    Component* mComponent;
    PartSerialNumber* mPartSerialNumber;
    LocationRef* mLocationRef;
    LongWaveVelocity* mLongWaveVelocity;
    ShearWaveVelocity* mShearWaveVelocity;
    Thickness* mThickness;
    HeatAffectedZone* mHaz;
    CalBlockType* mCalBlockType;
    CalBlockSerial* mCalBlockSerial;
    DGSMatAtt* mDgsMatAtt;
    PartGeometry* mGeometry;
    StreamDirection* mStreamDirection;
    Radius* mRadius;
    TrueGeometry* mTrueGeometry;
    NbrSkip* mNbrSkip;
    param::PolyParamHolder<Weld>* mWeldHolder = nullptr;
    bool mEnsuringWeld = false;
    quint64 mRefilledIn = 0;
};

// The text is the key into the two velocity tables, and QHash matches a QString exactly, so a name
// that differs in case or spacing finds no velocity.
class Part::Material : public param::LeafInput<Text>
{
public:
    Material(Param* parent, const QString& name);
    Text defaultValue() const override;
    ChoiceList choices(bool validOnly) const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::Component : public param::LeafInput<Text>
{
public:
    Component(Param* parent, const QString& name);
    int precision() const override { return 100; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::PartSerialNumber : public param::LeafInput<Text>
{
public:
    PartSerialNumber(Param* parent, const QString& name);
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::LocationRef : public param::LeafInput<Text>
{
public:
    LocationRef(Param* parent, const QString& name);
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// A velocity that follows the material through its table; a material the
// table lacks leaves it as it is. A new value asks for a re-synchronisation.
class Part::WaveVelocity : public param::LeafInput<datatype::Velocity>
{
public:
    // The table is kept by pointer and not copied, so it has to outlive this leaf.
    WaveVelocity(Param* parent, const QString& name, double initial, const VelocityTable* table);
    void notifyDependencyAffected(const Param* dependency) override;
    bool setValue(const datatype::Velocity& value) override;
    // The lower bound lies above zero, so a velocity within the range can be used as a divisor. In
    // mm/µs the range 0.001 to 20 runs from 1 m/s to 20000 m/s.
    datatype::Velocity min() const override { return 0.001; }
    datatype::Velocity max() const override { return 20.0; }
    // One step is 10 m/s: from 5.89 the next value is 5.90.
    datatype::Velocity step() const override { return 0.01; }
    WidgetProps widgetProperties() const override;
    const VelocityTable* table() const { return mTable; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    const VelocityTable* mTable;
};

class Part::LongWaveVelocity : public Part::WaveVelocity
{
public:
    // Takes neither a table nor an initial value, so the constructor itself must choose both for
    // the base class.
    LongWaveVelocity(Param* parent, const QString& name);
    // PartReadings::longWaveVelocity() repeats this number for the case without a part, so the two
    // have to change together.
    datatype::Velocity defaultValue() const override { return 5.89; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::ShearWaveVelocity : public Part::WaveVelocity
{
public:
    ShearWaveVelocity(Param* parent, const QString& name);
    // Also repeated in PartReadings, by shearWaveVelocity(), and to be kept equal there.
    datatype::Velocity defaultValue() const override { return 3.24; }
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::Thickness : public param::LeafInput<datatype::Length>
{
public:
    Thickness(Param* parent, const QString& name);
    bool setValue(const datatype::Length& value) override;
    datatype::Length defaultValue() const override { return 10.0; }
    // A plate or wall without thickness is out of range: the smallest is 0.25, and the default of
    // 10.0 is the number PartReadings::thickness() falls back to.
    datatype::Length min() const override { return 0.25; }
    datatype::Length max() const override { return 4000.0; }
    datatype::Length step() const override { return 0.1; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Shown and editable only while the weld has a shape.
class Part::HeatAffectedZone : public param::LeafInput<datatype::Length>
{
public:
    HeatAffectedZone(Param* parent, const QString& name);
    bool isShown() const override;
    bool isUiEnabled() const override;
    datatype::Length defaultValue() const override { return 5.0; }
    // Zero is allowed here, unlike for the thickness, so a weld can have a zone of no width.
    datatype::Length min() const override { return 0.0; }
    datatype::Length max() const override { return 1000.0; }
    datatype::Length step() const override { return 1.0; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::CalBlockType : public param::LeafInput<Text>
{
public:
    CalBlockType(Param* parent, const QString& name);
    ChoiceList choices(bool validOnly) const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::CalBlockSerial : public param::LeafInput<Text>
{
public:
    CalBlockSerial(Param* parent, const QString& name);
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::DGSMatAtt : public param::LeafInput<datatype::GainPerLength>
{
public:
    DGSMatAtt(Param* parent, const QString& name);
    // The default is also the minimum, so the attenuation adds nothing until a value is entered,
    // and a negative one is out of range.
    datatype::GainPerLength defaultValue() const override { return 0.0; }
    datatype::GainPerLength min() const override { return 0.0; }
    datatype::GainPerLength max() const override { return 50.0; }
    datatype::GainPerLength step() const override { return 0.01; }
    int precision() const override { return 4; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::PartGeometry : public param::LeafInput<enums::Part::Geometry::Value>
{
public:
    PartGeometry(Param* parent, const QString& name);
    // PartReadings::isPipe() answers the same question from the number, where 1 and 2 are both
    // pipes, so the two have to agree.
    bool isPipe() const;
    int checkValue(QString& reason) const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// Shown only on a pipe. Older documents stored an angle.
class Part::StreamDirection : public param::LeafInput<enums::Part::Stream::Value>
{
public:
    StreamDirection(Param* parent, const QString& name);
    bool isShown() const override;
    void loadXml(const QDomElement& element) override;
    // The version of this leaf alone, counted apart from the 3 of the Part around it. A further
    // change to how the direction is stored needs a higher number here.
    unsigned xmlVersion() const override { return 2; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

class Part::Radius : public param::LeafInput<datatype::Length>
{
public:
    Radius(Param* parent, const QString& name);
    // Governs display only as far as PartReadings is concerned: its radius() reads the value
    // without asking this, so a plate still reports the stored radius, 100.0 by default.
    bool isShown() const override;
    datatype::Length defaultValue() const override { return 100.0; }
    // The radius cannot reach zero within its range, so the curvature 1/radius stays finite.
    datatype::Length min() const override { return 1.0; }
    datatype::Length max() const override { return 5000.0; }
    datatype::Length step() const override { return 10.0; }
    int precision() const override { return 1; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
};

// The ray caster of the part's walls; the pointer never changes, only the
// caster's surfaces do.
class Part::TrueGeometry : public param::Output<i3d::Y3DRayCaster*>
{
public:
    // Asks for a Part where the leaves accept a Param, because it keeps the typed pointer in mPart
    // to read the piece from.
    TrueGeometry(Part* part, const QString& name);
    ~TrueGeometry() override;
    // Can be const and still change the surfaces, because const fixes the pointer mCaster and not
    // the caster it points to.
    bool recalculate() const override;
    // Returns the stored pointer without starting a recalculation, so the surfaces seen through it
    // are those last set.
    i3d::Y3DRayCaster* caster() const { return mCaster; }
    ZEL_PARAM_CLASS_IDENTITY
private:
    Part* mPart;
    i3d::Y3DRayCaster* mCaster;
};

// Pushes the preferred half-skip count into the caster; its own value stays 0.
class Part::NbrSkip : public param::Output<BaseType<int>>
{
public:
    NbrSkip(Part* part, const QString& name);
    // The result lies in the caster and not in the value, so a reader learns nothing from this
    // output's number.
    bool recalculate() const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    // No caster is kept here; the part is the way to the one that trueGeometry() holds.
    Part* mPart;
};

} // namespace zel::config
