#pragma once

#include "views/class/frame/yparamleaf.h"

#include "paramsys/leaft.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QVariant>

#include <functional>
#include <memory>

class QFont;
class QFontMetrics;

// A small fixed-size label of a view frame that shows one parameter leaf:
// either an indicator (a coloured box with a short label, for a calibration
// status or an on/off flag) or a value ("label: value unit"), the latter
// highlighted while an optional current-flag leaf is true. It reads its
// leaves only through YParam adapters and follows their changes through
// queued notifications.
class Q_DECL_EXPORT YViewTag : public QLabel
{
    Q_OBJECT
public:
    using TextLeaf = zel::param::LeafT<zel::BaseType<QString>>;
    using StatusLeaf = zel::param::LeafT<zel::enums::CalibrationStatus::Value>;
    using FlagLeaf = zel::param::LeafT<zel::BaseType<bool>>;

    YViewTag(QWidget* parent, const QString& label, TextLeaf* leaf);
    YViewTag(QWidget* parent, const QString& label, StatusLeaf* leaf);
    // A value tag over a leaf of IntegerIndex, TravelLength, Angle, Length,
    // Percent, Position or Amplitude; `current` may be null.
    template <class T> YViewTag(QWidget* parent, const QString& label, zel::param::LeafT<T>* value, FlagLeaf* current);
    ~YViewTag() override;
    // An indicator that shows another status from now on, under another
    // label (the curve indicator when the scan's curve type changes).
    void follow(const QString& label, StatusLeaf* leaf);

    QSize sizeHint() const override;
    QString label() const { return mLabel; }
    // The text that the tag draws now: the label of an indicator, else
    // "label: value unit" (or "--" and the unit for an invalid value).
    QString displayText();

    // Colours of the tags.
    static QColor greenColor() { return QColor(19, 162, 0); }
    static QColor highlightColor() { return QColor(0, 182, 222); }

    // The fonts shared by all tags, made on first use and kept to the end
    // of the program (never destroyed: they would outlive the application).
    static const QFont& indicatorFont();
    static const QFont& valueFont();
    static const QFontMetrics& indicatorMetrics();
    static const QFontMetrics& valueMetrics();
    static int tagHeight();
    // Called for a left-button click released over the tag. A callback, not
    // a signal: the tag's meta-object holds its two slots alone.
    void setClickHandler(std::function<void()> handler) { mClickHandler = std::move(handler); }

public slots:
    void slotValueHasChanged();
    void slotCurrentHasChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Steps 4 to 6 of every constructor: label and caches, connections, size.
    void init(const QString& label, zel::param::Param* valueLeaf, zel::param::Param* currentLeaf);
    void setupTag();
    struct Look
    {
        bool indicator = false;
        QColor pen;
        QColor fill;
        QString text;
    };
    Look look();
    void paintTag();
    // The label followed by ": ", or nothing for an empty label.
    QString labelPrefix() const;

    std::unique_ptr<YParam> mValueParam;
    std::unique_ptr<YParam> mCurrentParam;
    QString mLabel;
    QVariant mValue;
    QPointer<QObject> mValueLeaf;
    QSize mSize;
    std::function<void()> mClickHandler;
};

template <class T>
YViewTag::YViewTag(QWidget* parent, const QString& label, zel::param::LeafT<T>* value, FlagLeaf* current)
    : QLabel(parent)
    , mValueParam(new YParamLeaf<T>(value))
    , mCurrentParam(current ? new YParamLeaf<zel::BaseType<bool>>(current) : nullptr)
{
    init(label, value, current);
}
