#pragma once

// The coordinate leaves of a cursor position (included by cursorpos.h): the
// linkable axis template, the ultrasonic and encoder leaves, the physical
// coordinates in the scan, world, wedge and user frames, and the true depth.

#include "session/cursors/cursorlink.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/lazycompanion.h"

#include "paramsys/transaction.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QList>
#include <QPointer>

#include <atomic>
#include <type_traits>

namespace zel::session {

namespace linkpropagation {

// One propagation along link chains visits every leaf once: the outermost
// push opens a scope; a leaf that has pushed is not pushed to again, so
// values that never compare equal (rounding, clamping) cannot recurse.
class Q_DECL_EXPORT Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    // True the first time the leaf pushes in this propagation.
    static bool visit(const void* leaf);
    static bool isVisited(const void* leaf);
};

// While a point takes its stored place back, its links carry the value to
// the other points of its own cursor only (a box's corners): every cursor
// of a sheet comes back to where it was saved, and one restored after
// another must not move the other off its own stored place.
class Q_DECL_EXPORT Hold
{
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    static bool isHeld();
};

// The refusal line of a link across scans.
Q_DECL_EXPORT void logRefusedLink(const CursorPos* from, const CursorPos* to, int axisKind);
// Under a read-write guard; never throws.
Q_DECL_EXPORT void logPushFailure(const QString& message);

} // namespace linkpropagation

// A coordinate leaf that can be chained to the same leaf of other positions,
// so that linked cursors move together along that coordinate. The chain is a
// doubly linked list through guarded pointers.
template <class T>
class CursorPos::LeafLinkableAxis : public param::LeafOutput<T>
{
public:
    // The coordinates the interface shows (the sound path, the scan
    // encoder) are built withUi: their "_ui" companions show them in the
    // unit system's unit. The scan-frame coordinates have none: every
    // companion is notified at each move of a point.
    LeafLinkableAxis(CursorPos* position, const QString& name, bool withUi = false)
        : param::LeafOutput<T>(position, name, false, typename param::LeafOutput<T>::DeferredWatcher())
        , mPosition(position)
        , mCompanion(withUi)
    {
    }
    ~LeafLinkableAxis() override { unlink(); }

    // --- Leaf ---
    ZEL_LAZY_COMPANION(T, mPosition)
    int checkValue(QString& reason) const override { return checkOwnValue(reason); }
    ZEL_LAZY_COMPANION_CHECK(T, param::LeafOutput<T>)

    // --- Param ---
    bool isUiEnabled() const override { return true; }
    QString helpString() const override { return mPosition->coordinateHelpText(this->uiNameLong()); }
    QString typeString() const override
    {
        return QStringLiteral("LeafLinkableAxis:Output:")
            + (std::is_same_v<T, datatype::IntegerIndex> ? QStringLiteral("int") : QStringLiteral("double"));
    }
    // Pushes the new value to the next link, then to the previous one.
    void notifyDependencyAffected(const param::Param* dependency) override
    {
        this->markDirty();
        if (this->isOnDeathRow() || (dependency && dependency->isOnDeathRow()))
            return;
        linkpropagation::Scope scope;
        if (!linkpropagation::Scope::visit(this))
            return;
        pushTo(mNextLink.data());
        pushTo(mPreviousLink.data());
    }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    // --- linkable ---
    virtual int axisKind() const = 0;
    virtual bool isCrossScanLinkable() const { return false; }
    bool linksAcrossScans() const { return isCrossScanLinkable(); }

    // Puts other's chain before this leaf's chain and gives this leaf
    // other's value, or, when only this leaf's cursor was ever placed (its
    // place restored from a file while other's is still to come), gives
    // other this leaf's value; refused (one error line) across scans on a
    // coordinate of one scan's geometry.
    void linkTo(LeafLinkableAxis* other)
    {
        if (!other || other == this)
            return;
        param::Transaction guard(false);
        if (!isCrossScanLinkable() && !CursorPos::checkIfSameScan(mPosition, other->mPosition)) {
            linkpropagation::logRefusedLink(other->mPosition, mPosition, axisKind());
            return;
        }
        for (LeafLinkableAxis* p = mNextLink.data(); p; p = p->mNextLink.data())
            if (p == other)
                return;
        for (LeafLinkableAxis* p = mPreviousLink.data(); p; p = p->mPreviousLink.data())
            if (p == other)
                return;
        LeafLinkableAxis* tail = other;
        while (tail->mNextLink)
            tail = tail->mNextLink.data();
        LeafLinkableAxis* head = this;
        while (head->mPreviousLink)
            head = head->mPreviousLink.data();
        tail->mNextLink = head;
        head->mPreviousLink = tail;
        const bool wasPositioned = mPosition->cursorWasPositioned();
        const bool otherWasPositioned = other->mPosition->cursorWasPositioned();
        if (wasPositioned && !otherWasPositioned) {
            other->setValue(this->value());
            other->mPosition->setCursorWasPositioned(false);
            return;
        }
        setValue(other->value());
        if (!wasPositioned)
            mPosition->setCursorWasPositioned(false);
    }
    // Leaves the chain; the neighbours are joined.
    void unlink()
    {
        if (mPreviousLink)
            mPreviousLink->mNextLink = mNextLink;
        if (mNextLink)
            mNextLink->mPreviousLink = mPreviousLink;
        mPreviousLink = nullptr;
        mNextLink = nullptr;
    }
    // Appends a newly allocated record (the caller owns it) when the next
    // link is a point of another cursor (a point without a cursor counts
    // as layout id -1); links within one cursor give none.
    void appendCursorLink(QList<CursorLink*>& links) const
    {
        if (!mNextLink)
            return;
        try {
            param::Transaction guard(true);
            const int a = mPosition->cursorLayoutId();
            const int b = mNextLink->mPosition->cursorLayoutId();
            if (a != b)
                links.append(new CursorLink { a, mPosition->index(), b, mNextLink->mPosition->index(), axisKind() });
        } catch (const Exception&) {
            // A point that lost its parent is not recorded.
        }
    }
    LeafLinkableAxis* nextLink() const { return mNextLink.data(); }
    LeafLinkableAxis* previousLink() const { return mPreviousLink.data(); }
    // The whole chain from its head; just this leaf when unlinked.
    QList<LeafLinkableAxis*> chain()
    {
        LeafLinkableAxis* head = this;
        while (head->mPreviousLink)
            head = head->mPreviousLink.data();
        QList<LeafLinkableAxis*> members;
        for (LeafLinkableAxis* p = head; p; p = p->mNextLink.data())
            members.append(p);
        return members;
    }
    CursorPos* position() const { return mPosition; }
    // Makes the next read copy the position's cached state again.
    void markStale() { this->setDirty(true); }

    using param::LeafOutput<T>::setValue;
    bool setValue(const T& value) override = 0;

    static const QString& staticClassName()
    {
        static const QString name = demangledName<LeafLinkableAxis<T>>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = param::LeafOutput<T>::staticClassTag() + QLatin1Char('[') + staticClassName()
            + QLatin1Char(']');
        return tag;
    }

protected:
    // Unless locked, and when v differs from the current value: stored,
    // stamped and affected. True when stored.
    bool storeValue(const T& v)
    {
        const T current = this->value();
        if (this->isLocked() || param::LeafValue<T>::same(current, v))
            return false;
        this->mValue = v;
        this->setChangeStamp(param::Param::nextChangeStamp());
        this->markAffected();
        return true;
    }

    CursorPos* const mPosition;

private:
    void pushTo(LeafLinkableAxis* neighbour)
    {
        if (!neighbour || linkpropagation::Scope::isVisited(neighbour))
            return;
        const auto pointsOf = [](const CursorPos* p) { return p->template parent<param::Param>(); };
        if (linkpropagation::Hold::isHeld() && pointsOf(neighbour->mPosition) != pointsOf(mPosition)) {
            // Passed over, not moved: the chain may come back to this cursor.
            if (!linkpropagation::Scope::visit(neighbour))
                return;
            pushTo(neighbour->mNextLink.data());
            pushTo(neighbour->mPreviousLink.data());
            return;
        }
        try {
            CursorPos* position = neighbour->mPosition;
            const bool wasPositioned = position->cursorWasPositioned();
            neighbour->setValue(this->value());
            if (!wasPositioned)
                position->setCursorWasPositioned(false);
        } catch (const Exception& e) {
            linkpropagation::logPushFailure(e.message());
        }
    }

    QPointer<LeafLinkableAxis> mNextLink;
    QPointer<LeafLinkableAxis> mPreviousLink;
    LazyCompanion mCompanion;
};

// The abbreviation, help page and widget flags every position leaf states
// (cursorpos_vocabulary.cpp).
#define ZEL_CURSORPOS_VOCABULARY                                                                             \
    QString uiNameAbbrev() const override;                                                                   \
    QString helpFile() const override;                                                                       \
    WidgetProps widgetProperties() const override;

// Common declarations of the position's concrete leaves.
#define ZEL_CURSORPOS_LINKABLE(Class, T, kind, crossScan)                                                    \
    class CursorPos::Class : public CursorPos::LeafLinkableAxis<T>                                          \
    {                                                                                                        \
    public:                                                                                                  \
        Class(CursorPos* position, const QString& name);                                                     \
        ~Class() override;                                                                                   \
        int axisKind() const override { return kind; }                                                      \
        bool isCrossScanLinkable() const override { return crossScan; }                                      \
        int checkValue(QString& reason) const override;                                                      \
        QString uiNameShort() const override;                                                                \
        ZEL_CURSORPOS_VOCABULARY                                                                             \
        using LeafLinkableAxis<T>::setValue;                                                                 \
        bool setValue(const T& value) override;                                                              \
        ZEL_CURSORPOS_LINKABLE_EXTRA_##Class                                                                 \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    protected:                                                                                               \
        bool recalculate() override;                                                                         \
    };

#define ZEL_CURSORPOS_LINKABLE_EXTRA_FocalLaw                                                                \
    bool isUiEnabled() const override;                                                                       \
    datatype::IntegerIndex max() const override;                                                            \
    datatype::IntegerIndex min() const override;
#define ZEL_CURSORPOS_LINKABLE_EXTRA_Sample bool isUiEnabled() const override;
#define ZEL_CURSORPOS_LINKABLE_EXTRA_Amplitude                                                               \
    datatype::Amplitude max() const override;                                                               \
    datatype::Amplitude min() const override;
#define ZEL_CURSORPOS_LINKABLE_EXTRA_ScanEncoder                                                             \
    param::Unit unit() const override;                                                                      \
    datatype::Position max() const override;                                                                \
    datatype::Position min() const override;                                                                \
    datatype::Position step() const override;
#define ZEL_CURSORPOS_LINKABLE_EXTRA_IndexFrame                                                              \
    datatype::IntegerIndex max() const override;                                                            \
    datatype::IntegerIndex min() const override;                                                            \
    void notifyDependencyAffected(const param::Param* dependency) override;
#define ZEL_CURSORPOS_LINKABLE_EXTRA_ScanFrame                                                               \
    datatype::IntegerIndex max() const override;                                                            \
    datatype::IntegerIndex min() const override;
#define ZEL_CURSORPOS_LINKABLE_EXTRA_XScan
#define ZEL_CURSORPOS_LINKABLE_EXTRA_YScan
#define ZEL_CURSORPOS_LINKABLE_EXTRA_ZScan
#define ZEL_CURSORPOS_LINKABLE_EXTRA_MetalPath                                                               \
    QString uiNameLong() const override;                                                                     \
    datatype::TravelLength max() const override;                                                            \
    datatype::TravelLength min() const override;                                                            \
    bool isUiEnabled() const override;

ZEL_CURSORPOS_LINKABLE(FocalLaw, datatype::IntegerIndex, enums::Axis::FocalLaw, false)
ZEL_CURSORPOS_LINKABLE(Sample, datatype::IntegerIndex, enums::Axis::MetalPath, false)
ZEL_CURSORPOS_LINKABLE(Amplitude, datatype::Amplitude, enums::Axis::Amplitude, true)
ZEL_CURSORPOS_LINKABLE(ScanEncoder, datatype::Position, enums::Axis::ScanEncoder, true)
ZEL_CURSORPOS_LINKABLE(IndexFrame, datatype::IntegerIndex, enums::Axis::IndexEncoder, true)
ZEL_CURSORPOS_LINKABLE(ScanFrame, datatype::IntegerIndex, enums::Axis::Frame, true)
ZEL_CURSORPOS_LINKABLE(XScan, datatype::Position, enums::Axis::X, false)
ZEL_CURSORPOS_LINKABLE(YScan, datatype::Position, enums::Axis::Y, false)
ZEL_CURSORPOS_LINKABLE(ZScan, datatype::Position, enums::Axis::Z, false)
ZEL_CURSORPOS_LINKABLE(MetalPath, datatype::TravelLength, enums::Axis::MetalPath, false)

// A computed leaf of the position that shows a cached field or a value
// derived from the cached state.
template <class T>
class CursorPosOutput : public param::LeafOutput<T>
{
public:
    CursorPosOutput(CursorPos* position, const QString& name, bool withUi = false)
        : param::LeafOutput<T>(position, name, false, typename param::LeafOutput<T>::DeferredWatcher())
        , mPosition(position)
        , mCompanion(withUi)
    {
    }
    ZEL_LAZY_COMPANION(T, mPosition)
    // Invalid while the position is.
    int checkValue(QString& reason) const override
    {
        if (mPosition->checkValue(reason) == 0)
            return 0;
        return checkOwnValue(reason);
    }
    void markStale() { this->setDirty(true); }
    CursorPos* position() const { return mPosition; }

protected:
    ZEL_LAZY_COMPANION_CHECK(T, param::LeafOutput<T>)
    CursorPos* const mPosition;

private:
    LazyCompanion mCompanion;
};

class CursorPos::IndexEncoder : public CursorPosOutput<datatype::Position>
{
public:
    IndexEncoder(CursorPos* position, const QString& name);
    ~IndexEncoder() override;
    QString uiNameShort() const override;
    ZEL_CURSORPOS_VOCABULARY
    bool isUiEnabled() const override { return true; }
    using LeafOutput::setValue;
    bool setValue(const datatype::Position& value) override;
    datatype::Position max() const override;
    datatype::Position min() const override;
    datatype::Position step() const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class CursorPos::Angle : public CursorPosOutput<datatype::Angle>
{
public:
    Angle(CursorPos* position, const QString& name);
    ~Angle() override;
    QString uiNameShort() const override;
    ZEL_CURSORPOS_VOCABULARY
    // While the point is in the scan area.
    bool isUiEnabled() const override;
    using LeafOutput::setValue;
    // Selects the nearest focal law of a sectorial scan; the leaf keeps the
    // clamped requested angle until the point next changes.
    bool setValue(const datatype::Angle& value) override;
    datatype::Angle max() const override;
    datatype::Angle min() const override;
    datatype::Angle step() const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class CursorPos::IsInScanArea : public CursorPosOutput<BaseType<bool>>
{
public:
    IsInScanArea(CursorPos* position, const QString& name);
    ~IsInScanArea() override;
    QString uiNameShort() const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The translation by the point's encoder positions, chained to the encoding
// area of its configuration.
class CursorPos::Matrix : public config::EncodersConfig::ContextMatrix
{
public:
    Matrix(CursorPos* position, const QString& name);
    ~Matrix() override;
    bool recalculate() const override;
    const config::ConfigContext* contextConfig() const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    CursorPos* const mPosition;
};

// x, y or z (axis 0, 1, 2) of the point in one frame: what the world and
// wedge coordinates share (name, shown, valid); each frame maps the point.
class CursorPos::FrameCoordinate : public CursorPosOutput<datatype::Position>
{
public:
    FrameCoordinate(CursorPos* position, const QString& name, int axis);
    ~FrameCoordinate() override;
    QString uiNameShort() const override;
    bool isUiEnabled() const override;
    int checkValue(QString& reason) const override;
protected:
    const int mAxis;
};

// x, y or z of the point in the part's world frame.
class CursorPos::WorldCoordinate : public CursorPos::FrameCoordinate
{
public:
    using FrameCoordinate::FrameCoordinate;
    ~WorldCoordinate() override;
    QString helpString() const override;
    ZEL_CURSORPOS_VOCABULARY
    using LeafOutput::setValue;
    bool setValue(const datatype::Position& value) override;
protected:
    bool recalculate() override;
};

// x, y or z of the point relative to the receiving probe's wedge.
class CursorPos::WedgeCoordinate : public CursorPos::FrameCoordinate
{
public:
    using FrameCoordinate::FrameCoordinate;
    ~WedgeCoordinate() override;
    QString helpString() const override;
    ZEL_CURSORPOS_VOCABULARY
    using LeafOutput::setValue;
    bool setValue(const datatype::Position& value) override;
protected:
    bool recalculate() override;
};

#define ZEL_CURSORPOS_FRAME_LEAF(Class, Base, axis)                                                          \
    class CursorPos::Class : public CursorPos::Base                                                         \
    {                                                                                                        \
    public:                                                                                                  \
        Class(CursorPos* position, const QString& name)                                                      \
            : Base(position, name, axis)                                                                     \
        {                                                                                                    \
        }                                                                                                    \
        ~Class() override;                                                                                   \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };
ZEL_CURSORPOS_FRAME_LEAF(XWorld, WorldCoordinate, 0)
ZEL_CURSORPOS_FRAME_LEAF(YWorld, WorldCoordinate, 1)
ZEL_CURSORPOS_FRAME_LEAF(ZWorld, WorldCoordinate, 2)
ZEL_CURSORPOS_FRAME_LEAF(XWedgeRef, WedgeCoordinate, 0)
ZEL_CURSORPOS_FRAME_LEAF(YWedgeRef, WedgeCoordinate, 1)
ZEL_CURSORPOS_FRAME_LEAF(ZWedgeRef, WedgeCoordinate, 2)

// An encoder position of the point in the frame of the receiving wedge's
// placement.
class CursorPos::EncoderUser : public CursorPosOutput<datatype::Position>
{
public:
    // axis 0: index, 1: scan.
    EncoderUser(CursorPos* position, const QString& name, int axis);
    ~EncoderUser() override;
    // The names and help of the encoder leaf it shows.
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    ZEL_CURSORPOS_VOCABULARY
    bool isUiEnabled() const override { return true; }
    int checkValue(QString& reason) const override;
    using LeafOutput::setValue;
    bool setValue(const datatype::Position& value) override;
    // That of the encoder leaf it shows.
    param::Unit unit() const override;
    datatype::Position max() const override;
    datatype::Position min() const override;
    datatype::Position step() const override;
    void updateLimits();
protected:
    bool recalculate() override;
private:
    const int mAxis;
    double mUserMin = 0.0;
    double mUserMax = 0.0;
};

#define ZEL_CURSORPOS_ENCODER_USER(Class, axis)                                                              \
    class CursorPos::Class : public CursorPos::EncoderUser                                                  \
    {                                                                                                        \
    public:                                                                                                  \
        Class(CursorPos* position, const QString& name)                                                      \
            : EncoderUser(position, name, axis)                                                              \
        {                                                                                                    \
        }                                                                                                    \
        ~Class() override;                                                                                   \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };
ZEL_CURSORPOS_ENCODER_USER(IndexEncoderUser, 0)
ZEL_CURSORPOS_ENCODER_USER(ScanEncoderUser, 1)

// The depth folded into the part: reflected at every multiple of the
// thickness on a plate, the distance to the surface on a pipe inspected
// around its circumference.
class CursorPos::TrueDepthValue : public CursorPosOutput<datatype::Position>
{
public:
    TrueDepthValue(CursorPos* position, const QString& name);
    ~TrueDepthValue() override;
    QString uiNameShort() const override;
    QString helpString() const override;
    // That of the leaf "zUser" shows; its own short name while that leaf is
    // this one.
    ZEL_CURSORPOS_VOCABULARY
    bool isUiEnabled() const override { return false; }
    int checkValue(QString& reason) const override;
    datatype::Position max() const override { return datatype::Position(1e9); }
    datatype::Position min() const override { return datatype::Position(-1e9); }
    // The leg that holds the point: 1 for the first pass down, 2 on the way
    // back up, negative above the surface.
    bool legNumber(int& leg) const;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The true depth as text followed by the leg mark and the leg number.
class CursorPos::TrueDepthString : public CursorPosOutput<BaseType<QString>>
{
public:
    TrueDepthString(CursorPos* position, const QString& name);
    ~TrueDepthString() override;
    QString uiNameShort() const override;
    QString helpString() const override;
    ZEL_CURSORPOS_VOCABULARY
    bool isUiEnabled() const override { return false; }
    int checkValue(QString& reason) const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

class CursorPos::ScanSampleIndex : public CursorPosOutput<datatype::IntegerIndex>
{
public:
    ScanSampleIndex(CursorPos* position, const QString& name);
    ~ScanSampleIndex() override;
    QString uiNameShort() const override;
    bool isUiEnabled() const override;
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// A coordinate in the frame the inspection prefers: the wedge or the world
// leaf of its axis ("zUser" on a circumferential pipe: the true depth).
class CursorPos::UserCoordinate : public param::LeafRef<datatype::Position>
{
public:
    UserCoordinate(CursorPos* position, const QString& name, int axis);
    ~UserCoordinate() override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    int checkValue(QString& reason) const override;
    ZEL_LAZY_COMPANION(datatype::Position, mPosition)
    void refreshTargetLeaf();
protected:
    CursorPos* const mPosition;
    const int mAxis;
private:
    LazyCompanion mCompanion;
};

#define ZEL_CURSORPOS_USER(Class, axis)                                                                      \
    class CursorPos::Class : public CursorPos::UserCoordinate                                               \
    {                                                                                                        \
    public:                                                                                                  \
        Class(CursorPos* position, const QString& name)                                                      \
            : UserCoordinate(position, name, axis)                                                           \
        {                                                                                                    \
        }                                                                                                    \
        ~Class() override;                                                                                   \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };
ZEL_CURSORPOS_USER(XUser, 0)
ZEL_CURSORPOS_USER(YUser, 1)
ZEL_CURSORPOS_USER(ZUser, 2)

} // namespace zel::session
